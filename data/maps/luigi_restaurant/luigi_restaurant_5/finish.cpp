// Night. Jennifer turns up crying again. Peter gives up his seat, and the two women talk over
// coffee.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// The tails run from "0_jenny" to "12_kalira" in the order of speech, with the speaker's name
// after the number.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY5_DAY_END_"};

// Each reads a book.
StepList opening() {
  // The book, cups and carafe that come into play later are made here and hidden at once.
  // jenniferArrives() shows the book and kaliraBringsCoffee() the rest, by the same ids, so a
  // renamed id has to change in those places too.
  return {
      openByNight(),
      putDown("law_book_brown", "law_book_red", {900, 505}, 120),
      props("game", "objects",
            {
                {.id = "coffee_cup_up1",
                 .item = "coffee_cup",
                 .at = {855, 540},
                 .offset_z = 120,
                 .mirrored = true},
                {"coffee_cup_up2", "coffee_cup", {895, 540}, 120},
            }),
      putDown("carafe_up", "mug_coffee", {879, 560}, 120),
      [] {
        // Being a step, this runs after the props above have been made. A plain call to hideAll
        // while the list is being built would come before they exist.
        hideAll({"law_book_brown", "coffee_cup_up1", "coffee_cup_up2", "carafe_up"});
      },
      enterSeated(KALIRA, "KaliraChef", "kalira", {945, 625}),
      enterSeated(PETERC, "PeterCasual", "peter_casual", {785, 617}),
      enter(JENNIFER, "Jennifer", "jennifer", {1045, -10}),
      pose(KALIRA, "reading_law_book_pose_L", "determined"),
      face(PETERC, "neutral"),
      animate(PETERC, "PeterCasualSeatedReadingCookBookThoughtfulR"),
  };
}

StepList jenniferArrives() {
  // Peter's reading animation is stopped before he is nudged and posed, so that it does not play
  // over the new pose. The book appears on the table just as Kalira changes from a pose that holds
  // it to one that does not; show() and that pose belong together.
  return {
      face(JENNIFER, "sad"),
      walkAndWait(JENNIFER, {{1045, 465}}),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "surprised"),
      stopAnimation(PETERC),
      nudge(PETERC, 0, 3),
      pose(PETERC, "seated_cook_book_R", "surprised"),
      pose(JENNIFER, "crying", "sleeping"),
      line(JENNIFER, "0_jenny"),
      show("law_book_brown"),
      pose(KALIRA, "seated_thoughtful_L", "worried"),
      pauseFor(1.2),
      pose(KALIRA, "seated_explaining_L", "smile_normal"),
      line(KALIRA, "1_kalira", SEATED),
  };
}

// Kalira goes to the kitchen, Peter to another table, and Jennifer to his chair.
StepList allChangePlaces() {
  // The walks overlap, with pauses of 0.6 to stagger them, so that Peter is out of his chair at x
  // 785 before Jennifer makes for 790. Her shadow step goes on her own track, which lets the main
  // list carry on with Peter. Just Peter is waited for here: he stops at {370, 587}, is nudged to
  // y 592 and goes back to his book. Kalira may still be walking when this part ends.
  return {
      stand(KALIRA, {OWN_X, OWN_Y + 10}),
      atEase(KALIRA),
      walk(KALIRA, {{945, 660}, {660, 660}, {660, 900}, {575, 900}, {575, 950}}),
      pauseFor(0.6),
      pace(PETERC, 1.2),
      stand(PETERC, {OWN_X, OWN_Y + 10}),
      gait(PETERC, "PeterCasualWalkCookBook"),
      walk(PETERC, {{370, 640}, {370, 587}}),
      pauseFor(0.6),
      face(JENNIFER, "sad"),
      walk(JENNIFER, {{700, 465}, {700, 615}, {800, 600}}),
      walkThenPose(JENNIFER, {{700, OWN_Y}, {700, 625}, {790, 625}}, "seated_defeated_R", "sad"),
      track(JENNIFER, shadowOff(SELF)),  // as she sits down

      untilStill(PETERC),
      nudge(PETERC, 0, 5),
      face(PETERC, "neutral"),
      animate(PETERC, "PeterCasualSeatedReadingCookBookThoughtfulR"),
  };
}

StepList kaliraBringsCoffee() {
  // Kalira may still be on her way to {575, 950}, and without this wait she would start working in
  // mid-walk. The carrying gait is set before she sets out. She stops at x 875, midway between the
  // cups at 855 and 895, and these appear after her work animation, as if she had just put them
  // down. Her last walk ends at {945, 625}, where opening() seated her.
  return {
      untilStill(KALIRA),
      perform(KALIRA, "KaliraChefWork", 1),
      shadowOff(JENNIFER),
      gait(KALIRA, "KaliraChefWalkWaiterCoffee"),
      walkAndWait(KALIRA, {{575, 900}, {660, 900}, {660, 665}, {875, 665}}),
      gait(KALIRA, ""),
      turn(KALIRA, Direction::Up),
      perform(KALIRA, "KaliraChefWork", 1.2),
      show("coffee_cup_up1"),
      show("coffee_cup_up2"),
      show("carafe_up"),

      walkAndWait(KALIRA, {{945, 665}, {945, 625}}),
      shadowOff(KALIRA),
      pose(KALIRA, "seated_L", "neutral"),
      pauseFor(2.6),
  };
}

// Both women sit throughout, so the lines are marked SEATED and the poses are seated ones. In the
// silence Jennifer keeps her pose and just her face changes before she speaks.
StepList talk() {
  return {
      pose(JENNIFER, "seated_explaining_R", "sad"),
      line(JENNIFER, "2_jenny", SEATED),
      pose(JENNIFER, "seated_crying_R", "sleeping"),
      pose(KALIRA, "seated_arm_waist_L", "confused2"),
      line(KALIRA, "3_kalira", SEATED),
      pose(JENNIFER, "seated_arms_crossed_R", "embarrassed"),
      pauseFor(0.6),
      pose(KALIRA, "seated_L", "sad"),
      pauseFor(1.2),
      line(JENNIFER, "4_jenny", SEATED),
      pose(KALIRA, "seated_taking_L"),
      pose(JENNIFER, "seated_thoughtful2_R", "worried"),
      line(JENNIFER, "5_jenny", SEATED),
      pose(KALIRA, "seated_arms_hip_L", "determined"),
      line(KALIRA, "6_kalira", SEATED),
      pose(JENNIFER, "seated_gesturing_R", "surprised"),
      line(JENNIFER, "7_jenny", SEATED),

      // An awkward silence.
      pose(KALIRA, "seated_conserved_L"),
      pose(JENNIFER, "seated_conserved_R"),
      pauseFor(2),
      face(JENNIFER, "fake_smile"),
      line(JENNIFER, "8_jenny", SEATED),
      pose(KALIRA, "seated_confused_L", "smug"),
      pauseFor(0.6),
  };
}

// She gets up to go, and stays after all.
StepList theyMakePeace() {
  // The moves are relative: 20 down to stand and 20 up to sit bring her back to the same y, while
  // x ends 7 further right. From {790, 625} she goes to {797, 645} and then {797, 625}. Her lines
  // in between are spoken standing and carry no SEATED, unlike Kalira's. At the end the book prop
  // is hidden just before Kalira takes a pose with the book, the reverse of jenniferArrives().
  return {
      stand(JENNIFER, {OWN_X + 7, OWN_Y + 20}),
      pose(JENNIFER, "thoughtful", "confused"),
      pauseFor(2.2),
      pose(JENNIFER, "lean2"),
      line(JENNIFER, "9_jenny"),
      pose(JENNIFER, "conserved", "satisfied"),
      line(JENNIFER, "10_jenny"),
      pose(JENNIFER, "insecure"),
      line(JENNIFER, "11_jenny"),
      pose(KALIRA, "seated_explaining_L", "ecstatic"),
      line(KALIRA, "12_kalira", SEATED),
      pose(JENNIFER, "shy", "ecstatic"),
      pauseFor(1),

      sit(JENNIFER, {OWN_X, OWN_Y - 20}),
      pose(JENNIFER, "seated_lean_R", "happy"),
      hide("law_book_brown"),
      pose(KALIRA, "seated_law_book_L", "smile_normal"),
      pauseFor(2.2),
  };
}

}  // namespace

// The map is switched first, since the cast and props of opening() are to be placed on it. After
// that the order is fixed by the seats: allChangePlaces() empties Peter's chair for Jennifer and
// sends Kalira to the kitchen, where kaliraBringsCoffee() picks her up.
StepList day5Finish() {
  return {
      switchMap("luigi_restaurant", PLAYLIST_LUIGI_RESTAURANT_SAD_INTRO),
      opening(),
      jenniferArrives(),
      allChangePlaces(),
      kaliraBringsCoffee(),
      talk(),
      theyMakePeace(),
  };
}

}  // namespace kalira::luigi_restaurant
