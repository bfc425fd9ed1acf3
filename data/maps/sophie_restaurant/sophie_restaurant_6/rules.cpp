// Day 6: serve James six times. He begins to order after 25 seconds, and then orders as soon as he
// has eaten. The task fails when he gets angry.
#include "data/lib/rules/guest_orders.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

// Runs the task of day 6 around one permanent guest. The hook installed by prepare calls
// attendToJames on each scene update while the task is open. That function places his orders,
// counts the ones he has been served and ends the task either way. The james_ordered flag tells it
// from one update to the next whether an order is still out.
constexpr Name JAMES_PERMANENT_ID = "perma_james";
constexpr Name TASK_COUNTER = "task_counter";
constexpr Name ORDER_START_TIME_VARIABLE_ID = "order_start_time";
constexpr Name JAMES_ORDERED_VARIABLE_ID = "james_ordered";
constexpr TaskTimer TIMER{ORDER_START_TIME_VARIABLE_ID};
constexpr double ORDER_INTERVAL = 25;
constexpr int ORDERS = 6;
constexpr int ORDER_SCORE = 5;
constexpr int LOWEST_MOOD = 2;

void attendToJames() {
  const Customer james = customer(JAMES_PERMANENT_ID);
  Bool& ordered = james->variable<Bool>(JAMES_ORDERED_VARIABLE_ID);
  Int& served = gameState().variable<Int>(TASK_COUNTER);
  if (james->mood < LOWEST_MOOD) {
    tasks::_showDescription();
    tasks::fail();
  }
  // An order still marked when he is back in this state is dropped uncounted, and the 25 seconds
  // start anew.
  if (james->getCurrentState() == State::WaitingNeutral) {
    if (ordered) {
      TIMER.restart();
      ordered = false;
    } else if (TIMER.hasRun(ORDER_INTERVAL)) {
      orderAnyFinalItem(james);
      ordered = true;
    }
  }
  // An emptied list means he was served. The timer is not restarted, so its 25 seconds are still
  // over and he orders again once he is back in WaitingNeutral.
  if (ordered && james->current_order_names.empty()) {
    ++served;
    ordered = false;
    gameState().addScore(ORDER_SCORE);
  }
  tasks::setIndicators(served);
  if (served >= ORDERS) {
    tasks::_showDescription();
    tasks::complete();
  }
}

void prepare() {
  stockStationsOfDay(6);
  if (!gameState().isLevelStarted()) return;

  showAll({"eiffel"});
  gameState().createVariable<Int>(TASK_COUNTER);
  TIMER.restart();
  tasks::setupGui();
  tasks::setupIndicatorGui(ORDERS);
  hirePeter();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) attendToJames();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests("table1queue", {{JAMES_PERMANENT_ID, "JamesSeated"}});
  object(JAMES_PERMANENT_ID)->offset_z = 10;
}

}  // namespace

Units day6() {
  return {
      {"sophie_restaurant_6/default", prepare},
      {"sophie_restaurant_6/init", init},
  };
}

}  // namespace kalira::sophie_restaurant
