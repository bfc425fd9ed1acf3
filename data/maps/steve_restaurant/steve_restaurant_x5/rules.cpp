// Extra level 5: the stoves cook slowly and burn fast. Be above the pass mark at the time limit, or
// later. The task cannot fail.
#include "data/lib/rules/score_goal.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

void logStations() {
  for (const Station& source : MAP->map_items) {
    qbind::log::warn("map item: " + source->data_name);
    qbind::log::warn("map item id: " + source->id);
    qbind::log::warn(concat("visible: ", source->visible ? "true" : "false"));
    if (const tabora::Item* item = tabora::dataManager().findItem(source->data_name)) {
      qbind::log::warn("category: " + table::inspect(item->categories));
    }
    qbind::log::warn("-----------------------------------");
  }
}

void prepare() {
  stockStationsOfDay(10);
  if (!gameState().isLevelStarted()) return;

  logStations();
  gameState().item_processing_speed *= 0.7;
  gameState().item_overprocessing_speed *= 1.5;
  tasks::setupGui();
  letKaliraClean();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) judgeScore({.needs = Needs::AbovePassMark});
  };
}

}  // namespace

Units extra5() { return {{"steve_restaurant_x5/default", prepare}}; }

}  // namespace kalira::steve_restaurant
