// Carlos's restaurant: what its levels and cutscenes share.
#pragma once

#include "data/lib/area/ambience.h"

namespace kalira::carlos_restaurant {

// The night fades away over the day; on two days earlier, and more slowly.
inline constexpr DayFade NIGHT_FADE{
    .layer = NIGHT_LAYER, .from_alpha = 255, .begins = 0.6, .lasts = 0.3};
inline constexpr DayFade SLOW_NIGHT_FADE{
    .layer = NIGHT_LAYER, .from_alpha = 255, .begins = 0.4, .lasts = 0.5};

// The day's stations: the coffee machine as far as it is upgraded, and with `stockStations` also
// the second soup and newspaper, as far as they are unlocked.
void stockCoffee();
void stockStations();

// He cleans the tables.
void hireCarlos();

// Clears the table at which the cutscenes play.
void disableTableMenuAndCondiments();
// Puts the decorations up.
void prepareFiesta();
// The two pots by the door, which rustle when clicked.
void createFiestaFlowers();
// For a level's init: both.
void dressForFiesta();

Units areaDefault();
Units areaInit();
Units customerWalks();

}  // namespace kalira::carlos_restaurant
