// Extra level 2: about every second table orders once more when it has been served. Below the pass
// mark when the last guest has gone, the level is failed.
#include "data/lib/rules/reorder.h"
#include "data/lib/rules/score_goal.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr double REORDER_CHANCE = 50;

// One draw for each leader.
void drawReorders() {
  for (const Customer& guest : MAP->customers) {
    Bool& is_drawn = guest->variable<Bool>("customer_reordered");
    if (is_drawn || !mayOrderAgain(guest)) continue;
    const double draw = qbind::randf(0, 101);
    qbind::log::warn(concat(guest->id, " ", draw));
    if (draw > REORDER_CHANCE) orderAgain(guest);
    is_drawn = true;
  }
}

void prepare() {
  stockKitchenOfDay(3);
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (!tasks::isOpen()) return;
    judgeScore(
        {.when = When::AtTimeLimit, .room = Room::ServedAndEmpty, .below = Below::FailLevel});
    drawReorders();
  };
}

}  // namespace

Units extra2() { return {{"luigi_restaurant_x2/default", prepare}}; }

}  // namespace kalira::luigi_restaurant
