// Night. Peter brings Kalira a coffee and keeps her company, with his feet on the table.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Builds the closing cutscene of day 5 as one list of steps. Each helper returns a stretch of the
// scene, and day5Finish strings them together after the map switch, so a later stretch relies on
// where the earlier ones left the actors. Some steps start something and let the scene go on, as
// walk does; others hold it up, as walkAndWait and pauseFor do. The spoken texts are looked up
// through the line object, which holds their common key prefix.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY5_DAY_END_"};

StepList opening() {
  return {
      hide(PLAYER),
      byNight(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {777, 415}),
      enter(SOPHIE, "AuntSophie", "sophie", {1020, 565}),
      enter(PETER, "Peter", "peter", {770, 830}),
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
  };
}

// Peter carries the cup as part of his walking animation until putDown sets it down as a prop. It
// is placed from Kalira's own spot: with her at {777, 415} it lands at {742, 325}, and it follows
// if her seat is moved. Sophie's walk is not waited for, so Kalira speaks while she is leaving.
StepList aCupForHer() {
  return {
      face(PETER, "smile"),
      gait(PETER, "PeterWalkCoffeeCup"),
      depth(PETER, 20),
      walkAndWait(PETER, {{650, 830}, {650, 500}, {700, 500}, {700, 440}}),
      face(PETER, "neutral"),
      perform(PETER, "PeterWorkingU", 1),
      putDown("cup_coffee_right", {xOf(KALIRA) - 35, yOf(KALIRA) - 90}),
      stopAnimation(KALIRA),
      pose(PETER, "normal_R", "smug"),

      // Sophie slips away.
      depth("objects_left", -350),
      walk(SOPHIE, {{610, 575}, {610, 800}, {-50, 800}}),
      pose(KALIRA, "seated_law_book_L", "smile_normal"),
      line(KALIRA, "0_kalira", SEATED),
  };
}

// The cup gait is cleared before he walks again, or he would carry a cup back to his chair. From
// {700, 440} he goes to {670, 440} and {670, 420}, then sits down at {650, 405}.
StepList aMugForHimself() {
  return {
      face(PETER, "neutral"),
      perform(PETER, "PeterWorkingU", 1),
      putDown("Coffee_big_mug", {705, 365}),
      gait(PETER, ""),
      walkAndWait(PETER, {{OWN_X - 30, OWN_Y}, {OWN_X - 30, OWN_Y - 20}}),
      sit(PETER, {650, 405}),
      pose(PETER, "feet_table_R", "smug"),
  };
}

// Both stay seated throughout, so new poses here should come from the feet_table set for Peter and
// the seated set for Kalira.
StepList talk() {
  return {
      pose(PETER, "feet_table_gesturing_R", "smile"),
      line(PETER, "1_peter", SEATED),
      pose(PETER, "feet_table_pointing_R", "smug"),
      line(PETER, "2_peter", SEATED),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "confused2"),
      line(KALIRA, "3_kalira", SEATED),
      pose(PETER, "feet_table_hip_R", "annoyed"),
      line(PETER, "4_peter", SEATED),
      pose(KALIRA, "seated_law_book_arm_waist_L", "annoyed"),
      line(KALIRA, "5_kalira", SEATED),
      pose(PETER, "feet_table_gesturing_R", "worried"),
      line(PETER, "6_peter", SEATED),
      pose(KALIRA, "seated_holding_law_book_L", "neutral"),
      line(KALIRA, "7_kalira", SEATED),
      pose(KALIRA, "seated_law_book_L", "smile_normal"),
      line(KALIRA, "8_kalira", SEATED),

      // That catches him off guard.
      pose(PETER, "feet_table_conserved_R", "surprised"),
      pauseFor(0.5),
      pose(PETER, "feet_table_shy_R", "confused"),
      line(PETER, "9_peter", SEATED),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "smug"),
      line(KALIRA, "10_kalira", SEATED),
      pauseFor(1),
      pose(PETER, "feet_table_crossed_R", "annoyed"),
      pose(KALIRA, "seated_holding_law_book_shy_L", "shy_blush"),
      line(KALIRA, "11_kalira", SEATED),
  };
}

// Gives Kalira back the face and the reading animation she had in opening, so the scene closes as
// it began.
StepList sheReadsOn() {
  return {
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      pose(PETER, "feet_table_R", "smug"),
      pauseFor(1),
  };
}

}  // namespace

StepList day5Finish() {
  return {
      switchMap("sophie_restaurant"),
      opening(),
      aCupForHer(),
      aMugForHimself(),
      talk(),
      sheReadsOn(),
  };
}

}  // namespace kalira::sophie_restaurant
