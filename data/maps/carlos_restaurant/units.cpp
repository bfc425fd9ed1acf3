/*
 * Joins the map's defaults, room setup, customer walks, story, ten days and five extra levels into
 * one area under the map's name.
 */
#include "data/maps/carlos_restaurant/levels.h"
#include "data/maps/carlos_restaurant/story.h"

namespace kalira {

osprel::Area carlosRestaurantArea() {
  using namespace carlos_restaurant;
  return {
      "carlos_restaurant",
      {areaDefault(), areaInit(), customerWalks(), story(), day1(), day2(), day3(), day4(), day5(),
       day6(), day7(), day8(), day9(), day10(), extra1(), extra2(), extra3(), extra4(), extra5()}};
}

}  // namespace kalira
