// Jennifer has news that makes Kalira nervous, and adds to it from the elevator.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY9_DAY_START_"};

// Both are given their looks before the pause, so the mood is set before anyone speaks. Jennifer's
// place at 665, 695 is where partingWords() starts her walk.
StepList opening() {
  return {
      hide(PLAYER),
      beforeDusk(),
      enter(KALIRA, "KaliraChef", "kalira", {850, 695}),
      enter(JENNIFER, "Jennifer", "jennifer", {665, 695}),
      pose(JENNIFER, "normal", "satisfied"),
      pose(KALIRA, "arms_crossed", "nervous"),
      pauseFor(1.4),
  };
}

StepList talk() {
  return {
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "0_jenny"),
      pose(KALIRA, "shy", "worried"),
      line(KALIRA, "1_kalira"),
      pose(JENNIFER, "conserved", "satisfied"),
      line(JENNIFER, "2_jenny"),
      pose(KALIRA, "scared", "nervous"),
      line(KALIRA, "3_kalira"),
      pose(JENNIFER, "arms_crossed", "annoyed"),
      line(JENNIFER, "4_jenny"),
  };
}

// Jennifer's walk is not waited for: Kalira turns nervous 0.7 into it. OWN_Y keeps Jennifer at y
// 695 until x 460, and then she goes up to 450. Only untilStill() holds back her next pose and
// line, which would otherwise come in mid-walk.
StepList partingWords() {
  return {
      atEase(JENNIFER),
      walk(JENNIFER, {{460, OWN_Y}, {460, 450}}),
      pauseFor(0.7),
      pose(KALIRA, "insecure", "nervous"),
      untilStill(JENNIFER),
      pose(JENNIFER, "thoughtful", "smug"),
      line(JENNIFER, "5_jenny"),
      pauseFor(0.5),
      pose(KALIRA, "arms_crossed", "worried"),
      pose(JENNIFER, "arms_hip", "evil_smile"),
      line(JENNIFER, "6_jenny"),
      line(KALIRA, "7_kalira"),
      pauseFor(1),
  };
}

}  // namespace

// partingWords() leaves Jennifer at the elevator, so it has to follow talk(), where the two stand
// face to face.
StepList day9Start() {
  return {
      opening(),
      talk(),
      partingWords(),
      switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
