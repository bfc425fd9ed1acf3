// Tony brings Kalira an envelope. She does not like what he has to say.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Plays the scene before day 7 as one step list, joined from five smaller ones in story order.
// They share the stage rather than variables: each takes up the poses, places and props the one
// before it left, so their order matters. The last step switches to the restaurant map.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY7_DAY_START_"};

// Her reading animation runs on until theEnvelope stops it. Tony starts at the spot to which
// tonyLeaves sends him back.
StepList opening() {
  return {
      openByDay(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {955, 625}),
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      enter(TONY, "Tony", "tony", {1820, 228}),
  };
}

// The gait goes on before the walk that uses it. The envelope is put down last, when Tony's pose
// with it in hand is about to give way to crossed arms.
StepList theEnvelope() {
  return {
      gait(TONY, "TonyWalkEnvelope"),
      walkAndWait(TONY, {{1150, 228}, {1150, 530}, {850, 530}}),
      gait(TONY, ""),
      pose(TONY, "conserved", "sad"),
      line(TONY, "0_tony"),
      pauseFor(0.3),
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_law_book_thoughtful_L", "confused2"),
      pauseFor(0.3),
      pose(TONY, "positive_envelope", "worried"),
      pauseFor(1),
      putDown("envelope", "envelope", {897, 493}),
  };
}

StepList talk() {
  return {
      pose(TONY, "arms_crossed", "sad"),
      line(TONY, "1_tony"),
      pose(KALIRA, "seated_law_book_L", "neutral"),
      pauseFor(1.5),
      pose(TONY, "insecure", "worried"),
      line(TONY, "2_tony"),
      pose(KALIRA, "seated_law_book_explaining_L", "smug"),
      line(KALIRA, "3_kalira", -80),
      pose(TONY, "confused", "sad"),
      line(TONY, "4_tony"),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "thinking"),
      pauseFor(1.5),
      line(KALIRA, "5_kalira", -80),
      pose(TONY, "normal", "sad"),
      pauseFor(0.6),
  };
}

// The book is drawn either as part of her pose or as the prop law_book_red. So the prop is put
// down after the slam, and hidden once her pose holds the book again.
StepList sheSlamsHerBookShut() {
  return {
      pose(KALIRA, "seated_book_slam_shut_L", "suspicious"),
      sound("small_crack"),
      pauseFor(1.5),
      putDown("law_book_red", "law_book_red", {902, 550}),
      pose(KALIRA, "seated_arms_hip_L", "annoyed"),
      line(KALIRA, "6_kalira", -80),

      pose(TONY, "welcoming", "surprised"),
      pauseFor(1),
      pose(TONY, "shrug", "confused"),
      line(TONY, "7_tony"),
      hide("law_book_red"),
      pose(KALIRA, "seated_holding_law_book_L", "confused"),
      line(KALIRA, "8_kalira", -80),
      pose(TONY, "thoughtful", "thinking"),
      line(TONY, "9_tony"),
  };
}

// The walk is not waited for at once, so that she can look round while he goes. Without untilStill
// the map would switch with Tony still on his way out.
StepList tonyLeaves() {
  return {
      atEase(TONY),
      walk(TONY, {{1150, 530}, {1150, 228}, {1820, 228}}),

      // She looks round to see who has been listening.
      show("law_book_red"),
      pose(KALIRA, "looking_around_pose", "mad_suspicious"),
      untilStill(TONY),
  };
}

}  // namespace

StepList day7Start() {
  return {
      opening(),    theEnvelope(),
      talk(),       sheSlamsHerBookShut(),
      tonyLeaves(), switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
