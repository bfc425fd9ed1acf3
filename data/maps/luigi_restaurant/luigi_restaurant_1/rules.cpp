// Day 1: Luigi tries three different dishes, one each 15 seconds. The task fails when his mood
// falls below 4, or when time runs out.
#include "data/lib/rules/guest_orders.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name LUIGI_PERMANENT_ID = "luigi_permanent_id";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
constexpr int GOAL = 3;
constexpr double ORDER_INTERVAL = 15;
constexpr int GOOD_MOOD = 4;

// What has to last from one frame to the next. It lives inside the update hook that prepare()
// installs, so each run of prepare() starts with a fresh one.
struct Tasting {
  OrderPool dishes;
  // Counts from 0, so the first dish is not ordered before second 15.
  double last_order = 0;
  Bool order_placed = false;
};

void attendToLuigi(Tasting& tasting) {
  const Customer luigi = customer(LUIGI_PERMANENT_ID);
  if (isPastTimeLimit() || luigi->mood < GOOD_MOOD) {
    // An order that he gives up on must not pass for a served one below.
    if (!luigi->current_order_names.empty()) tasting.order_placed = false;
    giveUpOn(luigi);
    tasks::fail();
  }

  tasting.dishes.grow();
  // The order of the tests matters: a dish is asked for only when the time has come and Luigi is
  // free to order. The clock restarts only if the order was placed; otherwise it is tried again in
  // the next frame. An order at second 20 opens the next one at 35.
  if (gameState().time >= tasting.last_order + ORDER_INTERVAL &&
      luigi->getCurrentState() == State::WaitingNeutral && tasting.dishes.orderNewDish(luigi)) {
    tasting.last_order = gameState().time;
  }
  luigi->mood_scores.clear();

  // A reference, so that ++tried below changes the game's variable itself. The new count is also
  // the score: three dishes give 1 + 2 + 3 = 6.
  Int& tried = gameState().variable<Int>(TASK_COUNTER_VARIABLE_ID);
  if (hasJustBeenServed(luigi, tasting.order_placed)) gameState().addScore(++tried);
  tasks::setIndicators(tried);
  if (tried >= GOAL) tasks::complete();
}

// Kitchen and scenery are set even when the level has not started. The counter must exist before
// the hook runs, since attendToLuigi() reads it in each frame while the task is open.
void prepare() {
  stockKitchenOfDay(1);
  hideAll({"coffee_1"});
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(TASK_COUNTER_VARIABLE_ID);
  food_lists::create();
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [tasting = Tasting()]() mutable {
    keepHouse();
    if (tasks::isOpen()) attendToLuigi(tasting);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests("table_middle", {{LUIGI_PERMANENT_ID, "LuigiCR21", Position2{785, 630}}});
  object("table_middle_dish_0")->map_position.x -= 45;
  gameState().showMessage(object(MOREY_CLEANER_ID),
                          "luigi_restaurant.TasksExtra_luigi_restaurant_1_EntertainerTutorial", 10);
}

}  // namespace

Units day1() {
  return {
      {"luigi_restaurant_1/default", prepare},
      {"luigi_restaurant_1/init", init},
  };
}

}  // namespace kalira::luigi_restaurant
