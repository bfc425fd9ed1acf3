// Morning. Kalira is on the phone when the others arrive; Richard has come to stay for the day.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Builds the morning scene as lists of steps that day7Start() strings together. opening() sets the
// stage; the main list then plays the phone call, Richard's arrival at the counter and the talk.
// Morey's washing-up and Quierno's walk to work run on tracks of their own beside it. Plain walks
// don't hold the list, so it catches up with a walker at untilStill(). Each part starts from the
// places and poses that the part before left behind.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY7_DAY_START_"};

// Puts the three men beyond the left edge, at negative x, so that their later walks bring them
// into view. Both props get the ids that washTheBowls() addresses; the clean pile stays hidden
// until the first bowls are done.
StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enter(KALIRA, "KaliraChef", "kalira", {845, 725}),
      enter(MOREY, "Morey", "morey", {-100, 240}),
      pace(MOREY, 1.3),
      enter(RICHARD, "Richard", "richard", {-230, 260}),
      pace(RICHARD, 1.1),
      enter(QUIERNO, "Quierno", "quierno", {-160, 220}),
      pace(QUIERNO, 1.3),
      props("farmer_market",
            {
                {"dirty_bowl", "dirty_bowl_1", {1320, 675}, 145},
                {.id = "clean_bowl",
                 .item = "bowl_1",
                 .at = {1205, 675},
                 .offset_z = 145,
                 .hidden = true},
            }),
  };
}

// Morey's track. The scene never waits for it: only a slow reader sees him finish.
StepList washTheBowls() {
  // SELF is Morey here, because day7Start() hands this list to his track. The dirty pile goes from
  // picture 1 to 2 to 3 and is then hidden, while the clean one counts down from 3 to 2 to 1. He
  // works at x 1260, between the piles at 1205 and 1320.
  return apart({
      walkAndWait(SELF, {{735, 270}, {735, 465}}),
      pose(SELF, "shocked"),
      face(SELF, "surprised"),
      pauseFor(1.2),
      pose(SELF, "dejected"),
      face(SELF, "sad"),
      pauseFor(1.1),
      together({face(SELF, "scared"), walk(SELF, {{735, 825}, {1260, 825}})}),
      untilStill(SELF),
      face(SELF, "neutral"),
      animate(SELF, "MoreyWorkingU"),

      // One pile shrinks as the other grows.
      pauseFor(10),
      picture("dirty_bowl", "farmer_market.farmer_market/dirty_bowl_2"),
      show("clean_bowl"),
      picture("clean_bowl", "farmer_market.farmer_market/bowl_3"),
      pauseFor(10),
      picture("dirty_bowl", "farmer_market.farmer_market/dirty_bowl_3"),
      picture("clean_bowl", "farmer_market.farmer_market/bowl_2"),
      pauseFor(10),
      hide("dirty_bowl"),
      picture("clean_bowl", "farmer_market.farmer_market/bowl_1"),
      pauseFor(5),

      // On to the next chore.
      together({face(SELF, "scared"), walk(SELF, {{1260, 855}, {605, 855}})}),
      face(SELF, "neutral"),
      untilStill(SELF),
      animate(SELF, "MoreyWorkingU"),
  });
}

// Quierno stands by until she hangs up.
StepList onThePhone() {
  // Both men set off while she talks. Quierno's path from (-160, 220) ends at (760, 665), and his
  // next walk keeps that x and goes down to 715. That is why the list waits for him first: OWN_X
  // has to mean 760 by then.
  return {
      pose(KALIRA, "smartphone_look", "thinking"),
      pauseFor(1),
      pose(KALIRA, "smartphone_shy", "shy_blush"),
      line(KALIRA, "0_kalira"),
      pauseFor(1),
      face(QUIERNO, "neutral"),
      walkThenPose(QUIERNO, {{715, OWN_Y}, {715, 650}, {760, 650}, {760, 665}}, "arms_crossed",
                   "confused"),
      walkThenPose(RICHARD, {{700, OWN_Y}}, "arms_crossed", "smile"),
      pose(KALIRA, "smartphone_normal2", "sad"),
      line(KALIRA, "1_kalira", -50),
      untilStill(QUIERNO),

      atEase(QUIERNO),
      walkAndWait(QUIERNO, {{OWN_X, 715}}),
      pose(KALIRA, "smartphone", "nervous"),
      pose(QUIERNO, "gesturing", "serious"),
      pauseFor(1.2),
      pose(QUIERNO, "normal", "annoyed"),
      pose(KALIRA, "smartphone_conserved", "smilewishful"),
      line(KALIRA, "2_kalira"),
      pose(KALIRA, "phone_tuck", "confused2"),
      pose(QUIERNO, "positive", "annoyed"),
      line(QUIERNO, "3_quierno"),
  };
}

// He takes Quierno's place, who goes to work.
StepList richardStepsUp() {
  // Richard must have reached x 700 before OWN_X is used for his next path, which ends at (760,
  // 715), the very spot Quierno is leaving. Quierno's way to the table is a separate track, so its
  // walkAndWait() doesn't hold up Kalira's line.
  return {
      untilStill(RICHARD),
      atEase(RICHARD),
      walk(RICHARD, {{OWN_X, 665}, {760, 665}, {760, 715}}),
      pauseFor(1.2),
      newTrack(QUIERNO,
               {face(SELF, "annoyed"), walkAndWait(SELF, {{OWN_X, 690}, {1285, 690}, {1285, 600}}),
                animate(SELF, "QuiernoCleaningTable"), face(SELF, "neutral")}),
      pose(KALIRA, "kind", "happy"),
      line(KALIRA, "4_kalira"),
      untilStill(RICHARD),
  };
}

// Nobody moves until the last line is spoken. Richard then goes from (760, 715) up to y 605,
// across to x 990 and on to y 580. The list waits for him there, or he would take the seated pose
// while still walking.
StepList talk() {
  return {
      pose(KALIRA, "thoughtful", "confused2"),
      line(KALIRA, "5_kalira"),
      pose(RICHARD, "positive", "happy"),
      line(RICHARD, "6_richard", 25),
      pose(KALIRA, "insecure", "nervous"),
      line(KALIRA, "7_kalira"),
      pose(RICHARD, "gesturing", "smile"),
      line(RICHARD, "8_richard", 25),
      pose(RICHARD, "arms_crossed", "smug"),
      line(RICHARD, "9_richard", 25),
      pose(KALIRA, "shy", "smile_normal"),
      line(KALIRA, "10_kalira"),
      pose(KALIRA, "positive", "happy"),
      line(KALIRA, "11_kalira"),

      // He finds himself a table.
      face(RICHARD, "neutral"),
      walkAndWait(RICHARD, {{OWN_X, 605}, {990, 605}, {990, 580}}),
      shadowOff(RICHARD),
      pose(RICHARD, "seated_L", "happy"),
      pauseFor(0.5),
  };
}

}  // namespace

// Morey's track has to follow opening(), which brings in both him and the bowls. The map switch
// comes last, when the scene has no more use for what it placed.
StepList day7Start() {
  return {
      opening(), newTrack(MOREY, washTheBowls()), onThePhone(), richardStepsUp(),
      talk(),    switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
