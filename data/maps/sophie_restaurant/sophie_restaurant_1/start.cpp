// Kalira turns up at her aunt's restaurant with a suitcase, and cries on Sophie's shoulder.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY1_DAY_START_"};

StepList opening() {
  return {
      hide(PLAYER),
      byDay(),
      enter(SOPHIE, "AuntSophie", "sophie", {715, 450}),
      enter(KALIRA, "KaliraOffice", "kalira", {1080, 280}),
      prepareTableau(SPECIAL0, "sophie_hug_kalira-ecstatic", "special0"),
      prepareTableau(SPECIAL1, "sophie_hug_kalira-sad", "special1"),
      face(SOPHIE, "neutral"),
      animate(SOPHIE, "AuntSophieCleaningTableU"),
  };
}

// Sophie goes on wiping her table until she knows the voice.
StepList kaliraArrives() {
  return {
      face(KALIRA, "sad"),
      gait(KALIRA, "KaliraOfficeWalkSuitcase"),
      walkAndWait(KALIRA, {{OWN_X, 575}}),
      pose(KALIRA, "normal2", "worried"),
      putDown("suitcase", {xOf(KALIRA) + 40, yOf(KALIRA)}),
      line(SOPHIE, "0_sophie"),
      line(KALIRA, "1_kalira"),

      stopAnimation(SOPHIE),
      pose(SOPHIE, "normal_R", "surprised"),
      pauseFor(1),
      pose(SOPHIE, "shocked", "surprised"),
      pauseFor(1.5),
      pose(SOPHIE, "positive", "happy"),
      line(SOPHIE, "2_sophie"),
      pose(KALIRA, "conserved", "sad"),
      line(KALIRA, "3_kalira"),
  };
}

// One of joy, and one of comfort.
StepList twoHugs() {
  const Spot hug{xOf(SOPHIE) + 60, yOf(SOPHIE)};
  return {
      face(SOPHIE, "neutral"),
      walkAndWait(SOPHIE, {{OWN_X, yOf(KALIRA)}, {xOf(KALIRA) - 100, yOf(KALIRA)}}),
      showTableau(SPECIAL0, hug, SOPHIE, KALIRA),
      nudge(SOPHIE, 50, 0),  // so that her bubble stands over the picture
      line(SOPHIE, "4_sophie", 0),
      pauseFor(1.5),
      nudge(SOPHIE, -50, 0),
      endTableau(SPECIAL0, SOPHIE, KALIRA),

      pose(SOPHIE, "arms_crossed", "worried"),
      pose(KALIRA, "dejected", "sleeping"),
      pauseFor(1),
      pose(KALIRA, "crying"),
      pauseFor(1.5),
      showTableau(SPECIAL1, hug, SOPHIE, KALIRA),
      pauseFor(1.5),
      endTableau(SPECIAL1, SOPHIE, KALIRA),
  };
}

// She dries her tears, and the two come to an agreement.
StepList talk() {
  return {
      line(KALIRA, "5_kalira"),
      pose(SOPHIE, "thoughtful", "surprised"),
      line(SOPHIE, "6_sophie"),
      pose(KALIRA, "wiping_tears_pose"),
      pauseFor(1),
      pose(KALIRA, "normal", "worried_sad"),
      line(KALIRA, "7_kalira"),

      pose(SOPHIE, "arms_closed", "worried"),
      perform(SOPHIE, "AuntSophieNodding", 1.5),
      pose(SOPHIE, "conserved", "neutral"),
      line(SOPHIE, "8_sophie"),
      face(KALIRA, "neutral"),
      perform(KALIRA, "KaliraOfficeNodding", 2),
      pose(KALIRA, "normal2", "smile_normal"),
      line(SOPHIE, "9_sophie"),
      pose(KALIRA, "arms_hip", "ecstatic"),
  };
}

}  // namespace

StepList day1Start() {
  return {
      opening(), kaliraArrives(), twoHugs(), talk(), switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
