// The built-in player's tactics, area by area.
#pragma once

#include "app/tactic.h"

namespace app {

Tactics carlosRestaurantTactics();

inline constexpr Tactics (*AREA_TACTICS[])() = {
    carlosRestaurantTactics,
};

}  // namespace app
