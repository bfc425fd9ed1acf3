// Day 8: drinks first. A table that orders drinks and something else must get all of its drinks in
// one delivery, and the rest in another. The task fails at any other delivery, or when a table gets
// angry.
#include <algorithm>

#include "data/lib/rules/score_goal.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

// Variables of a leader.
constexpr Name IS_BEVERAGE_SERVED_FIRST = "is_beverage_served_first";
constexpr Name BEVERAGES_ORDERED = "beverages_ordered";
// Those that are not yet rewarded.
constexpr Name BEVERAGE_COUNTER = "beverage_counter";
// Grows on every update while they are to come, and drops to 0 when they have.
constexpr Name CURRENT_BEVERAGE_COUNTER = "current_beverage_counter";

constexpr int BEVERAGE_SCORE = 10;
constexpr int LOWEST_MOOD = 2;

bool isBeverage(const String& item_name) {
  const tabora::Item* item = tabora::dataManager().findItem(item_name);
  return item && table::has(item->categories, "beverage");
}

void watchDrinksOf(const Customer& leader) {
  Bool& served_first = leader->variable<Bool>(IS_BEVERAGE_SERVED_FIRST);
  Bool& ordered = leader->variable<Bool>(BEVERAGES_ORDERED);
  Int& unrewarded = leader->variable<Int>(BEVERAGE_COUNTER);
  Int& running_count = leader->variable<Int>(CURRENT_BEVERAGE_COUNTER);
  // With nothing to come after them, the drinks cannot be first.
  if (std::ranges::all_of(leader->order_names, isBeverage)) return;

  const StringArray& rest = leader->current_order_names;
  const int to_come = static_cast<int>(std::ranges::count_if(rest, isBeverage));
  if (rest.size() >= 2 && to_come > 0) {
    running_count += to_come;
    ordered = true;
    if (unrewarded == 0) unrewarded = running_count;
  }
  if (!ordered) return;

  if (!rest.empty() && to_come == 0) running_count = 0;
  if (unrewarded > running_count) {
    gameState().addScore(BEVERAGE_SCORE * (unrewarded - running_count));
    unrewarded = running_count;
  }
  if (running_count < 1) served_first = true;
  if (!served_first && rest.size() < leader->order_names.size()) {
    tasks::_showDescription();
    tasks::fail();
  }
}

void update() {
  updateHelpers();
  if (!tasks::isOpen()) return;
  for (const Customer& guest : MAP->customers) {
    if (!guest->isLeader()) continue;
    if (!guest->isOrderServed() && guest->mood < LOWEST_MOOD) tasks::fail();
    watchDrinksOf(guest);
  }
  if (tasks::isOpen()) judgeScore({.room = Room::AllServed});
}

void prepare() {
  stockStationsOfDay(8);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hirePianist();
  hooks()._onSceneUpdateLogic = update;
}

void init() {
  if (gameState().isLevelStarted()) tasks::enableDefaultCompletedOnFinish();
}

}  // namespace

Units day8() {
  return {
      {"steve_restaurant_8/default", prepare},
      {"steve_restaurant_8/init", init},
  };
}

}  // namespace kalira::steve_restaurant
