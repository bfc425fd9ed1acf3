// Sophie's restaurant: what its levels share.
#pragma once

#include "data/lib/area/ambience.h"

namespace kalira::sophie_restaurant {

inline constexpr Name JUKEBOX_ENTERTAINER_ID = "upgradable_6";
inline constexpr Name PETER_CLEANER_ID = "peter_cleaner";

// Hides the stations that open on a later day.
void stockStationsOfDay(int day);

// He cleans the tables.
void hirePeter();

// The decorations for Bastille Day, without and with the balloons.
void putUpBunting();
void decorateForParty();

// Puts a bunch that can be popped in the place of the right-hand balloons, if they are up.
void createBalloonBunch();
// For the level's hook: the bunch is full again a while after its last pop.
void restoreBalloons();

Units areaDefault();
Units areaInit();
Units balloons();

}  // namespace kalira::sophie_restaurant
