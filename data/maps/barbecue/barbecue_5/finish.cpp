// Dusk. Tony is burning up: he runs round the tables and dives into the pool.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the closing scene in four parts: the group stands talking, Tony's faces grow hotter, he
// runs, and he dives. The parts depend on one another through Tony's position, as the run ends at
// the spot from which the dive and its splash are measured.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY5_DAY_END_"};

StepList opening() {
  return {
      openAtDusk(),
      enter(KALIRA, "KaliraChef", "kalira", {700, 570}),
      enter(JENNIFER, "Jennifer", "jennifer", {1035, 460}),
      enter(TONY, "Tony", "tony", {955, 460}),
      enter(STEVE, "Steve", "steve", {770, 525}),
      pose(KALIRA, "arms_crossed", "smile_normal"),
      pose(JENNIFER, "arm_hip", "satisfied"),
      pose(TONY, "confused", "hot_discomfort"),
      pose(STEVE, "arms_hip", "smug"),
      pauseFor(1.5),
  };
}

StepList theHeatRises() {
  return {
      pose(STEVE, "gesturing", "smile"),
      line(STEVE, "0_steve"),
      pose(TONY, "insecure", "hot_discomfort"),
      line(TONY, "1_tony"),
      pose(TONY, "welcoming", "hot_panic"),
      pose(KALIRA, "shocked", "surprised"),
      line(TONY, "2_tony"),
  };
}

// He enters at (955, 460), so the run goes along y 435 to x 1120, down to y 645 and back to (665,
// 645). The others strike their poses while he is running, and the final wait keeps the dive from
// starting early.
StepList tonyRuns() {
  return {
      gait(TONY, "TonyRun"),
      pose(TONY, "dive_pool_L_pose", "hot_panic"),
      pace(TONY, 3),
      walk(TONY, {{OWN_X, OWN_Y - 25}, {1120, OWN_Y - 25}, {1120, 645}, {665, 645}}),
      pauseFor(1),
      pose(JENNIFER, "explaining", "ecstatic"),
      pose(STEVE, "thoughtful", "fake_smile"),
      pose(KALIRA, "flirty", "smile_looking_right"),
      sting("bumper_happy"),
      untilStill(TONY),
  };
}

StepList dive() {
  // Movement animation is switched off before the first toss, as he is moved through the air while
  // the diving animation plays.
  return {
      [] { TONY->move_animation_enabled = false; },
      pose(TONY, "dive_pool_L_pose", "hot_panic"),
      depth(TONY, -200),
      animate(TONY, "TonyDivingIntoPool"),
      // The splash is placed from where he takes off, before he leaves the ground.
      [] {
        // With the run ended at (665, 645), the splash lies at (425, 645). Reading his position
        // after the toss had begun would shift it.
        createGeneric("splash")->map_position = TONY->map_position - Position2{240, 0};
      },
      toss(TONY, -260, 205, 180),
      pauseFor(0.45),
      particles("splash", "PoolSplash"),
      untilStill(TONY),

      // He bobs up and treads water.
      pace(TONY, 1),
      toss(TONY, -15, -70, 25),
      untilStill(TONY),
      animate(TONY, "TonySwimmingInPlace"),
      pauseFor(4),
  };
}

}  // namespace

StepList day5Finish() {
  // Here the map switch comes first, so the scene plays on the map it has just switched to.
  return {switchMap("barbecue"), opening(), theHeatRises(), tonyRuns(), dive()};
}

}  // namespace kalira::barbecue
