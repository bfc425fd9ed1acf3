// Kalira and Sophie chat over coffee while Peter quarrels on the phone.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Plays the opening of day 3 as five parts and a closing map switch. Two strands run side by side:
// coffeeTalk() puts Peter's phone call on a track of his own while the main list stays with the
// women at the table. The next two parts wait for him to stand still, and peterComesBack() cuts
// his track before it steers him again, so that two lists do not move him at once.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY3_DAY_START_"};

// The smartphone gait set here carries Peter through takeTheCallOutside() and stays until
// peterComesBack() sets it anew.
StepList opening() {
  return {
      hide(PLAYER),
      byDay(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {780, 410}),
      enterSeated(SOPHIE, "AuntSophie", "sophie", {630, 410}),
      enter(PETER, "Peter", "peter", {850, 600}),
      depth(PETER, -50),
      gait(PETER, "PeterWalkSmartphone"),

      pose(KALIRA, "drinking_coffee_L", "sadtired"),
      pose(PETER, "smartphone_conserved", "annoyed"),
      animate(PETER, "PeterSmartphoneTalking"),
      pose(SOPHIE, "seated_drinking_coffee_pose_R", "sad"),
      pose(KALIRA, "seated_drinking_coffee_pose_explaining_L", "mad_suspicious"),
      pauseFor(1.6),
  };
}

// SELF is Peter, on whose track this runs. OWN_Y keeps him at his own height first: from 850, 600
// he goes right to 1100, 600 and only then up to 300.
StepList takeTheCallOutside() {
  return {
      pose(SELF, "normal", "angry"),
      walkAndWait(SELF, {{1100, OWN_Y}, {1100, 300}, {1280, 300}}),
      pose(SELF, "smartphone_conserved", "annoyed"),
      perform(SELF, "PeterSmartphoneTalking", 2.4),
      pose(SELF, "normal", "angry"),
      walk(SELF, {{1500, 300}}),
  };
}

// One after the other, they set their cups down.
StepList coffeeTalk() {
  // The cups are placed relative to the sitters: with Sophie at 630, 410 hers lands at 685, 330,
  // and with Kalira at 780, 410 hers lands at 730, 330.
  return {
      line(KALIRA, "0_kalira", SEATED),
      pose(SOPHIE, "seated_drinking_coffee_pose_conserved_R", "confused"),
      stopAnimation(PETER),
      pace(PETER, 1.2),
      newTrack(PETER, takeTheCallOutside()),

      line(SOPHIE, "1_sophie", SEATED),
      pose(SOPHIE, "seated_explaining_R", "happy"),
      putDown("cup_coffee_left", {xOf(SOPHIE) + 55, yOf(SOPHIE) - 80}),
      line(SOPHIE, "2_sophie", SEATED),
      pose(KALIRA, "seated_thoughtful_L", "smile_normal"),
      putDown("cup_coffee_right", {xOf(KALIRA) - 50, yOf(KALIRA) - 80}),
      pose(SOPHIE, "seated_opening_arms_R", "ecstatic"),
      line(SOPHIE, "3_sophie", SEATED),
      pose(KALIRA, "seated_kind_L", "happy"),
      pose(SOPHIE, "seated_hips_R", "neutral"),
      line(SOPHIE, "4_sophie", SEATED),
  };
}

// She has to stand up before she dances, and her lines from here on are given without SEATED.
StepList kaliraDances() {
  return {
      stand(KALIRA, {775, 445}),
      face(KALIRA, "ecstatic"),
      perform(KALIRA, "KaliraChefAwfulDancing", 2.2),
      pose(KALIRA, "conserved", "smile_normal"),
      untilStill(PETER),
      line(KALIRA, "5_kalira"),
      pose(SOPHIE, "seated_laps_R", "worried"),
  };
}

// Standing still does not mean his track is over, since he also halts at x 1280 for the call.
// Without cutTrack() the steps left on it could still send him on to x 1500 during the walk back.
// That walk is not waited for, so the women talk until he arrives.
StepList peterComesBack() {
  return {
      untilStill(PETER),
      cutTrack(PETER),
      stopAnimation(PETER),  // he may be cut off in mid-call
      gait(PETER, ""),
      face(PETER, "annoyed"),
      walkThenPose(PETER, {{1100, 300}, {1100, 550}, {690, 550}}, "arms_crossed", "sigh"),

      line(SOPHIE, "6_sophie", SEATED),
      pose(KALIRA, "normal2", "confused2"),
      line(KALIRA, "7_kalira"),
      pose(SOPHIE, "seated_opening_arms_R", "ecstatic"),
      line(SOPHIE, "8_sophie", SEATED),
      untilStill(PETER),
      depth(PETER, 150),
      pose(PETER, "arms_crossed", "sigh"),
  };
}

// The two are left to themselves.
StepList sophieGoesOut() {
  // Her last walk, out to x -50, is not waited for: Peter starts to speak while she is leaving.
  return {
      stand(SOPHIE, {640, 430}),
      pose(SOPHIE, "positive", "happy"),
      line(SOPHIE, "9_sophie"),
      pace(SOPHIE, 1.5),
      depth(SOPHIE, 100),
      walkAndWait(SOPHIE, {{630, 515}, {1055, 515}, {1045, 290}}),
      depth(SOPHIE, -300),
      walk(SOPHIE, {{-50, 290}}),

      pose(PETER, "welcoming", "worried"),
      line(PETER, "10_peter", -95),
      pose(PETER, "thoughtful", "embarrassed"),
      line(PETER, "11_peter", -95),
      pose(KALIRA, "arms_hip", "confused"),
      pauseFor(1.7),
  };
}

}  // namespace

StepList day3Start() {
  return {
      opening(),        coffeeTalk(),    kaliraDances(),
      peterComesBack(), sophieGoesOut(), switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
