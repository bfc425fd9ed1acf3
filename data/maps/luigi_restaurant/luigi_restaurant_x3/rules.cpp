// Extra level 3: Morey is off, and from the moment a table turns dirty the heroine has 8 seconds to
// have every table clean. Too slow, or below the pass mark when the last guest has gone, and the
// level is failed.
#include <algorithm>

#include "data/lib/rules/score_goal.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name CLEANING_NEEDED_VARIABLE_ID = "cleaning_needed";
constexpr Name PROGRESS_COUNTER_VARIABLE_ID = "progress_counter";
constexpr int COUNTDOWN = 8;

Bool& isCountingDown() { return gameState().variable<Bool>(CLEANING_NEEDED_VARIABLE_ID); }

Float& secondsLeft() { return gameState().variable<Float>(PROGRESS_COUNTER_VARIABLE_ID); }

void windUp(bool running) {
  isCountingDown() = running;
  secondsLeft() = COUNTDOWN;
  tasks::setIndicators(COUNTDOWN);
}

bool isDirty(const Table& table) {
  return cleaners::getIndicator(table) &&
         table->activation_object->activation_script == CLEANERS_CLEAN_QUEUE_ACTIVATE_SCRIPT_PATH;
}

void watchTables() {
  if (isCountingDown()) {
    secondsLeft() -= timeDelta();
    tasks::setIndicators(secondsLeft());
    if (secondsLeft() <= 0) tasks::failLevel();
  }
  judgeScore({.when = When::AfterTimeLimit, .room = Room::Empty, .below = Below::FailLevel});

  const bool any_dirty = std::ranges::any_of(MAP->customer_multi_queues, isDirty);
  if (any_dirty != isCountingDown()) windUp(any_dirty);
}

void prepare() {
  stockKitchenOfDay(5);
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  tasks::setupIndicatorGui(COUNTDOWN);
  windUp(false);
  letKaliraCleanForMorey();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) watchTables();
  };
}

}  // namespace

Units extra3() { return {{"luigi_restaurant_x3/default", prepare}}; }

}  // namespace kalira::luigi_restaurant
