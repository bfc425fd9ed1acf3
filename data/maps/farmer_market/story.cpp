#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {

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

Units story() {
  return {
      {"farmer_market_1/start", day1Start},   {"farmer_market_1/finish", day1Finish},
      {"farmer_market_2/start", day2Start},   {"farmer_market_2/finish", day2Finish},
      {"farmer_market_3/start", day3Start},   {"farmer_market_3/finish", day3Finish},
      {"farmer_market_4/start", day4Start},   {"farmer_market_4/finish", day4Finish},
      {"farmer_market_5/start", day5Start},   {"farmer_market_5/finish", day5Finish},
      {"farmer_market_6/start", day6Start},   {"farmer_market_6/finish", day6Finish},
      {"farmer_market_7/start", day7Start},   {"farmer_market_7/finish", day7Finish},
      {"farmer_market_8/start", day8Start},   {"farmer_market_8/finish", day8Finish},
      {"farmer_market_9/start", day9Start},   {"farmer_market_9/finish", day9Finish},
      {"farmer_market_10/start", day10Start}, {"farmer_market_10/finish", day10Finish},
  };
}

}  // namespace kalira::farmer_market
