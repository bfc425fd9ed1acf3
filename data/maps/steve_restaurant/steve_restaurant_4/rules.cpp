// Day 4: Steve cooks, and asks for four kitchen things in turn. The task fails when he runs out of
// patience.
#include "data/lib/rules/guest_orders.h"
#include "data/lib/rules/supply_orders.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Name STEVE_PERMANENT_ID = "steve_permanent";
constexpr SupplyOrders ORDERS{.worker = STEVE_PERMANENT_ID, .interval = 15};

// The pool is never emptied, so a draw may hit what he has had; then he orders on a later update.
void drawNextOrder(OrderPool& pool) {
  ORDERS.listItems();
  StringArray unordered;
  for (const String& item : ORDERS.items()) {
    if (!table::has(ORDERS.ordered(), item)) unordered.push_back(item);
  }
  pool.add(unordered);
  if (!ORDERS.isOrderDue()) return;
  if (const auto item = pool.draw()) ORDERS.order(*item);
}

void supplySteve(OrderPool& pool) {
  drawNextOrder(pool);
  ORDERS.noteServe();
  if (isOutOfPatience(STEVE_PERMANENT_ID)) {
    tasks::fail();
    customer(STEVE_PERMANENT_ID)->completeOrder();
  }
  if (ORDERS.servedCount() >= SUPPLY_GOAL) tasks::complete();
}

void prepare() {
  stockStationsOfDay(4);
  if (!gameState().isLevelStarted()) return;

  showAll({"task_knife", "task_bowl", "task_board", "task_pot"});
  ORDERS.create();
  tasks::setupGui();
  tasks::setupIndicatorGui(SUPPLY_GOAL);
  hirePianist();
  hooks()._onSceneUpdateLogic = [pool = OrderPool(SUPPLY_CANDIDATES)]() mutable {
    updateHelpers();
    if (tasks::isOpen()) supplySteve(pool);
    tasks::setIndicators(ORDERS.servedCount());
  };
}

void init() {
  if (gameState().isLevelStarted())
    admitPermanentGuests("steve_queue", {{STEVE_PERMANENT_ID, "Steve"}});
}

}  // namespace

Units day4() {
  return {
      {"steve_restaurant_4/default", prepare},
      {"steve_restaurant_4/init", init},
  };
}

}  // namespace kalira::steve_restaurant
