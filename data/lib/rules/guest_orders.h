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

// The food lists of a level that never empties its candidates. They grow on every update, so each
// is listed once, with the number of times that it was added. Keep the pool in the hook.
class DishPool {
 public:
  // On every update, in place of food_lists::grow.
  void grow();
  // Every addition but the very last has the same chance. None from an empty pool.
  std::optional<String> draw() const;
  // One draw. False, and no order, when it is a dish that he has ordered before.
  bool orderNewDish(const Customer& guest) const;

 private:
  std::vector<int> additions_;  // of each of the candidates
  std::size_t last_added_ = 0;
};

}  // namespace kalira
