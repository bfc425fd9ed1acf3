// Morning. Kalira is back, worn out, and a stranger comes to look the stand over: Steve.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY10_DAY_START_"};

StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enter(KALIRA, "KaliraChef", "kalira", {750, 260}),
      enter(QUIERNO, "Quierno", "quierno", {1280, 620}),
      enter(MOREY, "Morey", "morey", {390, 610}),
  };
}

// Morey, Kalira and Quierno end up in one row at y 630, at x 650, 750 and 850, which is 100 apart.
// Their walks overlap, and each pose takes hold when its owner gets there. The wait covers Morey
// and Kalira but not Quierno, so the first line does not depend on his having arrived.
StepList kaliraIsBack() {
  return {
      walk(KALIRA, {{750, 630}}),
      pauseFor(1),
      walk(MOREY, {{390, 630}, {650, 630}}),
      walk(QUIERNO, {{1280, 630}, {850, 630}}),
      poseOnArrival(QUIERNO, "arms_hip", "serious"),
      poseOnArrival(MOREY, "welcoming", "surprised"),
      poseOnArrival(KALIRA, "tired", "sleeping"),
      untilAllStill({MOREY, KALIRA}),
      line(MOREY, "0_morey"),
      line(QUIERNO, "1_quierno"),

      // Morey gives her room.
      walk(MOREY, {{600, 630}}),
      poseOnArrival(MOREY, "arms_hip", "thinking"),
      pose(QUIERNO, "gesturing", "neutral"),
      line(QUIERNO, "2_quierno"),
      pauseFor(1),
      pose(KALIRA, "insecure", "tired"),
      line(KALIRA, "3_kalira"),
  };
}

// Quierno goes round to meet him.
StepList steveArrives() {
  // Steve comes in from the left at y 230 and turns down to {700, 400}. Quierno circles by way of
  // x 1090 and stops at {820, 400}, level with him and 120 to his right. Morey must have finished
  // his short walk before the tableau, which is placed from where he stands: 660 + 15 gives x 675.
  // The tableau stands in for both Kalira and Morey, so it has to be ended with the same two.
  return {
      enter(STEVE, "Steve", "steve", {-10, 230}),
      pose(STEVE, "arms_hip", "annoyed"),
      pace(STEVE, 1.3),
      walk(STEVE, {{700, 230}, {700, 400}}),
      pauseFor(1),
      pose(KALIRA, "thoughtful", "confused2"),
      pose(MOREY, "confused", "confused"),
      pauseFor(0.5),
      untilStill(STEVE),

      pose(QUIERNO, "positive", "surprised"),
      pauseFor(1),
      pace(QUIERNO, 1.4),
      walk(QUIERNO, {{1090, 630}, {1090, 400}, {820, 400}}),
      pauseFor(1),
      walkAndWait(MOREY, {{660, 630}}),
      untilStill(QUIERNO),
      pose(QUIERNO, "welcoming", "happy"),
      line(QUIERNO, "4_quierno"),

      // The other two know the name.
      pose(KALIRA, "shocked", "surprised"),
      pose(MOREY, "welcoming", "surprised"),
      pauseFor(1),
      tableau(SPECIAL0, "kalira_morey_whisper", "special0", {xOf(MOREY) + 15, yOf(MOREY)}, KALIRA,
              MOREY),
      line(KALIRA, "5_kalira"),
      endTableau(SPECIAL0, KALIRA, MOREY),
      line(STEVE, "6_steve"),
  };
}

// Steve starts where steveArrives() left him, at {700, 400}; OWN_X keeps his x at 700, so his
// first leg goes straight down to 430. He has to be still before the looking around begins. The
// wait for the sound comes last because the map switch follows directly in day10Start().
StepList inspection() {
  return {
      pose(QUIERNO, "arms_hip", "smug"),
      line(QUIERNO, "7_quierno"),
      pace(STEVE, 1.2),
      walk(STEVE, {{OWN_X, 430}, {1060, 430}, {1060, 600}}),
      pose(KALIRA, "arms_hip", "mad_suspicious"),
      untilStill(STEVE),
      face(STEVE, "bored"),
      perform(STEVE, "SteveLookingAround", 2.8),
      pose(STEVE, "thoughtful", "thinking"),
      line(STEVE, "8_steve"),
      pose(STEVE, "arms_crossed", "smug"),
      line(STEVE, "9_steve"),

      sting("bumper_question_mark"),
      pauseFor(1),
      pose(KALIRA, "arms_crossed", "annoyed"),
      pose(MOREY, "insecure", "worried"),
      pauseFor(1),
      untilSoundEnds("bumper_question_mark"),
  };
}

}  // namespace

// The order matters beyond the story: characters are entered once, and each part walks them on
// from where the part before left them.
StepList day10Start() {
  return {
      opening(), kaliraIsBack(), steveArrives(), inspection(), switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
