/*
 * Opens and closes a pair of sliding doors by script. storeDoorPositions() must run while they are
 * closed, since every opening measures from the x it stores.
 */
#include "data/lib/area/doors.h"

#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

// None when the door, or its variable, is missing.
Handle<osprel::Variable<Int>> closedXOf(const Object& door) {
  return door ? door->getVariable<Int>(INITIAL_X) : Handle<osprel::Variable<Int>>();
}

void open(Name id, Direction outward, Direction inward) {
  const Object door = object(id);
  const auto closed_x = closedXOf(door);
  if (!closed_x) return;
  door->clearPath();
  const double shift = door->position_center().x - closed_x->value;
  // For a left door closed at 400 and now at 370, the shift is -30 and 70 of the 100 remain.
  const double still_to_open = DOOR_MOVE_DISTANCE - (outward == Direction::Left ? -shift : shift);

  // Drops a closing under way. A door already fully open skips the first walk but still waits its
  // full time, and then closes by the whole distance.
  door->interpreter.reset();
  door->interpreter.registerScript({
      together({
          still_to_open > 0 ? walkStraight(SELF, outward, still_to_open) : StepList(),
          pauseFor(DOOR_OPEN_TIME),
      }),
      walkStraight(SELF, inward, DOOR_MOVE_DISTANCE),
  });
}

}  // namespace

void storeDoorPositions() {
  for (const Name id : {DOOR_LEFT, DOOR_RIGHT}) {
    const Object door = object(id);
    if (const auto closed_x = closedXOf(door)) closed_x->value = door->map_position.x;
  }
}

void resetDoorsOpening() {
  open(DOOR_LEFT, Direction::Left, Direction::Right);
  open(DOOR_RIGHT, Direction::Right, Direction::Left);
}

}  // namespace kalira
