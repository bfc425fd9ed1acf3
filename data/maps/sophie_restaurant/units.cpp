/*
 * Gathers the default and init units, the balloons, the story, ten days and five extras into one
 * area under the map's name.
 */
#include "data/maps/sophie_restaurant/levels.h"
#include "data/maps/sophie_restaurant/story.h"

namespace kalira {

osprel::Area sophieRestaurantArea() {
  using namespace sophie_restaurant;
  return {
      "sophie_restaurant",
      {areaDefault(), areaInit(), balloons(), story(), day1(), day2(), day3(), day4(), day5(),
       day6(), day7(), day8(), day9(), day10(), extra1(), extra2(), extra3(), extra4(), extra5()}};
}

}  // namespace kalira
