// Dusk. Kalira brings Steve a cake, but he has eyes only for his papers and his phone. He tastes it
// when she has gone.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY2_DAY_END_"};

StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      lowerCabin,
      enter(KALIRA, "KaliraChef", "kalira", {1180, 850}),
      pose(KALIRA, "normal_U", "neutral"),
      enterHidden(STEVE, "Steve", "steve"),
  };
}

StepList steveSitsDown() {
  return {
      rideUp(STEVE),
      untilOutOfElevator(STEVE),
      newTrack(KALIRA, {pauseFor(2), atEase(SELF), gait(SELF, "KaliraChefWalkCake"),
                        walk(SELF, {{850, 850}, {850, 630}, {675, 630}}), pauseFor(0.5)}),
      pace(STEVE, 1),
      walkAndWait(STEVE, {{460, 660}, {590, 660}, {590, 630}}),
      sit(STEVE, {605, 585}),
      animate(STEVE, "SteveReadingPapersR"),
      props("steve_restaurant", {{"smartphone", "smartphone", {650, 480}, 80}}),
  };
}

StepList theCake() {
  return {
      untilStill(KALIRA),
      gait(KALIRA, ""),
      stopAnimation(KALIRA),
      atEase(KALIRA),
      walk(KALIRA, {{OWN_X, OWN_Y - 1}}),  // turns her to the table
      props("steve_restaurant", {{"cake", "marjolaine_s", {660, 530}, 75}}),
      perform(KALIRA, "KaliraChefWork", 0.75),
      walkAndWait(KALIRA, {{OWN_X, OWN_Y + 1}, {750, 630}}),
      pose(KALIRA, "conserved", "sad"),
      line(KALIRA, "0_kalira"),

      // He hardly looks up.
      perform(STEVE, "SteveReadingNoddingR", 2.25),
      pose(STEVE, "seated_holding_papers_R", "thinking"),
      line(KALIRA, "1_kalira"),
      line(STEVE, "2_steve", SEATED),
      line(KALIRA, "3_kalira"),
      animate(STEVE, "SteveReadingPapersR"),
      line(KALIRA, "4_kalira"),
      stopAnimation(STEVE),
      pose(STEVE, "seated_holding_papers_R", "thinking"),
  };
}

// The phone rattles on the table, with one beep where a ring has two.
StepList buzz() {
  StepList rattle = {sound("bip_device"), nudge(SELF, 0, -15), depth(SELF, 95), pauseFor(0.1)};
  for (const double angle : {-10, 10, -10, 10, -10, 10})
    rattle += {tilt(SELF, angle), pauseFor(0.1)};
  rattle += {nudge(SELF, 0, 15), depth(SELF, 80), tilt(SELF, 0), pauseFor(1)};
  return {newTrack("smartphone", rattle), pauseFor(RING_TIME)};
}

StepList kaliraGivesUp() {
  return {
      buzz(),
      buzz(),
      props("steve_restaurant", {{"stevefiles", "kalirasfiles", {660, 500}, 20}}),
      hide("smartphone"),
      pose(STEVE, "seated_pointing_phone_R", "smile"),
      line(STEVE, "5_steve", SEATED),
      pose(KALIRA, "arms_hip", "annoyed"),
      pauseFor(2),
      pose(KALIRA, "normal2", "annoyed"),
      line(KALIRA, "6_kalira"),
      pose(KALIRA, "arms_crossed", "annoyed"),
      line(KALIRA, "7_kalira"),
      pauseFor(2.25),
      pose(KALIRA, "arms_mad", "angry"),
      line(KALIRA, "8_kalira"),

      // The cabin takes her down, and comes back for Steve.
      atEase(KALIRA),
      walkAndWait(KALIRA, {{460, 630}, {460, 550}}),
      rideDown(KALIRA),
      track(KALIRA, {holdWhile([] { return self()->visible; }), [] { elevatorGoUp(); }}),
  };
}

// Still on the phone, he takes a bite, and goes after her.
StepList oneBite() {
  return {
      line(STEVE, "9_steve", SEATED),
      pose(STEVE, "seated_eating_phone_R", "neutral"),
      perform(STEVE, "SteveSittingEatingPhoneR", 1.6),
      pose(STEVE, "seated_phone_R", "surprised"),
      pauseFor(1.2),
      pose(STEVE, "seated_gesturing_phone_R", "ecstatic"),
      pauseFor(0.9),
      line(STEVE, "10_steve", SEATED),
      pose(STEVE, "seated_pointing_phone_R", "smile"),
      pauseFor(0.5),
      line(STEVE, "11_steve", SEATED),
      pauseFor(1),

      sting("bumper_ecstatic"),
      stand(STEVE, {600, 610}),
      pose(STEVE, "welcoming", "happy"),
      pace(STEVE, 1.5),
      pauseFor(1.5),
      pose(STEVE, "arms_crossed", "smile"),
      walkAndWait(STEVE, {{600, 650}, {460, 650}, {460, 550}}),
      // The cabin that took her down is back at the floor before he steps in.
      holdWhile(
          [] { return (KALIRA && KALIRA->interpreter.running()) || ELEVATOR_TOP->isMoving(); }),
      rideDown(STEVE),
      pauseFor(2),
      untilStill(STEVE),
      pose(STEVE, "arms_hip", "ecstatic"),
      pauseFor(3),
      untilSoundEnds("bumper_ecstatic"),
  };
}

}  // namespace

StepList day2Finish() {
  return {
      switchMap("steve_restaurant"),
      opening(),
      steveSitsDown(),
      theCake(),
      kaliraGivesUp(),
      oneBite(),
  };
}

}  // namespace kalira::steve_restaurant
