// What a cutscene of episode 4 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"

namespace kalira::farmer_market {

Units story();

}  // namespace kalira::farmer_market
