// The built-in player's tactics, area by area.
#pragma once

#include "app/tactic.h"

namespace app {

Tactics carlosRestaurantTactics();
Tactics sophieRestaurantTactics();
Tactics luigiRestaurantTactics();
Tactics farmerMarketTactics();
Tactics steveRestaurantTactics();
Tactics barbecueTactics();

// tacticFor() searches these areas in this order, so a new area's tactics are found only after its
// function is listed here.
inline constexpr Tactics (*AREA_TACTICS[])() = {
    carlosRestaurantTactics, sophieRestaurantTactics, luigiRestaurantTactics,
    farmerMarketTactics,     steveRestaurantTactics,  barbecueTactics,

};

}  // namespace app
