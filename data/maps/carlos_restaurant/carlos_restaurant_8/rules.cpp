// Day 8: keep moving. The task fails when Kalira has stood still for 8 seconds.
#include <cmath>

#include "data/lib/rules/score_goal.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

// Runs a countdown that starts over whenever the heroine moves and fails the task when it reaches
// zero. prepare fills the stored timer and installs the update, and watchHerFeet then reads and
// writes that one variable while the task is open.
constexpr Name PLAYER_IDLE_TIMER_VARIABLE_ID = "player_idle_timer";
constexpr int player_idle_time_limit = 8;

void watchHerFeet() {
  Float& seconds_left = gameState().variable<Float>(PLAYER_IDLE_TIMER_VARIABLE_ID);
  // On the first update the level's time is no more than one step, and the timer is set to 8 even
  // if she stands still.
  const bool is_first_update = gameState().time <= timeDelta();
  seconds_left =
      PLAYER->isMoving() || is_first_update ? player_idle_time_limit : seconds_left - timeDelta();
  if (seconds_left <= 0) tasks::fail();
  judgeScore({.when = When::AtTimeLimit, .below = Below::StayOpen});
  // Rounding down shows whole seconds: 7.9 left gives 7, and 0.5 left gives 0 though the task is
  // still open.
  tasks::setIndicators(std::floor(seconds_left));
}

void prepare() {
  stockStations();
  showAll({"ice_cream"});
  if (!gameState().isLevelStarted()) return;

  gameState().variable<Float>(PLAYER_IDLE_TIMER_VARIABLE_ID) = player_idle_time_limit;
  tasks::setupGui();
  tasks::setupIndicatorGui(player_idle_time_limit);
  hireCarlos();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) watchHerFeet();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  tasks::enableDefaultCompletedOnFinish();
  dressForFiesta();
}

}  // namespace

Units day8() {
  return {
      {"carlos_restaurant_8/default", prepare},
      {"carlos_restaurant_8/init", init},
  };
}

}  // namespace kalira::carlos_restaurant
