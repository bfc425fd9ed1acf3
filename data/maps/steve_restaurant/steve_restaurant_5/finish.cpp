// The hospital by night. Kalira brings nuts. Richard works himself up into a coughing fit, and
// Topsy runs for help.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Plays a hospital scene that builds from a visit to an emergency. day5Finish() switches to the
// hospital map and then runs the lists in order. Kalira's errand with the nuts runs on a track of
// her own while the others argue, and the main list waits for her before she speaks. Positions,
// depths and gaits carry over from list to list, so several steps exist only to undo an earlier
// one.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY5_DAY_END_"};

StepList opening() {
  // Richard's depth, pose and animation are grouped with his entrance, so no other step comes
  // between them. The glass placed here is the one that help() hides when Kalira takes the water.
  return {
      hideLayer("floor_day"),
      showLayer("floor_night"),
      show("night"),
      hide("morning"),
      together({
          enterRichardInBed({798, 567}),
          depth(RICHARD, 20),
          pose(RICHARD, "seated_bed_thoughtful", "strict"),
          animate(RICHARD, "SeatedBedReadingD"),
      }),
      enterTopsyTyping({995, 540}),
      enter(KALIRA, "KaliraOffice", "kalira", {1600, 390}),
      pace(KALIRA, 1.4),
      props("game", "objects", {{"glass", "drinking_glass", {645, 435}, 100}}),
  };
}

StepList kaliraArrives() {
  return {
      gait(KALIRA, "KaliraOfficeWalkNuts"),
      walkAndWait(KALIRA, {{1290, 390}}),
      resetDoorsOpening,
      walkAndWait(KALIRA, {{1290, 535}, {1135, 535}}),
      pose(KALIRA, "positive_nuts", "smile_normal"),
      line(KALIRA, "0_kalira"),
  };
}

// Kalira's track: round the bed to the bedside table.
StepList putTheNutsDown() {
  // SELF and OWN_X stand for whoever runs the track. From {1135, 535}, where kaliraArrives()
  // leaves her, she goes down to y 775, left to x 565, up to y 563 and right to the table. Each
  // walk is waited for, so the bag appears only after she has arrived and finished her work
  // animation.
  return {
      walkAndWait(SELF, {{OWN_X, 775}, {565, 775}, {565, 563}, {665, 563}}),
      perform(SELF, "KaliraOfficeWorkingU", 0.9),
      props("hospital", {{"bag_of_nuts", "bag_of_nuts", {662, 435}, 100}}),
      pose(SELF, "arms_crossed", "worried"),
  };
}

StepList bickering() {
  // Richard's shifts cancel out: y goes down by 5 for one pose and up by 5 for the other. The two
  // waits on Kalira are both needed, since she may be standing still while her work animation is
  // yet to end. The papers are placed from Richard's own position, 68 less in y, so they follow if
  // he is moved.
  return {
      atEase(KALIRA),
      newTrack(KALIRA, putTheNutsDown()),
      stopAnimation(RICHARD),
      place(RICHARD, {800, OWN_Y - 5}),
      pose(RICHARD, "seated_bed_conserved_papers_D", "angry"),
      line(RICHARD, "1_richard", 15),
      stopAnimation(TOPSY),
      pose(TOPSY, "seated_laptop_gesturing_D", "strict"),
      line(TOPSY, "2_topsy", SEATED),
      place(RICHARD, {798, OWN_Y + 5}),
      pose(RICHARD, "seated_bed_papers_arm_hip_D", "angry"),
      line(RICHARD, "3_richard", 15),
      animate(TOPSY, "TopsySeatedTyping"),

      untilStill(KALIRA),
      untilAnimationEnds(KALIRA),
      pose(KALIRA, "conserved", "worried"),
      line(KALIRA, "4_kalira"),
      pose(RICHARD, "seated_bed_papers_welcoming_D", "strict"),
      line(RICHARD, "5_richard", 15),
      putDown("papers", "kalirasfiles", {xOf(RICHARD), yOf(RICHARD) - 68}),
      depth("papers", 200),
      pose(RICHARD, "stressed", "confused"),
      pauseFor(1),
  };
}

StepList startCoughing() {
  // The nudge of 3 is taken back by coughingFit(). Change one and the other must change too, or
  // Richard shifts a little further with each fit.
  return {
      nudge(RICHARD, 0, 3),
      pose(RICHARD, "seated_bed_coughing_D", "coughing"),
      animate(RICHARD, "SeatedBedCoughingD"),
  };
}

StepList coughingFit() {
  return {
      startCoughing(),
      pauseFor(1.2),
      nudge(RICHARD, 0, -3),
      stopAnimation(RICHARD),
      pose(RICHARD, "seated_bed_coughing_pose_D", "coughing"),
  };
}

// The third does not stop.
StepList threeFits() {
  // The last fit calls startCoughing() alone, so its animation and its nudge stay in force through
  // help(). The laptop is set down as a prop before Topsy stands, because until then it belonged
  // to her seated poses.
  return {
      coughingFit(),
      pose(KALIRA, "shy", "worried"),
      line(RICHARD, "6_richard", 15),

      coughingFit(),
      stopAnimation(TOPSY),
      pose(TOPSY, "seated_laptop_thoughtful_D", "surprised"),
      line(RICHARD, "7_richard", 25),

      props("hospital", {{"laptop", "laptop", {992, 480}}}),
      startCoughing(),
      stand(TOPSY, {995, 560}),
      pose(TOPSY, "scared", "surprised"),
      depth(TOPSY, 100),
      pose(KALIRA, "shocked", "surprised"),
      line(TOPSY, "8_topsy", 10),
  };
}

StepList help() {
  // Topsy is waited for on her way to the door, but not on her way out, so Kalira moves while she
  // is still leaving. Depth 0 replaces the 100 given in threeFits(). Kalira's gait for carrying
  // nuts is dropped before her first walk without them.
  return {
      sting("bumper_mad"),
      gait(TOPSY, "TopsyWalkScared"),
      pace(TOPSY, 1.5),
      walkAndWait(TOPSY, {{1290, 540}}),
      resetDoorsOpening,
      depth(TOPSY, 0),
      walk(TOPSY, {{1290, 390}, {1600, 390}}),

      // Kalira holds out the water.
      pose(KALIRA, "conserved", "worried"),
      gait(KALIRA, ""),
      walkAndWait(KALIRA, {{706, OWN_Y}}),
      hide("glass"),
      place(KALIRA, {698, OWN_Y}),
      depth(KALIRA, -1),
      pose(KALIRA, "holding_water_R", "terrified"),
      line(KALIRA, "9_kalira"),
      pauseFor(2),
  };
}

}  // namespace

StepList day5Finish() {
  return {
      switchMap("hospital"), opening(), kaliraArrives(), bickering(), threeFits(), help(),
  };
}

}  // namespace kalira::steve_restaurant
