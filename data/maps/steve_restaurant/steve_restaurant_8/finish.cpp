// Dusk. Peter comes up for one more talk with Kalira, and is sent away.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY8_DAY_END_"};

// Kalira is turned away and goes on cleaning until peterArrives() stops her, so the cleaning
// covers the whole ride. Peter is already entered and posed but hidden, ready for rideUp() to
// bring him up in the lowered cabin.
StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      lowerCabin,
      enter(KALIRA, "KaliraChef", "kalira", {1060, 650}),
      face(KALIRA, "neutral"),
      turn(KALIRA, Direction::Up),
      animate(KALIRA, "KaliraChefCleaningTableU"),
      pace(KALIRA, 1.5),
      enterHidden(PETERC, "PeterCasual", "peter_casual"),
      pose(PETERC, "arms_crossed", "worried"),
  };
}

// SELF stands for whoever owns the track it is in, here Peter. His walk to 670 gets a track of its
// own, so the main list goes on and Kalira stops cleaning while he is still coming. That track may
// start only once he is out of the elevator. She then walks from 1060 to 750 and stops 80 short of
// him.
StepList peterArrives() {
  return {
      rideUp(PETERC, {face(SELF, "neutral"), walk(SELF, {{OWN_X, 450}})}),
      pauseFor(3),
      pose(PETERC, "arms_crossed", "sad"),
      untilOutOfElevator(PETERC),
      newTrack(PETERC, {walkAndWait(SELF, {{460, 650}, {670, 650}}),
                        pose(SELF, "pocket_hand", "sad_smile")}),
      pauseFor(1),
      stopAnimation(KALIRA),
      pose(KALIRA, "flirty2", "confused2"),
      pauseFor(1.5),
      atEase(KALIRA),
      walkAndWait(KALIRA, {{750, 650}}),
      pose(KALIRA, "normal_shy", "embarrassed"),
      line(KALIRA, "0_kalira"),
  };
}

// A track to the chair at `x`.
StepList takeSeat(int x) { return {walkAndWait(SELF, {{x, 650}, {x, 600}}), sit(SELF, {x, 585})}; }

// Each sits down on a track of their own, Kalira first and Peter 0.25 later, so that the two
// movements overlap. takeSeat(1140) takes her along y 650 to x 1140, up to 600, and seats her at
// 585; he does the same at 980. Only Peter is waited for, and the pause after that gives both time
// to settle.
StepList sittingDown() {
  return {
      newTrack(KALIRA,
               {atEase(SELF), takeSeat(1140), pose(SELF, "seated_conserved_L", "sleeping")}),
      pauseFor(0.25),
      newTrack(PETERC, {pose(SELF, "arms_crossed", "sad"), takeSeat(980),
                        pose(SELF, "seated_conserved_R", "worried")}),
      untilStill(PETERC),
      pauseFor(1.5),
  };
}

// Kalira sits at 1140, to the right of Peter at 980, so her poses end in _L and his in _R; a new
// pose must keep to that or they would no longer face each other. Where both change before one
// line, the second speaker's partner is reacting to what is being said.
StepList talk() {
  return {
      pose(KALIRA, "seated_arm_waist_L", "sad"),
      line(KALIRA, "1_kalira", SEATED),
      pose(PETERC, "seated_dejected_R", "sad"),
      line(PETERC, "2_peter", SEATED),
      pose(KALIRA, "seated_kind_L", "worried"),
      line(KALIRA, "3_kalira", SEATED),
      pose(PETERC, "seated_thoughtful_R", "sad_smile"),
      line(PETERC, "4_peter", SEATED),
      pose(KALIRA, "seated_shy_L", "embarrassed"),
      line(KALIRA, "5_kalira", SEATED),
      pose(PETERC, "seated_conserved_R", "sad"),
      pauseFor(1.3),

      pose(PETERC, "seated_pointing_R", "worried"),
      line(PETERC, "6_peter", SEATED),
      pose(KALIRA, "seated_L", "confused2"),
      pose(PETERC, "seated_shy_R", "embarrassed"),
      line(PETERC, "7_peter", SEATED),
      pose(PETERC, "seated_thoughtful_R", "sigh"),
      line(PETERC, "8_peter", SEATED),
      pose(KALIRA, "seated_welcoming_L", "surprised"),
      pose(PETERC, "seated_dejected_R", "worried"),
      line(PETERC, "9_peter", SEATED),
      pose(KALIRA, "seated_arms_hip_L", "annoyed"),
      line(KALIRA, "10_kalira", SEATED),
      pose(PETERC, "seated_bored_R", "annoyed"),
      line(PETERC, "11_peter", SEATED),
      pose(KALIRA, "seated_pointing_L", "angry"),
      line(KALIRA, "12_kalira", SEATED),
  };
}

// He has to stand before he can walk: stand() sets him at y 615, 30 below his seat. OWN_X then
// keeps his x of 980 while he steps down to 650, and from there he goes left to 460 and up to the
// elevator. Walk and elevator have tracks of their own, so Kalira's change of pose falls while he
// is leaving. untilStill() keeps his last pose from cutting into the walk.
StepList peterLeaves() {
  return {
      sting("bumper_mad"),
      stand(PETERC, {980, 615}),
      pose(PETERC, "shy", "sigh"),
      pose(KALIRA, "seated_arms_crossed_L", "angry"),
      pauseFor(1.4),
      pose(PETERC, "arms_crossed", "sad"),
      pace(PETERC, 1.3),
      newTrack(PETERC, walkAndWait(SELF, {{OWN_X, 650}, {460, 650}, {460, 460}})),
      unitTrack(PETERC, "scripts/elevator_down"),
      pauseFor(2),
      pose(KALIRA, "seated_thoughtful2_L", "tired"),
      untilStill(PETERC),
      pose(PETERC, "arms_crossed", "worried"),
      pauseFor(3.5),
  };
}

}  // namespace

// The map and its music come first, as everything else is placed on that map. sittingDown() must
// come before talk(), which uses seated poses from its first step.
StepList day8Finish() {
  return {
      switchMap("steve_restaurant", PLAYLIST_STEVE_RESTAURANT_ROMANTIC_INTRO),
      opening(),
      peterArrives(),
      sittingDown(),
      talk(),
      peterLeaves(),
  };
}

}  // namespace kalira::steve_restaurant
