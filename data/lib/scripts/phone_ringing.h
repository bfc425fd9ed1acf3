// A phone that hops and rattles.
#pragma once

#include "data/lib/prelude.h"

namespace kalira {

inline constexpr Name PHONE_RINGING_SCRIPT_PATH = "../../lib/scripts/phone_ringing";

// One ring, on the spot where the phone stands.
StepList phoneRingingSteps();

// One ring between the two steps that lift the phone and set it down.
StepList ringBetween(const StepList& lift, const StepList& set_down);

}  // namespace kalira
