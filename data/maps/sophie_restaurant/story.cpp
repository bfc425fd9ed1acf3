/*
 * Builds short step lists for the cutscenes to place among their own, and the table that ties
 * script names to whole scenes. The builders return steps that take effect when a scene reaches
 * them. Two of them depend on each other: createDirector() makes the object on which romanticCue()
 * runs its track, so it must come earlier in the scene.
 */
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name DIRECTOR = "automation";

}  // namespace

// The item also serves as the id, so two props of the same item would share one id.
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

// The wait sits between sting and playlist so that the music does not start over the sting. The
// map's name is read inside the lambda, when that step runs.
StepList romanticCue() {
  return newTrack(DIRECTOR,
                  {
                      sting("bumper_romantic"),
                      untilSoundEnds("bumper_romantic"),
                      [] { vistal::sceneManager().tryPlayPlaylist(gameState().map->name); },
                  });
}

// A new scene needs its declaration in story.h and a row here. The function is a template
// argument, so it must be named directly.
Units story() {
  return {
      {"sophie_restaurant_1/start", scene<day1Start>},
      {"sophie_restaurant_1/finish", scene<day1Finish>},
      {"sophie_restaurant_2/start", scene<day2Start>},
      {"sophie_restaurant_2/finish", scene<day2Finish>},
      {"sophie_restaurant_3/start", scene<day3Start>},
      {"sophie_restaurant_3/finish", scene<day3Finish>},
      {"sophie_restaurant_4/start", scene<day4Start>},
      {"sophie_restaurant_4/finish", scene<day4Finish>},
      {"sophie_restaurant_5/start", scene<day5Start>},
      {"sophie_restaurant_5/finish", scene<day5Finish>},
      {"sophie_restaurant_6/start", scene<day6Start>},
      {"sophie_restaurant_6/finish", scene<day6Finish>},
      {"sophie_restaurant_7/start", scene<day7Start>},
      {"sophie_restaurant_7/finish", scene<day7Finish>},
      {"sophie_restaurant_8/start", scene<day8Start>},
      {"sophie_restaurant_8/finish", scene<day8Finish>},
      {"sophie_restaurant_9/start", scene<day9Start>},
      {"sophie_restaurant_9/finish", scene<day9Finish>},
      {"sophie_restaurant_10/start", scene<day10Start>},
      {"sophie_restaurant_10/finish", scene<day10Finish>},
  };
}

}  // namespace kalira::sophie_restaurant
