/*
 * Holds the staging that several cutscenes can share, and the table that makes the episode's
 * cutscenes known by script name. The helpers return steps instead of acting at once, so a
 * cutscene can set them among its own. Their characters keep the ids given here, and later steps
 * reach them by those ids.
 */
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {

// The guests are set in pairs that face each other: of the two men, the one at x 1325 takes the _R
// poses and the one at 1450 the _L poses. The caller's interval goes to all six loops.
StepList enterPartyGuests(PoseInterval interval) {
  const PoseList seated_right =
      partyPoses("seated_pose1_R", "seated_pose2_R", "seated_drinking_champagne_pose_R");
  const PoseList seated_left =
      partyPoses("seated_pose1_L", "seated_pose2_L", "seated_drinking_champagne_pose_L");
  return together({
      enterSeated(MAN2, "Man2", "man2", {1325, 455}),
      enterSeated(MAN3, "Man3", "man3", {1450, 455}),
      enterSeated(TEEN1, "Teen1", "teen1", {380, 785}),
      enterSeated(TEEN2, "Teen2", "teen2", {515, 785}),
      enter(WOMAN2, "Woman2", "woman2", {1050, 650}),
      enter(WOMAN3, "Woman3", "woman3", {1200, 645}),

      poseLoop(MAN2, seated_right, interval),
      poseLoop(MAN3, seated_left, interval),
      poseLoop(TEEN1, partyPoses("seated_pose1", "seated_pose2", "seated_drinking_R_pose"),
               interval),
      poseLoop(TEEN2, partyPoses("seated_pose1_L", "seated_pose2_L", "seated_drinking_L_pose"),
               interval),
      poseLoop(WOMAN2, partyPoses("pose1_R", "pose2_R", "drinking_champagne_pose_R"), interval),
      poseLoop(WOMAN3, partyPoses("pose1_L", "pose2_L", "drinking_champagne_pose_L"), interval),
  });
}

// The two who type sit at their desks, so without a shadow.
StepList enterLawyer1() {
  // The lawyer wears the look of Man3, so the typing animation has to be the one drawn for Man3.
  return together({enterSeated(LAWYER1, "Man3", "lawyer1", {322, 866}),
                   animate(LAWYER1, "Man3FranticTypingR")});
}

StepList enterLawyer2() {
  // The same holds here for Woman0, who types facing left.
  return together({enterSeated(LAWYER2, "Woman0", "lawyer2", {1376, 556}),
                   animate(LAWYER2, "Woman0FranticTypingL")});
}

// His routine has begun before the scene goes on.
StepList lawyer3AtWork() { return endingItsStep(office::startAnimationLawyer3); }

// He is entered standing, unlike the two typists, because his routine takes him about the room.
StepList enterLawyer3() {
  return together({enter(LAWYER3, "Man2", "lawyer3", {1131, 907}), lawyer3AtWork()});
}

StepList sendCabinDown() {
  // The call is wrapped so that it runs when the scene reaches this step. Called directly, it
  // would send the cabin down while the list was still being built.
  return [] { office::elevatorGoDown(); };
}

// A level's cutscenes are keyed by its name, then start or finish; the first level has a tutorial
// besides. These go through scene<>, while Carlos's two loops are registered as they are.
Units story() {
  return {
      {"scripts/carlos_loop", carlosLoop},
      {"scripts/carlos_loop2", carlosLoop2},
      {"carlos_restaurant_1/tutorial", scene<tutorial>},
      {"carlos_restaurant_1/start", scene<day1Start>},
      {"carlos_restaurant_1/finish", scene<day1Finish>},
      {"carlos_restaurant_2/start", scene<day2Start>},
      {"carlos_restaurant_2/finish", scene<day2Finish>},
      {"carlos_restaurant_3/start", scene<day3Start>},
      {"carlos_restaurant_3/finish", scene<day3Finish>},
      {"carlos_restaurant_4/start", scene<day4Start>},
      {"carlos_restaurant_4/finish", scene<day4Finish>},
      {"carlos_restaurant_5/start", scene<day5Start>},
      {"carlos_restaurant_5/finish", scene<day5Finish>},
      {"carlos_restaurant_6/start", scene<day6Start>},
      {"carlos_restaurant_6/finish", scene<day6Finish>},
      {"carlos_restaurant_7/start", scene<day7Start>},
      {"carlos_restaurant_7/finish", scene<day7Finish>},
      {"carlos_restaurant_8/start", scene<day8Start>},
      {"carlos_restaurant_8/finish", scene<day8Finish>},
      {"carlos_restaurant_9/start", scene<day9Start>},
      {"carlos_restaurant_9/finish", scene<day9Finish>},
      {"carlos_restaurant_10/start", scene<day10Start>},
      {"carlos_restaurant_10/finish", scene<day10Finish>},
  };
}

}  // namespace kalira::carlos_restaurant
