// Extra level 1: waste nothing. A click on the tray fails the level, and so does an item that is
// left on it when the last guest is served. The task is completed with the pass mark.
#include "data/lib/rules/tray_rules.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

void prepare() {
  hideAll({"basilico", "lemon", "salmon", "juice_apple", "pear_green", "pie", "cheese",
           "toast_flag", "milk", "walnut", "peanut", "soup_beans", "pot_beans", "bacon",
           "baguette"});
  if (!gameState().isLevelStarted()) return;

  lockTray();
  silenceMorey();
  gameState().createVariable<Bool>(IS_ALLOWED_TO_HAVE_ITEMS);
  tasks::setupGui();
  letKaliraCleanForMorey();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) judgeEmptyHands();
  };
}

}  // namespace

Units extra1() {
  return {
      {"farmer_market_x1/default", prepare},
      {"farmer_market_x1/init", [] {}},
  };
}

}  // namespace kalira::farmer_market
