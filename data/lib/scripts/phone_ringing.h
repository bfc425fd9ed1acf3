// A phone that hops and rattles.
#pragma once

#include "data/lib/prelude.h"

namespace kalira {

inline constexpr Name PHONE_RINGING_SCRIPT_PATH = "../../lib/scripts/phone_ringing";

// One ring, on the spot where the phone stands.
StepList phoneRingingSteps();

// One ring, whose first step lifts the phone and whose last sets it down as these do.
StepList ringBetween(const StepList& lift, const StepList& set_down);

}  // namespace kalira
