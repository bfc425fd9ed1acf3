// Night. Kalira dozes off over her law books; after a talk with Carlos she throws them away.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds the night cutscene that opens day 3. opening() lays the books and files on the table,
// coffeeAndCookies() lets Kalira fall asleep while Carlos is on his way, talk() wakes her, and
// theThrow() flings the same props across the room. Where they land has to agree with the places
// that init() in this day's rules.cpp gives to the things to be picked up.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY3_DAY_START_"};

// The books and files need these ids and positions later: theThrow() finds them by id and tosses
// them by distances counted from here.
StepList opening() {
  return {
      hide(PLAYER),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1450, 450}),
      enter(CARLOS, "Carlos", "carlos", {840, 442}),
      byNight(),
      disableTableMenuAndCondiments,
      props("carlos_restaurant",
            {
                {.id = "coffee_mug",
                 .item = "mug_coffee",
                 .at = {1418, 337},
                 .offset_z = 105,
                 .hidden = true},
                {"law_book_red", "law_book_red", {1357, 328}},
                {"law_book_blue", "law_book_blue", {1411, 320}, 120},
                {"files_sorted", "files_sorted", {1382, 317}, 130},
            }),
  };
}

// She is asleep by the time he gets there.
StepList coffeeAndCookies() {
  // Carlos's walk runs alongside Kalira's steps, and her falling asleep is timed by the pause of
  // 3, not by his arrival. A much shorter route would bring him to the table before she nods off.
  // The cookies are created at the moment he puts them down, whereas the mug has been waiting
  // hidden since opening().
  return {
      gait(CARLOS, "CarlosWalkCarafeCookies"),
      walk(CARLOS, {{840, 500}, {1050, 500}, {1050, 634}, {1387, 634}, {1387, 500}}),
      pose(KALIRA, "reading_papers_L", "sad_tired"),
      animate(KALIRA, "KaliraChefReadingPapersL"),
      pauseFor(3),
      face(KALIRA, "yawn"),
      animate(KALIRA, "KaliraChefSleepingFrustratedL"),

      untilStill(CARLOS),
      gait(CARLOS, ""),
      perform(CARLOS, "CarlosWorking", 0.6),
      props("carlos_restaurant", {{"cookies", "cookies", {1368, 355}, 95}}),
      show("coffee_mug"),
      walkToAndWait(CARLOS, {1330, 500}),
      sit(CARLOS, {1326, 456}),
      depth(CARLOS, -5),
      pose(CARLOS, "drinking_coffee_pose_R", "neutral"),
      perform(CARLOS, "CarlosDrinkingCoffeeR", 3),
  };
}

// Kalira sleeps through 0_carlos, as her animation is stopped only after that line.
StepList talk() {
  return {
      pose(CARLOS, "seated_pointing_R", "happy"),
      line(CARLOS, "0_carlos", SEATED),
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_thoughtful_L", "worriedsad"),
      line(KALIRA, "1_kalira", SEATED),
      pose(CARLOS, "seated_thoughtful_R", "thinking"),
      pauseFor(1.5),
      line(CARLOS, "2_carlos", SEATED),
      pose(CARLOS, "seated_hips_R", "sad"),
      line(CARLOS, "3_carlos", SEATED),
      pose(CARLOS, "seated_gesturing_R", "ecstatic"),
      line(CARLOS, "4_carlos", SEATED),
      pose(CARLOS, "seated_thoughtful_R", "smug"),
      pose(KALIRA, "seated_L", "surprised"),
      line(CARLOS, "5_carlos", SEATED),
      pose(CARLOS, "seated_pointing_R", "annoyed"),
      line(CARLOS, "6_carlos", SEATED),

      // It sinks in.
      pose(KALIRA, "seated_L", "confused2"),
      pauseFor(1),
      pose(KALIRA, "seated_thoughtful_L", "thinking"),
      pauseFor(1.5),
      pose(KALIRA, "seated_explaining_L", "smug"),
      line(KALIRA, "7_kalira", SEATED),
      pose(CARLOS, "seated_hips_R", "suspicious"),
      line(CARLOS, "8_carlos", SEATED),
      pose(KALIRA, "seated_shy_L", "neutral"),
      line(KALIRA, "9_kalira", SEATED),
      pose(CARLOS, "seated_gesturing_R", "happy"),
      line(CARLOS, "10_carlos", SEATED),
  };
}

// They land about where the day's task has them lying.
StepList theThrow() {
  // Each toss is a distance from the prop's place in opening(). The files go from (1382, 317) by
  // -350 and 250 to (1032, 567), and the red book from (1357, 328) by -600 and 430 to (757, 758),
  // just where rules.cpp has them. The blue one comes down at (1361, 710), near its (1350, 796).
  // Move a prop in one file and the other must follow. The pause of 0.5 in the first group lets
  // her turn get under way before the things fly.
  return {
      together({
          stand(KALIRA, {1450, 500}),
          pose(KALIRA, "arms_hip", "annoyed"),
          animate(KALIRA, "KaliraChefPirouetteWelcoming"),
          pauseFor(0.5),
      }),
      together({
          pace("files_sorted", 3),
          toss("files_sorted", -350, 250, 200),
          pace("law_book_blue", 4),
          toss("law_book_blue", -50, 390, 250),
          pace("law_book_red", 4),
          toss("law_book_red", -600, 430, 300),
          pauseFor(1),
      }),

      line(KALIRA, "11_kalira"),
      pose(CARLOS, "seated_gesturing_R", "thinking"),
      pauseFor(1),
  };
}

}  // namespace

// The tossed props belong to this scene; the ones she picks up in play are made separately by
// init() in rules.cpp.
StepList day3Start() {
  return {
      opening(), coffeeAndCookies(), talk(), theThrow(), switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
