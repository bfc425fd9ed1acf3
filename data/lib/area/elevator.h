// What every elevator has in common. Its places and its rider units are the area's own.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// A rider's Bool: true from the first step of his ride up to its last.
inline constexpr Name ELEVATOR_LOCK = "elevator_lock";
// A rider's String: the ids of those who ride together, joined by ",".
inline constexpr Name ELEVATOR_GROUP = "elevator_group";
// Each further rider of a group waits this much longer before he steps out.
inline constexpr double ELEVATOR_GROUP_WAIT_TIME = 0.3;
// By the group's size, then by the place in it.
inline constexpr Position2 ELEVATOR_GROUP_OFFSETS[4][4] = {
    {{0, 0}},
    {{-50, 0}, {50, 0}},
    {{0, 20}, {-50, -20}, {50, -20}},
    {{-50, 20}, {50, 20}, {-50, -20}, {50, -20}},
};

// The ids of the rider's group; empty when he has none.
StringArray elevatorGroupOf(const Object& rider);
// His place in it, from 1; none when he rides alone.
std::optional<int> findElevatorIndex(const Object& rider);
// From the middle of the cabin. Beyond four, riders stand in the middle.
Position2 elevatorOffsetOf(const Object& rider);
// How long he waits in the open door.
double elevatorExitDelayOf(const Object& rider);
// He rides alone, or is the last of his group.
bool closesElevatorDoors(const Object& rider);

// Puts a rider below the floor and moves him straight, without a walk animation.
void carryRider(const Object& rider, Position2 from, Direction toward, int pixels);
// Drops the movement of a cabin part and starts it anew.
void driveCabinPart(Name id, Position2 from, Direction toward, int pixels);

// What the two operations that move the cabin without a ride log at every call.
inline constexpr Name ELEVATOR_GO_UP_WARNING =
    "elevatorGoUp() is deprecated, use the automation script instead";
inline constexpr Name ELEVATOR_GO_DOWN_WARNING =
    "elevatorGoDown() is deprecated, use the automation script instead";

}  // namespace kalira
