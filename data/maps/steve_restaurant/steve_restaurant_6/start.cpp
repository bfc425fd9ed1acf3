// The hospital. After the nurse's round Kalira takes Richard's hand, but it ends in a quarrel.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Plays a bedside scene that moves from a quiet round to a quarrel and a hasty exit. day6Start()
// runs the lists in order and switches the map at the end. The nurse leaves on a track of her own,
// so the conversation starts without waiting for her. Kalira's position is carried through the
// later lists, which give many of their points relative to where she stands.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY6_DAY_START_"};

StepList opening() {
  // The bed gets its second picture for as long as Allison has the clipboard in hand; theNurse()
  // puts the usual one back.
  return {
      hide(PLAYER),
      together({enterRichardInBed({800, 570}), pose(RICHARD, "lying_normal", "sad"),
                depth(RICHARD, 50)}),
      together({enterSeated(TOPSY, "Topsy", "topsy", {1000, 540}), pose(TOPSY, "seated_D", "sad")}),
      together({enterSeated(KALIRA, "KaliraOffice", "kalira", {660, 625}),
                pose(KALIRA, "seated_R", "sad"), depth(KALIRA, 20), pace(KALIRA, 1.5)}),
      together({enter(ALLISON, "Allison", "allison", {887, 735}),
                pose(ALLISON, "reading_clipboard", "neutral")}),
      picture("bed", "hospital.hospital/bed_2"),
  };
}

// She hangs the clipboard back on the bed and goes.
StepList theNurse() {
  // The walk is not waited for, so on her track the doors are reset 3 after she sets off. The main
  // list waits only 2, which puts that reset about 1 into talk().
  return {
      pauseFor(2),
      picture("bed", "hospital.hospital/bed"),
      pose(ALLISON, "taking_clipboard", "neutral"),
      pauseFor(0.8),
      newTrack(ALLISON, {walk(SELF, {{1300, OWN_Y}, {1300, 400}, {1600, 400}}), pauseFor(3),
                         resetDoorsOpening}),
      pauseFor(2),
  };
}

StepList talk() {
  return {
      pose(RICHARD, "seated_bed_D", "sad"),
      line(RICHARD, "0_richard", 30),
      pose(TOPSY, "seated_gesturing_D", "strict"),
      line(TOPSY, "1_topsy", SEATED),
      pose(KALIRA, "seated_arms_crossed_R"),
      pose(TOPSY, "seated_explaining_D", "worried"),
      line(TOPSY, "2_topsy", SEATED),
      pose(RICHARD, "seated_bed_arms_hip_D", "annoyed"),
      line(RICHARD, "3_richard", 30),
      pose(TOPSY, "seated_conserved_D", "sad"),
      line(TOPSY, "4_topsy", SEATED),
      pose(KALIRA, "seated_down_R", "worried"),
      pose(RICHARD, "seated_bed_confused_D", "sleeping"),
      pauseFor(1),
      pose(RICHARD, "seated_bed_welcoming_D", "sad"),
      line(RICHARD, "5_richard", 30),
      pauseFor(0.5),
  };
}

StepList holdingHands() {
  // She rises from y 625 to 615 and walks by way of {660, 565} to {690, 565}. The wait must come
  // before the tableau, whose place is taken from hers: 690 + 110 = 800, which is Richard's x.
  // endTableau() names the same two characters, so that both are back for the quarrel.
  return {
      stand(KALIRA, {OWN_X, OWN_Y - 10}),
      pose(KALIRA, "normal", "sad"),
      depth(KALIRA, -10),
      walk(KALIRA, {{660, 565}, {690, 565}}),
      pauseFor(0.25),
      pose(RICHARD, "seated_bed_D", "strict"),
      untilStill(KALIRA),
      pauseFor(0.125),
      tableau(special, "kalira_richard_hand", "kalira_richard_holding_hands",
              {xOf(KALIRA) + 110, yOf(KALIRA)}, KALIRA, RICHARD),
      line(KALIRA, "6_kalira", 20),
      pose(TOPSY, "seated_arms_crossed_D", "sad"),
      pauseFor(1),
      endTableau(special, KALIRA, RICHARD),
      depth(KALIRA, 1),
  };
}

StepList quarrel() {
  // Kalira does not move here. kaliraRunsOut() starts from the spot where holdingHands() left her
  // and takes its first y from it.
  return {
      pose(RICHARD, "seated_bed_conserved_2", "angry"),
      line(RICHARD, "7_richard", 15),
      pose(KALIRA, "arms_hip", "annoyed"),
      line(KALIRA, "8_kalira"),
      pose(RICHARD, "seated_bed_shocked", "surprised"),
      pose(TOPSY, "seated_gesturing_D", "surprised"),
      line(TOPSY, "9_topsy", SEATED),
      pose(KALIRA, "normal2", "determined"),
      line(KALIRA, "10_kalira"),
      pose(KALIRA, "arms_mad", "angry"),
      line(KALIRA, "11_kalira"),
      pose(KALIRA, "crying", "sleeping"),
      line(KALIRA, "12_kalira"),
  };
}

StepList kaliraRunsOut() {
  // The others change pose while she is running. The wait holds back the doors until she has
  // reached them at {1300, 550}. Her last walk is not waited for: after a pause of 1 the map is
  // switched, wherever she is by then.
  return {
      pace(KALIRA, 2),
      atEase(KALIRA),
      walk(KALIRA, {{550, OWN_Y}, {550, 800}, {1300, 800}, {1300, 550}}),
      pose(TOPSY, "seated_D", "sad"),
      pose(RICHARD, "seated_bed_D", "sad"),
      untilStill(KALIRA),
      resetDoorsOpening,
      walk(KALIRA, {{1300, 400}, {1800, 400}}),
      pauseFor(1),
  };
}

}  // namespace

StepList day6Start() {
  return {
      opening(),
      theNurse(),
      talk(),
      holdingHands(),
      quarrel(),
      kaliraRunsOut(),
      switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
