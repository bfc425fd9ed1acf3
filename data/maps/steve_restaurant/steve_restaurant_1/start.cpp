// The hospital. Kalira and Topsy have sat up with Richard all night. Kalira kisses him goodbye and
// makes a call from the corridor.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY1_DAY_START_"};

// Both the target of her walk and the place that the scene then compares with, so the two must
// stay equal.
constexpr Position2 CORRIDOR{1300, 400};

// The picture of the kiss is prepared here, long before goodbyeKiss shows it. Allison's walk to x
// 900 at her own height is started together with the poses and not waited for, so she is still
// passing by when the vigil begins.
StepList opening() {
  return {
      hide(PLAYER),
      enterSeated(KALIRA, "KaliraOffice", "kalira", {657, 627}),
      enterRichardInBed({798, 567}),
      enter(TOPSY, "Topsy", "topsy", {990, 445}),
      prepareTableau(SPECIAL0, "kalira_richard_kiss", "special0", {795, 580}),
      enter(ALLISON, "Allison", "allison", {1650, 415}),

      // A moment later: the night's vigil at his bedside.
      together({
          pose(ALLISON, "reading_clipboard", "neutral"),
          walk(ALLISON, {{900, OWN_Y}}),
          pose(RICHARD, "lying_normal", "sleeping"),
          depth(RICHARD, 500),
          pose(KALIRA, "seated_down_R", "sleeping"),
          pace(KALIRA, 1.5),
          depth(KALIRA, 500),
          sit(TOPSY, {990, 540}),
          face(TOPSY, "neutral"),
          animate(TOPSY, "SeatedReadingBookD"),
          props("hospital", {{"coffee_mug", "coffee_big_mug", {650, 445}, 80}}),
      }),
  };
}

// One yawn sets off the other.
StepList vigil() {
  // Topsy yawns first and Kalira follows 2 seconds later, after pauses of 0.5, 0.5 and 1. Topsy's
  // reading animation is stopped before each of her poses and started again between them.
  return {
      pauseFor(2),
      stopAnimation(TOPSY),
      pose(TOPSY, "seated_book_thoughtful_D", "yawn"),
      pauseFor(0.5),
      pauseFor(0.5),
      animate(TOPSY, "SeatedReadingBookD"),
      face(TOPSY, "neutral"),
      pauseFor(1),
      pose(KALIRA, "seated_thoughtful_R", "yawn"),
      pauseFor(1),
      stopAnimation(TOPSY),
      pose(TOPSY, "seated_book_gesturing_D", "strict"),
      pauseFor(0.5),
  };
}

// Poses are changed before the line they belong to. Topsy is back at her book when she speaks her
// last line, and Kalira's crossed arms are held for 1.4 seconds before the next part.
StepList talk() {
  return {
      line(TOPSY, "0_topsy", SEATED),
      pose(KALIRA, "seated_explaining_R", "tired"),
      line(KALIRA, "1_kalira", -15),
      pose(TOPSY, "seated_book_relaxed_D", "neutral"),
      pauseFor(0.25),
      line(TOPSY, "2_topsy", SEATED),
      pose(KALIRA, "seated_upset_R", "worried"),
      line(KALIRA, "3_kalira", -10),
      pose(TOPSY, "seated_book_explaining_D", "strict"),
      pauseFor(0.25),
      line(TOPSY, "4_topsy", SEATED),
      pose(TOPSY, "seated_book_hips_D", "strict"),
      line(TOPSY, "5_topsy", SEATED),
      pose(KALIRA, "seated_shy_R", "sad"),
      pauseFor(0.5),
      line(KALIRA, "6_kalira", SEATED),
      face(TOPSY, "neutral"),
      animate(TOPSY, "SeatedReadingBookD"),
      line(TOPSY, "7_topsy", SEATED),
      pauseFor(0.5),
      pose(KALIRA, "seated_arms_crossed_R", "sad"),
      pauseFor(1.4),
  };
}

// She gets up from her seat and steps to the bed at y 580. The tableau then stands in for her and
// Richard for 1.8 seconds, at the same depth of 500 that he has, and endTableau brings the two
// back.
StepList goodbyeKiss() {
  // The way out leads round the room: left to x 550, down to y 800, right to 1300 and up to the
  // doors. The last walk is not waited for as a whole, because her depth has to change as soon as
  // she is at CORRIDOR.
  return {
      stand(KALIRA, {670, 605}),
      depth(KALIRA, -30),
      walkAndWait(KALIRA, {{OWN_X, 580}}),
      pose(KALIRA, "insecure", "sad"),
      pauseFor(1.25),
      pose(KALIRA, "normal", "sad"),
      depth(SPECIAL0, 500),
      shadowOff(SPECIAL0),
      showTableau(SPECIAL0, KALIRA, RICHARD),
      pauseFor(1.8),
      endTableau(SPECIAL0, KALIRA, RICHARD),

      // At the doors she looks back.
      face(KALIRA, "neutral"),
      pace(KALIRA, 1),
      walkAndWait(KALIRA, {{550, 580}, {550, 800}, {1300, 800}, {1300, 550}}),
      pose(KALIRA, "insecure_looking_left_D", "sad"),
      pauseFor(2),
      resetDoorsOpening,
      face(KALIRA, "neutral"),
      walk(KALIRA, {CORRIDOR}),
      holdWhile([] { return KALIRA->map_position != CORRIDOR; }),
      depth(KALIRA, 1),
      untilStill(KALIRA),
  };
}

// A hidden prop lends its place to the voice in the phone.
StepList theCall() {
  // The prop has to be there before the voice speaks, as the line is given to it by its id. It is
  // at {1265, 205}, above Kalira at {1300, 400}, and being hidden it shows nothing of the cup it
  // is made from. The phone rings out for 3 seconds of pauses first.
  return {
      pose(KALIRA, "smartphone_look", "sad"),
      pauseFor(1.5),
      pose(KALIRA, "smartphone_shy", "sad"),
      pauseFor(1.5),
      props("hospital",
            {{.id = "invisible", .item = "coffee_2_go", .at = {1265, 205}, .hidden = true}}),
      pose(KALIRA, "smartphone_dejected", "sleeping"),
      line("invisible", "8_smartphone"),
      pose(KALIRA, "smartphone_normal2", "embarrassed"),
      line(KALIRA, "9_kalira"),
      pose(KALIRA, "insecure", "sad"),
      pauseFor(2),
  };
}

}  // namespace

// No map is switched at the start, so the scene has to begin in the hospital. The switch at the
// end leaves the player in the restaurant.
StepList day1Start() {
  return {
      opening(), vigil(), talk(), goodbyeKiss(), theCall(), switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
