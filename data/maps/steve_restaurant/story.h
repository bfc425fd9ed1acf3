// What a cutscene of episode 5 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"

namespace kalira::steve_restaurant {

Units story();

}  // namespace kalira::steve_restaurant
