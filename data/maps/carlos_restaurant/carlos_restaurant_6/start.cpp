// Night, and the room is dressed for the fiesta. Carlos talks Kalira into putting her files aside.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds the steps of a two-person table scene: the room and cast are set, the two talk, and the
// papers are pushed aside before the map is switched. The three helper lists share actors and
// props by name, so opening has to run first: talk poses the figures it entered, and filesAside
// moves its files prop. The Dialogue object holds the front part of the text keys, and a spoken
// step gives just the ending.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY6_DAY_START_"};

// Kalira is already seated and reading when Carlos sets out. The mug and the cookies are put down
// after walkAndWait has brought him to {1387, 500}, and his carrying gait is cleared right after,
// so he doesn't walk on with what now stands on the table.
StepList opening() {
  return {
      hide(PLAYER),
      byNight(),
      disableTableMenuAndCondiments,
      props("carlos_restaurant", {{"files", "files_sorted", {1392, 367}, 75}}),
      prepareFiesta,
      enterSeated(KALIRA, "KaliraChef", "kalira", {1450, 451}),
      face(KALIRA, "neutral"),
      animate(KALIRA, "KaliraChefReadingPapersL"),

      // He brings coffee and cookies.
      enter(CARLOS, "Carlos", "carlos", {673, 774}),
      gait(CARLOS, "CarlosWalkCarafeCookies"),
      walkAndWait(CARLOS, {{673, 654}, {1387, 654}, {1387, 500}}),
      props("carlos_restaurant",
            {
                {"coffee_mug", "mug_coffee", {1409, 305}, 105},
                {"cookies", "cookies", {1374, 305}, 105},
            }),
      gait(CARLOS, ""),
      perform(CARLOS, "CarlosWorking", 1),
      walkToAndWait(CARLOS, {1330, 500}),
      sit(CARLOS, {1320, 453}),
  };
}

// Kalira's reading animation from opening is stopped first, so that her poses can take over. The
// third speech goes through say with its whole key, because that key belongs to DAY_END and the
// prefix in line ends in DAY_START.
StepList talk() {
  return {
      stopAnimation(KALIRA),
      pose(KALIRA, "holding_papers_thoughtful_L", "yawn"),
      pose(CARLOS, "seated_pointing_R", "happy"),
      line(CARLOS, "0_carlos", SEATED),
      pose(KALIRA, "holding_papers2", "smug"),
      line(KALIRA, "1_kalira", SEATED),
      pose(CARLOS, "seated_hips_R", "angry"),
      say(CARLOS, "carlos_restaurant.Cutscene_EP1_DAY6_DAY_END_2_carlos", SEATED),
      pose(CARLOS, "seated_thoughtful_R", "smug"),
      line(CARLOS, "3_carlos", SEATED),
      pose(CARLOS, "seated_gesturing_R", "ecstatic"),
      pose(KALIRA, "holding_papers_L", "surprised"),
      line(CARLOS, "4_carlos", SEATED),
      pose(KALIRA, "seated_explaining_L", "ecstatic"),
      line(KALIRA, "5_kalira", SEATED),

      face(CARLOS, "smug"),
      perform(CARLOS, "CarlosSeatedNodsR", 1.4),
      pose(KALIRA, "seated_thoughtful_L", "smilewishful"),
      line(KALIRA, "6_kalira", SEATED),
      pose(CARLOS, "seated_thoughtful_R", "sad"),
      line(CARLOS, "7_carlos", SEATED),
      pose(CARLOS, "seated_pointing_R", "happy"),
      face(KALIRA, "thinking"),
      line(CARLOS, "8_carlos", SEATED),
  };
}

// The push runs for 0.9 s before the files jump from y 367 to 347, tilt, and go from depth 75 to
// 95, which is still less than the 105 of the mug and cookies. The animation plays on for another
// second until it is stopped.
StepList filesAside() {
  return {
      pose(KALIRA, "seated_taking_notes", "determined"),
      animate(KALIRA, "KaliraChefPushingAsideL"),
      pauseFor(0.9),
      place("files", {1392, 347}),
      tilt("files", -10),
      depth("files", 95),
      pauseFor(1),
      stopAnimation(KALIRA),

      pose(KALIRA, "seated_taking_notes_explaining", "determined"),
      line(KALIRA, "9_kalira", SEATED),
      pose(KALIRA, "seated_taking_notes_thoughtful", "smile_normal"),
      line(KALIRA, "10_kalira", SEATED),
      pose(CARLOS, "seated_hips_R", "ecstatic"),
      pauseFor(1.5),
  };
}

}  // namespace

StepList day6Start() {
  return {
      opening(),
      talk(),
      filesAside(),
      switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
