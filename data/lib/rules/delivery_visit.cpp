/*
 * Moves a courier through a cycle of three states, one check per update, with the state and start
 * time kept by the caller. The two ways of waiting differ in what ends them: a time limit, or his
 * being sent off.
 */
#include "data/lib/rules/delivery_visit.h"

#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

void pickUpParcel(const Object& courier, Name walk_animation) {
  setPose(courier, "normal", "neutral");
  courier->force_move_frame_animation_name = walk_animation;
}

}  // namespace

void DeliveryVisit::update(Int& state, Float& start_time) const {
  const Object man = object(courier);
  const double now = gameState().time;
  if (state == OUTSIDE) {
    // With a start time of 10 and an interval of 30 he stays out until 40, and longer while the
    // cloud still shows.
    if (now < start_time + task_interval || isShown(cloud)) return;
    state = WALKING_IN;
    pickUpParcel(man, walk_animation);
    man->map_position = outside;
    man->movePath(way_in);
  } else if (state == WALKING_IN) {
    if (man->isMoving()) return;
    state = WAITING;
    // With a limit, the clock restarts on arrival, so the walk in does not eat into his wait.
    if (task_waiting_time) {
      start_time = now;
    } else {
      man->force_move_frame_animation_name = "";
    }
    setPose(man, holding_pose, "neutral");
    // Smaller y is higher up: a man at (400, 600) gets his cloud at (400, 350).
    object(cloud)->map_position = man->map_position - Position2{0, CLOUD_HEIGHT};
    setVisible(cloud, true);
  } else if (task_waiting_time ? now >= start_time + *task_waiting_time && isShown(cloud)
                               : man->isMoving()) {
    // Without a limit, his moving again is the sign that he was sent off, and the next interval
    // runs from there.
    state = OUTSIDE;
    start_time = now;
    if (task_waiting_time) leaveUnserved();
  }
}

void DeliveryVisit::leaveUnserved() const {
  const Object man = object(courier);
  setVisible(cloud, false);
  pickUpParcel(man, walk_animation);
  if (way_out.empty()) {
    man->moveTo(outside.x, man->map_position.y);
  } else {
    man->movePath(way_out);
  }
}

}  // namespace kalira
