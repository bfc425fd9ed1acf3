// Extra level 3: serve three orders both quickly and whole. The task cannot fail.
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Name COUNTER = "full_quick_counter";
constexpr int GOAL = 3;

// Runs on every open update and sees the same guests again and again. The Bool kept on each guest
// makes a combo count once.
void countCombos(Int& combos) {
  for (const Customer& guest : MAP->customers) {
    Bool& is_counted = guest->variable<Bool>("combo_bool");
    if (is_counted || !guest->isOrderServedQuick() || !guest->isOrderServedFull()) continue;
    ++combos;
    is_counted = true;
  }
  // Tested after the loop, when several guests may have been added at once: a count can go from 2
  // to 4 and still meet the goal.
  if (combos >= GOAL) tasks::complete();
}

void prepare() {
  stockStationsOfDay(5);
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(COUNTER);
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hireMoreyToClean();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    // Fetched before the test, so that the indicators keep showing the count after the task has
    // closed. The variable must exist by then, which is why it is created before the hook is set.
    Int& combos = gameState().variable<Int>(COUNTER);
    if (tasks::isOpen()) countCombos(combos);
    tasks::setIndicators(combos);
  };
}

}  // namespace

Units extra3() { return {{"steve_restaurant_x3/default", prepare}}; }

}  // namespace kalira::steve_restaurant
