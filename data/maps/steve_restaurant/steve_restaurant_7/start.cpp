// The hospital. While Richard sleeps, Kalira and Topsy share a quiche and a long talk.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY7_DAY_START_"};

// Shared by both eaters, so that a bite takes equally long whoever has it.
constexpr double MOUTHFUL = 1.4;

// Holds up the list for one mouthful, so the next pose or line waits until she has eaten.
// betweenMouthfuls() relies on this to time Topsy's bite as well.
StepList kaliraEats() { return perform(KALIRA, "KaliraOfficeEatingQuicheD", MOUTHFUL); }

StepList topsyEats() { return perform(TOPSY, "TopsyEatingQuicheD", MOUTHFUL); }

// All three are placed in the first group and the two women posed in the second, since a pose
// needs somebody who has already entered. The depths are set here once for the whole scene: 10 for
// Kalira, 50 for Topsy and 500 for Richard.
StepList opening() {
  return {
      together({
          hide(PLAYER),
          enterSeated(KALIRA, "KaliraOffice", "kalira", {306, 542}),
          depth(KALIRA, 10),
          enterSeated(TOPSY, "Topsy", "topsy", {411, 542}),
          depth(TOPSY, 50),
          enterRichardInBed({798, 567}),
          pose(RICHARD, "lying_normal", "sleeping"),
          depth(RICHARD, 500),
      }),
      together({
          pose(KALIRA, "seated_quiche_thoughtful_D", "sleeping"),
          pose(TOPSY, "seated_quiche_explaining_D", "normal"),
      }),
  };
}

// In the first bite they eat together: Topsy's animation is only started, Kalira's mouthful then
// takes its 1.4, and Topsy is stopped when it is over. Later bites are taken by one of them alone,
// through kaliraEats() or topsyEats(). Each line is given SEATED because both speakers sit
// throughout.
StepList betweenMouthfuls() {
  return {
      face(KALIRA, "tired"),
      face(TOPSY, "sad"),
      animate(TOPSY, "TopsyEatingQuicheD"),
      kaliraEats(),
      stopAnimation(TOPSY),
      pose(KALIRA, "seated_quiche_shy_D"),
      pose(TOPSY, "seated_quiche_conserved_D"),
      line(KALIRA, "0_kalira", SEATED),

      kaliraEats(),
      pose(KALIRA, "seated_quiche_D"),
      pose(TOPSY, "seated_quiche_gesturing_D", "neutral"),
      line(TOPSY, "1_topsy", SEATED),
      pose(KALIRA, "seated_quiche_explaning_D", "surprised"),
      line(KALIRA, "2_kalira", SEATED),
      pose(TOPSY, "seated_quiche_explaining_D", "happy"),
      line(TOPSY, "3_topsy", SEATED),

      topsyEats(),
      pose(TOPSY, "seated_quiche_D", "sad"),
      line(TOPSY, "4_topsy", SEATED),
      pose(KALIRA, "seated_quiche_thoughtful_D", "worried"),
      line(KALIRA, "5_kalira", SEATED),

      kaliraEats(),
      pose(KALIRA, "seated_quiche_D"),
      pose(TOPSY, "seated_quiche_gesturing_D", "strict"),
      line(TOPSY, "6_topsy", SEATED),
      pose(TOPSY, "seated_quiche_conserved_D", "neutral"),
      line(TOPSY, "7_topsy", SEATED),
      pose(KALIRA, "seated_quiche_arms_hip_D", "smug"),
      line(KALIRA, "8_kalira", SEATED),
  };
}

// Topsy laughs, but Kalira's last words leave her wondering.
StepList foodForThought() {
  // Topsy's last bite is not cut to MOUTHFUL: untilAnimationEnds lets it play out, and the sting
  // waits for that. The animation is stopped before the thoughtful pose is set, so that the two do
  // not compete.
  return {
      pose(TOPSY, "seated_quiche_arms_crossed_D", "ecstatic"),
      pauseFor(1.2),
      pose(KALIRA, "seated_quiche_shy_D"),
      pauseFor(0.4),
      pose(TOPSY, "seated_quiche_arm_hip_D"),
      line(TOPSY, "9_topsy", SEATED),
      pose(KALIRA, "seated_quiche_gesturing_D", "smile_normal"),
      line(KALIRA, "10_kalira", SEATED),
      pose(KALIRA, "seated_quiche_explaning_D", "determined"),
      line(KALIRA, "11_kalira", SEATED),

      pose(TOPSY, "seated_quiche_conserved_D"),
      animate(TOPSY, "TopsyEatingQuicheD"),
      untilAnimationEnds(TOPSY),
      sting("bumper_intrigue"),
      stopAnimation(TOPSY),
      pose(TOPSY, "seated_quiche_thoughtful_D", "confused"),
      pauseFor(2),
  };
}

}  // namespace

// The map is switched last here, whereas the finish scene of the same day does it first. The talk
// plays at the hospital, and only when it is over does the restaurant take its place.
StepList day7Start() {
  return {
      opening(),
      betweenMouthfuls(),
      foodForThought(),
      switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
