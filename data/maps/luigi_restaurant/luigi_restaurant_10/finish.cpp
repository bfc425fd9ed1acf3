// Kalira, alone, makes a phone call that goes badly. Then Quierno walks in, in a temper.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY10_DAY_END_"};

// The light is the map's own.
StepList opening() {
  return {
      hide(PLAYER),
      enter(KALIRA, "KaliraChef", "kalira", {1070, 620}),
      enter(QUIERNO, "Quierno", "quierno", {1850, 230}),
  };
}

// Only her side of it is heard.
StepList theCall() {
  return {
      pose(KALIRA, "smartphone_look", "sad"),
      pauseFor(1.5),
      pose(KALIRA, "smartphone", "nervous"),
      line(KALIRA, "0_kalira"),
      pose(KALIRA, "smartphone_dejected", "sleeping"),
      pauseFor(2),
      pose(KALIRA, "smartphone_conserved", "sad"),
      line(KALIRA, "1_kalira"),
      pose(KALIRA, "smartphone_normal2", "embarrassed"),
      line(KALIRA, "2_kalira"),
      pose(KALIRA, "smartphone_explaining", "worried_sad"),
      line(KALIRA, "3_kalira"),
      pose(KALIRA, "smartphone_conserved", "embarrassed"),
      together({line(KALIRA, "4_kalira"), pauseFor(1.5)}),
      pose(KALIRA, "smartphone_shy", "tired"),
      line(KALIRA, "5_kalira"),
      pose(KALIRA, "smartphone", "neutral"),
      line(KALIRA, "6_kalira"),
      pose(KALIRA, "smartphone_look", "sad"),
      pauseFor(1),
  };
}

StepList sheSitsDownUpset() {
  return {
      pose(KALIRA, "normal2", "angry"),
      walkAndWait(KALIRA, {{OWN_X, 640}, {940, 640}}),
      sit(KALIRA, {955, 625}),
      pose(KALIRA, "seated_upset_L", "sleeping"),
  };
}

// The music fades under his last line, and the sting follows it.
StepList quiernoArrives() {
  return {
      walkAndWait(QUIERNO, {{1100, 230}, {1100, 500}}),
      pose(QUIERNO, "arms_hip", "annoyed"),
      line(QUIERNO, "7_quierno"),
      stand(KALIRA, {OWN_X, OWN_Y + 25}),
      pose(KALIRA, "thoughtful", "surprised"),
      line(KALIRA, "8_kalira", 5),
      pose(QUIERNO, "gesturing", "annoyed"),
      line(QUIERNO, "9_quierno"),

      fadeMusic(),
      pose(QUIERNO, "arms_crossed", "angry"),
      line(QUIERNO, "10_quierno"),
      sound("bumper_mad"),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(2),
  };
}

}  // namespace

StepList day10Finish() {
  return {
      switchMap("luigi_restaurant", PLAYLIST_LUIGI_RESTAURANT_SAD_INTRO),
      opening(),
      theCall(),
      sheSitsDownUpset(),
      quiernoArrives(),
  };
}

}  // namespace kalira::luigi_restaurant
