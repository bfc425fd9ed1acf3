// Extra level 1: impatient guests. Reach the pass mark before time runs out.
#include "data/lib/rules/score_goal.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

// Sets up a timed level with faster waiting: init() changes the speed and dresses the room, while
// prepare() installs the hook that judges the score as long as the task is open.
void prepare() {
  stockStations();
  hideAll({"ice_cream", "mussel", "lime_sliced"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireCarlos();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) judgeScore({.when = When::AfterTimeLimit, .below = Below::FailTask});
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  // Multiplies the current value, so a second run would make it 6.25 times.
  gameState().customer_waiting_speed *= 2.5;
  dressForFiesta();
}

}  // namespace

Units extra1() {
  return {
      {"carlos_restaurant_x1/default", prepare},
      {"carlos_restaurant_x1/init", init},
  };
}

}  // namespace kalira::carlos_restaurant
