// Four boxes of decorations have come. Sophie twirls with delight; Peter is less keen.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Builds the opening cutscene of day 7, ending with the switch to the restaurant map. The boxes
// and shadows shown here are props of the scene, separate from the objects the task creates. After
// opening has placed everyone, nobody walks: the scene is carried by poses, faces and lines, with
// short pauses to let a reaction be seen.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY7_DAY_START_"};

// The boxes stand where the day's task has them.
StepList opening() {
  // These spots are repeated in PLACES in the day's rules, and the shadows are again offset by 10
  // both ways. Move a box in both, or it will jump when play begins. The lowest depth, -200,
  // belongs to the shadows, under boxes at -100 or 0.
  return {
      show("eiffel"),
      hide(PLAYER),
      enter(SOPHIE, "AuntSophie", "sophie", {875, 575}),
      enter(KALIRA, "KaliraChef", "kalira", {1045, 435}),
      enter(PETER, "Peter", "peter", {1075, 645}),
      props("sophie_restaurant",
            {
                {"box_closed1", "box_closed", {545, 465}, -100},
                {"box_closed2", "box_closed", {370, 810}, 0},
                {"box_closed3", "box_closed", {1155, 485}, -100},
                {"box_closed4", "box_closed", {1450, 630}, 0},
                {"box_closed_shadow1", "box_closed_shadow", {555, 475}, -200},
                {"box_closed_shadow2", "box_closed_shadow", {380, 820}, -200},
                {"box_closed_shadow3", "box_closed_shadow", {1165, 495}, -200},
                {"box_closed_shadow4", "box_closed_shadow", {1460, 640}, -200},
            }),
  };
}

StepList sophiesPlan() {
  return {
      pose(SOPHIE, "arms_hip", "smug"),
      pose(PETER, "arms_crossed", "annoyed"),
      pauseFor(0.7),
      line(PETER, "0_peter"),
      pose(KALIRA, "shocked", "confused2"),
      pauseFor(0.7),
      pose(KALIRA, "arms_hip", "annoyed"),
      pose(SOPHIE, "positive", "happy"),
      line(SOPHIE, "1_sophie"),
      face(KALIRA, "surprised"),
      face(PETER, "confused"),
      pose(SOPHIE, "shocked", "happy"),
      line(SOPHIE, "2_sophie", -120),
  };
}

// The twirl keeps running through her line and a second beyond it, until it is stopped. Only then
// does she get her next pose.
StepList sheTwirls() {
  return {
      pose(SOPHIE, "welcoming", "ecstatic"),
      animate(SOPHIE, "AuntSophieTwirling"),
      line(SOPHIE, "3_sophie"),
      pauseFor(1),
      stopAnimation(SOPHIE),
      pose(SOPHIE, "thoughtful", "ecstatic"),
  };
}

// Peter's last pose is held for a second before the map is switched.
StepList peterObjects() {
  return {
      pose(KALIRA, "normal", "surprised"),
      pose(PETER, "conserved", "confused"),
      line(PETER, "4_peter"),
      pose(KALIRA, "normal2", "smile_looking_right"),
      pose(PETER, "confused", "annoyed"),
      line(KALIRA, "5_kalira"),
      pose(PETER, "normal", "angry"),
      pauseFor(1),
  };
}

}  // namespace

StepList day7Start() {
  return {
      opening(), sophiesPlan(), sheTwirls(), peterObjects(), switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
