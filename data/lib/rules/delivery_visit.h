// A courier who walks in every so often and waits with his parcel under a cloud. The level's
// activation unit has the scene: it hides the cloud and sends him out again.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

struct DeliveryVisit {
  static constexpr Int OUTSIDE = 0;
  static constexpr Int WALKING_IN = 1;
  static constexpr Int WAITING = 2;
  static constexpr int CLOUD_HEIGHT = 250;

  // For the rule block. The level keeps the state, and the game time from which the interval runs.
  void update(Int& state, Float& start_time) const;
  // The cloud goes, and he carries his parcel straight back out.
  void leaveUnserved() const;

  Name courier;
  Name cloud;
  Name walk_animation;  // with the parcel
  Name holding_pose;
  Position2 outside;
  Path way_in;
  Path way_out = {};  // none: straight back to the outside x
  double task_interval = 0;
  std::optional<double> task_waiting_time;  // absent: he waits until he is served
};

}  // namespace kalira
