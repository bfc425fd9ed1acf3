// Day 3: Tony is out with Jennifer, and orders a dish each 30 seconds. The task fails when his mood
// falls below 4, and else is completed with the day.
#include "data/lib/rules/guest_orders.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name PERMANENT_TONY_ID = "permanent_tony_id";
constexpr Name PERMANENT_JENNIFER_ID = "permanent_jennifer_id";
constexpr TaskTimer LAST_ORDER{"start_time"};
constexpr double ORDER_INTERVAL = 30;
constexpr int GOOD_MOOD = 4;

void attendToTony(OrderPool& dishes) {
  const Customer tony = customer(PERMANENT_TONY_ID);
  dishes.grow();
  if (LAST_ORDER.hasRun(ORDER_INTERVAL) && tony->getCurrentState() == State::WaitingNeutral) {
    if (const auto dish = dishes.draw()) {
      tony->startPermanentCustomerOrder({*dish});
      LAST_ORDER.restart();
    }
  }
  if (tony->mood < GOOD_MOOD) tasks::fail();
}

void prepare() {
  stockKitchenOfDay(3);
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  food_lists::create();
  gameState().createVariable<Float>(LAST_ORDER.variable);
  tasks::setupGui();
  tasks::enableDefaultCompletedOnFinish();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [dishes = OrderPool()]() mutable {
    keepHouse();
    if (tasks::isOpen()) attendToTony(dishes);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests(
      "table_left", {{PERMANENT_TONY_ID, "TonySeated"}, {PERMANENT_JENNIFER_ID, "JenniferSeated"}});
}

}  // namespace

Units day3() {
  return {
      {"luigi_restaurant_3/default", prepare},
      {"luigi_restaurant_3/init", init},
  };
}

}  // namespace kalira::luigi_restaurant
