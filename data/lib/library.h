// The library's units.
#pragma once

#include "engine/units.h"

namespace kalira {

osprel::Units startUpUnits();
osprel::Units sharedUnits();

}  // namespace kalira
