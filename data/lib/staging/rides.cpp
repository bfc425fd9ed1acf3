/*
 * A ride is a single step that drops the rider's lists and queues an elevator unit on his
 * interpreter, with the arrival track behind it on the way up.
 */
#include "data/lib/staging/rides.h"

namespace kalira {

StepList rideUp(const Who& rider, const StepList& on_arrival) {
  return together(
      {cutTrack(rider), unitTrack(rider, "scripts/elevator_up"), track(rider, on_arrival)});
}

StepList rideDown(const Who& rider) {
  return together({cutTrack(rider), unitTrack(rider, "scripts/elevator_down")});
}

StepList formGroup(std::initializer_list<Who> riders) {
  return [all = std::vector<Who>(riders)] {
    String group;
    // The comma goes in only once the string has text, so riders `a` and `b` give "a,b".
    for (const Who& rider : all) group += (group.empty() ? "" : ",") + rider->id;
    for (const Who& rider : all) rider->variable<String>(ELEVATOR_GROUP) = group;
  };
}

StepList rideUpTogether(std::initializer_list<Who> riders) {
  // The group comes first, so every rider knows it before a ride is loaded.
  StepList steps = formGroup(riders);
  for (const Who& rider : riders) steps += rideUp(rider);
  return together(steps);
}

StepList untilOutOfElevator(const Who& rider) {
  return holdWhile([rider] { return rider->getVariable<Bool>(ELEVATOR_LOCK)->value; });
}

StepList untilArrived(const Who& rider) {
  return {untilOutOfElevator(rider), untilIdle(rider), untilStill(rider)};
}

}  // namespace kalira
