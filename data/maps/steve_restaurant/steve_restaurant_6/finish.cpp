// Dusk. Steve's antics make Kalira laugh, then cry, and he gets a hug that he did not expect.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Plays a comic scene that turns into an embrace. day6Finish() switches to the restaurant map
// first and then runs the lists in order. Steve stays where opening() leaves him, and the last
// list places everything by his position. Kalira's crying animation runs on from one list into the
// next, which has to stop it.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY6_DAY_END_"};

StepList opening() {
  // Steve walks to {710, 680}, level with Kalira and 135 to her left. The list waits for him, so
  // talk() begins face to face.
  return {
      hide(PLAYER),
      atDusk(),
      enter(STEVE, "Steve", "steve", {960, 860}),
      face(STEVE, "smile"),
      enter(KALIRA, "KaliraChef", "kalira", {845, 680}),
      walkAndWait(STEVE, {{710, 860}, {710, 680}}),
  };
}

StepList talk() {
  return {
      pose(STEVE, "welcoming"),
      line(STEVE, "0_steve"),
      pose(KALIRA, "insecure", "sad"),
      line(KALIRA, "1_kalira"),
      pose(STEVE, "positive", "smug"),
      line(STEVE, "2_steve"),
      pose(STEVE, "gesturing", "happy"),
      line(STEVE, "3_steve"),
      pose(KALIRA, "arms_crossed", "confused2"),
      line(KALIRA, "4_kalira"),
  };
}

// Each pose is wilder than the last.
StepList antics() {
  return {
      pose(STEVE, "crazy_pose", "smile"),
      line(STEVE, "5_steve"),
      pose(KALIRA, "shocked", "confused2"),
      pauseFor(1),
      line(KALIRA, "6_kalira"),
      pose(STEVE, "crazier_pose", "fake_smile"),
      line(STEVE, "7_steve"),
      pose(KALIRA, "positive", "confused2"),
      pauseFor(1),
      pose(KALIRA, "shy", "ecstatic"),
      pose(STEVE, "conserved", "annoyed"),
      pauseFor(1.6),
      pose(STEVE, "craziest_pose", "ecstatic"),
      line(STEVE, "8_steve"),
  };
}

StepList laughterAndTears() {
  // Steve's changes of pose are timed inside her animations. She laughs for 0.8 + 1.1 + 1.1 = 3,
  // and is then stopped and posed before the crying starts. The crying is not stopped here: it
  // goes on under Steve's line until theHug().
  return {
      pose(KALIRA, "kind", "ecstatic"),
      animate(KALIRA, "KaliraChefLaughing"),
      pauseFor(0.8),
      pose(STEVE, "thoughtful", "confused"),
      pauseFor(1.1),
      pose(STEVE, "arms_hip", "annoyed"),
      pauseFor(1.1),
      stopAnimation(KALIRA),
      pose(KALIRA, "normal2", "yawn"),
      animate(KALIRA, "KaliraChefCrying"),
      pauseFor(1),
      pose(STEVE, "positive", "surprised"),
      pauseFor(1.5),
      pose(STEVE, "confused", "confused"),
      line(STEVE, "9_steve"),
  };
}

// He slowly gives in to it.
StepList theHug() {
  // Kalira walks to 40 right of Steve, from x 845 to 750, and is waited for. The joint picture
  // goes at Steve's x plus 20, so 730, halfway between them. After that only the picture changes,
  // and the scene ends with it still up, so the two are not brought back separately.
  return {
      stopAnimation(KALIRA),
      face(KALIRA, "annoyed"),
      pace(KALIRA, 1.5),
      walkAndWait(KALIRA, {{xOf(STEVE) + 40, OWN_Y}}),
      tableau(SPECIAL0, "kalira_surprise_hug_steve-confused", "special0",
              {xOf(STEVE) + 20, yOf(KALIRA)}, STEVE, KALIRA),
      pauseFor(1.5),
      picture(SPECIAL0, "game.special/kalira_surprise_hug_steve-surprised"),
      pauseFor(1.5),
      picture(SPECIAL0, "game.special/kalira_hug_steve-neutral"),
      pauseFor(1.5),
      picture(SPECIAL0, "game.special/kalira_hug_steve-smile"),
      pauseFor(1),
  };
}

}  // namespace

StepList day6Finish() {
  return {
      switchMap("steve_restaurant"), opening(), talk(), antics(), laughterAndTears(), theHug(),
  };
}

}  // namespace kalira::steve_restaurant
