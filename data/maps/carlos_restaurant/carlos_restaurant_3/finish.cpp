// The office by night. Kalira gets away from Jennifer with her papers, but drops a cookbook on the
// way.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds the office cutscene that ends day 3. Jennifer paces and talks, Kalira leaves with her
// papers, and Jennifer picks up what was dropped. The pile on the desk is made of separate props,
// which later lists hide or move by id to show papers being taken and the book falling. Kalira's
// walk out begins in kaliraLeaves() and is still awaited in jenniferFindsTheBook(), so those two
// must stay in this order.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY3_DAY_END_"};

// cookbook_floor is there from the start, lying in the pile at (860, 585) until kaliraLeaves()
// moves it to the floor. legal_briefs_1 and legal_briefs_3 are also taken away there, so their ids
// must stay as they are.
StepList opening() {
  return {
      byNight(),
      enter(KALIRA, "KaliraOffice", "kalira_office", {915, 575}),
      pose(KALIRA, "seated_thoughtful_L", "sad_tired"),
      animate(KALIRA, "KaliraOfficeReadingManualL"),
      enterHidden(JENNIFER, "Jennifer", "jennifer", {662, 576}),
      enterLawyer1(),
      enterLawyer2(),
      enterLawyer3(),
      props("office",
            {
                {"keyboard", "keyboard", {880, 483}},
                {"folder_kalira", "folder_kalira", {836, 486}},
                {"earphone_office", "earphone_office", {877, 525}},
                {"cookbook_floor", "cookbook_floor", {860, 585}, 50},
                {"file_stack_1", "file_stack_1", {785, 640}, 0},
                {"file_stack_medium1", "file_stack_3", {860, 645}, -40},
                {"file_stack_medium2", "file_stack_3", {965, 485}, -10},
                {"legal_briefs_1", "legal_briefs", {860, 455}},
                {.id = "legal_briefs_2", .item = "legal_briefs", .at = {846, 466}, .angle = -10},
                {.id = "legal_briefs_3",
                 .item = "legal_briefs",
                 .at = {860, 570},
                 .offset_z = 100,
                 .angle = 10},
            }),
  };
}

// Moves Jennifer along y alone, from wherever she is, and waits, so that strides in a row add up
// and do not overlap.
StepList stride(int dy) { return walkAndWait(JENNIFER, {{OWN_X, OWN_Y + dy}}); }

// She starts at y 576, so the strides take her to 483, 576, 483, 576 and 483. The odd number
// leaves her at the far end, from where talk() walks her to (760, 576). Kalira's note-taking goes
// on throughout and is stopped at the start of talk().
StepList jenniferPaces() {
  return {
      pose(KALIRA, "seated_L", "determined"),
      animate(KALIRA, "KaliraOfficeSeatedTakingNotesL"),
      shadowOff(KALIRA),
      pace(KALIRA, 0.8),
      show(JENNIFER),
      pace(JENNIFER, 0.9),
      stride(-93),
      stride(93),
      stride(-93),
      stride(93),
      stride(-93),
      pauseFor(0.1),
  };
}

// Kalira is on her feet at (911, 620) from the middle of this list on, and her route in
// kaliraLeaves() sets out from that spot.
StepList talk() {
  return {
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_taking_notes_thoughtful", "yawn"),
      pose(JENNIFER, "thoughtful", "confused"),
      line(JENNIFER, "0_jennifer"),
      atEase(JENNIFER),
      walkToAndWait(JENNIFER, {760, 576}),
      pose(JENNIFER, "lean2", "disappointment"),
      line(JENNIFER, "1_jennifer"),
      pose(KALIRA, "seated_taking_notes_explaining", "annoyed"),
      line(KALIRA, "2_kalira", 20),
      pose(JENNIFER, "arms_hip", "annoyed"),
      line(JENNIFER, "3_jennifer"),

      // Her watch tells her that she is late for the restaurant.
      pose(KALIRA, "seated_taking_notes_watch", "madsuspicious"),
      pauseFor(1),
      face(KALIRA, "surprised"),
      pauseFor(1),
      stand(KALIRA, {911, 620}),
      pose(KALIRA, "conserved", "worried"),
      line(KALIRA, "4_kalira", -25),
      pose(JENNIFER, "arms_crossed", "suspicious"),
      pose(KALIRA, "normal2", "confused2"),
      line(JENNIFER, "5_jennifer"),
      pose(KALIRA, "thoughtful", "thinking"),
      line(KALIRA, "6_kalira"),
      pose(KALIRA, "normal2", "smilelookingright"),
      line(KALIRA, "7_kalira", -25),
      pose(JENNIFER, "conserved", "annoyed"),
      line(JENNIFER, "8_jennifer"),
  };
}

// legal_briefs_1 vanishes between the reaching pose and the carrying pose, so the papers seem to
// pass into her hands. Her walk does not wait: half a second into it the cookbook is moved to
// (865, 685), near the place she is leaving, and loose papers are added at the same spot. Waiting
// for the walk would make the book fall long after she had gone by.
StepList kaliraLeaves() {
  return {
      pose(KALIRA, "carry_letgo_L", "neutral"),
      pauseFor(1),
      hide("legal_briefs_1"),
      pose(KALIRA, "carry_papers"),
      pauseFor(1),
      gait(KALIRA, "KaliraOfficeWalkPapers"),
      walk(KALIRA, {{OWN_X, 708}, {1501, 708}, {1501, 402}, {1222, 402}}),
      pauseFor(0.5),

      // The cookbook slips out of the pile.
      place("cookbook_floor", {865, 685}),
      hide("legal_briefs_3"),
      props("office", {{"papers_floor", "papers_0", {865, 685}, 0}}),
      pauseFor(0.5),
  };
}

// Jennifer is given the reading pose before the pick-up is performed, so she already holds the
// book when that ends, and the one on the floor is hidden at once. Kalira is awaited twice: first
// for the end of her route at (1222, 402), then in front of the elevator, so that she does not
// ride down before she has reached it.
StepList jenniferFindsTheBook() {
  return {
      pose(JENNIFER, "arms_hip", "disappointed"),
      pauseFor(1),
      walkToAndWait(JENNIFER, {780, 708}),
      pose(JENNIFER, "holding_book_reading"),
      perform(JENNIFER, "JenniferPickUp", 0.5),
      hide("cookbook_floor"),
      face(JENNIFER, "annoyed"),

      untilStill(KALIRA),
      walkTo(KALIRA, office::ELEVATOR_FRONT_POSITION),
      line(JENNIFER, "9_jennifer"),
      pose(JENNIFER, "holding_book", "suspicious"),
      untilStill(KALIRA),
      rideDown(KALIRA),
      pauseFor(1),
  };
}

}  // namespace

// The lists cannot be reordered freely, since each takes over the positions, poses and props that
// the one before has left.
StepList day3Finish() {
  return {
      switchMap("office", PLAYLIST_OFFICE_QUESTION_MARK_INTRO),
      opening(),
      jenniferPaces(),
      talk(),
      kaliraLeaves(),
      jenniferFindsTheBook(),
  };
}

}  // namespace kalira::carlos_restaurant
