// Extra level 4: what is on the tray spoils after 8 to 11 seconds, and that loses the level. Reach
// the pass mark before time runs out.
#include <algorithm>

#include "data/lib/rules/score_goal.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr double FADING_TIME = 3;
constexpr double FADE_PER_UPDATE = 10;

void spoil(int spoil_time) {
  // A copy, for a spoiled item leaves the tray.
  for (const auto& item : std::vector(gameState().items)) {
    if (item->time > spoil_time - FADING_TIME && item->time <= spoil_time) {
      // At ten an update it is clear well before its time is up, and stays so.
      item->alpha = std::max(item->alpha - FADE_PER_UPDATE, 0.0);
    }
    if (item->time < spoil_time) continue;
    gameState().deleteInventoryItem(item);
    tasks::failLevel();
  }
}

void prepare() {
  stockStationsOfDay(7);
  showAll({"eiffel"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hirePeter();
  hooks()._onSceneUpdateLogic = [spoil_time = qbind::rand(8, 12)] {
    cleaners::update();
    if (!tasks::isOpen()) return;
    spoil(spoil_time);
    judgeScore({.below = Below::FailTask});
  };
}

}  // namespace

Units extra4() { return {{"sophie_restaurant_x4/default", prepare}}; }

}  // namespace kalira::sophie_restaurant
