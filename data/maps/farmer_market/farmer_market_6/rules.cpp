// Day 6: feed the chicken six times. She wants something with fruit, greens or nuts in it, 20
// seconds after her last meal came. The task fails when her mood falls below 2.
#include <algorithm>

#include "data/lib/rules/guest_orders.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

// Keeps a hen as a permanent guest and completes the task once she has been served six times. The
// set-up creates the meal counter and the timer's variable in the game state and installs the
// scene update, while init admits her under the id by which attendToChicken looks her up. The
// update works out her menu once and hands it to attendToChicken, which checks goal and mood,
// places an order when one is due and counts the meals.
constexpr Name TASK_CHICKEN_ID = "perma_chicken";
constexpr Name CHICKEN_QUEUE_DATA_NAME = "chicken_queue";
constexpr Name CHICKEN_ORDERED_VARIABLE_ID = "chicken_ordered";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
constexpr Name CHICKEN_ORDER_START_TIME_VARIABLE_ID = "order_start_time";
constexpr TaskTimer LAST_MEAL{CHICKEN_ORDER_START_TIME_VARIABLE_ID};
constexpr double ORDER_INTERVAL = 20;
constexpr int GOAL = 6;
constexpr int LOWEST_MOOD = 2;

constexpr Name CHICKEN_FEED[] = {"FM_AppleGreen", "FM_AppleRed", "FM_Basilico",
                                 "FM_Celery",     "FM_Orange",   "FM_Lemon",
                                 "FM_Pistachio",  "FM_Walnut",   "FM_Peanut"};

// One matching ingredient is enough for a dish, and each name is listed once even if several final
// items carry it. The list can come back empty.
StringArray dishesForAChicken() {
  StringArray dishes;
  for (const tabora::Item& item : gameState().final_items) {
    const auto isInIt = [&](Name feed) { return table::has(item.complete_combo_sequence, feed); };
    if (std::ranges::any_of(CHICKEN_FEED, isInIt) && !table::has(dishes, item.name))
      dishes.push_back(item.name);
  }
  return dishes;
}

void attendToChicken(const StringArray& dishes) {
  const Customer hen = customer(TASK_CHICKEN_ID);
  Bool& has_ordered = hen->variable<Bool>(CHICKEN_ORDERED_VARIABLE_ID);
  Int& meals = gameState().variable<Int>(TASK_COUNTER_VARIABLE_ID);
  // Sees the count left by the update before: the sixth meal is added at the end of one call and
  // completes the task in the next.
  if (meals >= GOAL) tasks::complete();
  if (hen->mood < LOWEST_MOOD) {
    hen->completeOrder();
    tasks::fail();
  }

  if (hen->getCurrentState() == State::WaitingNeutral && !has_ordered &&
      LAST_MEAL.hasRun(ORDER_INTERVAL)) {
    if (dishes.empty()) {
      // With nothing to order, the next try comes 20 seconds later and not on every update.
      LAST_MEAL.restart();
    } else {
      hen->startPermanentCustomerOrder({pickFrom(dishes)});
    }
  }
  if (!hasJustBeenServed(hen, has_ordered)) return;
  // Counts first and then shows the new number, so after two meals the indicators get 3.
  // Restarting the timer here measures the 20 seconds from the serving, not from the order.
  tasks::setIndicators(++meals);
  LAST_MEAL.restart();
}

void prepare() {
  hideAll({"juice_apple", "toast_flag", "walnut", "baguette"});
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(TASK_COUNTER_VARIABLE_ID);
  gameState().createVariable<Float>(CHICKEN_ORDER_START_TIME_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hireMoreyWithoutViolin();
  // The day's menu is not final before its first update.
  hooks()._onSceneUpdateLogic = [dishes = std::optional<StringArray>()]() mutable {
    cleaners::update();
    if (!tasks::isOpen()) return;
    // Filled on the first update with the task open and then kept by the lambda. An empty list
    // counts as filled too, so the menu is not searched again.
    if (!dishes) dishes = dishesForAChicken();
    attendToChicken(*dishes);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  admitPermanentGuests(CHICKEN_QUEUE_DATA_NAME, {{TASK_CHICKEN_ID, "Chicken"}});
}

}  // namespace

Units day6() {
  return {
      {"farmer_market_6/default", prepare},
      {"farmer_market_6/init", init},
  };
}

}  // namespace kalira::farmer_market
