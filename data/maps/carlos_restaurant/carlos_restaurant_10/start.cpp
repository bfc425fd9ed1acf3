// The same night, a moment later. Kalira's parents walk out on her, and a food critic takes their
// table.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds the cutscene that opens day 10, from the quarrel at the table to the arrival of Philippe.
// opening() brings in the whole cast, Philippe included, and the later lists move the same actors
// on from wherever the one before left them. Many walks do not wait, so several actors move at
// once and are brought back in step by pauses or by untilStill.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY10_DAY_START_"};

// prepareFiesta stands here without parentheses because it is itself a step, run when the list
// gets to it. Philippe is placed at x 1900 and stays there until theCritic() walks him in. MAN3
// has no enter step of his own in this list, so his pose has to come after enterPartyGuests.
StepList opening() {
  return {
      hide(PLAYER),
      hide("mapitemprocessor_1"),
      byNight(),
      prepareFiesta,
      enterSeated(TOPSY, "Topsy", "topsy", {520, 452}),
      pose(TOPSY, "seated_gesturing_L", "surprised"),
      enterSeated(RICHARD, "Richard", "richard", {525, 400}),
      depth(RICHARD, 15),
      pose(RICHARD, "seated_positive_L", "confused2"),
      enter(JENNIFER, "Jennifer", "jennifer", {385, 500}),
      pose(JENNIFER, "arms_mad", "angry"),
      enter(CARLOS, "Carlos", "carlos", {673, 654}),
      pose(CARLOS, "conserved", "surprised"),
      enter(KALIRA, "KaliraChef", "kalira", {470, 590}),
      pose(KALIRA, "scared", "surprised"),
      enter(PHILIPPE, "Philippe", "philippe", {1900, 275}),
      pose(PHILIPPE, "pose1", "neutral"),
      enterPartyGuests({.min = 0, .max = 1.5}),
      pose(MAN3, "seated_pose1_L"),
      pauseFor(2),
  };
}

// Carlos's first leg keeps his own y, so he goes sideways from (673, 654) to (609, 654) and then
// on to (609, 570), which leaves him 139 to the side of Kalira at x 470. The walk waits, so his
// pose and her answer do not start while he is still on his way.
StepList quarrel() {
  return {
      pose(TOPSY, "seated_arm_hip_L", "worried"),
      line(TOPSY, "0_topsy", -15),
      pose(KALIRA, "insecure", "nervous"),
      pauseFor(1),
      pose(RICHARD, "seated_looking_L", "annoyed"),
      line(RICHARD, "1_richard", 30),
      pose(JENNIFER, "arms_crossed", "annoyed"),
      line(JENNIFER, "2_jennifer"),
      pose(JENNIFER, "pointing", "angry"),
      line(JENNIFER, "3_jennifer", -50),
      pose(KALIRA, "arms_crossed", "worried"),
      pauseFor(1.5),

      // Carlos comes to stand by her.
      atEase(CARLOS),
      walkAndWait(CARLOS, {{609, OWN_Y}, {609, 570}}),
      pose(CARLOS, "arms_hip", "suspicious"),
      pauseFor(0.5),
      pose(KALIRA, "normal2", "mad"),
      line(KALIRA, "4_kalira", -146),
      pose(KALIRA, "tired", "sad_tired"),
      pose(TOPSY, "seated_looking_L", "worried"),
      line(KALIRA, "5_kalira", -146),
      pose(JENNIFER, "conserved", "disappointed"),
      line(JENNIFER, "6_jennifer", -50),
      pose(JENNIFER, "hanging_up", "angry"),
      line(JENNIFER, "7_jennifer"),
      pose(KALIRA, "shocked", "surprised"),
      pose(CARLOS, "welcoming", "surprised"),
      pose(TOPSY, "seated_gesturing_L", "surprised"),
      pose(RICHARD, "seated_gesturing_L", "surprised"),
      pauseFor(1.5),
  };
}

// Only Topsy gets up here. She is left standing at (500, 500), which is where her route in
// departures() sets out; Richard stays seated until that list begins.
StepList carlosSpeaksUp() {
  return {
      pose(TOPSY, "seated_stressed_L", "worried"),
      line(TOPSY, "8_topsy", -15),
      pose(RICHARD, "seated_thoughtful_L", "sad"),
      line(RICHARD, "9_richard", 30),
      pose(CARLOS, "arms_crossed", "annoyed"),
      line(CARLOS, "10_carlos", -120),
      pose(CARLOS, "positive", "smug"),
      pose(TOPSY, "seated_thoughtful_L", "sad"),
      line(CARLOS, "11_carlos", -120),
      pose(CARLOS, "arms_hip", "angry"),
      line(CARLOS, "12_carlos", -120),
      pose(KALIRA, "arms_crossed", "shy_blush"),
      pose(TOPSY, "seated_D", "sad"),
      pauseFor(1),

      stand(TOPSY, {500, 500}),
      pose(TOPSY, "arms_crossed", "annoyed"),
      line(TOPSY, "13_topsy", -55),
      pose(KALIRA, "shocked", "confused2"),
      pauseFor(1),
      pose(KALIRA, "normal", "sad"),
  };
}

// Both parents walk at once on separate routes: Topsy turns at x 1026 and leaves along y 272,
// Richard turns at 1126 and leaves along y 248. His way is the longer, about 2041 against 1732, so
// at equal pace he trails her. Nothing ties the pause of 3.15 before resetDoorsOpening to these
// walks, so a new route or pace needs a new pause. Jennifer's walk is not waited for either, and
// the next list starts while she may still be leaving.
StepList departures() {
  return {
      stand(RICHARD, {500, 475}),
      walk(TOPSY, {{520, 500}, {630, 500}, {630, 475}, {1026, 475}, {1026, 272}, {48, 272}}),
      walk(RICHARD,
           {{500, 530}, {520, 530}, {630, 530}, {1126, 530}, {1126, 414}, {1126, 248}, {48, 248}}),
      pauseFor(3.15),
      resetDoorsOpening,
      pauseFor(1),

      pose(JENNIFER, "arms_hip", "evil_smile"),
      pauseFor(1),
      atEase(JENNIFER),
      pose(KALIRA, "arms_crossed", "worried"),
      pose(CARLOS, "thoughtful", "sad"),
      walk(JENNIFER, {{1026, 475}, {1026, 414}, {1026, 272}, {48, 272}}),
      pauseFor(0.5),
  };
}

// The three walks overlap: Philippe sets out, then Carlos, then Kalira, each after a short pause.
// The untilStill steps then hold back each one's next pose or animation until that actor has
// arrived. Carlos ends at x 900 and Kalira at 805, so they stand 95 apart.
StepList theCritic() {
  // Philippe's way to the table runs on a track of its own, so Carlos and Kalira can speak
  // meanwhile. Inside it SELF stands for him, and walkAndWait keeps him from sitting down before
  // he arrives. His seat at (520, 460) is almost the one Topsy had at (520, 452). The later
  // untilStill(PHILIPPE) keeps the scene from ending before he gets there.
  return {
      walk(PHILIPPE, {{1123, 275}, {1123, 445}}),
      pauseFor(1.8),
      pace(CARLOS, 0.65),
      pose(CARLOS, "arms_crossed", "angry"),
      walk(CARLOS, {{OWN_X, 655}, {900, 655}}),
      pauseFor(0.4),
      pace(KALIRA, 0.7),
      pose(KALIRA, "arms_crossed", "annoyed"),
      walk(KALIRA, {{OWN_X, 670}, {805, 670}}),
      pauseFor(0.45),
      resetDoorsOpening,
      untilStill(PHILIPPE),
      animate(PHILIPPE, "PhilippeLookAround"),
      untilStill(CARLOS),
      pose(CARLOS, "welcoming", "surprised"),
      untilStill(KALIRA),
      pose(KALIRA, "insecure", "embarrassed"),
      pauseFor(1.6),

      // He takes the empty table.
      stopAnimation(PHILIPPE),
      newTrack(PHILIPPE, {walkAndWait(SELF, {{OWN_X, 490}, {520, 490}, {520, 475}}),
                          pose(SELF, "seated_legs_crossed_L", "neutral"), sit(SELF, {520, 460}),
                          depth(SELF, -50)}),
      pauseFor(0.2),
      line(CARLOS, "14_carlos"),
      pose(KALIRA, "thoughtful", "surprised"),
      pauseFor(1.2),
      pose(KALIRA, "dramatic", "smug"),
      pose(CARLOS, "arms_hip", "neutral"),
      line(KALIRA, "15_kalira", 5),
      sting("bumper_intrigue"),
      untilStill(PHILIPPE),
      pauseFor(2),
  };
}

}  // namespace

// The switch comes last, after the final step that needs the cast; the finish cutscene of the day
// has it first instead.
StepList day10Start() {
  return {
      opening(),    quarrel(),   carlosSpeaksUp(),
      departures(), theCritic(), switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
