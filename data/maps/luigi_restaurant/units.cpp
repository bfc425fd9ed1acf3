/*
 * Joins the restaurant's shared scripts, its cutscenes, the ten days and the five extra levels
 * into one area for the engine.
 */
#include "data/maps/luigi_restaurant/levels.h"
#include "data/maps/luigi_restaurant/story.h"

namespace kalira {

osprel::Area luigiRestaurantArea() {
  using namespace luigi_restaurant;
  return {
      "luigi_restaurant",
      {areaDefault(), areaInit(), phoneDelivery(), story(), day1(), day2(), day3(), day4(), day5(),
       day6(), day7(), day8(), day9(), day10(), extra1(), extra2(), extra3(), extra4(), extra5()}};
}

}  // namespace kalira
