// Day 7: have every station that keeps a stock full at the same time. The task fails when time runs
// out.
#include <algorithm>

#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

bool isFull(const Station& shelf) { return shelf->stock_count == shelf->max_stock_count; }

// Those that are shown when the day begins are the ones that count.
void takeStock(std::vector<Station>& shelves) {
  if (isPastTimeLimit()) tasks::fail();
  if (shelves.empty()) {
    for (const Station& shelf : MAP->map_items) {
      if (shelf->max_stock_count > 0 && shelf->visible) shelves.push_back(shelf);
    }
  }
  if (!shelves.empty() && std::ranges::all_of(shelves, isFull)) tasks::complete();
}

void prepare() {
  stockKitchenOfDay(7);
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [shelves = std::vector<Station>()]() mutable {
    keepHouse();
    if (tasks::isOpen()) takeStock(shelves);
  };
}

}  // namespace

Units day7() { return {{"luigi_restaurant_7/default", prepare}}; }

}  // namespace kalira::luigi_restaurant
