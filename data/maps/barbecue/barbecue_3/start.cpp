// Kalira talks Steve out of his phone, then out of his cocktail, and at last out of his deck chair.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// A scolding in three steps, in which Steve loses one thing at a time. Each thing he gives up
// becomes a prop beside him just before he takes a pose without it, so it seems to pass from his
// hand to the ground.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY3_DAY_START_"};

StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1127, 650}),
      pose(KALIRA, "normal", "worried_sad"),
      enterSeated(STEVES, "SteveSwimwear", "steve_swimwear", {700, 387}),
      pose(STEVES, "laying_smartphone_cocktail", "bored"),
      pauseFor(2.5),
  };
}

// Kalira goes from {1127, 650} up to y 427 and then across to x 964, and she has arrived before
// she speaks.
StepList scolding() {
  return {
      face(KALIRA, "neutral"),
      walkAndWait(KALIRA, {{1127, 427}, {964, 427}}),
      pose(KALIRA, "normal2", "annoyed"),
      line(KALIRA, "0_kalira"),
      pauseFor(0.3),
      pose(STEVES, "laying_smartphone_hold_cocktail", "confused"),
      pauseFor(0.3),
      line(KALIRA, "1_kalira"),

      // He puts the phone down.
      propBeside(STEVES, "smartphone", {100, -90}),
      pose(STEVES, "laying_cocktail", "thinking"),
      line(STEVES, "2_steve"),
      pose(KALIRA, "arms_crossed", "determined"),
      line(KALIRA, "3_kalira"),
      pose(STEVES, "laying_cocktail", "annoyed"),
      line(STEVES, "4_steve"),
      pose(KALIRA, "arms_mad", "angry"),
      line(KALIRA, "5_kalira", -10),
  };
}

// He walks off while the list runs on: Kalira relaxes 1.5 seconds after he sets out, and 2 seconds
// later he gets his last pose. These times are fixed and do not follow the length of his route.
StepList steveGetsUp() {
  return {
      propBeside(STEVES, "cocktail", {50, -50}),
      depth("cocktail", -50),
      pose(STEVES, "half_seated", "angry"),
      pauseFor(1.4),

      stand(STEVES, {700, 397}),
      face(STEVES, "annoyed"),
      walk(STEVES, {{753, 397}, {753, 954}, {603, 954}, {603, 1354}}),
      pauseFor(1.5),
      atEase(KALIRA),
      pauseFor(2),
      pose(STEVES, "arms_hip", "smile"),
  };
}

}  // namespace

StepList day3Start() { return {opening(), scolding(), steveGetsUp(), switchMap("barbecue")}; }

}  // namespace kalira::barbecue
