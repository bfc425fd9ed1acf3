// Small things that lie about, each to be picked up once.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// Marks the thing as "clicked". False when an earlier click has.
bool claimPickup(const Object& thing);

// The activation of such a thing: at the first click the heroine walks there and picks it up, which
// raises the game state's Int `counter` and shows it on the panel.
void sendToPickUp(const Object& thing, Name counter);

}  // namespace kalira
