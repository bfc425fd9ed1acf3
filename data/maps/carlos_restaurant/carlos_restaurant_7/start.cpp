// The office by night. Kalira slips past Jennifer, and loses a flyer for the fiesta as she goes.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds a night scene in the office: one woman rides up in the lift, stops another who is
// leaving, and picks up what she drops. Actors and props are set up in opening and used by name
// afterwards, so that list has to run first. Much of the movement overlaps, since rides and walks
// start without holding the scene. The untilStill and untilOutOfElevator steps are where the main
// list and the moving figures meet again.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY7_DAY_START_"};

// Everyone is cast inside one together step, so the room is filled as the ride begins. Jennifer's
// walk to {1200, 650} is handed to rideUp as the step that follows the ride, and headedOff waits
// for both. Kalira's reading animation runs until headedOff stops it.
StepList opening() {
  return {
      place("elevator_bottom",
            office::ELEVATOR_BOTTOM_POSITION + Position2{0, office::ELEVATOR_TOP_OFFSET}),
      place("elevator_top",
            office::ELEVATOR_BOTTOM_POSITION + Position2{0, office::ELEVATOR_BOTTOM_OFFSET}),
      byNight(),
      props("office",
            {
                {"file_stack2", "file_stack_2", {935, 484}, -10},
                {"file_stack_1", "file_stack_1", {785, 645}},
                {"file_stack_medium1", "file_stack_3", {870, 645}, -40},
                {"file_stack_medium2", "file_stack_3", {965, 485}},
                {.id = "legal_briefs_1",
                 .item = "legal_briefs",
                 .at = {840, 492},
                 .offset_z = 20,
                 .mirrored = true},
                {"keyboard", "keyboard", {880, 491}, 0},
                {"earphone_office", "earphone_office", {877, 525}},
                {"computer_mouse", "mouse_left", {873, 440}},
            }),
      place("chair_0_2", {948, 565}),
      place("pendrive", {862, 423}),

      // Jennifer is on her way up from the moment she is cast. The second lawyer keeps her shadow
      // tonight.
      together({
          enterSeated(KALIRA, "KaliraOffice", "kalira_office", {929, 571}),
          pose(KALIRA, "seated_thoughtful_L", "sad_tired"),
          animate(KALIRA, "KaliraOfficeReadingManualL"),
          enter(JENNIFER, "Jennifer", "jennifer", {662, 576}),
          enterLawyer1(),
          enterLawyer2(),
          shadowOn(LAWYER2),
          enterLawyer3(),
          rideUp(JENNIFER, walkTo(SELF, {1200, 650}, Direction::Down)),
      }),
  };
}

// Kalira sets off with her briefs, and Jennifer steps into her way.
StepList headedOff() {
  // The desk prop legal_briefs_1 is destroyed just before Kalira takes the carry_papers pose, so
  // the briefs are not seen twice. OWN_X keeps her own x: from {929, 601} she goes straight to
  // {929, 708} and then across to {1022, 708}. Jennifer may still be walking, so the scene waits
  // for both before setting their paces to 0.
  return {
      untilOutOfElevator(JENNIFER),
      pauseFor(0.5),
      pace(JENNIFER, 1.5),
      pauseFor(0.9),

      stopAnimation(KALIRA),
      pose(KALIRA, "carry_letgo_L", "neutral"),
      stand(KALIRA, {929, 601}),
      pauseFor(0.5),
      destroy("legal_briefs_1"),
      pose(KALIRA, "carry_papers"),
      pace(KALIRA, 0.8),
      gait(KALIRA, "KaliraOfficeWalkPapers"),
      walk(KALIRA, {{OWN_X, 708}, {1022, 708}}),
      untilAllStill({KALIRA, JENNIFER}),
      pace(KALIRA, 0),
      pace(JENNIFER, 0),
  };
}

// Kalira keeps to the carry_papers poses throughout, because she still holds the briefs from her
// desk and walks off with them in theFlyer.
StepList talk() {
  return {
      pose(KALIRA, "carry_papers_sigh", "confused"),
      pose(JENNIFER, "arms_crossed", "suspicious"),
      line(JENNIFER, "0_jenny"),
      pose(KALIRA, "carry_papers", "annoyed"),
      line(KALIRA, "1_kalira", -40),
      pose(KALIRA, "carry_papers_sigh", "worried"),
      line(KALIRA, "2_kalira", -40),
      pose(JENNIFER, "arms_hip", "annoyed"),
      line(JENNIFER, "3_jenny"),
      pose(JENNIFER, "conserved", "disappointed"),
      line(JENNIFER, "4_jenny"),
      pose(KALIRA, "carry_papers", "annoyed"),
      line(KALIRA, "5_kalira", -40),
  };
}

// Kalira's walk to {1223, 402} is not waited for, so the flyer falls and is picked up while she is
// on her way. The prop is destroyed 0.3 s into the pick-up animation, and Jennifer's holding_flier
// poses then stand for it. The ride down is on Kalira's own track so that Jennifer can speak
// meanwhile. The last untilStill keeps the map from switching while the lift still moves.
StepList theFlyer() {
  return {
      pose(KALIRA, "carry_papers", "neutral"),
      walk(KALIRA, {{1501, OWN_Y}, {1501, 402}, {1223, 402}}),
      pauseFor(0.9),
      props("office", {{.id = "fiesta_flyer",
                        .item = "fiesta_flyer",
                        .at = {1255, 600},
                        .offset_z = 500,
                        .mirrored = true}}),
      pace("fiesta_flyer", 1),
      toss("fiesta_flyer", -80, 80, 30),
      pauseFor(1.5),

      // Jennifer picks it up.
      pose(JENNIFER, "thoughtful", "suspicious"),
      pauseFor(1),
      pose(JENNIFER, "neutral", "neutral"),
      animate(JENNIFER, "JenniferPickUp"),
      pauseFor(0.3),
      destroy("fiesta_flyer"),
      pauseFor(0.2),
      stopAnimation(JENNIFER),
      pose(JENNIFER, "holding_flier_reading", "annoyed"),

      // She reads it while Kalira rides down.
      untilStill(KALIRA),
      gait(KALIRA, "KaliraOfficeWalkPapers"),
      cutTrack(KALIRA),
      track(KALIRA, {untilStill(SELF)}),  // her ride waits on her own track until she stands
      unitTrack(KALIRA, "scripts/elevator_down"),
      pauseFor(1),
      line(JENNIFER, "6_jenny"),
      pose(JENNIFER, "holding_flier", "surprised"),
      line(JENNIFER, "7_jenny"),
      pose(JENNIFER, "holding_flier_conserved", "angry"),
      line(JENNIFER, "8_jenny"),
      pauseFor(1),
      untilStill("elevator_top"),
  };
}

}  // namespace

StepList day7Start() {
  return {
      opening(),
      headedOff(),
      talk(),
      theFlyer(),
      switchMap("carlos_restaurant", PLAYLIST_CARLOS_RESTAURANT),
  };
}

}  // namespace kalira::carlos_restaurant
