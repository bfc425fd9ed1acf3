/*
 * Tactics for the Carlos restaurant levels, tied to level names by the table at the end. Some only
 * use idle time, while others also hold serving back with `forbids` or `neglects`-like conditions
 * on the checkout. Where several parts of one tactic must agree, they share a helper, as
 * carryEverything() does with nextToCarry() and handOutFlyers() with the held invitation.
 */
#include <algorithm>

#include "app/tactics/tactics.h"

namespace app {
namespace {

using osprel::gameState;
using tabora::Customer;

Tactic readTheBook() {
  return {.spare = [] { return isTaskOpen() ? click("task_law_book") : Move{}; }};
}

Tactic takeNotes() { return answerCloudOf("notepad_interactable"); }

// Gives the first final item that is not yet in the tab-separated "collected_items", or "" when
// the task is closed or nothing is left. With items a, b, c and "a\tb" collected, it gives c.
std::string nextToCarry() {
  const auto carried = string::split(gameState().valueOf<std::string>("collected_items"), '\t');
  for (const tabora::Item& item : gameState().final_items) {
    if (isTaskOpen() && !table::has(carried, item.name)) return item.name;
  }
  return "";
}

Tactic carryEverything() {
  return {
      .spare = []() -> Move {
        if (nextToCarry().empty()) return {};
        // On a full tray the item in slot 0 is thrown out, and the fetching starts once there is
        // room.
        return hasRoomOnTray() ? fetch(nextToCarry()) : click("bottom_button_item_0");
      },
      .cooks = nextToCarry,
  };
}

Tactic keepMoving() {
  return {.spare = []() -> Move {
    // She is left alone while the timer is above 4. At 4 or less she is sent to the counter if she
    // is at the checkout, and otherwise to the checkout, so that each click makes her walk.
    if (!isTaskOpen() || gameState().valueOf<double>("player_idle_timer") > 4) return {};
    return click(standsAt("checkout1") ? "cr_counter_interactable" : "checkout1");
  }};
}

// She makes up when the party needs her soon, and stays at it until it will last a while.
Tactic stayDisguised() {
  const auto makeUp = [] {
    return standsAt("task_make_up") ? Move::stay() : click("task_make_up");
  };
  return {
      .first = [makeUp]() -> Move {
        const bool party_waits = look("perma_jennifer").as<Customer>()->getCurrentState() ==
                                 Customer::State::WaitingForServe;
        // Two thresholds keep her from running to and fro. At progress 0.3 she goes on if she is
        // already there, but does not set out from elsewhere; she sets out only below 0.1.
        const double enough = standsAt("task_make_up") ? 0.5 : 0.1;
        return party_waits && look("task_make_up")->progress < enough ? makeUp() : Move{};
      },
      .spare = [makeUp] { return isPastTimeLimit() ? Move{} : makeUp(); },
      .forbids =
          [](const std::string& id) { return id == "upgradable_2" && isShown("table_blocker"); },
  };
}

// One who waits alone is kept waiting, unless he is about to leave anyway.
Tactic checkOutInPairs() {
  return {.forbids = [](const std::string& id) {
    if (id != "checkout1") return false;
    const auto ready = gameState().map->checkout->customer_single_queue->processable_customers();
    // Two or more ready guests may check out at once. A single one is held back while his mood is
    // above 1, and an empty line forbids nothing.
    return ready.size() == 1 && ready.front()->mood > 1;
  }};
}

bool lacksFlyer(const Handle<Customer>& guest) {
  const auto state = guest->getCurrentState();
  const bool about_to_pay =
      state == Customer::State::WaitingForCheckout || state == Customer::State::Consuming;
  // One who stands at the checkout with no script does not count, or he would keep the checkout
  // blocked with no flyer coming to him.
  const bool will_be_asked =
      guest->isMoving() || state == Customer::State::Consuming || !guest->activation_script.empty();
  return about_to_pay && will_be_asked && !guest->valueOf<bool>("flyer_given");
}

Tactic handOutFlyers() {
  return {
      .first = []() -> Move {
        for (const Handle<Customer>& guest : gameState().map->customers) {
          if (!guest->valueOf<bool>("customer_script_assigned")) continue;
          // With an invitation in hand she goes to the guest; without one she first takes one, and
          // the next time she is asked the same guest gets it.
          if (holds("CR_Invitation")) return click(guest->id);
          if (hasRoomOnTray()) return click("invitation");
        }
        return {};
      },
      .spare =
          [] {
            // An invitation is fetched ahead of need, and `keeps` below holds it on the tray
            // although nobody ordered it.
            return holds("CR_Invitation") || isPastTimeLimit() ? Move{} : fetch("CR_Invitation");
          },
      .forbids =
          [](const std::string& id) {
            const auto& line = gameState().map->checkout->customer_single_queue->customers;
            // One guest without a flyer anywhere in the line closes the checkout for all of them.
            return id == "checkout1" && std::any_of(line.begin(), line.end(), lacksFlyer);
          },
      .keeps = {"CR_Invitation"},
  };
}

}  // namespace

Tactics carlosRestaurantTactics() {
  return {
      {"carlos_restaurant_2", readTheBook},
      {"carlos_restaurant_3",
       [] {
         return workOn({"task_law_book_red", "task_law_book_blue", "task_files_sorted"});
       }},
      {"carlos_restaurant_4", takeNotes},
      {"carlos_restaurant_5",
       [] {
         return workOn({"task_box_1", "task_box_2", "task_box_3"});
       }},
      {"carlos_restaurant_6", carryEverything},
      {"carlos_restaurant_7", [] { return workOn({"task_broken_coffee_machine"}); }},
      {"carlos_restaurant_8", keepMoving},
      {"carlos_restaurant_9", stayDisguised},
      {"carlos_restaurant_x2", checkOutInPairs},
      {"carlos_restaurant_x4", handOutFlyers},
  };
}

}  // namespace app
