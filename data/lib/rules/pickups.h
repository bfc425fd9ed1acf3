// Small things that lie about, each to be picked up once.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// Marks the thing as "clicked". False when an earlier click has.
bool claimPickup(const Object& thing);

// The activation of such a thing: at the first click the heroine walks there and picks it up; as it
// goes out of sight, the game state's Int `counter` goes up and the panel shows it.
void sendToPickUp(const Object& thing, Name counter);

}  // namespace kalira
