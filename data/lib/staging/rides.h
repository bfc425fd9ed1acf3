// A cutscene's side of an elevator ride. The area has the two rider units.
#pragma once

#include "data/lib/area/elevator.h"
#include "data/lib/staging/words.h"

namespace kalira {

// Both drop the rider's lists. `on_arrival` is a track that follows the ride.
StepList rideUp(const Who& rider, const StepList& on_arrival = {});
StepList rideDown(const Who& rider);
// In the order of their places in the cabin, and the rides loaded in that order.
StepList rideUpTogether(std::initializer_list<Who> riders);
// Its first step alone, for a scene that loads the rides in another order: each rider learns the
// group, in the order of the places.
StepList formGroup(std::initializer_list<Who> riders);

// Holds until the rider has stepped out. The track behind his ride may start a moment later.
StepList untilOutOfElevator(const Who& rider);
// Holds until that track has run too, and he stands still.
StepList untilArrived(const Who& rider);

}  // namespace kalira
