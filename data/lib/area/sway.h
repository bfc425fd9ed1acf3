// Scenery that sways for as long as the map lives, around the pivot that it has.
#pragma once

#include <initializer_list>

#include "data/lib/globals.h"

namespace kalira {

// Speeds are in periods a second.
void swayAngle(Name id, double degrees, double speed);
void swayWidth(Name id, double scale_x, double amplitude, double speed);

// Something that does both, in step.
struct Sway {
  Name id;
  double degrees = 0;
  double scale_x = 1;
  double scale_amplitude = 0;
  double speed = 0;
};

void startSways(std::initializer_list<Sway> table);

}  // namespace kalira
