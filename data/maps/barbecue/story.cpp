#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {

StepList openByDay() { return together({hide(PLAYER), beforeDusk()}); }

StepList openAtDusk() { return together({hide(PLAYER), showLayer("background_dusk")}); }

StepList propBeside(const Who& who, Name item, Position2 offset) {
  return [who, name = String(item), offset] {
    const mesora::mvec2f center = who->position_center();
    createPropItem({.levelName = "barbecue", .itemName = name},
                   static_cast<int>(center.x) + offset.x, static_cast<int>(center.y) + offset.y);
  };
}

Units story() {
  return {
      {"barbecue_1/start", day1Start},    {"barbecue_1/finish", day1Finish},
      {"barbecue_2/start", day2Start},    {"barbecue_2/finish", day2Finish},
      {"barbecue_3/start", day3Start},    {"barbecue_3/finish", day3Finish},
      {"barbecue_4/start", day4Start},    {"barbecue_4/finish", day4Finish},
      {"barbecue_5/start", day5Start},    {"barbecue_5/finish", day5Finish},
      {"barbecue_6/start", day6Start},    {"barbecue_6/finish", day6Finish},
      {"barbecue_7/start", day7Start},    {"barbecue_7/finish", day7Finish},
      {"barbecue_8/start", day8Start},    {"barbecue_8/finish", day8Finish},
      {"barbecue_9/start", day9Start},    {"barbecue_9/finish", day9Finish},
      {"barbecue_10/start", day10Start},  {"barbecue_10/finish", day10Finish},
      {"barbecue_x1/start", extra1Start}, {"barbecue_x1/finish", extra1Finish},
  };
}

}  // namespace kalira::barbecue
