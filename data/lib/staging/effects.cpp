/*
 * Each word returns a closure that keeps its own `Who` and numbers, and finds the object only when
 * the step runs.
 */
#include "data/lib/staging/effects.h"

namespace kalira {

StepList fadeIn(const Who& who, double speed) {
  return [who, speed] { who->animateAlpha({.amplitude = 255, .speed = speed}); };
}

StepList fadeOut(const Who& who, double speed) {
  // Alpha begins at the offset, 255, and the amplitude takes it to 255 - 255 = 0.
  return [who, speed] { who->animateAlpha({.offset = 255, .amplitude = -255, .speed = speed}); };
}

StepList spin(const Who& who, double degrees, double speed) {
  return [who, degrees, speed] { who->animateAngle({.amplitude = degrees, .speed = speed}); };
}

StepList scale(const Who& who, double scale_x, double scale_y) {
  return [who, scale_x, scale_y] {
    who->scale_x = scale_x;
    who->scale_y = scale_y;
  };
}

}  // namespace kalira
