// The morning after. Over coffee Carlos tells Kalira to go her own way, and they hug.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds the closing cutscene of day 10 as step lists that day10Finish() joins in playing order.
// The lists share state through the actors and props: opening() seats the pair and lays out hidden
// cups, coffeeTalk() reveals those cups by id, and hug() measures its moves from where the two
// were seated. A changed seat or prop id therefore has to be followed through the later lists.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY10_DAY_END_"};

// The cups are created hidden because both actors begin in drinking animations; coffeeTalk() shows
// them once those are stopped. Go by position, not by id: cup_coffee_left at x 1405 is the one
// near Kalira at 1449, and cup_coffee_right at 1365 is near Carlos at 1325.
StepList opening() {
  return {
      byDay(),
      hide(PLAYER),
      enterSeated(CARLOS, "Carlos", "carlos", {1325, 455}),
      face(CARLOS, "neutral"),
      animate(CARLOS, "CarlosDrinkingCoffeeR"),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1449, 455}),
      face(KALIRA, "neutral"),
      animate(KALIRA, "KaliraChefDrinkingCoffeeL"),
      props("game", "objects",
            {
                {.id = "cup_coffee_left", .item = "coffee_cup", .at = {1405, 360}, .hidden = true},
                {.id = "cup_coffee_right",
                 .item = "coffee_cup",
                 .at = {1365, 355},
                 .offset_z = 100,
                 .mirrored = true,
                 .hidden = true},
            }),
      line.caption("0_superimpose"),
      pauseFor(2),
  };
}

// The animations begun in opening() have no duration, so they are stopped here before the first
// poses. The cups appear at the same moment, so that they do not vanish from the scene when the
// drinking ends.
StepList coffeeTalk() {
  return {
      stopAnimation(CARLOS),
      stopAnimation(KALIRA),
      show("cup_coffee_left"),
      show("cup_coffee_right"),
      pose(KALIRA, "seated_L", "sad"),
      pose(CARLOS, "seated_gesturing_R", "happy"),
      line(CARLOS, "1_carlos", SEATED),
      pauseFor(1),
      pose(CARLOS, "seated_hips_R", "ecstatic"),
      line(CARLOS, "2_carlos", SEATED),
      pose(KALIRA, "seated_defeated_L", "tired"),
      pauseFor(1),
      pose(CARLOS, "seated_thoughtful_R", "thinking"),
      line(CARLOS, "3_carlos", SEATED),
      pauseFor(2),
      pose(CARLOS, "seated_pointing_R", "smug"),
      line(CARLOS, "4_carlos", SEATED),
      pauseFor(0.25),
      pose(KALIRA, "seated_thoughtful_L", "surprised"),
      pauseFor(1),
      pose(KALIRA, "seated_explaining_L", "thinking"),
      line(KALIRA, "5_kalira", SEATED),

      // He will not hear of it.
      face(CARLOS, "neutral"),
      perform(CARLOS, "CarlosSeatedShakingHeadR", 1.5),
      pose(CARLOS, "seated_R", "smug"),
      line(CARLOS, "6_carlos", SEATED),
      pauseFor(0.25),
      pose(KALIRA, "seated_L", "confused2"),
      pauseFor(0.25),
      pose(CARLOS, "seated_gesturing_R", "smile_1"),
      line(CARLOS, "7_carlos", SEATED),
      pose(CARLOS, "seated_thoughtful_R", "happy"),
      line(CARLOS, "8_carlos", SEATED),
      pose(CARLOS, "seated_pointing_R", "neutral"),
      line(CARLOS, "9_carlos", SEATED),
      pose(CARLOS, "seated_hips_R", "smile_1"),
      pose(KALIRA, "seated_shy_L", "worried"),
      line(CARLOS, "10_carlos", SEATED),
      pauseFor(0.25),
  };
}

// OWN_X and OWN_Y keep the moves relative to the actor. From the seats at x 1325 and 1449 the two
// step 15 towards each other, to 1340 and 1434. Carlos's walk does not wait but Kalira's does, so
// they move together and the tableau comes after her step. Its place is taken from her, x 1434 -
// 30 = 1404.
StepList hug() {
  return {
      stand(CARLOS, {OWN_X, OWN_Y + 40}),
      pose(CARLOS, "welcoming", "ecstatic"),
      pose(KALIRA, "seated_thoughtful_L", "worriedsad"),
      line(CARLOS, "11_carlos", -15),
      pauseFor(0.6),

      atEase(CARLOS),
      atEase(KALIRA),
      stand(KALIRA, {OWN_X, OWN_Y + 40}),
      walk(CARLOS, {{OWN_X + 15, OWN_Y}}),
      walkAndWait(KALIRA, {{OWN_X - 15, OWN_Y}}),
      tableau(SPECIAL0, "kalira_hug_carlos-smile_normal", "special0",
              {xOf(KALIRA) - 30, yOf(KALIRA)}, KALIRA, CARLOS),
      pauseFor(1.5),
  };
}

}  // namespace

// The map is switched first, so that the actors and props of opening() are put into the restaurant
// and not into the map being left.
StepList day10Finish() {
  return {
      switchMap("carlos_restaurant", PLAYLIST_CARLOS_RESTAURANT_INTRIGUE_INTRO),
      opening(),
      coffeeTalk(),
      hug(),
  };
}

}  // namespace kalira::carlos_restaurant
