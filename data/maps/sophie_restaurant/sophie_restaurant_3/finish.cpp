// Night. Peter interrupts Kalira's reading, and makes up for it with a cup of coffee.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Builds the closing scene of day 3 as one list of steps. day3Finish() switches the map and then
// joins three parts, each of which starts from the poses and places the last one left. opening()
// has to come before the other two, because it creates the pair and the hidden cup that they go on
// to use.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY3_DAY_END_"};

// Peter's walk is started without a wait, so the cup is created while he is on his way.
// untilStill() then holds the scene until he has reached 675, 450, where talk() begins.
StepList opening() {
  return {
      hide(PLAYER),
      byNight(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {780, 410}),
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      enter(PETER, "Peter", "peter", {800, 875}),
      pace(PETER, 1.2),
      walk(PETER, {{675, 875}, {675, 450}}),
      props("game", "objects",
            {{.id = "cup_coffee_right", .item = "coffee_cup", .at = {725, 340}, .hidden = true}}),
      untilStill(PETER),
  };
}

// The reading animation from opening() is stopped before she is posed. Her lines carry SEATED
// because she keeps her chair; his, spoken standing, do not.
StepList talk() {
  return {
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_law_book_L", "neutral"),
      pose(PETER, "conserved", "annoyed"),
      line(PETER, "0_peter"),
      face(KALIRA, "smile_normal"),
      line(KALIRA, "1_kalira", SEATED),
      pose(PETER, "positive", "sad_smile"),
      line(PETER, "2_peter"),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "happy"),
      line(KALIRA, "3_kalira", SEATED),

      // He struggles for words, and loses his temper.
      pose(PETER, "welcoming", "worried"),
      pauseFor(1.2),
      pose(PETER, "thoughtful", "sad"),
      pauseFor(1.2),
      pose(PETER, "arms_crossed", "angry"),
      line(PETER, "4_peter"),
      pose(PETER, "confused", "annoyed"),
      line(PETER, "5_peter"),
      pose(KALIRA, "seated_holding_law_book_shy_L", "sleeping"),
      line(KALIRA, "6_kalira", SEATED),
  };
}

// She is back in her book, and sees the cup only when he has gone.
StepList peterBringsCoffee() {
  // His last walk starts 50 to the left of where he stands, from x 705 to 655. It is not waited
  // for, so she can look up while he leaves; untilStill() comes before atEase() to let him arrive.
  return {
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      pose(PETER, "thoughtful", "embarrassed"),
      pauseFor(1),
      walkAndWait(PETER, {{OWN_X, 875}, {875, 875}}),
      atEase(PETER),
      perform(PETER, "PeterWorkingU", 1.5),

      face(PETER, "smile"),
      gait(PETER, "PeterWalkCoffeeCup"),
      walkAndWait(PETER, {{670, 875}, {670, 445}, {705, 445}}),
      face(PETER, "neutral"),
      perform(PETER, "PeterWorkingU", 1.2),
      show("cup_coffee_right"),
      face(PETER, "smile"),
      walk(PETER, {{OWN_X - 50, OWN_Y}, {OWN_X - 50, 875}, {875, 875}}),

      stopAnimation(KALIRA),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "surprised"),
      pauseFor(1.2),
      pose(KALIRA, "seated_holding_law_book_L", "smug"),
      untilStill(PETER),
      atEase(PETER),
  };
}

}  // namespace

StepList day3Finish() {
  return {
      switchMap("sophie_restaurant"),
      opening(),
      talk(),
      peterBringsCoffee(),
  };
}

}  // namespace kalira::sophie_restaurant
