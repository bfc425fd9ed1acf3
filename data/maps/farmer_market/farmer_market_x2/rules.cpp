// Extra level 2: serve every order in one go. One that is served in part fails the level, and so
// does a score below the pass mark when the last guest has gone.
#include "data/lib/rules/score_goal.h"
#include "data/lib/rules/tray_rules.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

void prepare() {
  hideAll({"juice_apple", "pear_green", "pie", "cheese", "toast_flag", "milk", "walnut", "bacon",
           "baguette", "salmon"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (!tasks::isOpen()) return;
    demandWholeOrders();
    judgeScore({.when = When::AtTimeLimit, .room = Room::Empty, .below = Below::FailLevel});
  };
}

}  // namespace

Units extra2() {
  return {
      {"farmer_market_x2/default", prepare},
  };
}

}  // namespace kalira::farmer_market
