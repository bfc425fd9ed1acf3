// Day 7: serve Richard five different dishes. He orders one every 40 seconds. The task fails when
// the time runs out first.
#include "data/lib/rules/guest_orders.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name DAD_PERMANENT_ID = "dad_permanent_id";
constexpr double TASK_ORDER_INTERVAL = 40;
// When he last ordered; the level's default sets it to 0.
double TASK_COUNTER_START_TIME = 0;

// Ints of the game state.
constexpr Name DISHES_SERVED = "TASK_COUNTER";
constexpr Name GOAL = "TASK_INDICATOR_COUNT";
constexpr Name POINTS_PER_DISH = "TASK_SCORE";

Int& number(Name variable) { return gameState().variable<Int>(variable); }

class Dinner {
 public:
  void update() {
    if (isPastTimeLimit()) callItOff();

    // He was seated before anybody else came.
    const Customer richard = MAP->customers.front();
    dishes_.grow();
    const bool is_due = gameState().time >= TASK_COUNTER_START_TIME + TASK_ORDER_INTERVAL &&
                        richard->getCurrentState() == State::WaitingNeutral;
    if (is_due && dishes_.orderNewDish(richard)) TASK_COUNTER_START_TIME = gameState().time;
    richard->mood_scores.clear();

    if (hasJustBeenServed(richard, order_placed_)) {
      ++number(DISHES_SERVED);
      gameState().addScore(number(POINTS_PER_DISH));
    }
    tasks::setIndicators(number(DISHES_SERVED));
    if (number(DISHES_SERVED) >= number(GOAL)) tasks::complete();
  }

 private:
  // The order that he gives up on must not pass for served.
  void callItOff() {
    const Customer richard = customer(DAD_PERMANENT_ID);
    if (!richard->current_order_names.empty()) order_placed_ = false;
    giveUpOn(richard);
    tasks::fail();
  }

  OrderPool dishes_;
  bool order_placed_ = false;
};

void prepare() {
  hideAll({"walnut", "baguette"});
  if (!gameState().isLevelStarted()) return;

  TASK_COUNTER_START_TIME = 0;
  number(DISHES_SERVED) = 0;
  number(GOAL) = 5;
  number(POINTS_PER_DISH) = 5;
  food_lists::create();
  tasks::setupGui();
  tasks::setupIndicatorGui(number(GOAL));
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [dinner = Dinner()]() mutable {
    cleaners::update();
    if (tasks::isOpen()) dinner.update();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests("table2queue", {{DAD_PERMANENT_ID, "RichardSeated"}});
  // This set-up replaces the default's: today he cleans without his idle and walk animations.
  prepareCleaner("Morey", MOREY_CLEANER_ID, MOREY_CLEANING_ANIMATION_NAME,
                 MOREY_FAIL_ANIMATION_NAME);
}

}  // namespace

Units day7() {
  return {
      {"farmer_market_7/default", prepare},
      {"farmer_market_7/init", init},
  };
}

}  // namespace kalira::farmer_market
