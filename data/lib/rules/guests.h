// Rules about customers: their moods, their pay, and those who stay all day.
#pragma once

#include <initializer_list>

#include "data/lib/globals.h"

namespace kalira {

bool isAnyMoodBelow(int mood);

// He will leave neither his bill nor a tip.
void stripPay(const Customer& guest);

struct PermanentGuest {
  Name id;
  Name data_object;
  std::optional<Position2> seat;  // absent: the table's own
};

// One party, led by the first, at the table or in the line of that name. They stand, and keep their
// shadows.
void admitPermanentGuests(Name queue, std::initializer_list<PermanentGuest> party);
// The same for a party that sits all day: it has no shadows.
void seatPermanentGuests(Name queue, std::initializer_list<PermanentGuest> party);

// The names of the level's final items of that category.
StringArray finalItemsOf(Name category);

// Three StringArrays of the game state from which a guest's dishes are drawn.
namespace food_lists {

inline constexpr Name CANDIDATES = "items_for_order";

StringArray& food();
StringArray& candidates();
StringArray& ordered();

void create();
// On every update: lists the day's food, and gives what is not yet ordered, for the candidates.
StringArray unordered();

}  // namespace food_lists
}  // namespace kalira
