// The hospital. Kalira makes a hard call at the foot of Richard's bed. He is not asleep.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY8_DAY_START_"};

// Everyone is placed in one group, so nobody is seen to appear after the others. Richard's pose is
// kept out of it, as a step of its own after he has entered.
StepList opening() {
  return {
      together({
          hide(PLAYER),
          enter(KALIRA, "KaliraOffice", "kalira", {806, 829}),
          depth(KALIRA, 20),
          enterRichardInBed({780, 575}),
      }),
      // A moment later he lies back.
      pose(RICHARD, "lying_normal", "sleeping"),
  };
}

// She paces up and down before she dials.
StepList theCall() {
  // From 806 she goes left to 575, right to 1005 and back to 806, so she makes the call from where
  // she came in. The dialling plays to its end and is stopped before the first phone pose, which
  // would otherwise meet a running animation.
  return {
      face(KALIRA, "sad"),
      walkAndWait(KALIRA, {{575, 830}, {1005, 830}, {806, 830}}),
      pose(KALIRA, "smartphone_look", "sad"),
      pauseFor(0.5),
      animate(KALIRA, "KaliraOfficeDialingSad"),
      untilAnimationEnds(KALIRA),
      stopAnimation(KALIRA),

      pose(KALIRA, "smartphone"),
      line(KALIRA, "0_kalira"),
      pose(KALIRA, "smartphone_shy"),
      line(KALIRA, "1_kalira"),
      pose(KALIRA, "smartphone_dejected"),
      line(KALIRA, "2_kalira"),
      pose(KALIRA, "smartphone_conserved"),
      line(KALIRA, "3_kalira"),
      pose(KALIRA, "smartphone_thoughtful"),
      line(KALIRA, "5_kalira"),
      pose(KALIRA, "smartphone_arms_hip"),
      line(KALIRA, "6_kalira"),
      pose(KALIRA, "smartphone"),
      line(KALIRA, "7_kalira"),
      pose(KALIRA, "smartphone"),
      line(KALIRA, "8_kalira"),
      pose(KALIRA, "smartphone_look", "sad"),
      pauseFor(0.5),
  };
}

// The two nudges cancel out: 20 and -10 bring her to the kiss, -20 and 10 take her back to 700,
// 565, where the next walk begins. On the way out the doors are seen to at 1290, 540 and her depth
// goes from 20 to -1 before she walks on through. The last walk is waited for, so she has reached
// x 1700 before Richard stirs.
StepList goodbyeKiss() {
  return {
      walkAndWait(KALIRA, {{565, 830}, {565, 565}, {700, 565}}),
      nudge(KALIRA, 20, -10),
      pose(KALIRA, "leaning_kiss_R", "sleeping"),
      pauseFor(0.5),
      nudge(KALIRA, -20, 10),
      pose(KALIRA, "normal", "sad"),
      walkAndWait(KALIRA, {{565, 560}, {565, 830}, {1290, 830}, {1290, 540}}),
      resetDoorsOpening,
      depth(KALIRA, -1),
      walkAndWait(KALIRA, {{1290, 395}, {1700, 395}}),
  };
}

// Depends on coming after goodbyeKiss(): until then he keeps the sleeping face from opening(), and
// nothing in between gives him away.
StepList richardHasHeard() {
  return {
      pose(RICHARD, "lying_head_tilt", "wink"),
      sting("bumper_intrigue"),
      pauseFor(1.4),
      pose(RICHARD, "seated_bed_thoughtful", "tired"),
      pauseFor(2),
  };
}

}  // namespace

// The switch to the restaurant comes last, because all the parts before it play at the hospital.
StepList day8Start() {
  return {
      opening(), theCall(), goodbyeKiss(), richardHasHeard(), switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
