// Extra level 3: a rush of guests. Have the pass mark when the last has left.
#include "data/lib/rules/score_goal.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

void prepare() {
  stockStationsOfDay(5);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hirePeter();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (!tasks::isOpen()) return;
    judgeScore({.when = When::AfterTimeLimit, .room = Room::Empty, .below = Below::FailTask});
  };
}

}  // namespace

Units extra3() { return {{"sophie_restaurant_x3/default", prepare}}; }

}  // namespace kalira::sophie_restaurant
