// Extra level 2: every second table that is served orders again, and again. Have the pass mark when
// the room has emptied.
#include "data/lib/rules/reorder.h"
#include "data/lib/rules/score_goal.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

// A leader's Int: 1 when his last draw made him order again.
constexpr Name REORDER = "reorder";

void update() {
  updateHelpers();
  if (!tasks::isOpen()) return;
  for (const Customer& guest : MAP->customers) {
    if (!mayOrderAgain(guest)) continue;
    const Int again = guest->variable<Int>(REORDER) = qbind::rand(0, 2);
    if (again == 1) {
      orderAgain(guest);
    } else {
      guest->progress = 1;
    }
  }
  judgeScore({.when = When::AfterTimeLimit, .room = Room::Empty, .below = Below::FailTask});
}

void prepare() {
  stockStationsOfDay(3);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hirePianist();
  hooks()._onSceneUpdateLogic = update;
}

}  // namespace

Units extra2() { return {{"steve_restaurant_x2/default", prepare}}; }

}  // namespace kalira::steve_restaurant
