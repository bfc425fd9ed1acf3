// Day 10: now and then the DJ leaves his music and orders like a guest. Serve him three times. The
// task fails when his mood falls below 2.
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/rules/guests.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

// A permanent customer who stands in for the DJ while he orders, and is hidden while he plays.
constexpr Name DJ_CUSTOMER = "dj_customer";
constexpr Name DJ_QUEUE = "dj_queue";
// His Bool.
constexpr Name DJ_ORDERED_VARIABLE_ID = "dj_ordered";
// Variables of the game state.
constexpr Name ORDER_START_TIME_VARIABLE_ID = "order_start_time";
constexpr Name OREDER_COUNTER = "order_counter";

constexpr TaskTimer LAST_ORDER{ORDER_START_TIME_VARIABLE_ID};
constexpr double ORDER_INTERVAL = 50;
constexpr double FIRST_ORDER_BEFORE = 10;
constexpr int ORDERS = 3;
constexpr int LOWEST_MOOD = 2;

constexpr DayFade SLOW_DUSK{.layer = DUSK_LAYER, .to_alpha = 255, .begins = 0.4, .lasts = 0.5};

Int& ordersEaten() { return gameState().variable<Int>(OREDER_COUNTER); }
Bool& isEntertainerOn() { return MAP->variable<Bool>(ENTERTAINERS_VALID_VARIABLE_NAME); }

void letDjTakeClicks() {
  object(DJ_ENTERTAINER_ID)->activation_script = ENTERTAINERS_ENTERTAINER_ACTIVATE_SCRIPT_PATH;
}

// However the task has ended, he plays for the rest of the day.
void backToTheMusic() {
  setVisible(DJ_CUSTOMER, false);
  setVisible(DJ_ENTERTAINER_ID, true);
  letDjTakeClicks();
  isEntertainerOn() = true;
}

StepList takeABreak(const Customer& dj) {
  const auto whileHeIs = [dj](State state) {
    return holdWhile([dj, state] { return dj->getCurrentState() == state; });
  };
  return {
      whileHeIs(State::WaitingThinking),
      walkToAndWait(SELF, {1540, 487}),
      whileHeIs(State::WaitingForServe),
      walkToAndWait(SELF, {1515, 365}),
      // Back at his music in the update that his meal ends, before the rule sees it over.
      scene({
          whileHeIs(State::Consuming),
          [] {
            isEntertainerOn() = true;
            ++ordersEaten();
          },
          hide(SELF),
          show(DJ_ENTERTAINER_ID),
      }),
  };
}

void placeOrder(const Customer& dj, Bool& has_ordered) {
  const String item = pickFrom(gameState().final_items).name;
  setVisible(DJ_ENTERTAINER_ID, false);
  dj->visible = true;
  dj->startPermanentCustomerOrder({item});
  object(DJ_ENTERTAINER_ID)->activation_script = "";
  isEntertainerOn() = false;
  dj->interpreter.reset();
  dj->interpreter.registerScript(takeABreak(dj));
  LAST_ORDER.restart();
  has_ordered = true;
  qbind::log::warn(concat("Customer ordered: ", item, " at time: ", gameState().time));
}

void feedDj() {
  const Customer dj = customer(DJ_CUSTOMER);
  Bool& has_ordered = dj->variable<Bool>(DJ_ORDERED_VARIABLE_ID);
  if (ordersEaten() >= ORDERS) {
    tasks::complete();
    return backToTheMusic();
  }
  if (dj->mood < LOWEST_MOOD) {
    tasks::fail();
    dj->completeOrder();
    return backToTheMusic();
  }

  const bool is_due = gameState().time < FIRST_ORDER_BEFORE || LAST_ORDER.hasRun(ORDER_INTERVAL);
  if (!has_ordered && is_due && dj->getCurrentState() == State::WaitingNeutral)
    placeOrder(dj, has_ordered);
  // An order that he has opened by any other way is timed from the update that sees it.
  const bool is_waiting = !dj->current_order_names.empty();
  if (is_waiting && !has_ordered) {
    has_ordered = true;
    LAST_ORDER.restart();
  } else if (!is_waiting && has_ordered && dj->getCurrentState() != State::Consuming) {
    letDjTakeClicks();
    object(DJ_ENTERTAINER_ID)->interpreter.reset();
    has_ordered = false;
  }
  tasks::setIndicators(ordersEaten());
}

void prepare() {
  openGreenNecklaceBox();
  if (!gameState().isLevelStarted()) return;

  ordersEaten() = 0;
  gameState().createVariable<Float>(ORDER_START_TIME_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupIndicatorGui(ORDERS);
  hireMorey();
  admitPermanentGuests(DJ_QUEUE, {{DJ_CUSTOMER, "BBQ_DJ"}});
  hireDj();
  setVisible(DJ_CUSTOMER, false);
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (tasks::isOpen()) feedDj();
  };
}

void init() {
  if (gameState().isLevelStarted()) replaceDayFade(SLOW_DUSK);
}

}  // namespace

Units day10() {
  return {
      {"barbecue_10/default", prepare},
      {"barbecue_10/init", init},
  };
}

}  // namespace kalira::barbecue
