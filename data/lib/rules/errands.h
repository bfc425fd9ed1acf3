// The steps with which a task's activation unit sends the heroine somewhere.
#pragma once

#include "data/lib/staging/words.h"

namespace kalira {

// Queues the list behind what she already has to do. In it she is SELF.
void sendHeroine(const StepList& steps);

// Her errand may wait behind others, so where she stands is looked at when her turn comes, in the
// step, never as the list is built.

// To the object's activation position as it is at the click; holds until she is there.
StepList walkUpTo(const Object& target);
// The same, without a walk when she is there already as the step runs.
StepList walkUpToUnlessThere(const Object& target);
// Its first half, for any spot. It does not hold.
StepList setOffUnlessThere(Position2 spot);
// One step that does these, without a hold, unless she stands at the spot as it runs.
StepList unlessThere(Position2 spot, const StepList& steps);

// These two pass over an object that has left the map.
StepList release(const Object& target);
StepList turnAndRelease(const Object& target);

// The map's fail animation. It does not hold.
StepList shakeHead();

}  // namespace kalira
