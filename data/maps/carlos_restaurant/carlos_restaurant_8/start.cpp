// Night. Carlos and Kalira go over their notes for the fiesta.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds a quiet night scene of two people talking at a table. opening sets the room, the props
// and both seated figures, talk plays their lines, and a map switch ends it. Nobody walks, so the
// steps simply follow one another, and the timing comes from the lines and a few pauses.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY8_DAY_START_"};

// The cups need a props call of their own, because they come from "game" and "objects" and not
// from the restaurant's set. Both are the same item, one of them mirrored, 40 units apart.
StepList opening() {
  return {
      hide(PLAYER),
      prepareFiesta,
      byNight(),
      disableTableMenuAndCondiments,
      props("carlos_restaurant", {{"coffee_mug", "mug_coffee", {1394, 335}, 110}}),
      props("game", "objects",
            {
                {.id = "coffe_cup_r",
                 .item = "coffee_cup",
                 .at = {1369, 350},
                 .offset_z = 100,
                 .mirrored = true},
                {"coffe_cup_l", "coffee_cup", {1409, 350}, 100},
            }),
      enterSeated(CARLOS, "Carlos", "carlos", {1325, 456}),
      pose(CARLOS, "seated_thoughtful_R", "sad"),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1449, 455}),
      face(KALIRA, "sad_tired"),
      animate(KALIRA, "KaliraChefReadingPapersL"),
      pauseFor(2),
  };
}

// Kalira reads on through Carlos's first line, and the animation is stopped before she is posed.
// Before 4_kalira both poses change, so that his crossed arms show while she speaks.
StepList talk() {
  return {
      pose(CARLOS, "seated_taking_notes_thoughtful_R", "thinking"),
      line(CARLOS, "0_carlos", SEATED),
      pauseFor(0.2),
      stopAnimation(KALIRA),
      pose(KALIRA, "holding_papers_L", "sad_tired"),
      line(KALIRA, "1_kalira", SEATED),
      pose(CARLOS, "seated_taking_notes_arm_hip_pointing_R", "suspicious"),
      line(CARLOS, "2_carlos", SEATED),
      pose(KALIRA, "holding_papers2", "ecstatic"),
      line(KALIRA, "3_kalira", SEATED),
      pose(CARLOS, "seated_taking_notes_arms_crossed_R", "annoyed"),
      pose(KALIRA, "holding_papers_thoughtful_L", "thinking"),
      line(KALIRA, "4_kalira", SEATED),
      pose(CARLOS, "seated_taking_notes_arms_hip_dejected_R", "sad"),
      line(CARLOS, "5_carlos", SEATED),
      pose(KALIRA, "seated_holding_papers_shrug_L", "neutral"),
      line(KALIRA, "6_kalira", SEATED),
      pose(CARLOS, "seated_taking_notes_positive_R", "neutral"),
      line(CARLOS, "7_carlos", SEATED),
      pose(KALIRA, "seated_holding_papers_arm_hip_L", "determined"),
      line(KALIRA, "8_kalira", SEATED),
      pauseFor(1),
  };
}

}  // namespace

StepList day8Start() {
  return {
      opening(),
      talk(),
      switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
