// Sophie paces up and down with news. Peter gets off the phone and makes her day.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Builds the opening cutscene of day 5 from four stretches, with the switch to the restaurant map
// as the last step. Animations and walks begun in one stretch may still run in the next: Peter's
// phone call starts in opening and is stopped in herNews. Waits such as untilStill mark the points
// where an actor must have arrived before the talk goes on.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY5_DAY_START_"};

// Sophie paces while the others take up their poses: in x she goes from 1020 to 750, to 1300 and
// back to 1020. The closing wait lets her finish, because herNews poses her at once.
StepList opening() {
  return {
      hide(PLAYER),
      byDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1100, 510}),
      enter(PETER, "Peter", "peter", {580, 770}),
      enter(SOPHIE, "AuntSophie", "sophie", {1020, 575}),

      face(SOPHIE, "neutral"),
      walk(SOPHIE, {{750, 575}, {1300, 575}, {1020, 575}}),
      face(PETER, "annoyed"),
      animate(PETER, "PeterSmartphoneTalking"),
      pose(KALIRA, "arms_hip", "smilewishful"),
      untilStill(SOPHIE),
  };
}

StepList herNews() {
  return {
      pose(SOPHIE, "welcoming", "ecstatic"),
      line(SOPHIE, "0_sophie", -50),
      pose(SOPHIE, "positive", "happy"),
      line(SOPHIE, "1_sophie", -50),

      stopAnimation(PETER),
      pose(PETER, "smartphone_pointing", "confused"),
      pose(SOPHIE, "arms_crossed", "confused"),
      pose(KALIRA, "normal2", "confused2"),
      line(KALIRA, "2_kalira"),
      pose(SOPHIE, "conserved", "shy_blush"),
      line(SOPHIE, "3_sophie", -50),
      pose(SOPHIE, "arms_closed", "annoyed"),
      line(SOPHIE, "4_sophie", -50),
      pose(KALIRA, "arms_hip", "determined"),
      line(KALIRA, "5_kalira"),
      pose(PETER, "smartphone_conserved", "annoyed"),
      line(PETER, "6_peter"),
  };
}

// Sophie's pose changes while Peter is still on his way. His own comes only when he has stopped at
// {1180, 620}.
StepList peterJoinsThem() {
  return {
      pauseFor(0.5),
      face(PETER, "neutral"),
      walk(PETER, {{650, 770}, {650, 620}, {1180, 620}}),
      pose(SOPHIE, "thoughtful", "surprised"),
      untilStill(PETER),
      pose(PETER, "conserved", "smug"),
      line(PETER, "7_peter", -80),
      pose(SOPHIE, "shocked", "happy"),
      line(SOPHIE, "8_sophie", -50),
      pose(SOPHIE, "welcoming", "ecstatic"),
      line(SOPHIE, "9_sophie", -50),
  };
}

// The sound starts as she walks off and plays on under the twirl. The last wait names the same
// sound as the sting, so the map is not switched until it has ended.
StepList sophieTwirls() {
  return {
      walk(SOPHIE, {{750, 575}}),
      sting("bumper_sad"),
      untilStill(SOPHIE),
      face(SOPHIE, "ecstatic"),
      animate(SOPHIE, "AuntSophieTwirling"),
      line(SOPHIE, "10_sophie"),
      pose(KALIRA, "thoughtful", "smile_normal"),
      pose(PETER, "arms_crossed", "happy"),
      pauseFor(1),
      untilSoundEnds("bumper_sad"),
  };
}

}  // namespace

StepList day5Start() {
  return {
      opening(), herNews(), peterJoinsThem(), sophieTwirls(), switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
