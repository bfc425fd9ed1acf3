// James comes to talk it over with Kalira. They part with a hug.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY10_DAY_START_"};

StepList opening() {
  return {
      hide(PLAYER),
      byDay(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {785, 410}),
      enter(JAMES, "James", "james", {-40, 295}),
      prepareTableau(SPECIAL0, "kalira_chef_hug_james-eyes_closed", "special0"),
      show("eiffel"),
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
  };
}

// She puts her book down and offers him a seat.
StepList jamesArrives() {
  return {
      face(JAMES, "neutral"),
      walkAndWait(JAMES, {{1050, 295}, {1050, 450}}),
      stopAnimation(KALIRA),
      place(KALIRA, {785, 408}),
      pose(KALIRA, "seated_law_book_L", "smile_normal"),
      pose(JAMES, "arms_crossed", "sad"),
      pauseFor(0.5),
      stand(KALIRA, {785, 430}),
      pose(KALIRA, "conserved", "smile_normal"),
      putDown("book_open_1", {730, 330}, 100),
      line(KALIRA, "0_kalira"),

      walkAndWait(JAMES, {{1050, 525}, {640, 525}, {640, 425}}),
      sit(JAMES, {635, 412}),
      pose(JAMES, "sitting_R", "neutral"),
      sit(KALIRA, {785, 408}),
      pose(KALIRA, "seated_L", "neutral"),
  };
}

// He asks, and she shakes her head.
StepList talk() {
  return {
      line(JAMES, "1_james", SEATED),
      pose(KALIRA, "lean_smell_L", "eyes_closed"),
      perform(KALIRA, "KaliraChefSeatedShakeHeadL", 1.1),
      pose(KALIRA, "seated_explaining_L", "smile_normal"),
      line(KALIRA, "2_kalira", SEATED),
      pose(JAMES, "seated_thoughtful_R", "surprised"),
      line(JAMES, "3_james", SEATED),
      pose(KALIRA, "seated_thoughtful_L", "neutral"),
      line(KALIRA, "4_kalira", SEATED),
      pose(KALIRA, "seated_L", "neutral"),
      pose(JAMES, "sitting_R", "neutral"),
      pauseFor(0.5),
      pose(JAMES, "seated_shy_R", "sad"),
      line(JAMES, "5_james", SEATED),
      pose(KALIRA, "seated_defeated_L", "sad"),
      line(KALIRA, "6_kalira", SEATED),
  };
}

StepList theHug() {
  return {
      stand(KALIRA, {OWN_X, OWN_Y + 15}),
      atEase(KALIRA),
      pauseFor(0.25),
      stand(JAMES, {OWN_X, OWN_Y + 15}),
      pose(JAMES, "arms_crossed", "neutral"),
      walk(KALIRA, {{OWN_X, OWN_Y + 100}}),
      walk(JAMES, {{OWN_X, OWN_Y + 100}}),
      untilStill(KALIRA),
      pose(JAMES, "arms_crossed", "sad"),
      pose(KALIRA, "normal", "sad"),
      pauseFor(0.7),

      face(KALIRA, "neutral"),
      walkAndWait(KALIRA, {{OWN_X - 45, OWN_Y}}),
      pose(KALIRA, "normal", "sad"),
      showTableau(SPECIAL0, {xOf(JAMES) + 60, yOf(JAMES)}, KALIRA, JAMES),
      pauseFor(1.4),
      endTableau(SPECIAL0, KALIRA, JAMES),
  };
}

// He turns round once more on his way out.
StepList jamesLeaves() {
  return {
      walkAndWait(JAMES, {{OWN_X, OWN_Y + 40}, {1050, OWN_Y + 40}}),
      pose(JAMES, "conserved", "neutral"),
      line(JAMES, "7_james"),
      pose(KALIRA, "thoughtful", "surprised"),
      walkAndWait(JAMES, {{1050, 295}, {180, 295}}),
  };
}

}  // namespace

StepList day10Start() {
  return {
      opening(), jamesArrives(), talk(), theHug(), jamesLeaves(), switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
