// Extra level 5: Kalira is worn out and slow. With less than the pass mark when the last guest has
// gone, the level is lost.
#include "data/lib/rules/score_goal.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr double TIRED_SPEED = 1.55;

void lookTired() {
  if (PLAYER->isMoving() && PLAYER->isAnyFrameAnimationRunning()) {
    PLAYER->expression = "tired";
  } else {
    setPose(PLAYER, "tired", "sad_tired");
  }
}

void prepare() {
  stockStations();
  showAll({"ice_cream"});
  if (!gameState().isLevelStarted()) return;

  PLAYER->force_move_speed = TIRED_SPEED;
  tasks::setupGui();
  hireCarlos();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    lookTired();
    if (!tasks::isOpen()) return;
    judgeScore({.when = When::AtTimeLimit, .room = Room::Empty, .below = Below::FailLevel});
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  PLAYER->force_move_frame_animation_name = "KaliraChefWalkTired_Player";
  PLAYER->expression = "tired";
  dressForFiesta();
}

}  // namespace

Units extra5() {
  return {
      {"carlos_restaurant_x5/default", prepare},
      {"carlos_restaurant_x5/init", init},
  };
}

}  // namespace kalira::carlos_restaurant
