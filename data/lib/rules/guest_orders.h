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

// A list of candidates for an order that grows on every update. Each candidate stands once in the
// game-state list named, with the number of times that it was added, so a day of any length takes
// the same memory, and a draw has the odds of one from the whole list. Keep the pool in the hook.
class OrderPool {
 public:
  explicit OrderPool(Name candidates_variable = food_lists::CANDIDATES);

  // Appends these, as the whole list would have them appended.
  void add(const StringArray& items);
  // On every update: the food not yet ordered, as food_lists::unordered gives it.
  void grow();
  void clear();
  bool empty() const { return additions_.empty(); }

  // As the entry at rand(1, n) of the n entries that the whole list holds: every addition but the
  // very last has the same chance. None from an empty pool.
  std::optional<String> draw() const;
  // One draw. False, and no order, when it is a dish that he has ordered before.
  bool orderNewDish(const Customer& guest) const;

 private:
  StringArray& candidates() const;

  Name candidates_variable_;
  std::vector<int> additions_;  // of each of the candidates
  std::size_t last_added_ = 0;
};

}  // namespace kalira
