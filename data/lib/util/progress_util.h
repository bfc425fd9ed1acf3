/*
 * Two text constants, a variable name and a relative script path, each with one definition shared
 * by the units that include them.
 */
#pragma once

#include "data/lib/prelude.h"

namespace kalira {

inline constexpr Name PROGRESS_INTERACTABLE_ID_VARIABLE = "progress_interactable_id";
inline constexpr Name PROGRESS_INTERACTABLE_ACTIVATE_SCRIPT_PATH =
    "../../lib/generic_scripts/progress_interactable_activate";

}  // namespace kalira
