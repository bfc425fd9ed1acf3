// What a cutscene of episode 2 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"

namespace kalira::sophie_restaurant {

Units story();

}  // namespace kalira::sophie_restaurant
