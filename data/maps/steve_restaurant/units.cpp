/*
 * Joins the units of the area's setup, elevator, cutscenes, ten days and five extra levels into
 * the single area named "steve_restaurant".
 */
#include "data/maps/steve_restaurant/levels.h"
#include "data/maps/steve_restaurant/scripts/elevator.h"
#include "data/maps/steve_restaurant/story.h"

namespace kalira {

osprel::Area steveRestaurantArea() {
  using namespace steve_restaurant;
  return {
      "steve_restaurant",
      {areaDefault(), areaInit(), elevatorRides(), story(), day1(), day2(), day3(), day4(), day5(),
       day6(), day7(), day8(), day9(), day10(), extra1(), extra2(), extra3(), extra4(), extra5()}};
}

}  // namespace kalira
