/*
 * Tactics for the Steve restaurant levels, tied to level names by the table at the end. Most reuse
 * answerCloudOf() or workOn(). The longest serves drinks ahead of food: awaitsDrinks() picks the
 * guests, bringDrinksTo() handles them, and ordinary serving neglects them until their drinks have
 * come.
 */
#include <algorithm>

#include "app/tactics/tactics.h"

namespace app {
namespace {

using osprel::gameState;
using tabora::Customer;

// A counter thaws only while it is the last thing clicked.
Tactic thawCounters() {
  return {.spare = []() -> Move {
    for (const char* id :
         {"frozen_counter_left", "frozen_counter_middle", "frozen_counter_right"}) {
      if (!isTaskOpen() || !isShown(id)) continue;
      // An unselected counter is clicked to select it. The selected one goes through workAt(),
      // which leaves her in place while she is working, so the selection is not lost to another
      // click.
      return osprel::tempState().selected == look(id) ? workAt(id) : click(id);
    }
    return {};
  }};
}

bool isBeverage(const std::string& item) {
  return table::has(tabora::dataManager().findItem(item)->categories, "beverage");
}

// Any click on his table would hand over all that is on the tray for him.
bool awaitsDrinks(const Customer& guest) {
  // A drink must still be outstanding and the full order must hold something else too. Cola and a
  // burger qualifies; two colas do not, and are served as usual.
  const StringArray& rest = guest.current_order_names;
  return guest.isLeader() && std::ranges::any_of(rest, isBeverage) &&
         !std::ranges::all_of(guest.order_names, isBeverage);
}

// Guests who await drinks themselves are left out, because their food cannot be handed over yet.
bool isAwaitedByAnother(const std::string& item) {
  return std::ranges::any_of(gameState().map->customers, [&](const Handle<Customer>& guest) {
    return !guest->isFollower() && !awaitsDrinks(*guest) &&
           table::has(guest->current_order_names, item);
  });
}

Move bringDrinksTo(const Customer& guest) {
  const StringArray& order = guest.current_order_names;
  const auto lacking = std::ranges::find_if(
      order, [](const std::string& item) { return isBeverage(item) && !holds(item); });
  const bool needs_room = lacking != order.end() && !hasRoomOnTray();

  // What is in the way goes to whoever waits for it, or else into the bin.
  const auto& tray = gameState().items;
  for (std::size_t slot = 0; slot < tray.size(); ++slot) {
    const std::string& item = tray[slot]->name;
    // Food of this order is always in the way, as the table click would deliver it with the
    // drinks. Items outside the order matter only when room is needed. With cola and a burger
    // ordered and a burger in slot 0, that slot is cleared first.
    if (table::has(order, item) ? isBeverage(item) : !needs_room) continue;
    // The empty move lets ordinary serving deliver the item to the other guest.
    return isAwaitedByAnother(item) ? Move{} : click("bottom_button_item_" + std::to_string(slot));
  }
  // The table is clicked only once no ordered drink is missing from the tray.
  return lacking == order.end() ? click(guest.queue->activation_object->id) : fetch(*lacking);
}

Tactic serveDrinksFirst() {
  return {
      .first = []() -> Move {
        for (const Handle<Customer>& guest : gameState().map->customers) {
          if (guest->queue && awaitsDrinks(*guest)) return bringDrinksTo(*guest);
        }
        return {};
      },
      .neglects = awaitsDrinks,
  };
}

}  // namespace

Tactics steveRestaurantTactics() {
  return {
      {"steve_restaurant_1", [] { return answerCloudOf("smartphone_interactable"); }},
      {"steve_restaurant_2", [] { return answerCloudOf("marjolaine_interactable"); }},
      {"steve_restaurant_3",
       [] {
         return workOn({"bush_elevator_l", "bush_elevator_r", "bush_balcony"});
       }},
      {"steve_restaurant_5", [] { return answerCloudOf("morey_interactable"); }},
      {"steve_restaurant_6", [] { return workOn({"case_papers"}); }},
      {"steve_restaurant_7", thawCounters},
      {"steve_restaurant_8", serveDrinksFirst},
      {"steve_restaurant_9", [] { return answerCloudOf("delivery_guy"); }},
      {"steve_restaurant_x3", [] { return Tactic{.whole_orders = true}; }},
      {"steve_restaurant_x4",
       [] { return Tactic{.first = [] { return click("task_camera_bubble"); }}; }},
  };
}

}  // namespace app
