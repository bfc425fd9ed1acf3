// What a cutscene of episode 6 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"

namespace kalira::barbecue {

Units story();

}  // namespace kalira::barbecue
