/*
 * Ties the names of the barbecue's cutscene units, a start and a finish for each of ten days and
 * for the first extra level, to the functions that build their steps. It also makes steps for
 * those scenes to use: two openings that hide PLAYER while the light is set, and one that puts a
 * prop beside a character.
 */
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {

StepList openByDay() { return together({hide(PLAYER), beforeDusk()}); }

StepList openAtDusk() { return together({hide(PLAYER), showLayer("background_dusk")}); }

// The item's name is copied into the step, which runs after this call has returned.
StepList propBeside(const Who& who, Name item, Position2 offset) {
  return [who, name = String(item), offset] {
    // The centre is read when the step runs, so the prop lands beside the place the character has
    // reached by then. Fractions are cut off before the offset is added: 935.7 with an offset of
    // 40 gives 975.
    const mesora::mvec2f center = who->position_center();
    createPropItem({.levelName = "barbecue", .itemName = name},
                   static_cast<int>(center.x) + offset.x, static_cast<int>(center.y) + offset.y);
  };
}

Units story() {
  return {
      {"barbecue_1/start", scene<day1Start>},    {"barbecue_1/finish", scene<day1Finish>},
      {"barbecue_2/start", scene<day2Start>},    {"barbecue_2/finish", scene<day2Finish>},
      {"barbecue_3/start", scene<day3Start>},    {"barbecue_3/finish", scene<day3Finish>},
      {"barbecue_4/start", scene<day4Start>},    {"barbecue_4/finish", scene<day4Finish>},
      {"barbecue_5/start", scene<day5Start>},    {"barbecue_5/finish", scene<day5Finish>},
      {"barbecue_6/start", scene<day6Start>},    {"barbecue_6/finish", scene<day6Finish>},
      {"barbecue_7/start", scene<day7Start>},    {"barbecue_7/finish", scene<day7Finish>},
      {"barbecue_8/start", scene<day8Start>},    {"barbecue_8/finish", scene<day8Finish>},
      {"barbecue_9/start", scene<day9Start>},    {"barbecue_9/finish", scene<day9Finish>},
      {"barbecue_10/start", scene<day10Start>},  {"barbecue_10/finish", scene<day10Finish>},
      {"barbecue_x1/start", scene<extra1Start>}, {"barbecue_x1/finish", scene<extra1Finish>},
  };
}

}  // namespace kalira::barbecue
