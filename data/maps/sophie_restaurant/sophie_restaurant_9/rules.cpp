// Day 9, the night of the party: serve Sophie six times. She orders 25 seconds after she was last
// served. The task fails when she gets angry, and at the time limit.
#include "data/lib/rules/guest_orders.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name SOPHIE_DRESS_PERMA_ID = "perma_sophie";
constexpr Name SOPHIE_ORDER_PLACED_VARIABLE_ID = "sophie_order_placed";
constexpr Name TASK_COUNTER = "task_counter";
// Counted from the last serving, not from the last order: served at 40, she orders again at 65.
constexpr double ORDER_INTERVAL = 25;
// This sizes the indicator row as well as ending the task, so the two cannot drift apart.
constexpr int ORDERS = 6;
constexpr int ORDER_SCORE = 5;
constexpr int ANGRY_MOOD = 1;

// Runs in each update while the task is open. last_served belongs to the hook in prepare() and
// comes by reference, so that a new time survives to the next update.
void attendToSophie(double& last_served) {
  const Customer sophie = customer(SOPHIE_DRESS_PERMA_ID);
  Bool& ordered = sophie->variable<Bool>(SOPHIE_ORDER_PLACED_VARIABLE_ID);
  Int& served = gameState().variable<Int>(TASK_COUNTER);
  // last_served stays put while she waits, so without the flag she would order afresh in every
  // update.
  if (!ordered && gameState().time >= last_served + ORDER_INTERVAL) {
    orderAnyFinalItem(sophie);
    ordered = true;
  }
  // Clearing the flag makes each serving count once, even if isOrderServed() is still true in the
  // next update.
  if (ordered && sophie->isOrderServed()) {
    ordered = false;
    tasks::setIndicators(++served);
    gameState().addScore(ORDER_SCORE);
    last_served = gameState().time;
  }
  if (served >= ORDERS) tasks::complete();
  if (hasReachedTimeLimit() || sophie->mood <= ANGRY_MOOD) {
    tasks::fail();
    sophie->interpreter.reset();
  }
}

void prepare() {
  if (!gameState().isLevelStarted()) return;

  showAll({"eiffel"});
  gameState().createVariable<Int>(TASK_COUNTER);
  tasks::setupGui();
  tasks::setupIndicatorGui(ORDERS);
  hirePeter();
  // Starting from the present time puts her first order a full 25 seconds after this point. The
  // lambda is mutable because attendToSophie() writes to its copy.
  hooks()._onSceneUpdateLogic = [last_served = gameState().time]() mutable {
    cleaners::update();
    restoreBalloons();
    if (tasks::isOpen()) attendToSophie(last_served);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests("table2queue", {{SOPHIE_DRESS_PERMA_ID, "AuntSophieDressSeated"}});
  // She can be looked up only after seatPermanentGuests() has created her. The shift is relative
  // to the place she was given there.
  const Object sophie = object(SOPHIE_DRESS_PERMA_ID);
  sophie->map_position = sophie->map_position + Position2{-14, 6};
  holdDayFade(NIGHT_LAYER, 255);
  decorateForParty();
  createBalloonBunch();
}

}  // namespace

Units day9() {
  return {
      {"sophie_restaurant_9/default", prepare},
      {"sophie_restaurant_9/init", init},
  };
}

}  // namespace kalira::sophie_restaurant
