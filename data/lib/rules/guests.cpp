/*
 * Looks over the customers on the map, brings in the guests who stay, and works out which dishes
 * are still to be ordered. Seating a party goes through admitting it, then takes the shadows away.
 * The dish lists live in the game state, not here: unordered() fills the food list from the
 * level's final items, then leaves out what the ordered list holds.
 */
#include "data/lib/rules/guests.h"

#include <algorithm>

#include "data/lib/util/shorthand.h"

namespace kalira {

bool isAnyMoodBelow(int mood) {
  // Strictly below: a mood of 2 does not count for a limit of 2. With no customers the answer is
  // false.
  return std::ranges::any_of(MAP->customers,
                             [mood](const Customer& guest) { return guest->mood < mood; });
}

void stripPay(const Customer& guest) {
  guest->checkout_score = 0;
  guest->mood_scores.clear();
}

void admitPermanentGuests(Name queue, std::initializer_list<PermanentGuest> party) {
  StringArray ids;
  StringArray data_objects;
  for (const PermanentGuest& guest : party) {
    ids.emplace_back(guest.id);
    data_objects.emplace_back(guest.data_object);
  }
  Handle<tabora::CustomerQueue> place = MAP->findCustomerMultiQueue(queue);
  // A multi queue of that name wins; a single queue is looked for when there is none.
  if (!place) place = MAP->findCustomerSingleQueue(queue);
  MAP->createPermanentCustomers(ids, data_objects, LAYER_OBJECTS, place);
  // Seats come after the creation, because object() finds a guest by the id that he gets there.
  for (const PermanentGuest& guest : party) {
    if (guest.seat) object(guest.id)->map_position = *guest.seat;
  }
}

void seatPermanentGuests(Name queue, std::initializer_list<PermanentGuest> party) {
  admitPermanentGuests(queue, party);
  for (const PermanentGuest& guest : party) object(guest.id)->use_shadow = false;
}

StringArray finalItemsOf(Name category) {
  StringArray names;
  for (const tabora::Item& item : gameState().final_items) {
    if (table::has(item.categories, category)) names.push_back(item.name);
  }
  return names;
}

namespace food_lists {

StringArray& food() { return gameState().variable<StringArray>("food_items"); }

StringArray& candidates() { return gameState().variable<StringArray>(CANDIDATES); }

StringArray& ordered() { return gameState().variable<StringArray>("ordered_items"); }

void create() {
  food();
  candidates();
  ordered();
}

StringArray unordered() {
  // From two names on the list counts as filled, so calls on later updates do not add the day's
  // food again.
  if (food().size() <= 1) {
    for (const String& name : finalItemsOf("food")) food().push_back(name);
  }
  StringArray names;
  for (const String& name : food()) {
    if (!table::has(ordered(), name)) names.push_back(name);
  }
  return names;
}

}  // namespace food_lists
}  // namespace kalira
