// Two sliding doors that open for whoever passes and close by themselves.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr Name DOOR_LEFT = "door_left";
inline constexpr Name DOOR_RIGHT = "door_right";
inline constexpr int DOOR_MOVE_DISTANCE = 100;
inline constexpr double DOOR_OPEN_TIME = 1.5;
// A door's Int, from the map's data: its x when closed.
inline constexpr Name INITIAL_X = "initial_x";

// For an area's init.
void storeDoorPositions();

// Opens the doors the rest of the way, whatever they are doing, and closes them DOOR_OPEN_TIME
// later.
void resetDoorsOpening();

}  // namespace kalira
