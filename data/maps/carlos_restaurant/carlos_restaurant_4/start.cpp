// Night. Carlos has good news for Kalira; she hugs him, and is full of ideas at once.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Plays the scene before the day's work as one list of steps, joined in day4Start. The first list
// seats Kalira and walks Carlos to her table, the next two take the pair from sitting to standing,
// and the last plays out beside the table. Each starts from the places and poses that the previous
// one left.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY4_DAY_START_"};

// OWN_X keeps Carlos's x of 840, so his first point is (840, 500) and each leg runs along one
// axis. The carrying gait is cleared before he works at the table. The mug appears while he steps
// aside, and the last wait lets him stop before he is seated.
StepList opening() {
  return {
      hide(PLAYER),
      byNight(),
      disableTableMenuAndCondiments,
      enterSeated(KALIRA, "KaliraChef", "kalira", {1440, 450}),
      pose(KALIRA, "seated_taking_notes_thoughtful", "thinking"),
      enter(CARLOS, "Carlos", "carlos", {840, 442}),
      pose(CARLOS, "seated_thoughtful_R", "neutral"),

      // He brings coffee. The last pixel turns him to the table.
      gait(CARLOS, "CarlosWalkCoffee"),
      walkAndWait(CARLOS, {{OWN_X, 500}, {1130, 500}, {1130, 655}, {1387, 655}, {1387, 500}}),
      walkAndWait(CARLOS, {{OWN_X, OWN_Y - 1}}),
      gait(CARLOS, ""),
      perform(CARLOS, "CarlosWorking", 1),
      walkTo(CARLOS, {1330, 500}),
      props("carlos_restaurant", {{"coffee_mug", "mug_coffee", {1394, 365}, 112}}),
      untilStill(CARLOS),
  };
}

// Both are sitting here, so each line is passed SEATED; the lines after the hug leave it out.
StepList theNews() {
  return {
      sit(CARLOS, {1326, 455}),
      line(CARLOS, "0_carlos", SEATED),
      pose(CARLOS, "seated_pointing_R", "smug"),
      pose(KALIRA, "seated_taking_notes", "smile_normal"),
      line(CARLOS, "1_carlos", SEATED),
      pose(KALIRA, "seated_taking_notes_explaining", "smug"),
      line(KALIRA, "2_kalira", SEATED),
      pose(CARLOS, "seated_gesturing_R", "suspicious"),
      line(CARLOS, "3_carlos", SEATED),
      pose(KALIRA, "seated_taking_notes_thoughtful", "happy"),
      pauseFor(1),
  };
}

// Both must stand before they can embrace. The two pictures share the spot (1388, 500), so just
// the expression changes between them. The first is merely hidden; endTableau, which also takes
// the pair, waits for the second, and then the two are posed again.
StepList hug() {
  return {
      stand(KALIRA, {1468, 500}),
      stand(CARLOS, {1330, 500}),
      pose(CARLOS, "welcoming", "surprised"),
      perform(KALIRA, "KaliraChefPirouetteWelcoming", 1.5),
      pose(KALIRA, "welcoming", "ecstatic"),
      pauseFor(0.5),
      tableau(SPECIAL0, "kalira_hug_carlos-ecstatic", "special0", {1388, 500}, KALIRA, CARLOS),
      pauseFor(1),
      hide(SPECIAL0),
      tableau(SPECIAL1, "kalira_hug_carlos-smile_normal", "special1", {1388, 500}, KALIRA, CARLOS),
      pauseFor(1),
      endTableau(SPECIAL1, KALIRA, CARLOS),
      pose(KALIRA, "kind", "happy"),
      pose(CARLOS, "conserved", "surprised"),
  };
}

// The sound plays under the last poses, which take 2.5 seconds with the pauses, and the final step
// waits out whatever remains of it.
StepList ideas() {
  return {
      line(KALIRA, "4_kalira"),
      pose(KALIRA, "taking_notes_dramatic", "determined"),
      pose(CARLOS, "thoughtful", "thinking"),
      line(KALIRA, "5_kalira"),
      pose(KALIRA, "taking_notes_explaining", "ecstatic"),
      line(KALIRA, "6_kalira"),
      pose(KALIRA, "taking_notes_thoughtful", "thinking"),
      atEase(CARLOS),
      line(KALIRA, "7_kalira"),
      pose(CARLOS, "positive", "happy"),
      line(CARLOS, "8_carlos"),

      pose(KALIRA, "taking_notes", "surprised"),
      pauseFor(1),
      sting("bumper_happy"),
      pose(KALIRA, "taking_notes_thoughtful", "ecstatic"),
      pauseFor(1),
      pose(CARLOS, "arms_crossed", "smug"),
      face(KALIRA, "smile_normal"),
      animate(KALIRA, "KaliraChefTakingNotes"),
      pauseFor(0.5),
      untilSoundEnds("bumper_happy"),
  };
}

}  // namespace

// The map switch stays last, since the other lists still need the cast and the mug from opening.
StepList day4Start() {
  return {
      opening(), theNews(), hug(), ideas(), switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
