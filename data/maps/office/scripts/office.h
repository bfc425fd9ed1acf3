// The law office where Kalira has her desk. It is only a stage for cutscenes: three lawyers work
// here, and people come and go by an elevator that rises through the floor.
#pragma once

#include "data/lib/area/elevator.h"

namespace kalira::office {

inline constexpr Position2 ELEVATOR_FRONT_POSITION{1222, 402};
// The rider's place in the cabin, at the floor and below it.
inline constexpr Position2 ELEVATOR_TOP_POSITION{1222, 331};
inline constexpr int ELEVATOR_MOVE = 500;
inline constexpr Position2 ELEVATOR_BOTTOM_POSITION =
    ELEVATOR_TOP_POSITION + Position2{0, ELEVATOR_MOVE};
// From the rider to "elevator_bottom", and to "elevator_top": crossed, but so they are named.
inline constexpr int ELEVATOR_TOP_OFFSET = 29;
inline constexpr int ELEVATOR_BOTTOM_OFFSET = -249;

void elevatorOpen();
// Only for a rider's own steps: it holds his list for a moment.
void elevatorClose();
// Move the cabin at once, with the rider if there is one, and without doors or waits.
void elevatorGoUp(const Object& rider = {});
void elevatorGoDown(const Object& rider = {});

// Sets the third lawyer going between the copier and the printer.
void startAnimationLawyer3();

StepList elevatorUp();
StepList elevatorDown();

}  // namespace kalira::office
