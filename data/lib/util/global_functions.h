// The functions that every area, level and cutscene may call.
#pragma once

#include "data/lib/util/butterflies.h"
#include "data/lib/util/discoveries.h"
#include "data/lib/util/factories.h"
#include "data/lib/util/poses.h"
#include "data/lib/util/shorthand.h"
#include "data/lib/util/upkeep.h"
