// Dusk. Jennifer is singing to Morey's piano when Peter comes up with something to confess.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Plays a scene in which a song is broken off by a newcomer from the elevator. day4Start() runs
// the lists in order and switches the map at the end. Much of it overlaps: walks, rides and
// animations are started and left to run while the main list goes on, and the untilStill() and
// untilOutOfElevator() steps bring the two back together. Those waits are what keep a line or a
// ride from starting before Peter is in position.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY4_DAY_START_"};

// Peter enters inside the cabin, which is why lowerCabin comes before him and why theSong() has to
// ride him up before he can walk.
StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      lowerCabin,
      enter(JENNIFER, "Jennifer", "jennifer", {920, 390}),
      enterSeated(MOREY, "Morey", "morey", {830, 300}),
      depth(MOREY, 20),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1135, 580}),
      enterInCabin(PETERC, "PeterCasual", "peter_casual"),
  };
}

StepList theSong() {
  // Peter rides up while Jennifer delivers her second line. The walk handed to rideUp() keeps his
  // own x and takes him to y 450. The last step waits for the elevator only, not for that walk.
  return {
      together({
          face(KALIRA, "neutral"),
          animate(KALIRA, "KaliraChefDrinkingCoffeeL"),
          moreyPlaysPiano(),
          face(JENNIFER, "singing"),
          animate(JENNIFER, "JenniferGesturing"),
          pauseFor(1),
      }),
      line(JENNIFER, "0_jenny", -27),
      atEase(PETERC),
      rideUp(PETERC, walk(SELF, {{OWN_X, 450}})),
      line(JENNIFER, "1_jenny", -27),
      untilOutOfElevator(PETERC),
  };
}

// One after the other they notice him. His walk takes the place of the one queued behind his ride,
// whether or not that one has begun.
StepList theMusicStops() {
  // The pauses stagger the reactions: counted from the start of Peter's walk, Morey reacts at 0.2,
  // Jennifer at 0.45 and Kalira at 0.7. Peter ends at x 800 and Kalira at 900 on the same y, so
  // they stand 100 apart. The closing wait is for Peter alone; Kalira takes her pose whenever she
  // arrives.
  return {
      cutTrack(PETERC),
      walk(PETERC, {{450, 630}, {800, 630}}),
      pauseFor(0.2),
      stopAnimation(MOREY),
      pose(MOREY, "seated_welcoming_D", "surprised"),
      nudge(MOREY, -20, 5),
      pauseFor(0.25),
      stopAnimation(JENNIFER),
      pose(JENNIFER, "arms_crossed", "suspicious"),
      pauseFor(0.25),
      stopAnimation(KALIRA),
      stand(KALIRA, {1150, 600}),
      pose(KALIRA, "thoughtful", "surprised"),
      pauseFor(1.5),

      face(KALIRA, "neutral"),
      walk(KALIRA, {{1150, 630}, {900, 630}}),
      poseOnArrival(KALIRA, "arms_hip", "annoyed"),
      untilStill(PETERC),
  };
}

StepList confession() {
  return {
      pose(PETERC, "shy", "worried"),
      line(PETERC, "2_peter"),
      line(KALIRA, "3_kalira"),
      pose(KALIRA, "arms_crossed", "annoyed"),
      line(KALIRA, "4_kalira"),
      pose(KALIRA, "arms_mad", "angry"),
      pauseFor(0.1),
      pose(PETERC, "dejected", "sad"),
      pauseFor(0.1),
      pose(JENNIFER, "thoughtful", "surprised"),
      pauseFor(0.1),
      pose(MOREY, "seated_shy_D", "worried"),
      line(KALIRA, "5_kalira"),

      pose(PETERC, "welcoming", "worried"),
      line(PETERC, "6_peter"),
      pose(KALIRA, "arms_crossed", "confused2"),
      pose(PETERC, "pocket_hand", "sad"),
      line(PETERC, "7_peter"),
      pose(PETERC, "thoughtful", "sigh"),
      line(PETERC, "8_peter"),
      pose(PETERC, "shy", "embarrassed"),
      line(PETERC, "9_peter"),
      pose(PETERC, "arms_crossed", "worried"),
      line(PETERC, "10_peter"),
  };
}

StepList peterLeaves() {
  // Peter must be still at {464, 450} before rideDown(), or the ride would begin in the middle of
  // his walk. The long pause at the end leaves time for the ride to be seen before day4Start()
  // switches the map.
  return {
      sting("bumper_sad"),
      pauseFor(0.1),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(0.7),
      pose(MOREY, "shocked", "surprised"),
      stand(MOREY, {OWN_X, OWN_Y + 30}),
      pose(JENNIFER, "arms_hip", "suspicious"),
      pose(PETERC, "dejected", "worried"),
      line(PETERC, "11_peter"),
      pauseFor(1),

      pose(PETERC, "arms_crossed", "sad"),
      walk(PETERC, {{464, 630}, {464, 450}}),
      pose(KALIRA, "arms_crossed", "embarrassed"),
      untilStill(PETERC),
      rideDown(PETERC),
      pauseFor(4.5),
  };
}

}  // namespace

StepList day4Start() {
  return {
      opening(),    theSong(),     theMusicStops(),
      confession(), peterLeaves(), switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
