// The credits roll, which runs beside the last cutscene.
#pragma once

#include "data/lib/prelude.h"

namespace kalira::barbecue {

// The credits fade in, and scroll up until they are off the screen. It does not hold.
StepList rollCredits();
StepList untilCreditsEnd();

}  // namespace kalira::barbecue
