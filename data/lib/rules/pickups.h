// Small things that lie about, each to be picked up once.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// Marks the thing as "clicked". False when an earlier click has.
bool claimPickup(const Object& thing);

// When the panel counts a thing that has been picked up: in the step after it goes out of sight, or
// in the same step.
enum class Tally { AfterItHides, AsItHides };

// The activation of such a thing: at the first click the heroine walks there and picks it up, which
// raises the game state's Int `counter` and shows it on the panel.
void sendToPickUp(const Object& thing, Name counter, Tally tally = Tally::AfterItHides);

}  // namespace kalira
