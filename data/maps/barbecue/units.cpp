/*
 * Builds the episode's single area, "barbecue", by calling each function that makes units and
 * collecting the results in one list.
 */
#include "data/maps/barbecue/levels.h"
#include "data/maps/barbecue/story.h"

namespace kalira {

osprel::Area barbecueArea() {
  using namespace barbecue;
  return {
      "barbecue",
      {areaDefault(), areaInit(), massagePlace(), story(), day1(), day2(), day3(), day4(), day5(),
       day6(), day7(), day8(), day9(), day10(), extra1(), extra2(), extra3(), extra4(), extra5()}};
}

}  // namespace kalira
