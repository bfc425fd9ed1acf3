// Sophie hangs up a picture of the Eiffel tower. James comes by with flowers for Kalira.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Builds the opening cutscene of day 6, which ends with the switch to the restaurant map. Most of
// it plays as one sequence, but Sophie and later Kalira are sent off to work on tracks of their
// own, so that they walk away while the scene goes on with James. In those two lists SELF is the
// actor whose track it is. James's arrival is timed by pauses against a walk that is still under
// way.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY6_DAY_START_"};

StepList opening() {
  return {
      hide("eiffel"),
      hide(PLAYER),
      byDay(),
      enter(KALIRA, "KaliraChef", "kalira", {780, 540}),
      enter(SOPHIE, "AuntSophie", "sophie", {478, 440}),
      enter(JAMES, "James", "james", {200, 295}),
      createDirector(),
  };
}

// The picture exists twice: eiffel_hands while Sophie is placing it, and eiffel once it hangs. The
// two are swapped in neighbouring steps so that they pass for one, which is why opening hides the
// second.
StepList thePicture() {
  return {
      pose(KALIRA, "conserved", "smile_normal"),
      pose(SOPHIE, "placing_photo_L", "neutral"),
      props("sophie_restaurant", {{"eiffel_hands", "picture_eiffel", {436, 242}, 190}}),
      pauseFor(1),
      hide("eiffel_hands"),
      show("eiffel"),

      // She steps back to look at it.
      walk(SOPHIE, {{OWN_X + 105, OWN_Y}}),
      pose(SOPHIE, "normal_L", "neutral"),
      line(KALIRA, "0_kalira"),
      untilStill(SOPHIE),
      pose(SOPHIE, "arms_closed", "worried"),
      line(SOPHIE, "1_sophie"),
      pose(KALIRA, "normal2", "confused2"),
      pauseFor(0.25),
      pose(SOPHIE, "arms_closed", "worried"),
      pauseFor(0.25),
      pose(SOPHIE, "thoughtful", "shy_blush"),
      line(SOPHIE, "2_sophie"),

      atEase(KALIRA),
      line(KALIRA, "3_kalira", -70),
      pose(SOPHIE, "conserved", "worried"),
      line(SOPHIE, "4_sophie"),
      pose(KALIRA, "positive", "confused2"),
      pose(SOPHIE, "shy", "sad"),
      line(SOPHIE, "5_sophie"),
      pose(KALIRA, "arms_crossed", "thinking"),
  };
}

// She stops at {1100, 870}, which leaves room for Kalira, who comes to work beside her at x 1000.
StepList sophiesWayToWork() {
  return {
      pauseFor(1),
      atEase(SELF),
      walkAndWait(SELF, {{660, OWN_Y}, {660, 870}, {1100, 870}}),
      animate(SELF, "AuntSophieWorkingU"),
  };
}

// He slows down as he comes in, and Sophie leaves the two alone.
StepList jamesArrives() {
  // He walks from {200, 295} to {1005, 295}, then to {1005, 545} and back to {860, 545}, 80 to the
  // right of Kalira. The pauses run during this walk; if its length or pace changes, the slowdown
  // and the music cue fall in other places.
  return {
      pace(JAMES, 1.3),
      gait(JAMES, "JamesWalkFlowers"),
      walk(JAMES, {{1005, 295}, {1005, yOf(KALIRA) + 5}, {860, yOf(KALIRA) + 5}}),
      pauseFor(2.3),
      pace(JAMES, 1),
      romanticCue(),
      pauseFor(0.9),
      pose(KALIRA, "shocked", "surprised"),
      pose(SOPHIE, "conserved", "smile_looking_right"),
      newTrack(SOPHIE, sophiesWayToWork()),
      untilStill(JAMES),
      pace(JAMES, 1),
  };
}

// The flowers change hands through poses alone: once James has held them out for half a second,
// Kalira's poses here are the ones with flowers.
StepList flowers() {
  return {
      pose(JAMES, "flowers", "happy"),
      line(JAMES, "6_james"),
      pose(JAMES, "give_flowers_L", "grim_smile"),
      pauseFor(0.5),
      pose(KALIRA, "kind_flowers", "happy"),
      pose(JAMES, "conserved", "neutral"),
      line(KALIRA, "7_kalira"),

      pose(JAMES, "conserved"),
      line(JAMES, "8_james"),
      pose(KALIRA, "conserved_flowers", "confused2"),
      line(KALIRA, "9_kalira"),
      pose(JAMES, "positive", "happy"),
      line(JAMES, "10_james"),
      pose(JAMES, "welcoming", "grim_smile"),
      pose(KALIRA, "thoughtful_flowers", "thinking"),
      line(JAMES, "11_james"),
      pose(KALIRA, "normal_flowers", "smile_normal"),
      line(KALIRA, "12_kalira"),
      pose(JAMES, "arms_crossed", "ecstatic"),
      pauseFor(1),
  };
}

// The last leg, from y 870 to 869, makes her final step an upward one before the work animation
// starts.
StepList kalirasWayToWork() {
  return {
      stopAnimation(SELF),
      pace(SELF, 1),
      pose(SELF, "normal2", "neutral"),
      gait(SELF, "KaliraChefWalkFlowers"),
      walkAndWait(SELF, {{660, OWN_Y}, {660, 870}, {1000, 870}, {1000, 869}}),
      animate(SELF, "KaliraChefWork"),
  };
}

// From {860, 545} he goes to {786, 545} and {786, 430}, and sits down 5 to the right and 20
// further up, at {791, 410}. Kalira is already on her way by then.
StepList jamesTakesATable() {
  return {
      newTrack(KALIRA, kalirasWayToWork()),
      pauseFor(0.5),
      face(JAMES, "neutral"),
      gait(JAMES, "JamesWalk"),
      walkAndWait(JAMES, {{786, OWN_Y}, {786, 430}}),
      sit(JAMES, {OWN_X + 5, OWN_Y - 20}),
      pose(JAMES, "sitting_L", "neutral"),
      pauseFor(1.2),
  };
}

}  // namespace

StepList day6Start() {
  return {
      opening(), thePicture(),       jamesArrives(),
      flowers(), jamesTakesATable(), switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
