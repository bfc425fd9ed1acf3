// Extra level 5: first come, first served. One guest served out of turn, or one whose mood falls to
// 0, fails the level. The task is completed when time is up and every order is served.
#include "data/lib/rules/guests.h"
#include "data/lib/rules/score_goal.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

// The map lists its customers as they arrived. A leader stands for his group.
bool isAnyoneServedOutOfTurn() {
  bool an_earlier_one_waits = false;
  for (const Customer& guest : MAP->customers) {
    if (guest->isFollower()) continue;
    if (!guest->isOrderServed()) {
      an_earlier_one_waits = true;
    } else if (an_earlier_one_waits) {
      return true;
    }
  }
  return false;
}

void watchTurns() {
  if (isAnyMoodBelow(1) || isAnyoneServedOutOfTurn()) return tasks::failLevel();
  if (hasReachedTimeLimit() && isRoom(Room::AllServed)) tasks::complete();
}

void prepare() {
  stockKitchenOfDay(10);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) watchTurns();
  };
}

}  // namespace

Units extra5() { return {{"luigi_restaurant_x5/default", prepare}}; }

}  // namespace kalira::luigi_restaurant
