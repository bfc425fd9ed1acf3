// Kalira opens a letter. Morey's father turns up, quarrels with his son and takes the violin away.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY2_DAY_END_"};

// Morey's father is entered at x -80, left of the others, and waits there through the whole letter
// scene. His pace is set here, ahead of his first walk in fatherAndSon().
StepList opening() {
  return {
      hide(PLAYER),
      showLayer("background_morning"),
      showLayer("background_day"),
      showLayer("background"),
      enter(KALIRA, "KaliraChef", "kalira", {910, 660}),
      enter(MOREY, "Morey", "morey", {520, 660}),
      enter(QUIERNO, "Quierno", "quierno", {1120, 635}),
      enter(MOREYSR, "MoreysFather", "moreys_father", {-80, 245}),
      pace(MOREYSR, 1.5),
  };
}

// The wait for the animation lets her finish opening the letter before the pose with the paper in
// hand replaces it. Morey's gait is set before he walks, so that he carries the violin on the way.
// He stops at x 815, 95 to the left of Kalira at 910, and OWN_Y keeps him in his row.
StepList theLetter() {
  return {
      pose(KALIRA, "holding_envelope", "sad"),
      pauseFor(1),
      pose(KALIRA, "dejected", "worried"),
      animate(KALIRA, "KaliraChefOpeningLetter"),
      untilAnimationEnds(KALIRA),
      pose(KALIRA, "envelope_paper_shocked", "surprised"),

      gait(MOREY, "MoreyWalkViolin"),
      walkAndWait(MOREY, {{815, OWN_Y}}),
      pose(MOREY, "violin_welcoming", "confused"),
      line(MOREY, "0_morey"),
      pose(KALIRA, "holding_paper_arms_crossed", "sad"),
      pauseFor(1.5),
      pose(KALIRA, "holding_paper_conserved", "worried"),
      line(KALIRA, "1_kalira"),
      pose(KALIRA, "holding_paper_normal2", "sad"),
      line(KALIRA, "2_kalira"),
      pose(KALIRA, "envelope_dejected", "sleeping"),
  };
}

// The father walks along y 245 to x 705, then down to Morey's row, which puts him 110 to the left
// of Morey at 815. The pause and the wait together mean at least three seconds, and longer if he
// is still on his way. Up to the end of this part Morey's poses are the ones with the violin.
StepList fatherAndSon() {
  return {
      walk(MOREYSR, {{705, OWN_Y}, {705, yOf(MOREY)}}),
      pauseFor(3),
      untilStill(MOREYSR),
      pose(KALIRA, "holding_paper_normal", "surprised"),
      pose(MOREYSR, "arms_hip", "angry"),
      line(MOREYSR, "3_moreysr"),
      pose(KALIRA, "insecure", "worried"),
      pose(MOREY, "violin_shocked", "surprised"),
      line(MOREY, "4_morey"),
      pose(MOREYSR, "arms_crossed", "strict"),
      line(MOREYSR, "5_moreysr"),
      pose(MOREY, "violin_welcoming", "worried"),
      line(MOREY, "6_morey"),
      pose(MOREYSR, "conserved", "annoyed"),
      line(MOREYSR, "7_moreysr"),
      pose(MOREY, "violin_dejected", "sad"),
      line(MOREY, "8_morey"),
      pose(MOREYSR, "arms_hip", "strict"),
      line(MOREYSR, "9_moreysr"),
      pose(MOREY, "violin_positive", "proud"),
      line(MOREY, "10_morey"),
      pose(MOREYSR, "arms_mad", "angry"),
      line(MOREYSR, "11_morey"),
  };
}

// Positions are worked out from Morey, who stands at {815, 660}: the father closes in to x 735,
// and the tableau goes to 775, halfway between them. It lasts 0.2 + 0.8 = 1 second, with Kalira's
// shock falling inside it. Afterwards the violin has changed sides, so Morey's poses are without
// it and the father's pose and gait have it. His walk out is not waited for; Morey's last line
// comes two seconds after he sets off.
StepList fightForTheViolin() {
  return {
      walkAndWait(MOREYSR, {{xOf(MOREY) - 80, yOf(MOREY)}}),
      tableau(SPECIAL0, "morey_sr_morey_violin_fight", "special0", {xOf(MOREY) - 40, yOf(MOREY)},
              MOREY, MOREYSR),
      pauseFor(0.2),
      sting("bumper_mad"),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(0.8),
      endTableau(SPECIAL0, MOREY, MOREYSR),
      pose(MOREY, "welcoming", "worried"),
      pose(MOREYSR, "arms_mad_violin", "angry"),
      pauseFor(1.4),

      // The father has won, and walks off with it.
      gait(MOREYSR, "MoreysFatherWalkViolin"),
      walk(MOREYSR, {{705, OWN_Y}, {705, 245}, {-80, 245}}),
      pauseFor(2),
      pose(MOREY, "dejected", "sad"),
      line(MOREY, "12_morey"),
      pauseFor(1),
      untilSoundEnds("bumper_mad"),
  };
}

}  // namespace

// The map switch comes first because opening() then sets the layers and characters of this scene.
// It also names the sad playlist.
StepList day2Finish() {
  return {
      switchMap("farmer_market", PLAYLIST_FARMER_MARKET_SAD_INTRO),
      opening(),
      theLetter(),
      fatherAndSon(),
      fightForTheViolin(),
  };
}

}  // namespace kalira::farmer_market
