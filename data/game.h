// The game, as an engine takes it.
#pragma once

#include "engine/units.h"

namespace kalira {

const osprel::Game& game();

}  // namespace kalira
