// Dusk. Steve walks in filming Kalira, who wants none of it.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// The steps below give just the tail of a key, such as 0_kalira; the part that all the keys of
// this scene share stands here once.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY7_DAY_END_"};

// Steve starts at x 1820 and is given his pace here, before onCamera() walks him in. The depth of
// 500 holds until steveWalksOff() changes it.
StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      enter(KALIRA, "KaliraChef", "kalira", {690, 620}),
      pose(KALIRA, "normal", "sad"),
      enter(STEVE, "Steve", "steve", {1820, 560}),
      atEase(STEVE),
      depth(STEVE, 500),
      pace(STEVE, 1.5),
  };
}

// The camera gait is set before the walk and cleared after it; walkAndWait holds back the later
// steps, so the filming pose comes only once he has arrived. He goes left from 1820 to 1260, down
// from 560 to 620, and on to 855, which leaves him 165 to the right of Kalira at 690.
StepList onCamera() {
  return {
      gait(STEVE, "SteveWalkCamera"),
      walkAndWait(STEVE, {{1680, 560}, {1260, 560}, {1260, 620}, {855, 620}}),
      gait(STEVE, ""),
      pose(STEVE, "filming_pose_L", "smug"),
      pose(KALIRA, "shy", "embarrassed"),
      pauseFor(0.5),
      line(KALIRA, "0_kalira"),
      line(STEVE, "1_steve"),
      pauseFor(0.2),
      pose(KALIRA, "normal2", "smug"),
      animate(KALIRA, "KaliraChefShakeHead"),
      untilAnimationEnds(KALIRA),
      stopAnimation(KALIRA),
      line(KALIRA, "2_kalira"),

      // He films on regardless.
      pose(STEVE, "normal", "smug"),
      animate(STEVE, "SteveFilmingL"),
      line(STEVE, "3_steve"),
      pauseFor(2),
      stopAnimation(STEVE),
      pose(STEVE, "camera_confused", "confused"),
      line(STEVE, "4_steve"),
  };
}

StepList quarrel() {
  return {
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(1),
      pose(KALIRA, "insecure", "worried"),
      line(KALIRA, "5_kalira"),
      pose(STEVE, "camera_thoughtful", "thinking"),
      pose(KALIRA, "normal2", "sad"),
      line(KALIRA, "6_kalira"),
      pose(STEVE, "camera_arms_crossed"),
      pauseFor(1),
      pose(KALIRA, "conserved", "worried"),
      line(KALIRA, "7_kalira"),
      pose(STEVE, "camera_arms_hip", "annoyed"),
      line(STEVE, "8_steve"),
      pose(STEVE, "camera_gesturing", "annoyed"),
      line(STEVE, "9_steve"),
      pose(KALIRA, "arms_hip", "annoyed"),
      line(KALIRA, "10_kalira"),
      pose(STEVE, "camera_conserved", "angry"),
      line(STEVE, "11_steven"),
  };
}

// This walk is not waited for, so Kalira's change of pose and both pauses run while he leaves. He
// turns back from 855 towards 2500, and his depth drops from 500 to -100 after the first pause,
// when he is already on his way.
StepList steveWalksOff() {
  return {
      sting("bumper_mad"),
      pose(KALIRA, "scared", "surprised"),
      atEase(STEVE),
      gait(STEVE, "SteveWalkCamera"),
      walk(STEVE, {{1260, 620}, {2500, 620}}),
      pose(KALIRA, "arms_crossed", "worried"),
      pauseFor(2),
      depth(STEVE, -100),
      pauseFor(2),
  };
}

}  // namespace

// The order is fixed: the map comes before anyone enters it, and each part takes up the places and
// poses that the one before it left.
StepList day7Finish() {
  return {
      switchMap("steve_restaurant"), opening(), onCamera(), quarrel(), steveWalksOff(),
  };
}

}  // namespace kalira::steve_restaurant
