/*
 * Ties the cutscenes of the ten days to the unit names they are run by, a start and a finish for
 * each day. The scenes themselves are passed to the scene template as functions, so the table
 * holds no steps of its own. The other functions return steps that the scenes can share.
 */
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {

// Sets all three layers, so it gives the same picture whichever background was showing before.
StepList inTheMorning() {
  return together(
      {showLayer("background_morning"), hideLayer("background_day"), hideLayer("background")});
}

StepList inDaylight() {
  return together(
      {showLayer("background_day"), hideLayer("background_morning"), hideLayer("background")});
}

StepList quiernoWipesTable() {
  return together({turn(QUIERNO, Direction::Up), animate(QUIERNO, "QuiernoCleaningTable")});
}

// A further day needs its two functions declared in story.h and two rows here.
Units story() {
  return {
      {"farmer_market_1/start", scene<day1Start>},
      {"farmer_market_1/finish", scene<day1Finish>},
      {"farmer_market_2/start", scene<day2Start>},
      {"farmer_market_2/finish", scene<day2Finish>},
      {"farmer_market_3/start", scene<day3Start>},
      {"farmer_market_3/finish", scene<day3Finish>},
      {"farmer_market_4/start", scene<day4Start>},
      {"farmer_market_4/finish", scene<day4Finish>},
      {"farmer_market_5/start", scene<day5Start>},
      {"farmer_market_5/finish", scene<day5Finish>},
      {"farmer_market_6/start", scene<day6Start>},
      {"farmer_market_6/finish", scene<day6Finish>},
      {"farmer_market_7/start", scene<day7Start>},
      {"farmer_market_7/finish", scene<day7Finish>},
      {"farmer_market_8/start", scene<day8Start>},
      {"farmer_market_8/finish", scene<day8Finish>},
      {"farmer_market_9/start", scene<day9Start>},
      {"farmer_market_9/finish", scene<day9Finish>},
      {"farmer_market_10/start", scene<day10Start>},
      {"farmer_market_10/finish", scene<day10Finish>},
  };
}

}  // namespace kalira::farmer_market
