// Something that flies across the map in a zigzag: a butterfly, a bee, a zeppelin.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

struct Butterfly {
  std::optional<String> id;                           // required
  std::optional<String> flying_frame_animation_name;  // required
  int offset_z = 0;
  double move_speed = 0.25;
  int path_points_limit = 6;  // the steps into which a crossing is divided
  bool reverse = false;       // from left to right
  int amplitude_min = 0;      // the heights of the path
  int amplitude_max = 900;
  bool allow_loop = true;    // else it flies once and is removed
  double initial_delay = 0;  // before each crossing
  double loop_delay = 2;     // after each crossing
  Name layer = "objects";
  std::optional<int> starting_x;  // absent: beyond the edge that it comes from
  int starting_y = 600;
};

void installSceneButterfly(const Butterfly& params);

// What differs from one of an area's butterflies to the next.
struct ButterflyRow {
  Name id;
  Name animation;
  bool reverse;
  int path_points_limit;
  double initial_delay;
  double move_speed;
  int amplitude_min;
  double loop_delay;
};

void installButterflies(const Butterfly& in_common, std::initializer_list<ButterflyRow> table);

// The two flocks that several areas have: one keeps to the top of the map, one comes further down.
void releaseStreetButterflies(int offset_z);
void releaseGardenButterflies(int offset_z);

}  // namespace kalira
