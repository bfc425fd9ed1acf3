// Tasks of work: objects whose `progress` fills while the heroine is at them.
#pragma once

#include <span>

#include "data/lib/globals.h"

namespace kalira {

// Adds this update's share of a fill that takes `seconds`, unless the object is full. True when it
// is full now.
bool fill(const Object& target, double seconds);
// The heroine stops working, and the object's bar goes.
void endWorkAt(const Object& target);

double meanProgress(std::span<const Name> ids);
// Not a test of the sum: each object fills to a little over 1.
bool areAllFull(std::span<const Name> ids);

// The activation of a progress object that frees its own lock: unless it is full, the heroine walks
// there, turns to it, starts the animation ("" for none) and shows its bar.
void sendToWorkAt(const Object& target, Name frame_animation);

}  // namespace kalira
