// What a cutscene of episode 3 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"

namespace kalira::luigi_restaurant {

Units story();

}  // namespace kalira::luigi_restaurant
