// The office. Kalira's parents pay a surprise visit, and Jennifer invites them all out to dinner.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds a long office scene in which people arrive by lift, one party after another, while those
// in the room react. opening casts everyone, with the later arrivals hidden until their ride.
// Rides and walks are often started in one list and waited for in a later one, so moving a list or
// a wait changes who is in place when a line is spoken. Some targets are read from other actors
// with xOf and yOf, which ties Kalira's walks to where her parents have stopped.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY8_DAY_END_"};

// Kalira, Richard and Topsy are entered hidden and without a position, since their rides bring
// them in. Lawyers 2 and 3 start 100 units apart at y 905, and gossip later brings them closer.
StepList opening() {
  return {
      byDay(),
      props("office",
            {
                {"keyboard", "keyboard", {883, 495}, -2},
                {"earphone_office", "earphone_office", {877, 525}},
                {"computer_mouse", "mouse_left", {873, 440}},
                {"file_stack2", "file_stack_2", {885, 484}, -10},
                {"file_stack_1", "file_stack_1", {785, 645}, -40},
                {"file_stack_medium1", "file_stack_1", {870, 645}, 0},
                {"file_stack_medium2", "file_stack_1", {960, 500}, 0},
                {.id = "legal_briefs_1",
                 .item = "legal_briefs",
                 .at = {840, 492},
                 .offset_z = 20,
                 .mirrored = true},
            }),
      place("chair_0_2", {928, 565}),
      place("pendrive", {862, 423}),
      enterHidden(KALIRA, "KaliraOffice", "kalira_office"),
      enterHidden(JENNIFER, "Jennifer", "jennifer", {662, 576}),
      enterHidden(RICHARD, "Richard", "richard"),
      enterHidden(TOPSY, "Topsy", "topsy"),
      enterLawyer1(),
      enter(LAWYER2, "Woman0", "lawyer2", {855, 905}),
      enter(LAWYER3, "Man2", "lawyer3", {955, 905}),
  };
}

// Two lawyers watch her hurry to her desk.
StepList lateAgain() {
  // The lawyers' looks are timed against a walk that is not waited for: one turns annoyed 2.5 s
  // after Kalira sets off, the other a second later. She has to be at {935, 580} before sit, hence
  // the untilStill. The cabin goes down after she has left it, and the typing started at the end
  // runs on until greeting stops it.
  return {
      shadowOn(KALIRA),
      rideUp(KALIRA),
      untilOutOfElevator(KALIRA),
      pauseFor(0.5),
      untilStill(KALIRA),
      pace(KALIRA, 1.5),
      pose(KALIRA, "normal2", "worried"),
      sendCabinDown(),
      walk(KALIRA, {{1500, OWN_Y}, {1500, 730}, {935, 730}, {935, 580}}),
      pauseFor(2.5),
      pose(LAWYER2, "arms_crossed", "annoyed"),
      pauseFor(1),
      pose(LAWYER3, "arms_crossed", "annoyed"),
      untilStill(KALIRA),

      sit(KALIRA, {925, 571}),
      pose(KALIRA, "normal2", "mad_suspicious"),
      animate(KALIRA, "KaliraOfficeSeatedLookingAroundL"),
      pauseFor(1.5),
      atEase(KALIRA),
      animate(KALIRA, "KaliraOfficeSeatedFranticTyping"),
  };
}

// The parents share one ride but get out one by one, and each has a wait of their own before
// walking. Topsy ends at {510, 680} and Richard at {580, 610}. Their walks are still going on when
// this list ends; gossip fills that time and then waits for both. The cabin is sent down after the
// second wait, when both are out.
StepList parentsArrive() {
  return {
      rideUpTogether({TOPSY, RICHARD}),
      pauseFor(3.1),
      pose(LAWYER2, "normal", "surprised"),
      stopAnimation(LAWYER3),
      pauseFor(1.2),
      pose(LAWYER2, "point_U"),
      untilOutOfElevator(TOPSY),
      walk(TOPSY, {{660, 402}, {660, 680}, {510, 680}}),
      pace(RICHARD, 0.95),
      untilOutOfElevator(RICHARD),
      walk(RICHARD, {{620, 402}, {620, 610}, {580, 610}}),
      pauseFor(0.5),
      sendCabinDown(),
      pauseFor(0.7),
  };
}

// The whisperer leans in front of the listener.
StepList whisper(const Who& whisperer, Name pose_name, const Who& listener) {
  // Both depths are set each time because the roles swap. After lawyer 2 has whispered at 20, a
  // call that set just the whisperer would leave both lawyers at 20.
  return together({pose(whisperer, pose_name), depth(whisperer, 20), depth(listener, 0)});
}

// Lawyer 2 steps from x 855 to 886, which cuts the distance to lawyer 3 at x 955 from 100 to 69
// before the first whisper. The closing untilAllStill makes sure the parents have stopped, because
// greeting reads Richard's position.
StepList gossip() {
  return {
      walkToAndWait(LAWYER2, {886, 905}),
      together({whisper(LAWYER2, "whisper_R", LAWYER3), pose(LAWYER3, "normal", "surprised")}),
      pauseFor(1.7),
      whisper(LAWYER3, "whisper_L", LAWYER2),
      pauseFor(1.3),
      whisper(LAWYER2, "whisper_R", LAWYER3),
      pauseFor(1),
      atEase(LAWYER2),
      atEase(LAWYER3),
      pauseFor(0.3),
      untilAllStill({RICHARD, TOPSY}),
      pauseFor(0.2),
  };
}

// Kalira sits at x 925, so she stands up at 955, after the chair has been moved from 928 to 978.
// Her walk ends 60 units to the right of Richard: with him at {580, 610} she goes by {755, 708}
// and {640, 708} to {640, 610}. The scene does not wait for her here; the next list does so at its
// end.
StepList greeting() {
  return {
      stopAnimation(KALIRA),
      pace(RICHARD, 0),
      pose(TOPSY, "normal", "happy"),
      pose(RICHARD, "welcoming", "ecstatic"),
      pose(KALIRA, "seated_thoughtful_L", "surprised"),
      line(KALIRA, "0_kalira", SEATED),

      place("chair_0_2", {978, 565}),
      pace(KALIRA, 0.9),
      atEase(KALIRA),
      stand(KALIRA, {OWN_X + 30, OWN_Y}),
      walk(KALIRA,
           {{OWN_X, 708}, {755, 708}, {xOf(RICHARD) + 60, 708}, {xOf(RICHARD) + 60, yOf(RICHARD)}}),
      pose(LAWYER2, "whisper_R"),
      depth(LAWYER2, 20),
      pose(LAWYER3, "normal"),
      depth(LAWYER3, 0),
      pauseFor(0.2),
  };
}

// The lawyers hear her coming and go back to work.
StepList jenniferOnHerWay() {
  // Several movements overlap here. Jennifer's steps after the ride are handed to rideUp, and
  // lawyer 2 walks, sits and types on a separate track, so neither holds the scene. Lawyer 3 is
  // waited for, because the move to x 1131 has to end before lawyer3AtWork. Kalira must have
  // reached Richard before hugs begins, while Jennifer is waited for only during the second hug.
  return {
      shadowOn(JENNIFER),
      rideUp(JENNIFER, {face(SELF, "angry"), walkToAndWait(SELF, {650, 402}),
                        pose(SELF, "arms_crossed", "suspicious")}),
      pauseFor(1.3),

      walkTo(LAWYER3, {1131, OWN_Y}),
      depth(LAWYER2, 0),
      depth(LAWYER3, 0),
      newTrack(LAWYER2, {face(SELF, "neutral"), walkToAndWait(SELF, {1410, 567}),
                         sit(SELF, {1370, 556}), animate(SELF, "Woman0FranticTypingL")}),
      untilStill(LAWYER3),
      lawyer3AtWork(),
      untilStill(KALIRA),
  };
}

// Each tableau shows one figure for a pair until endTableau names the same pair. The fixed
// positions are the midpoints of the two: Richard at x 580 and Kalira at 640 give 610, Topsy at
// 510 and Kalira at 570 give 540. If the parents' stops in parentsArrive change, these numbers
// have to follow. The second hug lasts at least 1.4 s, and longer if Jennifer is still on her way.
StepList hugs() {
  return {
      tableau(SPECIAL0, "kalira_hug_richard-ecstatic", "special0", {610, 610}, KALIRA, RICHARD),
      pauseFor(1.3),
      endTableau(SPECIAL0, KALIRA, RICHARD),
      atEase(RICHARD),
      pose(KALIRA, "normal", "smile_normal"),
      pauseFor(1.1),

      pace(KALIRA, 0.8),
      walkAndWait(KALIRA, {{OWN_X, yOf(TOPSY)}, {xOf(TOPSY) + 60, yOf(TOPSY)}}),
      tableau(SPECIAL1, "kalira_hug_topsy-ecstatic", "special1", {540, 680}, KALIRA, TOPSY),
      pauseFor(0.5),
      untilStill(JENNIFER),
      pauseFor(0.1),
      pace(JENNIFER, 1),
      pose(JENNIFER, "thoughtful", "confused"),
      pauseFor(0.8),
      endTableau(SPECIAL1, KALIRA, TOPSY),
      pose(KALIRA, "normal", "smile_normal"),
      pose(TOPSY, "arm_hip", "happy"),
      walkTo(KALIRA, {720, OWN_Y}),

      // Jennifer comes forward.
      pose(JENNIFER, "arms_hip", "smug"),
      pauseFor(0.8),
      atEase(JENNIFER),
      walkTo(JENNIFER, {OWN_X, 550}),
      untilAllStill({KALIRA, JENNIFER}),
  };
}

// hugs has waited for Kalira and Jennifer, so nobody walks during the talk. A listener's pose is
// often set just before another's line so that it shows while that line is spoken, as when Richard
// turns thoughtful before Jennifer's 5_jennifer.
StepList invitation() {
  return {
      pose(JENNIFER, "positive", "satisfied"),
      line(JENNIFER, "1_jennifer"),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(1.5),
      pose(KALIRA, "shy", "worried_sad"),
      line(KALIRA, "2_kalira", -120),
      pose(RICHARD, "positive", "happy"),
      line(RICHARD, "3_richard", -60),
      pose(TOPSY, "conserved", "smug"),
      line(TOPSY, "4_topsy", -120),
      pose(JENNIFER, "conserved", "smug"),
      pose(RICHARD, "thoughtful", "thinking"),
      line(JENNIFER, "5_jennifer"),
      pose(KALIRA, "thoughtful", "confused2"),
      line(KALIRA, "6_kalira", -120),
      pose(JENNIFER, "arms_crossed", "evil_smile"),
      line(JENNIFER, "7_jennifer"),
      pose(TOPSY, "positive", "happy"),
      line(TOPSY, "8_topsy", -120),
      pose(KALIRA, "arms_hip", "worried"),
      pauseFor(1.5),

      pose(JENNIFER, "thoughtful", "suspicious"),
      pose(RICHARD, "arms_crossed", "neutral"),
      line(JENNIFER, "9_jennifer"),
      pose(JENNIFER, "positive", "satisfied"),
      pose(TOPSY, "arms_crossed", "smug"),
      line(JENNIFER, "10_jennifer"),
      pose(RICHARD, "conserved", "ecstatic"),
      line(RICHARD, "11_richard", -60),
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "12_jennifer"),
      pose(KALIRA, "arms_crossed", "worried_sad"),
      pauseFor(1),
      pose(JENNIFER, "arms_crossed", "evil_smile"),
      line(JENNIFER, "13_jennifer"),
      pauseFor(1),
  };
}

}  // namespace

// The map switch comes first because opening moves chair_0_2 and pendrive, which none of these
// lists create. The scene ends in the office, with no switch back.
StepList day8Finish() {
  return {
      switchMap("office", PLAYLIST_OFFICE),
      opening(),
      lateAgain(),
      parentsArrive(),
      gossip(),
      greeting(),
      jenniferOnHerWay(),
      hugs(),
      invitation(),
  };
}

}  // namespace kalira::carlos_restaurant
