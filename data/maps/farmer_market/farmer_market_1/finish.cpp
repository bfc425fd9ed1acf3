// Jennifer has tracked Kalira down. They sit and talk, and Morey listens in over his violin.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Plays the scene that closes the first day, as four lists run one after another once the map and
// its playlist are switched. Each list takes the characters where the last one left them: the walk
// in ends with both women seated, the talk uses seated poses only, and the exit begins by standing
// Jennifer up. The dialogue prefix is common to all the lines, so each call gives only the end of
// its key.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY1_DAY_END_"};

StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      enter(KALIRA, "KaliraChef", "kalira", {885, 650}),
      enter(JENNIFER, "Jennifer", "jennifer", {700, 250}),
      enterSeated(MOREY, "Morey", "morey", {570, 528}),
  };
}

// A walk does not hold up the steps after it. Kalira starts work and Morey tunes while Jennifer
// comes down from y 250 to 650, and untilStill then makes the scene wait for her. Kalira's work
// animation is stopped before her shocked pose is set.
StepList surpriseVisit() {
  return {
      walk(JENNIFER, {{700, 650}}),
      turn(KALIRA, Direction::Up),
      atEase(KALIRA),
      animate(KALIRA, "KaliraChefWork"),
      animate(MOREY, "MoreySeatedTuningViolinD"),
      untilStill(JENNIFER),
      stopAnimation(KALIRA),
      pose(KALIRA, "shocked", "surprised"),
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "0_jenny", -55),

      // They take a table.
      walkThenPose(JENNIFER, {{815, 650}, {815, 590}}, "seated_hips_R", "confused"),
      untilStill(JENNIFER),
      shadowOff(JENNIFER),
      pauseFor(0.2),
      walkThenPose(KALIRA, {{990, 650}, {990, 590}}, "seated_L", "surprised"),
      untilAllStill({JENNIFER, KALIRA}),
      shadowOff(KALIRA),
  };
}

// Jennifer sits at x 815 and Kalira at 990, so one keeps to _R poses and the other to _L. Morey's
// tuning has been running since the visit began, and has to stop before he can hold a listening
// pose.
StepList talk() {
  return {
      line(JENNIFER, "1_jenny", 10),
      pose(KALIRA, "seated_explaining_L", "annoyed"),
      line(KALIRA, "2_kalira", SEATED),
      pose(JENNIFER, "seated_thoughtful_R", "suspicious"),
      line(JENNIFER, "3_jenny", 10),
      pose(KALIRA, "seated_shy_L", "embarrassed"),
      line(KALIRA, "4_kalira", SEATED),
      pose(KALIRA, "seated_thoughtful_L", "confused2"),
      line(KALIRA, "5_kalira", SEATED),

      // Morey pricks up his ears.
      stopAnimation(MOREY),
      pose(MOREY, "seated_violin_insecure_D"),
      pose(JENNIFER, "seated_explaining_R", "annoyed"),
      line(JENNIFER, "6_jenny", SEATED),
      pose(JENNIFER, "seated_hip_explaining_R", "satisfied"),
      line(JENNIFER, "7_jenny", 10),
      pose(KALIRA, "seated_L", "worried"),
      pose(JENNIFER, "seated_thoughtful_R", "evil_smile"),
      line(JENNIFER, "8_jenny", 10),
      pose(JENNIFER, "seated_hips_R", "smug"),
      line(JENNIFER, "9_jenny", 10),
      pose(MOREY, "violin_tinker"),
      pauseFor(1),
      pose(JENNIFER, "seated_explaining_R", "satisfied"),
      line(JENNIFER, "10_jenny", 10),
  };
}

// Her seat was at y 590, and she stands up 40 lower. Kalira's face falls two seconds into the
// walk, before Jennifer has reached the gate. The depth changes only when she is still at (680,
// 300), ahead of the last stretch out to x -200.
StepList jenniferLeaves() {
  return {
      stand(JENNIFER, {815, 630}),
      pose(JENNIFER, "normal", "smug"),
      animate(MOREY, "MoreySeatedTuningViolinD"),
      line(JENNIFER, "11_jenny", -25),
      pose(KALIRA, "seated_explaining_L", "surprised"),
      line(KALIRA, "12_kalira", SEATED),
      pose(JENNIFER, "arms_crossed", "evil_smile"),
      line(JENNIFER, "13_jenny", -25),

      stopAnimation(MOREY),
      pose(MOREY, "seated_violin_shocked_D"),
      walk(JENNIFER, {{680, 630}, {680, 300}}),
      pauseFor(2),
      pose(KALIRA, "seated_conserved_L", "sad"),
      untilStill(JENNIFER),
      depth(JENNIFER, -250),
      walk(JENNIFER, {{680, 230}, {-200, 230}}),
      pauseFor(2),
  };
}

}  // namespace

StepList day1Finish() {
  return {
      switchMap("farmer_market", PLAYLIST_FARMER_MARKET_INTRIGUE_INTRO),
      opening(),
      surpriseVisit(),
      talk(),
      jenniferLeaves(),
  };
}

}  // namespace kalira::farmer_market
