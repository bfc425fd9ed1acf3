/*
 * Names the farmer market and gathers its scripts into one list of units: general groups first,
 * then the story, ten days and five extras.
 */
#include "data/maps/farmer_market/levels.h"
#include "data/maps/farmer_market/story.h"

namespace kalira {

osprel::Area farmerMarketArea() {
  using namespace farmer_market;
  return {"farmer_market",
          {areaDefault(), areaInit(), fireUnits(), chickenUnits(), story(),  day1(),  day2(),
           day3(),        day4(),     day5(),      day6(),         day7(),   day8(),  day9(),
           day10(),       extra1(),   extra2(),    extra3(),       extra4(), extra5()}};
}

}  // namespace kalira
