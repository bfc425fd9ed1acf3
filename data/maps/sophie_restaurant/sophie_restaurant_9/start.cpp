// Night, after the party. Kalira finds Sophie weeping among the decorations.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// The beginning of each text key in this scene, completed by endings such as "0_kalira".
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY9_DAY_START_"};

// putUpBunting is handed over uncalled, so it runs as a step of the scene and not while the list
// is being built. The hug is prepared under SPECIAL0 here and shown under the same name by
// sheBreaksDown().
StepList opening() {
  return {
      show("eiffel"),
      putUpBunting,
      hide(PLAYER),
      byNight(),
      enter(SOPHIE, "AuntSophieDress", "sophie", {545, 450}),
      enter(KALIRA, "KaliraChef", "kalira", {170, 300}),
      prepareTableau(SPECIAL0, "sophie_dress_hug_kalira_chef-sleeping", "special0"),
      pace(KALIRA, 1.2),
  };
}

// Kalira's walk runs beside Sophie's weeping, whose pauses come to 3.5 seconds. However long the
// walk takes, untilStill() keeps Kalira from reacting before she has arrived.
StepList sophieWeeps() {
  return {
      pose(SOPHIE, "wiping_tears", "sad"),
      walk(KALIRA, {{1050, 300}, {1050, 570}}),
      pauseFor(1),
      pose(SOPHIE, "crying_L", "sleeping"),
      pauseFor(1.5),
      pose(SOPHIE, "wiping_tears", "sad"),
      pauseFor(1),
      pose(SOPHIE, "looking_arms_closed_L", "worried"),
      untilStill(KALIRA),
      pose(KALIRA, "thoughtful", "surprised"),
      line(KALIRA, "0_kalira"),
  };
}

// She comes over, and pours her heart out.
StepList talk() {
  // Sophie first goes straight down from {545, 450} to Kalira's height, 570, and then across to
  // 900, which is 150 short of Kalira at 1050. Going by Kalira's position keeps the gap if the end
  // of her walk is changed.
  return {
      face(SOPHIE, "sad"),
      walk(SOPHIE, {{OWN_X, yOf(KALIRA)}, {xOf(KALIRA) - 150, yOf(KALIRA)}}),
      untilAllStill({SOPHIE, KALIRA}),
      pose(SOPHIE, "arms_crossed", "worried"),
      line(SOPHIE, "1_sophie"),
      pose(SOPHIE, "conserved", "sad"),
      pose(KALIRA, "normal", "worried"),
      line(SOPHIE, "2_sophie"),
      pose(KALIRA, "arms_hip", "confused2"),
      line(KALIRA, "3_kalira"),
      pose(SOPHIE, "dejected", "sad"),
      line(SOPHIE, "4_sophie"),
      pose(SOPHIE, "positive", "sad_smile"),
      pose(KALIRA, "insecure", "worried_sad"),
      line(SOPHIE, "5_sophie"),
      pose(SOPHIE, "thoughtful", "worried"),
      line(SOPHIE, "6_sophie"),
      pose(SOPHIE, "conserved", "sad"),
      face(KALIRA, "tired"),
      line(SOPHIE, "7_sophie"),
      pose(SOPHIE, "arms_closed", "worried"),
      line(SOPHIE, "8_sophie"),
  };
}

// This time it is Kalira who comforts her.
StepList sheBreaksDown() {
  // Sophie is at 900, so Kalira comes up to 980 and the hug is placed at 940, midway between them.
  // The crying animation loops through her approach and has to be stopped before the tableau
  // replaces the two. Nothing ends the tableau: the hug stays until day9Start() switches the map.
  return {
      face(SOPHIE, "sleeping"),
      animate(SOPHIE, "AuntSophieDressCrying"),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(1.5),
      face(KALIRA, "neutral"),
      walkAndWait(KALIRA, {{xOf(SOPHIE) + 80, yOf(SOPHIE)}}),
      pose(KALIRA, "shocked", "surprised"),
      stopAnimation(SOPHIE),
      face(SOPHIE, "neutral"),
      showTableau(SPECIAL0, {xOf(SOPHIE) + 40, yOf(SOPHIE)}, SOPHIE, KALIRA),
      pauseFor(1.3),
  };
}

}  // namespace

StepList day9Start() {
  return {
      opening(), sophieWeeps(), talk(), sheBreaksDown(), switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
