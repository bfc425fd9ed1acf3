#include "data/lib/rules/guest_orders.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "data/lib/util/shorthand.h"

namespace kalira {

void orderAnyFinalItem(const Customer& guest) {
  guest->startPermanentCustomerOrder({pickFrom(gameState().final_items).name});
}

bool hasJustBeenServed(const Customer& guest, Bool& pending) {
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
  if (listed.size() != additions_.size()) clear();  // the list was started afresh
  for (const String& item : items) {
    last_added_ = std::ranges::find(listed, item) - listed.begin();
    if (last_added_ == listed.size()) listed.push_back(item);
    additions_.resize(listed.size());
    ++additions_[last_added_];
  }
}

void OrderPool::grow() { add(food_lists::unordered()); }

void OrderPool::clear() {
  candidates().clear();
  additions_.clear();
  last_added_ = 0;
}

std::optional<String> OrderPool::draw() const {
  if (additions_.empty()) return {};
  int ticket = qbind::rand(1, std::accumulate(additions_.begin(), additions_.end(), 0));
  for (std::size_t i = 0; i < additions_.size(); ++i) {
    ticket -= additions_[i] - (i == last_added_ ? 1 : 0);
    if (ticket <= 0) return candidates()[i];
  }
  return candidates()[last_added_];  // the only addition so far
}

bool OrderPool::orderNewDish(const Customer& guest) const {
  const std::optional<String> dish = draw();
  if (!dish || table::has(food_lists::ordered(), *dish)) return false;
  food_lists::ordered().push_back(*dish);
  guest->startPermanentCustomerOrder({*dish});
  return true;
}

}  // namespace kalira
