// Morning. Morey sits glumly with his violin, and Kalira cheers him up.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Plays the morning talk in three parts: the stage with Kalira's arrival, Morey's complaint and
// her idea. Once she has arrived nobody walks, so the rest is told through poses, lines and
// pauses. Quierno's wiping runs in the background and is interrupted once, for his remark.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY8_DAY_START_"};

// The list waits for Kalira's walk from (-50, 290) by way of x 700 to (915, 640), so the talk
// can't start before she stands near Morey.
StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enter(KALIRA, "KaliraChef", "kalira", {-50, 290}),
      enter(MOREY, "Morey", "morey", {819, 585}),
      depth(MOREY, 10),
      enter(QUIERNO, "Quierno", "quierno", {440, 630}),
      depth(QUIERNO, -50),

      // Morey sits with his violin, and Quierno wipes a table.
      shadowOff(MOREY),
      pose(MOREY, "seated_tuning_violin_D", "sad"),
      depth(MOREY, 30),
      pose(QUIERNO, "normal2", "neutral"),
      quiernoWipesTable(),
      depth(QUIERNO, 50),
      pace(KALIRA, 1.3),
      walkAndWait(KALIRA, {{700, OWN_Y}, {700, 640}, {915, 640}}),
  };
}

// Morey's depth and place go with his pose. He turns to the side at depth 0, then moves from y 585
// to 600 and back to depth 30 for the poses that face down. Kalira's head shake runs under
// Quierno's line, and the wait at the end keeps her next pose from cutting it short.
StepList moreysTroubles() {
  return {
      pose(KALIRA, "normal2", "neutral"),
      line(KALIRA, "0_kalira"),
      depth(MOREY, 0),
      pose(MOREY, "seated_violin_dejected_R", "sad"),
      line(MOREY, "1_morey", SEATED),
      place(MOREY, {OWN_X, 600}),
      depth(MOREY, 30),
      pose(MOREY, "seated_welcoming_violin_D", "sad"),
      pose(KALIRA, "arms_crossed", "worried"),
      line(MOREY, "2_morey", SEATED),
      pose(KALIRA, "conserved", "confused2"),
      pose(MOREY, "seated_violin_thoughtful_D", "thinking"),
      line(MOREY, "3_morey", SEATED),

      // Quierno looks up for a remark, at which Kalira shakes her head.
      stopAnimation(QUIERNO),
      pose(QUIERNO, "arms_crossed", "annoyed"),
      pose(KALIRA, "normal2", "smug"),
      animate(KALIRA, "KaliraChefShakeHead"),
      line(QUIERNO, "4_quierno"),
      pose(MOREY, "seated_violin_D", "neutral"),
      pose(QUIERNO, "normal2", "neutral"),
      animate(QUIERNO, "QuiernoCleaningTable"),
      untilAnimationEnds(KALIRA),
      stopAnimation(KALIRA),
  };
}

// Listeners often change pose before the line they react to, so that the reaction shows while it
// is read. The closing pause holds Morey's smile before the map switches.
StepList kalirasIdea() {
  return {
      pose(KALIRA, "thoughtful", "thinking"),
      line(KALIRA, "5_kalira"),
      pose(KALIRA, "conserved", "smile_normal"),
      line(KALIRA, "6_kalira"),
      pose(MOREY, "seated_violin_insecure_D", "confused"),
      pose(KALIRA, "dramatic", "smug"),
      line(KALIRA, "7_kalira"),
      pose(KALIRA, "normal", "smilewishful"),
      pose(MOREY, "seated_welcoming_violin_D", "surprised"),
      pauseFor(1),
      pose(MOREY, "seated_violin_shrug_D", "smile"),
      line(MOREY, "8_morey", SEATED),
      pauseFor(1),
  };
}

}  // namespace

StepList day8Start() {
  return {
      opening(),
      moreysTroubles(),
      kalirasIdea(),
      switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
