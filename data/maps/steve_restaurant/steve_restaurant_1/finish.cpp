// Dusk. Steve has words with Kalira after her first day, and she storms off to the elevator.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Holds the common start of this scene's text keys, so the steps below give just the endings.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY1_DAY_END_"};

// Steve's walk is not waited for where it starts, so Morey comes in and sets to work while Steve
// is still on his way. The pause and the last step then hold the scene until Steve stands at {760,
// 640}, beside Kalira.
StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      depth("plants_right", -500),
      enter(KALIRA, "KaliraChef", "kalira", {679, 613}),
      pose(KALIRA, "arms_crossed", "worried"),
      depth(KALIRA, 100),
      pace(KALIRA, 1.5),
      enter(STEVE, "Steve", "steve", {1800, 685}),
      depth(STEVE, 100),
      pace(STEVE, 1.5),
      walk(STEVE, {{760, 685}, {760, 640}}),
      enter(MOREY, "Morey", "morey", {1065, 620}),
      depth(MOREY, 110),
      pace(MOREY, 1.5),
      animate(MOREY, "MoreyWorkingU"),
      pauseFor(2.4),
      untilStill(STEVE),
  };
}

// Morey works on, until he cannot help listening.
StepList talk() {
  // Morey's work animation is started again after Steve's second line and must be stopped before
  // he is given a pose to listen in.
  return {
      pose(STEVE, "thoughtful", "thinking"),
      line(STEVE, "0_steve", -5),
      pose(KALIRA, "insecure", "sad"),
      line(KALIRA, "1_kalira"),
      pose(STEVE, "gesturing", "smug"),
      line(STEVE, "2_steve", -15),
      animate(MOREY, "MoreyWorkingU"),
      pose(KALIRA, "normal2", "confused2"),
      line(KALIRA, "3_kalira"),
      pose(STEVE, "arms_hip", "bored"),
      line(STEVE, "4_steve", -10),
      pose(KALIRA, "arms_hip", "annoyed"),
      line(KALIRA, "5_kalira"),
      stopAnimation(MOREY),
      pose(MOREY, "insecure2", "fake_smile"),
      pose(STEVE, "conserved", "annoyed"),
      line(STEVE, "6_steve", -10),
      pose(KALIRA, "arms_crossed", "annoyed"),
      line(KALIRA, "7_kalira"),
      pose(MOREY, "welcoming", "embarrassed"),
      line(MOREY, "8_morey"),

      pose(MOREY, "normal", "worried"),
      pose(KALIRA, "shocked", "surprised"),
      pose(STEVE, "thoughtful", "surprised"),
      pauseFor(1),
  };
}

// A word for Morey, and a last one from the elevator.
StepList kaliraStormsOff() {
  // She goes round by y 680 to reach {990, 615}, next to Morey at {1065, 620}, and speaks to him
  // there. Then she crosses to x 460, the elevator's column, and turns for her last line before
  // the ride.
  return {
      atEase(KALIRA),
      walkAndWait(KALIRA, {{679, 680}, {990, 680}, {990, 615}}),
      line(KALIRA, "9_kalira"),
      pose(STEVE, "arms_crossed", "confused"),
      pose(MOREY, "insecure", "smile"),
      pauseFor(0.5),
      walkAndWait(KALIRA, {{990, 660}, {460, 660}, {460, 445}}),
      line(KALIRA, "10_kalira"),
      pose(MOREY, "arms_hip", "embarrassed"),
      pose(STEVE, "positive", "surprised"),
      pose(KALIRA, "arms_mad", "angry"),

      rideDown(KALIRA),
      pose(KALIRA, "arms_crossed", "annoyed"),
      pauseFor(1),
      sting("bumper_intrigue"),
      pose(STEVE, "confused", "annoyed"),
      line(STEVE, "11_peter"),
      pauseFor(1.5),
  };
}

}  // namespace

// The map is switched first, because the opening places the cast by this map's coordinates and
// moves its plants.
StepList day1Finish() {
  return {
      switchMap("steve_restaurant"),
      opening(),
      talk(),
      kaliraStormsOff(),
  };
}

}  // namespace kalira::steve_restaurant
