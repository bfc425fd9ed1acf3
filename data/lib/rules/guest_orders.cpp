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

void DishPool::grow() {
  StringArray& candidates = food_lists::candidates();
  const std::size_t listed = candidates.size();
  food_lists::grow();
  const StringArray added(candidates.begin() + listed, candidates.end());
  candidates.resize(listed);
  for (const String& dish : added) {
    last_added_ = std::ranges::find(candidates, dish) - candidates.begin();
    if (last_added_ == candidates.size()) candidates.push_back(dish);
    additions_.resize(candidates.size());
    ++additions_[last_added_];
  }
}

std::optional<String> DishPool::draw() const {
  if (additions_.empty()) return {};
  int ticket = qbind::rand(1, std::accumulate(additions_.begin(), additions_.end(), 0));
  for (std::size_t i = 0; i < additions_.size(); ++i) {
    ticket -= additions_[i] - (i == last_added_ ? 1 : 0);
    if (ticket <= 0) return food_lists::candidates()[i];
  }
  return food_lists::candidates()[last_added_];  // the only addition so far
}

bool DishPool::orderNewDish(const Customer& guest) const {
  const std::optional<String> dish = draw();
  if (!dish || table::has(food_lists::ordered(), *dish)) return false;
  food_lists::ordered().push_back(*dish);
  guest->startPermanentCustomerOrder({*dish});
  return true;
}

}  // namespace kalira
