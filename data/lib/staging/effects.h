// Words that fade, spin and scale an object. None of them holds; a fade or a spin lasts 1 / `speed`
// seconds.
#pragma once

#include "data/lib/staging/who.h"

namespace kalira {

// They drive the alpha alone: who is hidden must be shown as well.
StepList fadeIn(const Who& who, double speed);
StepList fadeOut(const Who& who, double speed);
// From upright through `degrees`.
StepList spin(const Who& who, double degrees, double speed);
StepList scale(const Who& who, double scale_x, double scale_y);

}  // namespace kalira
