// Kalira's friends gather to wish her luck. Quierno hands her a lunch, and they wave her off.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Plays the farewell in four parts after switching the map. The friends walk up to Kalira, who
// stays at (1030, 430) until sendOff(), so places can be reckoned from hers. The lunch has no
// object of its own: it is drawn in the poses, and later in her walk.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY9_DAY_END_"};

StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      enter(KALIRA, "KaliraChef", "kalira", {1030, 430}),
      enter(QUIERNO, "Quierno", "quierno", {1260, 600}),
      enter(TONY, "Tony", "tony", {-40, 275}),
      enter(JENNIFER, "Jennifer", "jennifer", {-40, 255}),
      enter(MOREY, "Morey", "morey", {250, 430}),
      quiernoWipesTable(),
      pose(KALIRA, "insecure", "worried_sad"),
  };
}

StepList friendsGather() {
  // Only Tony's walk is waited for. Jennifer covers 1030 at pace 1.3, Tony 960 at 1.2, and he
  // starts later; at equal base speeds that is about 792 against 800, so she is there first. Morey
  // is slower, but isn't posed until four lines have been spoken. Quierno stops 100 to the right
  // of Kalira, at (1130, 430).
  return {
      atEase(MOREY),
      pace(MOREY, 0.9),
      pace(JENNIFER, 1.3),
      pace(TONY, 1.2),
      walk(JENNIFER, {{730, OWN_Y}, {730, 390}, {855, 390}}),
      walk(MOREY, {{OWN_X, 630}, {650, 630}, {650, 565}, {810, 565}}),
      pauseFor(0.5),
      walkAndWait(TONY, {{700, OWN_Y}, {700, 420}, {775, 420}}),
      pose(TONY, "welcoming", "ecstatic"),
      line(TONY, "0_tony"),
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "1_jenny"),
      pose(KALIRA, "normal2", "neutral"),
      line(KALIRA, "2_kalira", -15),

      // Quierno joins them, and Morey makes everyone laugh.
      walkThenPose(QUIERNO, {{xOf(KALIRA) + 100, OWN_Y}, {xOf(KALIRA) + 100, yOf(KALIRA)}},
                   "arms_hip", "neutral"),
      pose(KALIRA, "shy", "shy_blush"),
      line(KALIRA, "3_kalira", -15),
      pose(MOREY, "conserved", "embarrassed"),
      untilStill(QUIERNO),
      line(MOREY, "4_morey"),
      pose(KALIRA, "shocked", "ecstatic"),
      pose(TONY, "positive", "laughing"),
      stopAnimation(QUIERNO),
      pose(QUIERNO, "arms_crossed", "ecstatic"),
      pose(JENNIFER, "thoughtful", "ecstatic"),
      pauseFor(2),
      untilStill(QUIERNO),
  };
}

// The lunch changes hands where Kalira's first snack_lunch pose and Quierno's arms_hip follow each
// other without a pause. From there on her poses here keep the suffix, or the lunch would vanish.
StepList theLunch() {
  return {
      pose(QUIERNO, "handing_lunch_L", "happy"),
      line(QUIERNO, "5_quierno"),
      pose(KALIRA, "thoughtful", "surprised"),
      pose(MOREY, "confused", "proud"),
      pose(TONY, "arms_crossed", "happy"),
      pose(JENNIFER, "normal", "smug"),
      pauseFor(0.5),
      pose(KALIRA, "kind_snack_lunch", "happy"),
      pose(QUIERNO, "arms_hip", "smug"),
      line(KALIRA, "6_kalira", -15),
      pose(KALIRA, "conserved_snack_lunch", "wishful"),
      line(KALIRA, "7_kalira", -15),
      pose(KALIRA, "normal2_snack_lunch", "smile_normal"),
      pose(MOREY, "arms_crossed", "happy"),
      pose(TONY, "confused", "smug"),
      pose(JENNIFER, "arms_hip", "smug"),
      line(KALIRA, "8_kalira", -15),
  };
}

StepList sendOff() {
  // The gait is set before she walks, so she carries the lunch on her way. Her path drops to y
  // 460, which leads between Tony at 420 and Morey at 565, then turns at x 680 and leaves on the
  // left. It isn't waited for: the others wave while she goes.
  return {
      pose(KALIRA, "normal2", "neutral"),
      gait(KALIRA, "KaliraChefWalkSnackLunch"),
      walk(KALIRA, {{OWN_X, OWN_Y + 30}, {680, OWN_Y + 30}, {680, 230}, {-50, 230}}),
      pauseFor(1.8),
      pose(MOREY, "waving_L", "happy"),
      pose(TONY, "waving_L", "smug"),
      pose(QUIERNO, "arms_hip", "smug"),
      pose(JENNIFER, "waving_L", "satisfied"),
      pauseFor(2),
      pose(MOREY, "insecure", "smile"),
      pose(QUIERNO, "arms_crossed", "happy"),
      pose(JENNIFER, "arms_hip", "smug"),
      pose(TONY, "thoughtful", "smug"),

      sting("bumper_intrigue"),
      pauseFor(1.1),
      pose(TONY, "welcoming", "laughing"),
      line(TONY, "9_tony", -15),
      pauseFor(1.3),
      untilSoundEnds("bumper_intrigue"),
  };
}

}  // namespace

StepList day9Finish() {
  return {
      switchMap("farmer_market"), opening(), friendsGather(), theLunch(), sendOff(),
  };
}

}  // namespace kalira::farmer_market
