/*
 * Works out a rider's place, offset and delay from the group list stored on him, and moves riders
 * and cabin parts in straight lines. Each lookup splits the list anew, so a changed group takes
 * effect at once.
 */
#include "data/lib/area/elevator.h"

#include "data/lib/util/shorthand.h"

namespace kalira {

StringArray elevatorGroupOf(const Object& rider) {
  const auto group = rider->getVariable<String>(ELEVATOR_GROUP);
  return group ? string::split(group->value, ',') : StringArray();
}

std::optional<int> findElevatorIndex(const Object& rider) {
  return table::keyOf(elevatorGroupOf(rider), rider->id);
}

Position2 elevatorOffsetOf(const Object& rider) {
  const std::size_t size = elevatorGroupOf(rider).size();
  const auto place = findElevatorIndex(rider);
  // An empty group has no place either, so `size - 1` cannot wrap around.
  if (!place || size > std::size(ELEVATOR_GROUP_OFFSETS)) return {};
  // Both count from 1: the third of three reads [2][2], which is {50, -20}.
  return ELEVATOR_GROUP_OFFSETS[size - 1][*place - 1];
}

double elevatorExitDelayOf(const Object& rider) {
  // The first or a lone rider waits 0.25 seconds, the third 0.85.
  return 0.25 + (findElevatorIndex(rider).value_or(1) - 1) * ELEVATOR_GROUP_WAIT_TIME;
}

bool closesElevatorDoors(const Object& rider) {
  const StringArray group = elevatorGroupOf(rider);
  return group.empty() || group.back() == rider->id;
}

void carryRider(const Object& rider, Position2 from, Direction toward, int pixels) {
  rider->map_layer = MAP->getMapLayer("under_floor");
  rider->map_position = from;
  rider->move_animation_enabled = false;
  rider->force_move_speed = 1;
  rider->move(toward, pixels);
}

void driveCabinPart(Name id, Position2 from, Direction toward, int pixels) {
  const Object part = object(id);
  part->clearPath();
  part->map_position = from;
  part->move(toward, pixels);
}

}  // namespace kalira
