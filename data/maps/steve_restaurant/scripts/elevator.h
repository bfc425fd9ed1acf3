// The elevator that rises through the floor. It brings every customer up, a group at a time, and
// the cast in the cutscenes.
#pragma once

#include "data/lib/area/elevator.h"

namespace kalira::steve_restaurant {

// A node of the map. Ask for its position in a step: a cutscene is built before its map is.
struct MapNode {
  Position2 get() const;

  Name id;
};

inline constexpr int ELEVATOR_MOVE = 450;
inline constexpr Name ELEVATOR_FRONT_POSITION_NODE_ID = "elevator_front_position";
// Where riders step out to.
inline constexpr MapNode ELEVATOR_FRONT_POSITION{ELEVATOR_FRONT_POSITION_NODE_ID};

// The cabin's two parts, bound by the area's default, and where they are when it is up. The lower
// one's place is also that of a rider who is alone in it.
inline Role ELEVATOR_TOP, ELEVATOR_BOTTOM;
inline constexpr Position2 ELEVATOR_TOP_POSITION{460, 100};
inline constexpr MapNode ELEVATOR_BOTTOM_POSITION{"elevator_bottom_position"};

// A Bool of the lower part: true while a group of customers has the cabin.
inline constexpr Name ELEVATOR_LOCKED = "elevator_locked";

constexpr Position2 belowFloor(Position2 position) {
  return position + Position2{0, ELEVATOR_MOVE};
}

// Puts the cabin up, once for a map.
void parkElevator();

void elevatorOpen();
void elevatorClose();
// Move the cabin at once, with the rider if there is one, and without doors or waits.
void elevatorGoUp(const Object& rider = {});
void elevatorGoDown(const Object& rider = {});

// The two rides of the cast, and the customers' ways in and out.
Units elevatorRides();

}  // namespace kalira::steve_restaurant
