/*
 * Chooses the built-in player's next click in the restaurant. nextErrand builds a Planner from the
 * present scene: it sorts the waiting orders by urgency, shares out the tray among them, then
 * tries a fixed list of tasks and returns the first move that one of them yields. nextChore covers
 * clicks that do not occupy the heroine, and fetch works towards one named item. No plan is kept
 * here between calls, so a task of several clicks is found again step by step. An empty Move means
 * that a step has nothing to do and the next may try.
 */
#include "app/service.h"

#include <algorithm>

#include "headless/engine.h"

namespace app {
namespace {

using headless::engine;
using headless::Station;
using osprel::gameState;
using tabora::Customer;

constexpr std::string_view CLEAN_UNIT = "../../lib/generic_scripts/clean_queue_activate";
constexpr std::string_view MOUSE_UNIT = "../../lib/generic_scripts/mouse_activate";

const headless::Kitchen& kitchen() { return engine().stage().restaurant.kitchen; }

// Removes one copy only, so that duplicates count: taking one tea from a list of two leaves one.
bool takeOut(StringArray& list, const std::string& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// The station at which the item can be picked up: at once, or after a wait while it cooks.
Handle<Station> sourceOf(const std::string& item, bool will_wait) {
  for (const Handle<Station>& station : kitchen().stations()) {
    // Stations that feed or refill another are no source for the tray.
    if (!station->visible || station->fed || station->refilled) continue;
    const bool there = station->isProcessed() || (will_wait && station->isProcessing());
    if (station->cooks() ? there && station->product == item
                         : station->item_name == item && station->isStocked()) {
      return station;
    }
  }
  return {};
}

Handle<Station> supplyOf(const Handle<Station>& shelf) {
  for (const Handle<Station>& station : kitchen().stations()) {
    if (station->visible && station->refilled == shelf) return station;
  }
  return {};
}

// The station to use next so that the item gets cooked; none when that cannot begin now.
Handle<Station> nextToCook(const std::string& item) {
  // The answer is often not the stove but the station that feeds it or, when that feeder is out of
  // stock, the one that refills the feeder. A recipe with several parts thus takes several calls,
  // one click each. A recipe for which missingFrom gives no value counts as having no parts to add
  // and is passed over.
  for (const Handle<Station>& station : kitchen().stations()) {
    if (!station->visible || !station->cooks() || station->phase != Station::Phase::Empty) continue;
    if (station->item_name == item && station->isStocked()) return station;
    for (const headless::ItemData* recipe : station->recipes) {
      if (recipe->name != item) continue;
      for (const auto& part : missingFrom(*recipe, station->contents).value_or(StringArray())) {
        const auto feeder = kitchen().feederOf(*station, part);
        if (!feeder) continue;
        if (const auto next = feeder->isStocked() ? feeder : supplyOf(feeder)) return next;
      }
    }
  }
  return {};
}

bool isDirty(const tabora::CustomerMultiQueue& table) {
  return table.activation_object && table.activation_object->activation_script == CLEAN_UNIT;
}

bool isOwnCleaner() {
  // The heroine cleans unless the map names someone else.
  const auto& map = *gameState().map;
  const auto cleaner = map.getVariable<std::string>("cleaners_map_object_id");
  return !cleaner || cleaner->value.empty() || cleaner->value == map.player->id;
}

Move allowed(const Tactic& tactic, const Handle<osprel::MapObject>& object) {
  if (!object || (tactic.forbids && tactic.forbids(object->id))) return {};
  return click(object->id);
}

Move clean(const Tactic& tactic) {
  if (gameState().map->valueOf<bool>("cleaner_interpreter_locked")) return {};
  for (const auto& table : gameState().map->customer_multi_queues) {
    if (!isDirty(*table)) continue;
    // The table is free to click again while the cleaner is at it.
    const auto cleaner = look(gameState().map->valueOf<std::string>("cleaners_map_object_id"));
    const bool under_way =
        cleaner && cleaner->interpreter.running() &&
        cleaner->map_position == table->activation_object->activation_map_position;
    // The search goes on, so another dirty table can be clicked meanwhile.
    if (under_way) continue;
    if (Move move = allowed(tactic, table->activation_object)) return move;
  }
  return {};
}

// Larger for those who are nearer to losing their temper.
double urgencyOf(const Customer& customer) {
  // One point of mood weighs as much as 100 units of waiting, and being permanent as much as ten
  // points. Mood 2 after a wait of 30 gives -170 and mood 3 after 90 gives -210, so the first of
  // these comes first.
  return (customer.permanent ? 1000 : 0) - 100 * customer.mood + customer.time_waited;
}

class Planner {
 public:
  explicit Planner(const Tactic& tactic) : tactic_(tactic) {
    for (const auto& item : gameState().items) unclaimed_.push_back(item->name);
    // Kept items are neither claimed for an order nor discarded.
    for (const std::string& item : tactic.keeps) takeOut(unclaimed_, item);
    for (const Handle<Customer>& customer : gameState().map->customers) {
      if (customer->isFollower() || (tactic.neglects && tactic.neglects(*customer))) continue;
      if (customer->getCurrentState() == Customer::State::WaitingForServe) {
        orders_.push_back({customer, {}, 0});
      }
    }
    // The sort is stable, so equally urgent customers keep the map's order.
    std::stable_sort(orders_.begin(), orders_.end(), [](const Order& a, const Order& b) {
      return urgencyOf(*a.customer) > urgencyOf(*b.customer);
    });
    // What is on the tray goes first to the orders that it completes.
    for (const bool only_whole : {true, false}) {
      // With one tea on the tray, an urgent order for tea and cake is passed over in the first
      // round, and a later order for tea alone gets it. The second round shares out what is left
      // to orders that it completes only in part.
      for (Order& order : orders_) claim(order, only_whole);
    }
  }

  // The order of the steps is the priority. Whole orders go out before new cooking starts, ready
  // items are picked up before any wait at a stove, and part orders and discarding come last.
  Move plan() const {
    if (Move move = tendStoves()) return move;
    if (Move move = takePayment(true)) return move;
    if (Move move = deliver(true)) return move;
    if (Move move = cook()) return move;
    if (Move move = gather(false)) return move;
    if (Move move = takePayment(false)) return move;
    // When someone else cleans, nextChore sees to it instead.
    if (Move move = isOwnCleaner() && !isPastTimeLimit() ? clean(tactic_) : Move{}) return move;
    if (Move move = gather(true)) return move;
    if (Move move = tactic_.whole_orders ? Move{} : deliver(false)) return move;
    return discard();
  }

 private:
  struct Order {
    Handle<Customer> customer;
    StringArray lacking;  // not on the tray
    int carried;
  };

  void claim(Order& order, bool only_whole) {
    if (order.carried > 0) return;
    // Works on a copy, so an order that is passed over leaves the tray's items to the others.
    StringArray rest = unclaimed_;
    order.lacking.clear();
    for (const std::string& item : order.customer->current_order_names) {
      if (!takeOut(rest, item)) order.lacking.push_back(item);
    }
    if (only_whole && !order.lacking.empty()) return;
    order.carried = static_cast<int>(unclaimed_.size() - rest.size());
    unclaimed_ = std::move(rest);
  }

  Move use(const Handle<osprel::MapObject>& object) const { return allowed(tactic_, object); }

  bool isWanted(const std::string& item) const {
    // The tactic can ask for a dish that nobody has ordered.
    if (tactic_.cooks && tactic_.cooks() == item) return true;
    return std::any_of(orders_.begin(), orders_.end(),
                       [&](const Order& order) { return table::has(order.lacking, item); });
  }

  // Clears a stove of what has burnt, or of what nobody wants any more.
  Move tendStoves() const {
    for (const Handle<Station>& station : kitchen().stations()) {
      const auto leadsToOrder = [&](const headless::ItemData* recipe) {
        return isWanted(recipe->name) && missingFrom(*recipe, station->contents);
      };
      const bool half_filled =
          station->phase == Station::Phase::Empty && !station->contents.empty();
      const bool stale = half_filled && std::none_of(station->recipes.begin(),
                                                     station->recipes.end(), leadsToOrder);
      // Clearing finished food means picking it up, so without room on the tray it stays.
      const bool leftover =
          station->isProcessed() && !isWanted(station->product) && hasRoomOnTray();
      if (!station->isOverprocessed() && !stale && !leftover) continue;
      if (Move move = use(station)) return move;
    }
    return {};
  }

  Move takePayment(bool only_if_pressing) const {
    const auto& checkout = gameState().map->checkout;
    if (!checkout || !checkout->customer_single_queue) return {};
    const auto ready = checkout->customer_single_queue->processable_customers();
    const auto isSour = [](const auto& customer) {
      return customer->mood < Customer::default_mood;
    };
    // Two who are ready to pay, or one below the default mood, are pressing.
    const bool pressing = ready.size() > 1 || std::any_of(ready.begin(), ready.end(), isSour);
    return ready.empty() || (only_if_pressing && !pressing) ? Move{} : use(checkout);
  }

  Move deliver(bool only_whole) const {
    for (const Order& order : orders_) {
      if (order.carried == 0 || (only_whole && !order.lacking.empty())) continue;
      const auto& queue = order.customer->queue;
      Handle<osprel::MapObject> target = order.customer;
      // Where the queue has an object to click, that is clicked in place of the customer.
      if (queue && queue->activation_object) target = queue->activation_object;
      if (Move move = use(target)) return move;
    }
    return {};
  }

  // Sets going what takes time, for the two most pressing orders: more would only burn.
  Move cook() const {
    StringArray on_the_stove;
    for (const Handle<Station>& station : kitchen().stations()) {
      if (station->isProcessing() || station->isProcessed())
        on_the_stove.push_back(station->product);
    }
    int count = 0;
    for (const Order& order : orders_) {
      for (const std::string& item : order.lacking) {
        // Each dish on a stove covers one order only: with one soup cooking and two orders lacking
        // soup, a second soup is looked for.
        if (takeOut(on_the_stove, item)) continue;
        if (Move move = use(nextToCook(item))) return move;
      }
      if (++count == 2) break;
    }
    return {};
  }

  // Picks up for the most pressing order that has room on the tray beside those before it.
  Move gather(bool will_wait) const {
    int room = gameState().inventory_limit - static_cast<int>(gameState().items.size());
    for (const Order& order : orders_) {
      for (const std::string& item : order.lacking) {
        if (room <= 0) return {};
        if (Move move = use(sourceOf(item, will_wait))) return move;
      }
      // Holds back room for this order. With a limit of 6 and 2 items carried, a first order
      // lacking 3 leaves room for 1, and the next order is judged by that.
      if (tactic_.whole_orders) room -= static_cast<int>(order.lacking.size());
    }
    return {};
  }

  Move discard() const {
    const auto& items = gameState().items;
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
      const std::string button = "bottom_button_item_" + std::to_string(slot);
      // An item is thrown away only when the tray is full and someone is waiting.
      const bool in_the_way = !orders_.empty() && !hasRoomOnTray();
      if (!in_the_way || !table::has(unclaimed_, items[slot]->name)) continue;
      if (!tactic_.forbids || !tactic_.forbids(button)) return click(button);
    }
    return {};
  }

  const Tactic& tactic_;
  std::vector<Order> orders_;
  StringArray unclaimed_;  // on the tray for nobody
};

}  // namespace

Move nextErrand(const Tactic& tactic) { return Planner(tactic).plan(); }

Move nextChore(const Tactic& tactic) {
  const auto mouse = look("mouse");
  if (mouse && mouse->activation_script == MOUSE_UNIT) {
    if (Move move = allowed(tactic, mouse)) return move;
  }
  return isOwnCleaner() ? Move{} : clean(tactic);
}

Move fetch(const std::string& item) {
  // When the item is ready or cooking but the tray is full, the answer is empty; a second one is
  // not started.
  if (const auto source = sourceOf(item, true)) return hasRoomOnTray() ? click(source->id) : Move{};
  const auto station = nextToCook(item);
  return station ? click(station->id) : Move{};
}

}  // namespace app
