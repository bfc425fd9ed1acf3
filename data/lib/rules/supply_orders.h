// A permanent customer who works in the place, and orders the kitchen things that he needs, one at
// a time. Each is served once, and then gone from its station.
#pragma once

#include "data/lib/rules/timer.h"

namespace kalira {

inline constexpr int SUPPLY_GOAL = 4;
// The game-state list of the candidates for his next order.
inline constexpr Name SUPPLY_CANDIDATES = "task_items_order";

// At mood 1 or below, which fails the task.
bool isOutOfPatience(Name worker);

// The form that keeps its lists in the game state, and times each order from the one before. The
// level's rule block chooses the next item and judges the task.
struct SupplyOrders {
  // For the level's default.
  void create() const;

  // Adds the level's items of the category "tasks" to `items`, while that has at most one, and
  // gives those that it added.
  StringArray listItems() const;
  // The interval has passed, and he waits between two orders.
  bool isOrderDue() const;
  // Does nothing for an item that he has ordered before.
  void order(const String& item) const;
  // Once for each order, when he has got it: records it, hides its stations and gives true.
  bool noteServe() const;

  StringArray& items() const;
  StringArray& candidates() const;
  StringArray& ordered() const;
  int servedCount() const;

  Name worker;
  double interval = 0;
};

// The form that goes down a list of its own, and times each order from the last serve. The level's
// hook holds it.
struct SupplyList {
  // For the level's default.
  void create();

  // For the rule block: places the next order when it is due, or counts the open one when it has
  // been served, and then gives its item.
  std::optional<String> update();

  int servedCount() const;

  Name worker;
  StringArray items;  // those still to be ordered
  double interval = 0;
  Name order_open;  // a Bool of the game state
  Name counter;     // an Int of the game state

  double last_serve = 0;
};

}  // namespace kalira
