// Day 10: the critic Philippe tries every dish, one each 20 seconds. The task fails when his mood
// falls below 4, and is completed when the day is over.
#include "data/lib/rules/guest_orders.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr Name PHILIPPE_PERMANENT_ID = "perma_phillipe";
constexpr double ORDER_INTERVAL = 20;
constexpr int GOOD_MOOD = 4;

// He orders whether or not he has had the dish before it. False when no order came of it.
bool orderNextDish(const Customer& critic, OrderPool& dishes) {
  if (!dishes.orderNewDish(critic)) return false;
  dishes.clear();
  return true;
}

void attendToCritic(double& last_order, OrderPool& dishes) {
  const Customer critic = customer(PHILIPPE_PERMANENT_ID);
  dishes.grow();
  if (isPastTimeLimit()) {
    tasks::complete();
  } else if (gameState().time >= last_order + ORDER_INTERVAL && orderNextDish(critic, dishes)) {
    last_order = gameState().time;
  }
  if (critic->mood >= GOOD_MOOD) return;
  tasks::fail();
  critic->interpreter.reset();
  critic->completeInteraction();
}

void prepare() {
  stockStations();
  showAll({"ice_cream"});
  if (!gameState().isLevelStarted()) return;

  food_lists::create();
  tasks::setupGui();
  hireCarlos();
  hooks()._onSceneUpdateLogic = [last_order = 0.0, dishes = OrderPool()]() mutable {
    cleaners::update();
    if (tasks::isOpen()) attendToCritic(last_order, dishes);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests("table0", {{PHILIPPE_PERMANENT_ID, "PhilippeSeated"}});
  replaceDayFade(SLOW_NIGHT_FADE);
  dressForFiesta();
}

}  // namespace

Units day10() {
  return {
      {"carlos_restaurant_10/default", prepare},
      {"carlos_restaurant_10/init", init},
  };
}

}  // namespace kalira::carlos_restaurant
