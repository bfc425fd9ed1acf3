// Night. The boxes for the fiesta have come, and Carlos has a job for Kalira.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Plays the talk that leads into the day's work as one list of steps. The first list lays out the
// room and seats Kalira; day5Start then lets the two speak across the room, walks Carlos over for
// the rest of the talk and ends by switching the map.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY5_DAY_START_"};

// The boxes stand where the day's task will have them.
StepList opening() {
  // The places of the boxes and shadows are repeated in BOXES in rules.cpp, for example (551, 480)
  // with its shadow at (561, 500). Move both together, or the boxes jump when play begins. The
  // cups come from another level and group, hence the second props call.
  return {
      hide(PLAYER),
      byNight(),
      disableTableMenuAndCondiments,
      props("carlos_restaurant",
            {
                {"box_booth", "box", {551, 480}},
                {"box_bottom", "box", {327, 957}},
                {"box_right", "box", {1490, 630}},
                {"box_shadow1", "box_shadow", {561, 500}, -200},
                {"box_shadow2", "box_shadow", {337, 977}, -200},
                {"box_shadow3", "box_shadow", {1490, 640}, -200},
                {"coffee_mug", "mug_coffee", {1394, 330}, 112},
            }),
      props("game", "objects",
            {
                {.id = "coffe_cup_r",
                 .item = "coffee_cup",
                 .at = {1360, 350},
                 .offset_z = 99,
                 .mirrored = true},
                {"coffe_cup_l", "coffee_cup", {1410, 350}, 99},
            }),
      enter(CARLOS, "Carlos", "carlos", {1075, 497}),
      pose(CARLOS, "arms_hip", "neutral"),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1450, 450}),
      pose(KALIRA, "seated_taking_notes_thoughtful", "smile_normal"),
      pauseFor(1.5),
  };
}

}  // namespace

// Carlos drops his pose before he walks. From (1075, 497) he goes 157 down, 312 right, 154 up and
// 72 left, which goes around by the lower aisle instead of cutting across. The wait keeps his next
// pose until he is there.
StepList day5Start() {
  return {
      opening(),

      face(KALIRA, "yawn"),
      pauseFor(1),
      pose(KALIRA, "seated_taking_notes_watch"),
      line(KALIRA, "0_kalira", SEATED),
      pose(CARLOS, "welcoming", "happy"),
      face(KALIRA, "surprised"),
      line(CARLOS, "1_carlos"),

      // He comes over to her table.
      atEase(CARLOS),
      walkAndWait(CARLOS, {{OWN_X, 654}, {1387, 654}, {1387, 500}, {1315, 500}}),
      pose(CARLOS, "thoughtful", "thinking"),
      pose(KALIRA, "seated_taking_notes", "confused2"),
      line(CARLOS, "2_carlos", -15),
      pose(CARLOS, "conserved", "smug"),
      pose(KALIRA, "seated_taking_notes_thoughtful", "thinking"),
      line(CARLOS, "3_carlos", -15),
      pose(CARLOS, "arms_crossed", "suspicious"),
      line(CARLOS, "4_carlos", -15),
      pose(KALIRA, "seated_taking_notes_explaining", "smug"),
      line(KALIRA, "5_kalira", SEATED),
      pauseFor(0.2),
      switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
