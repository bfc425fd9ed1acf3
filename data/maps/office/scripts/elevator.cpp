/*
 * Brings people into the office and out of it by elevator. Rider and cabin parts are separate
 * objects, started together over the same distance so that they look like one. elevatorUp and
 * elevatorDown are step lists run by the rider himself, with doors, waits and layers, while
 * elevatorGoUp and elevatorGoDown only set the cabin moving.
 */
#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"
#include "data/maps/office/scripts/office.h"

namespace kalira::office {
namespace {

constexpr double DOOR_TIME = 0.25;

// Both parts hang from the rider's place: from below, at y 831, "elevator_bottom" starts at 831 +
// 29 = 860 and "elevator_top" at 831 - 249 = 582.
void driveCabin(Position2 start, Direction toward) {
  driveCabinPart("elevator_bottom", start + Position2{0, ELEVATOR_TOP_OFFSET}, toward,
                 ELEVATOR_MOVE);
  driveCabinPart("elevator_top", start + Position2{0, ELEVATOR_BOTTOM_OFFSET}, toward,
                 ELEVATOR_MOVE);
}

void ride(const Object& rider, Position2 start, Direction toward) {
  if (rider) carryRider(rider, start, toward, ELEVATOR_MOVE);
  driveCabin(start, toward);
}

void setOffFromBelow() {
  const Object& rider = self();
  rider->variable<Bool>(ELEVATOR_LOCK) = true;
  rider->visible = true;
  carryRider(rider, ELEVATOR_BOTTOM_POSITION + elevatorOffsetOf(rider), Direction::Up,
             ELEVATOR_MOVE);
  driveCabin(ELEVATOR_BOTTOM_POSITION, Direction::Up);
}

// One of a group first steps sideways, to the middle of the door.
void stepOut() {
  const Object& rider = self();
  rider->move_animation_enabled = true;
  rider->force_move_speed = 0;
  if (findElevatorIndex(rider)) {
    rider->movePath({{ELEVATOR_TOP_POSITION.x, rider->map_position.y}, ELEVATOR_FRONT_POSITION});
  } else {
    rider->moveToPosition(ELEVATOR_FRONT_POSITION);
  }
}

}  // namespace

void elevatorOpen() { hideAll({"door_left", "door_right"}); }

void elevatorClose() {
  startWaiting(DOOR_TIME);
  showAll({"door_left", "door_right"});
}

void elevatorGoUp(const Object& rider) {
  qbind::log::warn(ELEVATOR_GO_UP_WARNING);
  ride(rider, ELEVATOR_BOTTOM_POSITION, Direction::Up);
}

void elevatorGoDown(const Object& rider) {
  qbind::log::warn(ELEVATOR_GO_DOWN_WARNING);
  ride(rider, ELEVATOR_TOP_POSITION, Direction::Down);
}

// The lock is set in the first step and cleared in the last, so it covers the ride and the walk
// out.
StepList elevatorUp() {
  return {
      setOffFromBelow,
      untilStill(SELF),
      untilStill("elevator_top"),
      pauseFor(DOOR_TIME),

      together({elevatorOpen, moveToLayer(SELF, "objects"),
                [] { startWaiting(elevatorExitDelayOf(self())); }}),
      stepOut,
      untilStill(SELF),
      [] {
        // Riders in a group share the doors, so not each of them may shut them.
        if (closesElevatorDoors(self())) elevatorClose();
        self()->variable<Bool>(ELEVATOR_LOCK) = false;
      },
  };
}

// He goes under the floor only once the doors hide him, and is destroyed at the end, so nothing
// can follow in this list.
StepList elevatorDown() {
  return {
      walkToPositionAndWait(SELF, ELEVATOR_FRONT_POSITION),
      together({elevatorOpen, pauseFor(DOOR_TIME)}),

      walkToPositionAndWait(SELF, ELEVATOR_TOP_POSITION),
      pauseFor(DOOR_TIME),
      together({elevatorClose, moveToLayer(SELF, "under_floor")}),

      [] { ride(self(), ELEVATOR_TOP_POSITION, Direction::Down); },
      untilStill(SELF),
      destroy(SELF),
  };
}

}  // namespace kalira::office
