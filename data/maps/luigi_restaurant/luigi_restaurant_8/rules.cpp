// Day 8: never put the same item on the tray twice in a row, which fails the task. It is completed
// with the pass mark once time is up, and stays open below it.
#include "data/lib/rules/score_goal.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

bool hasRepeatedHerself() {
  const StringArray& added = gameState().all_added_item_names;
  return added.size() >= 2 && added.back() == added[added.size() - 2];
}

void prepare() {
  stockKitchenOfDay(8);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (!tasks::isOpen()) return;
    if (hasRepeatedHerself()) tasks::fail();
    judgeScore({.when = When::AtTimeLimit, .below = Below::StayOpen});
  };
}

}  // namespace

Units day8() { return {{"luigi_restaurant_8/default", prepare}}; }

}  // namespace kalira::luigi_restaurant
