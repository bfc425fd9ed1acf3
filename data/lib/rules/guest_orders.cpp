/*
 * Starts a permanent guest's orders, notices when they are gone, and draws new dishes from a pool.
 * The pool stores runs of equal updates and works out an entry from its index. Its counters must
 * stay in step with the game-state list, which add() checks.
 */
#include "data/lib/rules/guest_orders.h"

#include <utility>

#include "data/lib/util/shorthand.h"

namespace kalira {

void orderAnyFinalItem(const Customer& guest) {
  guest->startPermanentCustomerOrder({pickFrom(gameState().final_items).name});
}

bool hasJustBeenServed(const Customer& guest, Bool& pending) {
  // Stores the new state and returns the old: true, then no orders left, gives true once, and
  // false on the next update.
  const bool was_pending = std::exchange(pending, !guest->current_order_names.empty());
  return was_pending && !pending;
}

void giveUpOn(const Customer& guest) {
  guest->interpreter.reset();
  guest->completeInteraction();
}

OrderPool::OrderPool(Name candidates_variable) : candidates_variable_(candidates_variable) {}

StringArray& OrderPool::candidates() const {
  return gameState().variable<StringArray>(candidates_variable_);
}

void OrderPool::add(const StringArray& items) {
  StringArray& listed = candidates();
  if (listed.size() != listed_) clear();  // the list was started afresh
  // Keeps empty runs out, so at() never divides by zero.
  if (items.empty()) return;
  for (const String& item : items) {
    if (!table::has(listed, item)) listed.push_back(item);
  }
  listed_ = listed.size();
  if (runs_.empty() || runs_.back().items != items) runs_.push_back({items});
  ++runs_.back().updates;
  size_ += static_cast<int>(items.size());
}

void OrderPool::grow() { add(food_lists::unordered()); }

void OrderPool::clear() {
  candidates().clear();
  runs_.clear();
  size_ = 0;
  listed_ = 0;
}

const String& OrderPool::at(int index) const {
  auto entry = static_cast<std::size_t>(index - 1);
  // With runs {a, b} three times and {b, c} twice, index 8 is entry 7; less the first run's 6 that
  // leaves 1, which is c.
  auto run = runs_.begin();
  while (entry >= run->entries()) entry -= run++->entries();
  return run->items[entry % run->items.size()];  // in one update's items
}

std::optional<String> OrderPool::draw() const {
  if (runs_.empty()) return {};
  return at(qbind::rand(1, size_));
}

bool OrderPool::orderNewDish(const Customer& guest) const {
  const std::optional<String> dish = draw();
  // A dish he had before is not drawn again here; the caller has to try anew.
  if (!dish || table::has(food_lists::ordered(), *dish)) return false;
  food_lists::ordered().push_back(*dish);
  guest->startPermanentCustomerOrder({*dish});
  return true;
}

}  // namespace kalira
