#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name DIRECTOR = "automation";

}  // namespace

StepList putDown(Name item, Spot spot, int offset_z) {
  return propAt("sophie_restaurant", item, item, spot, offset_z);
}

StepList hideNapkins() { return together({hide("napkin_1"), hide("napkin_2"), hide("napkin_3")}); }

SplitScreen callTo(Name home_layer, SplitScreen::Side side) {
  return {String(home_layer), side, {"floor", "objects", "background", "background_night"}};
}

StepList createDirector() {
  return [] { createGeneric(DIRECTOR); };
}

StepList romanticCue() {
  return newTrack(DIRECTOR,
                  {
                      sting("bumper_romantic"),
                      untilSoundEnds("bumper_romantic"),
                      [] { vistal::sceneManager().tryPlayPlaylist(gameState().map->name); },
                  });
}

Units story() {
  return {
      {"sophie_restaurant_1/start", day1Start},   {"sophie_restaurant_1/finish", day1Finish},
      {"sophie_restaurant_2/start", day2Start},   {"sophie_restaurant_2/finish", day2Finish},
      {"sophie_restaurant_3/start", day3Start},   {"sophie_restaurant_3/finish", day3Finish},
      {"sophie_restaurant_4/start", day4Start},   {"sophie_restaurant_4/finish", day4Finish},
      {"sophie_restaurant_5/start", day5Start},   {"sophie_restaurant_5/finish", day5Finish},
      {"sophie_restaurant_6/start", day6Start},   {"sophie_restaurant_6/finish", day6Finish},
      {"sophie_restaurant_7/start", day7Start},   {"sophie_restaurant_7/finish", day7Finish},
      {"sophie_restaurant_8/start", day8Start},   {"sophie_restaurant_8/finish", day8Finish},
      {"sophie_restaurant_9/start", day9Start},   {"sophie_restaurant_9/finish", day9Finish},
      {"sophie_restaurant_10/start", day10Start}, {"sophie_restaurant_10/finish", day10Finish},
  };
}

}  // namespace kalira::sophie_restaurant
