// The devices of a task in which a permanent guest orders one item at a time. When he orders, what
// counts and what fails the task is each level's own.
#pragma once

#include "data/lib/rules/guests.h"

namespace kalira {

// Any of the level's final items, the same one again too.
void orderAnyFinalItem(const Customer& guest);

// For every update: `pending` is set while he has an order, and true is given once when it is gone.
bool hasJustBeenServed(const Customer& guest, Bool& pending);

// Drops his lists and the order that he waits for.
void giveUpOn(const Customer& guest);

// A list of candidates for an order that grows on every update by the items not yet ordered. Each
// candidate stands once in the game-state list named. The whole list is kept as its stretches of
// updates that added the same items, each with those items and the number of its updates: a day
// of any length takes memory by the number of times that the items changed, and the pool holds at
// every index the entry that the whole list holds there. Keep the pool in the hook.
class OrderPool {
 public:
  explicit OrderPool(Name candidates_variable = food_lists::CANDIDATES);

  // One update's items, appended in this order.
  void add(const StringArray& items);
  // On every update: the food not yet ordered, as food_lists::unordered gives it.
  void grow();
  void clear();
  bool empty() const { return runs_.empty(); }

  // Of the whole list.
  int size() const { return size_; }
  // Its entry at that index, from 1 to size().
  const String& at(int index) const;
  // The entry at rand(1, n) of the n entries, so never the last of several. None from an empty
  // pool.
  std::optional<String> draw() const;
  // One draw. False, and no order, when it is a dish that he has ordered before.
  bool orderNewDish(const Customer& guest) const;

 private:
  // Updates in a row that each added the same items.
  struct Run {
    StringArray items;
    std::size_t updates = 0;

    std::size_t entries() const { return items.size() * updates; }
  };

  StringArray& candidates() const;

  Name candidates_variable_;
  std::vector<Run> runs_;
  int size_ = 0;
  std::size_t listed_ = 0;  // candidates that this pool has put in the game-state list
};

}  // namespace kalira
