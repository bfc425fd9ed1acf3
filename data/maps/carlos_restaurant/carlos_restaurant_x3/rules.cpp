// Extra level 3: a hot kitchen, where all cooks faster. Reach the pass mark before time runs out.
#include "data/lib/rules/score_goal.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

void prepare() {
  stockStations();
  showAll({"ice_cream"});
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

  gameState().item_processing_speed *= 1.5;
  dressForFiesta();
}

}  // namespace

Units extra3() {
  return {
      {"carlos_restaurant_x3/default", prepare},
      {"carlos_restaurant_x3/init", init},
  };
}

}  // namespace kalira::carlos_restaurant
