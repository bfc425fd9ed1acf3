/*
 * Makes objects rock and stretch without end. Angle and width are animated separately, and a table
 * row gives both the same speed.
 */
#include "data/lib/area/sway.h"

#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

// The sine runs to either side of `around`: with 1 and 0.05, a width scale moves between 0.95 and
// 1.05.
Animator swing(double around, double amplitude, double speed) {
  return {.offset = around,
          .amplitude = amplitude,
          .speed = speed,
          .function = Sine,
          .length = Animator::ENDLESS};
}

}  // namespace

void swayAngle(Name id, double degrees, double speed) {
  object(id)->animateAngle(swing(0, degrees, speed));
}

void swayWidth(Name id, double scale_x, double amplitude, double speed) {
  object(id)->animateScaleX(swing(scale_x, amplitude, speed));
}

void startSways(std::initializer_list<Sway> table) {
  for (const Sway& row : table) {
    swayAngle(row.id, row.degrees, row.speed);
    swayWidth(row.id, row.scale_x, row.scale_amplitude, row.speed);
  }
}

}  // namespace kalira
