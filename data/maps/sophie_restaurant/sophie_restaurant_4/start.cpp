// James brings Kalira a present, a mezzaluna. Peter watches from the next table and fumes.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Plays the opening of day 4 as six parts and a closing map switch. The first two set the room,
// with Sophie and Peter each seated apart; the rest happens at Kalira's table, with the others'
// faces changed in between. The gift box links the later parts: thePresent() puts it down closed
// and slides it, and sheOpensIt() swaps it for an open one at the place it reached.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY4_DAY_START_"};

// The animations started here run on until a later part stops them: Peter's in coffeeBreak(),
// Kalira's in jamesArrives().
StepList opening() {
  return {
      hide(PLAYER),
      byDay(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {790, 410}),
      enter(JAMES, "James", "james", {100, 295}),
      enter(PETER, "Peter", "peter", {870, 860}),
      enter(SOPHIE, "AuntSophie", "sophie", {950, 550}),
      createDirector(),
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      atEase(JAMES),
      animate(PETER, "PeterWorkingU"),
  };
}

// Each sits down at a table of his own.
StepList coffeeBreak() {
  // Each walk ends just short of the seat and sit() covers the rest, for Sophie from 1300, 420 to
  // 1285, 410. Both walks are waited for, so Peter sets out only when she has settled.
  return {
      face(SOPHIE, "sad"),
      walkAndWait(SOPHIE, {{1300, 550}, {1300, 420}}),
      sit(SOPHIE, {1285, 410}),
      pose(SOPHIE, "seated_thoughtful_R", "sad"),
      pauseFor(1),

      stopAnimation(PETER),
      walkAndWait(PETER, {{870, 870}, {650, 870}, {650, 575}, {380, 575}, {380, 600}}),
      sit(PETER, {350, 638}),
      depth(PETER, -5),
      animate(PETER, "PeterDrinkingCoffeeR"),
  };
}

// James's walk is not waited for, so Kalira looks up while he is still coming; untilStill() keeps
// his first line until he is at the table. Peter's cup is placed from his seat: at 350, 638 it
// lands at 405, 563.
StepList jamesArrives() {
  return {
      gait(JAMES, "JamesWalkGiftBox"),
      walk(JAMES, {{1050, 295}, {1050, 520}, {645, 520}, {640, 435}}),
      pauseFor(2),
      romanticCue(),
      pauseFor(1),
      stopAnimation(KALIRA),
      nudge(KALIRA, -15, 0),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L"),
      untilStill(JAMES),

      stopAnimation(PETER),
      pose(PETER, "seated_thoughtful_coffee_cup_R", "annoyed"),
      pose(JAMES, "holding_gift_box_R", "happy"),
      line(JAMES, "0_james"),
      putDown("cup_coffee_left", {xOf(PETER) + 55, yOf(PETER) - 75}, 120),
      pose(PETER, "seated_R"),
      face(KALIRA, "surprised"),
      pauseFor(0.75),
      pose(KALIRA, "seated_law_book_L"),
      line(KALIRA, "1_kalira", SEATED),
  };
}

// He sits down with her, and slides the box across the table.
StepList thePresent() {
  // Peter's two looks run on his own track, since their 2 second pause would otherwise hold up the
  // talk at the table. The box slides 25 to the right, from x 694 to 719, at a pace of 0.1, and
  // James goes on pushing for the 1.7 seconds after that.
  return {
      newTrack(PETER, {pose(SELF, "seated_hips_R", "annoyed"), pauseFor(2),
                       pose(SELF, "seated_conserved_R", "worried")}),
      sit(JAMES, {635, 413}),
      pose(JAMES, "sitting_R", "concerned"),
      putDown("giftbox_closed", {694, 335}, 100),
      pauseFor(0.5),
      line(JAMES, "2_james", SEATED),
      pose(KALIRA, "seated_holding_law_book_shy_L", "sad_tired"),
      line(KALIRA, "3_kalira", SEATED),
      pose(KALIRA, "seated_holding_law_book_L", "smile_normal"),
      line(KALIRA, "4_kalira", SEATED),

      face(PETER, "sigh"),
      animate(JAMES, "JamesSeatedPushingR"),
      pauseFor(0.5),
      toss("giftbox_closed", 25, 0, 0),
      pace("giftbox_closed", 0.1),
      pauseFor(1.7),
      stopAnimation(JAMES),
      pose(JAMES, "seated_thoughtful_R"),
      line(JAMES, "5_james", SEATED),
  };
}

// Wherever the closed box has slid to.
StepList putByTheBox(Name item, Position2 offset, int offset_z = 84) {
  // The item is put down at a stand-by position and moved within the same step, so it is not seen
  // there.
  return together({
      putDown(item, DEFAULT_POSITION, offset_z),
      [thing = Who(item), offset] {
        // The box is looked up when the step runs. The whole list is built before any step has
        // run, so a position read then would miss the slide. With the box at 719, 335 an offset of
        // 15, -5 gives 734, 330. Hiding the box does not matter, but it must still exist.
        thing->map_position = object("giftbox_closed")->map_position + offset;
      },
  });
}

// The closed box goes as her animation starts, and the open one with the mezzaluna appears when
// its 2.1 seconds are over. Her book is laid down first, as her hands are needed.
StepList sheOpensIt() {
  return {
      face(PETER, "worried"),
      putDown("book_open_0", {725, 367}, 200),
      hide("giftbox_closed"),
      perform(KALIRA, "KaliraChefOpeningGiftBoxL", 2.1),
      putByTheBox("giftbox_open", {25, -35}, 100),
      putByTheBox("mezzaluna", {15, -5}),
      pose(KALIRA, "seated_opening_arms_L", "surprised"),
      pauseFor(0.25),

      pose(JAMES, "seated_pointing_R"),
      line(JAMES, "6_james", SEATED),
      pose(PETER, "seated_arms_crossed_R", "angry"),
      line(KALIRA, "7_kalira", SEATED),
      pose(JAMES, "sitting_R"),
      line(JAMES, "8_james", SEATED),
      pose(PETER, "seated_explaining_R", "worried"),
      pose(KALIRA, "seated_shy_L", "shyblush"),
      pauseFor(0.25),
      line(JAMES, "9_james", SEATED),
  };
}

// She thinks it over, and beams. The other two don't.
StepList herAnswer() {
  // The last half second leaves the two sour faces in view before the map is switched.
  return {
      pose(KALIRA, "seated_thoughtful_L", "thinking"),
      pauseFor(0.5),
      pose(KALIRA, "seated_L", "ecstatic"),
      line(KALIRA, "10_kalira", SEATED),
      pose(PETER, "seated_arms_crossed_R", "angry"),
      pose(SOPHIE, "seated_laps_R", "worried"),
      pauseFor(0.5),
  };
}

}  // namespace

StepList day4Start() {
  return {
      opening(),
      coffeeBreak(),
      jamesArrives(),
      thePresent(),
      sheOpensIt(),
      herAnswer(),
      switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
