// The hospital. Richard is working in his bed. Kalira brings him files, and leaves in tears.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Builds the morning scene at the hospital as a list of steps, which day2Start joins from five
// pieces and closes with the move to the restaurant. Richard and Topsy keep to their places, so
// the long walks are Kalira's: in by the doors, round to the bed, and back out. Where a walk is
// not waited for, the others change their poses during it, until untilStill holds the list.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY2_DAY_START_"};

StepList opening() {
  return {
      hide(PLAYER),
      together({
          enterRichardInBed({800, 570}),
          depth(RICHARD, 10),
          pose(RICHARD, "seated_bed_thoughtful", "tired"),
          animate(RICHARD, "SeatedBedReadingD"),
      }),
      enterTopsyTyping({1000, 540}),
  };
}

StepList kaliraArrives() {
  // Richard and Topsy look up while she is still walking, and untilStill comes before she is
  // stopped and posed. Richard's place changes with his pose, from (803, 560) to (800, 560), so
  // the two belong together.
  return {
      kaliraComesToTheDoors(),
      stopAnimation(RICHARD),
      place(RICHARD, {803, 560}),
      pose(RICHARD, "seated_bed_conserved_papers_D", "annoyed"),
      resetDoorsOpening,
      walk(KALIRA, {{1300, 565}, {1150, 565}}),
      pauseFor(0.5),
      stopAnimation(TOPSY),
      pose(TOPSY, "seated_laptop_D", "smile_looking_right"),
      pauseFor(0.25),
      place(RICHARD, {800, 560}),
      pose(RICHARD, "seated_bed_papers_D", "happy"),
      untilStill(KALIRA),
      stopAnimation(KALIRA),
      pose(KALIRA, "thoughtful", "smile_normal"),
      line(KALIRA, "0_kalira"),
      pauseFor(0.25),
  };
}

// She lays the files on the bedside table and kisses him.
StepList atTheBedside() {
  // She goes by way of y 800 and comes up at x 570, which leads her round Richard's place at x 800
  // instead of through it. shadowOff and endTableau must name the id that the picture was shown
  // under.
  return {
      atEase(KALIRA),
      walkAndWait(KALIRA, {{OWN_X, 800}, {570, 800}, {570, 560}, {680, 560}}),
      pauseFor(0.2),
      props("steve_restaurant", {{"richardFiles", "kalirasfiles", {660, 440}, 100}}),
      pauseFor(0.1),
      tableau(special, "kalira_richard_kiss", "kalira_office_richard_kiss", {795, 570}, KALIRA,
              RICHARD),
      shadowOff("kalira_office_richard_kiss"),
      pauseFor(1),
      endTableau("kalira_office_richard_kiss", KALIRA, RICHARD),
  };
}

StepList talk() {
  return {
      pose(KALIRA, "conserved", "worried"),
      line(KALIRA, "1_kalira"),
      pose(RICHARD, "seated_bed_papers_welcoming_D", "happy"),
      line(RICHARD, "2_richard", 20),
      pose(TOPSY, "seated_laptop_gesturing_D", "strict"),
      line(TOPSY, "3_topsy", SEATED),
      pose(RICHARD, "seated_bed_papers_arm_hip_D", "annoyed"),
      line(RICHARD, "4_richard", 20),
      pose(RICHARD, "seated_bed_conserved_papers_D", "strict"),
      line(RICHARD, "5_richard", 20),
      pose(TOPSY, "seated_laptop_arms_hip_D", "annoyed"),
      line(TOPSY, "6_topsy", SEATED),
      pose(RICHARD, "seated_bed_papers_D", "angry"),
      line(RICHARD, "7_richard", 20),
      pose(TOPSY, "seated_laptop_thoughtful_D", "strict"),
      line(TOPSY, "8_topsy", SEATED),
      pose(KALIRA, "arms_mad", "angry"),
      line(KALIRA, "9_kalira"),
      pose(KALIRA, "insecure", "sad"),
      line(KALIRA, "10_kalira"),
      pose(KALIRA, "crying", "sleeping"),
      line(KALIRA, "11_kalira"),
  };
}

// Her way back retraces the way in, while the other two change their faces. She has to be standing
// at (1300, 550) before the doors are reset, and gets depth 1 before she goes on through to x
// 1700.
StepList kaliraLeaves() {
  return {
      sting("bumper_sad"),
      pose(KALIRA, "normal", "sad"),
      walk(KALIRA, {{570, 560}, {570, 800}, {1300, 800}, {1300, 550}}),
      pose(RICHARD, "seated_bed_D", "sad"),
      pose(TOPSY, "seated_laptop_D", "worried"),
      untilStill(KALIRA),
      resetDoorsOpening,
      depth(KALIRA, 1),
      walkAndWait(KALIRA, {{1300, 390}, {1700, 390}}),
      pauseFor(1),
  };
}

}  // namespace

StepList day2Start() {
  return {
      opening(), kaliraArrives(), atTheBedside(),
      talk(),    kaliraLeaves(),  switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
