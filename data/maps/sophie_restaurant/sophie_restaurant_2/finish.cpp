// Night. Sophie goes home; Kalira tries to study, but Peter sits down at her table.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY2_DAY_END_"};

constexpr Position2 KALIRAS_SEAT{775, 410};

StepList opening() {
  return {
      hide(PLAYER),
      byNight(),
      enter(KALIRA, "KaliraChef", "kalira", {860, 600}),
      enter(SOPHIE, "AuntSophie", "sophie", {755, 605}),
      enter(PETER, "Peter", "peter", {800, 875}),
      putDown("book_open_1", {715, 340}),
      pauseFor(1),
  };
}

StepList goodNightHug() {
  return {
      pace(SOPHIE, 1.2),
      walkAndWait(SOPHIE, {{xOf(KALIRA) - 40, OWN_Y}}),
      tableau(SPECIAL0, "sophie_hug_kalira_chef-ecstatic", "special0",
              {xOf(KALIRA) - 20, yOf(KALIRA)}, KALIRA, SOPHIE),
      pauseFor(1.2),
      endTableau(SPECIAL0, KALIRA, SOPHIE),
      face(SOPHIE, "sad"),
      walk(SOPHIE, {{OWN_X, OWN_Y - 40}, {1050, OWN_Y - 40}, {1050, 280}, {-100, 280}}),
      pauseFor(1.5),
  };
}

// She opens her book, and he puts his feet on the table.
StepList bothSitDown() {
  return {
      pace(KALIRA, 0.8),
      walk(KALIRA, {{785, OWN_Y}, {785, 430}}),
      pauseFor(1.5),
      face(SOPHIE, "neutral"),
      face(PETER, "happy"),
      walk(PETER, {{630, OWN_Y}, {630, 430}}),
      untilStill(KALIRA),
      hide("book_open_1"),
      sit(KALIRA, KALIRAS_SEAT),
      pose(KALIRA, "reading_law_book_pose_L", "determined"),
      untilStill(PETER),

      animate(KALIRA, "KaliraChefReadingLawBookL"),
      sit(PETER, {640, 405}),
      pose(PETER, "feet_table_crossed_R", "sad_smile"),
      pauseFor(0.6),
      place(KALIRA, KALIRAS_SEAT),
      stopAnimation(KALIRA),
      line(PETER, "0_peter", SEATED),
      pauseFor(1),
  };
}

StepList shePushesHisFeetOff() {
  return {
      pose(KALIRA, "seated_arms_crossed_L", "angry"),
      animate(KALIRA, "KaliraChefPushingAsideLawBookL"),
      pauseFor(1),
      sit(PETER, {OWN_X - 5, OWN_Y + 12}),
      pose(PETER, "seated_R", "worried"),
      untilAnimationEnds(KALIRA),

      stopAnimation(KALIRA),
      place(KALIRA, KALIRAS_SEAT),
      pose(KALIRA, "seated_holding_law_book_L", "smug"),
      line(KALIRA, "1_kalira", SEATED),
      pose(PETER, "seated_hips_R", "annoyed"),
      line(PETER, "2_peter", SEATED),

      // She reads on for as long as he can keep quiet.
      nudge(PETER, 0, -4),
      pose(PETER, "sitting_R", "annoyed"),
      place(KALIRA, {790, 410}),
      face(KALIRA, "determined"),
      perform(KALIRA, "KaliraChefReadingLawbookL", 2.4),
      place(KALIRA, KALIRAS_SEAT),
  };
}

StepList talk() {
  return {
      pose(KALIRA, "seated_law_book_L", "neutral"),
      pose(PETER, "seated_thoughtful_R", "neutral"),
      line(PETER, "3_peter", SEATED),
      line(KALIRA, "4_kalira", SEATED),
      pose(PETER, "seated_explaining_R", "annoyed"),
      line(PETER, "5_peter", SEATED),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "surprised"),
      line(KALIRA, "6_kalira", SEATED),
      pose(PETER, "seated_shy_R", "sigh"),
      pauseFor(1.5),
      pose(PETER, "seated_pointing_R", "sad"),
      line(PETER, "7_peter", SEATED),
      pose(KALIRA, "seated_holding_law_book_shy_L", "sad_tired"),
      line(KALIRA, "8_kalira", SEATED),
      pose(PETER, "seated_gesturing_R", "annoyed"),
      line(PETER, "9_peter", SEATED),
      nudge(KALIRA, 5, 2),
      pose(KALIRA, "seated_holding_law_book_hips_L", "angry"),
      line(KALIRA, "10_kalira", SEATED),
  };
}

StepList peterLeavesHerToIt() {
  return {
      depth(PETER, 0),
      stand(PETER, {640, 435}),
      pose(PETER, "arms_crossed", "embarrassed"),
      line(PETER, "11_peter"),
      nudge(KALIRA, -5, -2),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "ecstatic"),
      pose(PETER, "thoughtful", "happy"),
      pauseFor(1),
      pose(KALIRA, "seated_holding_law_book_L", "confused"),
      atEase(PETER),
      walk(PETER, {{OWN_X, 875}, {950, 875}}),
      pauseFor(2),
  };
}

}  // namespace

StepList day2Finish() {
  return {
      switchMap("sophie_restaurant"), opening(), goodNightHug(),       bothSitDown(),
      shePushesHisFeetOff(),          talk(),    peterLeavesHerToIt(),
  };
}

}  // namespace kalira::sophie_restaurant
