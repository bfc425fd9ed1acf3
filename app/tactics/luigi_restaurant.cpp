/*
 * Tactics for the Luigi restaurant levels, tied to level names by the table at the end. Each is
 * wrapped in restocking(), which adds deliveries to the `first` part, so a level's own urgent move
 * comes before the phone and the crate. The rest steer serving through `forbids` and `neglects`,
 * judging guests by the order of the customers list and by what they still wait for.
 */
#include <algorithm>

#include "app/tactics/tactics.h"
#include "headless/engine.h"

namespace app {
namespace {

using osprel::gameState;
using tabora::Customer;

constexpr const char* GLOCHE = "LR_TaskGloche";

bool waitsFor(const Customer& guest, std::string_view item) {
  return guest.getCurrentState() == Customer::State::WaitingForServe &&
         table::has(guest.current_order_names, item);
}

// Takes a crate that has come, and phones for one when a station is down to `low`.
Move restock(int low) {
  // A waiting crate comes before any phoning, and a delivery already called blocks a second call.
  if (isSet("delivery_guy_waiting") && !isSet("delivery_taken")) return click("delivery_guy");
  if (isSet("delivery_called")) return {};
  for (const char* id : {"wine_0", "wine_1", "salad_green"}) {
    const auto shelf = look(id).as<tabora::Station>();
    // With `low` 0 a shelf has to be empty; with 2 a stock of 0, 1 or 2 is enough. Hidden shelves
    // are passed over.
    if (shelf->visible && shelf->stock_count <= low) return click("phone");
  }
  return {};
}

// The tactic, with the deliveries seen to right after whatever it does first.
Tactic restocking(Tactic tactic) {
  // restock() is asked only when the tactic has no first move. A tactic without a `first` part
  // works too, since either() skips an unset function.
  tactic.first = either(tactic.first, [] { return restock(0); });
  return tactic;
}

Tactic keepStocked() { return restocking({}); }

// The cloud does not last, but a click on it holds however long she takes.
Tactic cheerLuigiUp() {
  return restocking(
      {.reflex = [] { return clickUnder("exclamation_mark", "luigi_interactable_object"); }});
}

Tactic searchCellar() {
  return restocking({.spare = []() -> Move {
    if (!isTaskOpen()) return {};
    return standsAt("cellar_interactable") ? Move::stay() : click("cellar_interactable");
  }});
}

Tactic pickUpCannoli() {
  return restocking({.spare = [] {
    return clickFirstOf({"cupCake0", "cupCake1", "cupCake2", "cupCake3"});
  }});
}

Tactic fillEverything() {
  // In idle time shelves are topped up from 2 down, while the wrapper still phones for empty ones
  // ahead of the customers.
  return restocking({.spare = [] { return isTaskOpen() ? restock(2) : Move{}; }});
}

std::string lastAdded() {
  const StringArray& added = gameState().all_added_item_names;
  return added.empty() ? "" : added.back();
}

// When the same item is wanted again, she takes some dessert in between.
Tactic neverRepeat() {
  return restocking({
      .spare = []() -> Move {
        const auto wantsIt = [](const auto& guest) { return waitsFor(*guest, lastAdded()); };
        if (!isTaskOpen() || std::ranges::none_of(gameState().map->customers, wantsIt)) return {};
        // The dessert must itself differ from the last item: after LR_Tiramisu it is LR_Pesche,
        // after anything else LR_Tiramisu.
        return fetch(lastAdded() == "LR_Tiramisu" ? "LR_Pesche" : "LR_Tiramisu");
      },
      .forbids =
          [](const std::string& id) {
            const auto station = look(id).as<headless::Station>();
            // Ids that are no station, and stations that are fed or overprocessed, stay clickable.
            if (!isTaskOpen() || !station || station->fed || station->isOverprocessed())
              return false;
            // What a click would lead to is the product for a station that cooks, and the plain
            // item for others. It is forbidden if it equals the last one added.
            const std::string& next = station->cooks() ? station->product : station->item_name;
            return !next.empty() && next == lastAdded();
          },
  });
}

Tactic comfortJennifer() { return restocking(answerCloudOf("JenniferInteractableID")); }

// Luigi comes for the first who waits for a gloche, so those guests are served one by one.
Tactic serveGloches() {
  // The pointer is borrowed from the customers list and used at once; it is not kept between
  // calls.
  const auto firstInTurn = []() -> const Customer* {
    for (const Handle<Customer>& guest : gameState().map->customers) {
      if (waitsFor(*guest, GLOCHE)) return guest.get();
    }
    return nullptr;
  };
  return restocking({
      .first = [firstInTurn]() -> Move {
        // Luigi is not called on unless someone waits, none is held already and the tray can take
        // one.
        if (!firstInTurn() || holds(GLOCHE) || !hasRoomOnTray()) return {};
        return clickUnder("gloche_exclamation_mark", "luigi_interactable");
      },
      .neglects =
          [firstInTurn](const Customer& guest) {
            const bool can_have_it = isTaskOpen() || holds(GLOCHE);
            // Guests are compared by address, so exactly the first in turn is served. With the
            // task closed and no gloche in hand even that one is neglected, as nothing could be
            // brought.
            return waitsFor(guest, GLOCHE) && (&guest != firstInTurn() || !can_have_it);
          },
  });
}

Tactic cleanAtOnce() {
  return restocking({.first = []() -> Move {
    for (const auto& table : gameState().map->customer_multi_queues) {
      // The indicator's id is built from the table's name, but the click goes to the table's
      // activation object.
      if (isShown(table->data_name + "_cleaner_indicator"))
        return click(table->activation_object->id);
    }
    return {};
  }});
}

Tactic serveInTurn() {
  return restocking({.neglects = [](const Customer& guest) {
    for (const Handle<Customer>& earlier : gameState().map->customers) {
      // The first guest in list order whose order is not served decides: everyone else is
      // neglected until he has it all.
      if (!earlier->isOrderServed()) return earlier.get() != &guest;
    }
    return false;
  }});
}

}  // namespace

Tactics luigiRestaurantTactics() {
  return {
      {"luigi_restaurant_3", keepStocked},     {"luigi_restaurant_4", cheerLuigiUp},
      {"luigi_restaurant_5", searchCellar},    {"luigi_restaurant_6", pickUpCannoli},
      {"luigi_restaurant_7", fillEverything},  {"luigi_restaurant_8", neverRepeat},
      {"luigi_restaurant_9", comfortJennifer}, {"luigi_restaurant_10", serveGloches},
      {"luigi_restaurant_x2", keepStocked},    {"luigi_restaurant_x3", cleanAtOnce},
      {"luigi_restaurant_x4", keepStocked},    {"luigi_restaurant_x5", serveInTurn},
  };
}

}  // namespace app
