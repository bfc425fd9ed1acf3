/*
 * Tactics for the Sophie restaurant levels, tied to level names by the table at the end. Most are
 * a single rule, and many are just answerCloudOf() or workOn() with the level's ids. Urgent clicks
 * go into `reflex`, which is asked even while she is busy, and the others wait until she is free.
 */
#include "app/tactics/tactics.h"

namespace app {
namespace {

using osprel::gameState;

Tactic helpSophie() {
  return {.first = [] {
    const char* sophie = "sophie_interactable";
    // Standing there is not enough: without the progress display she would stay for nothing, so
    // the cloud is asked instead.
    const bool at_work = standsAt(sophie) && look(sophie)->display_progress;
    return at_work ? Move::stay() : clickUnder("exclamation_mark", sophie);
  }};
}

Tactic planTheParty() {
  return {.first = [] { return click("bubble_interactable"); }};
}

// There is no use in fetching an order that is about to change.
Tactic awaitSecondThoughts() {
  return {.neglects = [](const tabora::Customer& guest) {
    return !guest.valueOf<bool>("customer_ordered_again");
  }};
}

Tactic huntTheMouse() {
  return {.reflex = [] { return click("mouse"); }};
}

// Nothing spoils in less than 8 seconds.
Tactic throwOutInTime() {
  return {.reflex = []() -> Move {
    const auto& items = gameState().items;
    // Only the first slot is watched. Clicking above 7.5 leaves up to half a second before the 8
    // at which things can spoil.
    return !items.empty() && items.front()->time > 7.5 ? click("bottom_button_item_0") : Move{};
  }};
}

}  // namespace

Tactics sophieRestaurantTactics() {
  return {
      {"sophie_restaurant_1", helpSophie},
      {"sophie_restaurant_2", [] { return answerCloudOf("peter_cleaner"); }},
      {"sophie_restaurant_3", planTheParty},
      {"sophie_restaurant_4", [] { return answerCloudOf("mezzaluna_board"); }},
      {"sophie_restaurant_5", [] { return answerCloudOf("delivery_guy"); }},
      {"sophie_restaurant_7",
       [] {
         return workOn({"task_box_0", "task_box_1", "task_box_2", "task_box_3"});
       }},
      {"sophie_restaurant_8", [] { return answerCloudOf("peter_cleaner"); }},
      {"sophie_restaurant_10",
       [] {
         return workOn({"muffin_interactable_0", "muffin_interactable_1"});
       }},
      {"sophie_restaurant_x1", awaitSecondThoughts},
      {"sophie_restaurant_x2", huntTheMouse},
      {"sophie_restaurant_x4", throwOutInTime},
  };
}

}  // namespace app
