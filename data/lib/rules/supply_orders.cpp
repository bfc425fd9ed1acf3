/*
 * Runs a worker's orders in two forms. SupplyOrders keeps its lists and its timer in the game
 * state, and the level picks each item: isOrderDue(), then order(), then noteServe() when he has
 * got it. SupplyList walks down its own list in update(), switching between an open order and a
 * wait. Both need create() first, which sets the time that the first interval counts from.
 */
#include "data/lib/rules/supply_orders.h"

#include "data/lib/rules/guests.h"
#include "data/lib/util/shorthand.h"
#include "data/lib/util/tasks.h"

namespace kalira {
namespace {

constexpr TaskTimer LAST_ORDER{"task_counter_start_time"};

StringArray& served() { return gameState().variable<StringArray>("items_served"); }

String& currentOrder() { return gameState().variable<String>("order"); }

}  // namespace

bool isOutOfPatience(Name worker) { return customer(worker)->mood <= 1; }

void SupplyOrders::create() const {
  // Only when the variable is not there yet, so that another create() does not start a running
  // interval afresh.
  if (!gameState().hasVariable(LAST_ORDER.variable)) LAST_ORDER.restart();
  items();
  served();
  ordered();
  candidates();
  currentOrder();
}

StringArray SupplyOrders::listItems() const {
  // Two items or more mean that the list is filled, and the empty answer tells the caller that
  // nothing is new.
  if (items().size() > 1) return {};
  StringArray added = finalItemsOf("tasks");
  items().insert(items().end(), added.begin(), added.end());
  return added;
}

bool SupplyOrders::isOrderDue() const {
  return LAST_ORDER.hasRun(interval) &&
         customer(worker)->getCurrentState() == State::WaitingNeutral;
}

void SupplyOrders::order(const String& item) const {
  if (table::has(ordered(), item)) return;
  ordered().push_back(item);
  customer(worker)->startPermanentCustomerOrder({item});
  // noteServe() knows the open order by this name alone, so it changes with each order placed.
  currentOrder() = item;
  LAST_ORDER.restart();
}

bool SupplyOrders::noteServe() const {
  const String& item = currentOrder();
  // He stays in Consuming for more than one update; the served list is what makes the serve count
  // once.
  if (customer(worker)->getCurrentState() != State::Consuming || table::has(served(), item)) {
    return false;
  }
  served().push_back(item);
  for (const Station& source : MAP->map_items) {
    if (source->item_name == item) source->visible = false;
  }
  return true;
}

StringArray& SupplyOrders::items() const { return gameState().variable<StringArray>("task_items"); }

StringArray& SupplyOrders::candidates() const {
  return gameState().variable<StringArray>(SUPPLY_CANDIDATES);
}

StringArray& SupplyOrders::ordered() const {
  return gameState().variable<StringArray>("task_ordered_items");
}

int SupplyOrders::servedCount() const { return static_cast<int>(served().size()); }

void SupplyList::create() {
  gameState().createVariable<Bool>(order_open);
  gameState().createVariable<Int>(counter);
  // The first order thus waits a full interval from here, as if something had just been served.
  last_serve = gameState().time;
}

std::optional<String> SupplyList::update() {
  const Customer guest = customer(worker);
  Bool& is_open = gameState().variable<Bool>(order_open);
  // Later than the interval, not at it: with a last serve at 50 and an interval of 10, time 60 is
  // too early.
  if (!is_open && gameState().time > last_serve + interval && !items.empty()) {
    guest->startPermanentCustomerOrder({items.front()});
    // Erased after the order is placed, since front() would otherwise be the next item.
    items.erase(items.begin());
    is_open = true;
  } else if (is_open && guest->isOrderServed()) {
    tasks::setIndicators(++gameState().variable<Int>(counter));
    is_open = false;
    // The next interval starts at the serve, however long the order was open.
    last_serve = gameState().time;
    return guest->order_names.at(0);
  }
  return std::nullopt;
}

int SupplyList::servedCount() const { return gameState().valueOf<Int>(counter); }

}  // namespace kalira
