// The office. Kalira's parents ring her at her desk; Jennifer cuts the call short with a pile of
// papers.
#include "data/lib/staging/split_screen.h"
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// The suffixes passed to it run from 0 to 13 across the functions below, in playing order, and
// each ends in its speaker.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY1_DAY_END_"};

// Built afresh for each move of the call, so the slide in, the push aside and the slide back all
// work from the same description. Its "home" is the layer that holds the parents.
SplitScreen call() {
  return {"home",
          SplitScreen::FROM_LEFT,
          {"background", "floor", "objects", "under_floor", "doors", "elevator_top"}};
}

// Everyone who enters by enterHidden stays unseen until a later step shows them. The parents are
// put on the "home" layer here, before the call first slides in. The ids given to the props matter
// later: papers() tosses the bouquet, and the earphone gives way to the phone.
StepList opening() {
  return {
      byDay(),
      enterHidden(KALIRA, "KaliraOffice", "kalira_office"),
      enterHidden(JENNIFER, "Jennifer", "jennifer"),
      enterHidden(TOPSY, "Topsy", "topsy", {730, 540}),
      moveToLayer(TOPSY, "home"),
      enterHidden(RICHARD, "Richard", "richard", {645, 540}),
      moveToLayer(RICHARD, "home"),
      enterLawyer1(),
      enterLawyer2(),
      enterLawyer3(),
      raisePhone({"phone_off", "phone_on", "phone_up", "phone_shadow"}),
      props("office",
            {
                {"bouquet_desk", "bouquet_desk", {833, 533}, 70},
                {"keyboard", "keyboard", {880, 483}, 10},
                {"folder_kalira", "folder_kalira", {836, 486}, 50},
                {"earphone_office", "earphone_office", {877, 525}, 80},
            }),
  };
}

// She comes up, sits down to read, and answers the phone at its second ring.
StepList arrival() {
  // The cabin goes down once she is out of it, while she may still be walking to her desk; she
  // sits only after that walk has ended. To answer, the earphone is hidden and a phone put in
  // almost the same spot, {877, 524} instead of {877, 525}, at the same depth of 80.
  return {
      together(
          {shadowOn(KALIRA), rideUp(KALIRA, {face(SELF, "neutral"), walkTo(SELF, {911, 625})})}),
      untilOutOfElevator(KALIRA),
      sendCabinDown(),
      pauseFor(0.5),
      untilStill(KALIRA),
      sit(KALIRA, {910, 575}),
      pose(KALIRA, "sitting_L", "neutral"),
      pauseFor(0.25),

      face(KALIRA, "sad_tired"),
      animate(KALIRA, "KaliraOfficeReadingManualL"),
      pauseFor(4),
      ring("earphone_office"),
      pauseFor(1.7),
      ring("earphone_office"),
      pauseFor(1.7),
      stopAnimation(KALIRA),
      pose(KALIRA, "pickup_phone", "smile_normal"),
      pauseFor(0.5),
      hide("earphone_office"),
      props("office", {{"phone_office", "phone_office", {877, 524}, 80}}),
      pose(KALIRA, "phone1", "smile_normal"),
  };
}

// The parents are shown only after the slide in has been started. Jennifer's ride up is started
// but not awaited, so the lines after it play while she travels, however long she takes; papers()
// does the waiting.
StepList parentsOnThePhone() {
  return {
      call().slideHomeIn(),
      atEase(RICHARD),
      pose(TOPSY, "positive", "happy"),
      show(RICHARD),
      show(TOPSY),
      pauseFor(0.65),
      call().pushMapAside(),
      pauseFor(1),

      stopAnimation(KALIRA),
      pose(KALIRA, "phone3_conserved", "smug"),
      stand(KALIRA, {945, 625}),
      line(TOPSY, "0_topsy"),
      pose(RICHARD, "positive", "happy"),
      line(RICHARD, "1_richard"),
      pose(KALIRA, "phone3_shy", "smilelookingright"),
      line(KALIRA, "2_kalira"),

      // While they talk on, Jennifer is on her way up.
      together({
          show(JENNIFER),
          pose(JENNIFER, "carry_papers_D", "angry"),
          gait(JENNIFER, "JenniferWalkPapersAngry"),
          rideUp(JENNIFER, walkTo(SELF, {662, 576})),
      }),
      pose(KALIRA, "phone3", "worried"),
      pose(TOPSY, "normal", "confused"),
      line(KALIRA, "3_kalira"),
      pose(RICHARD, "conserved", "smug"),
      line(RICHARD, "4_richard"),
      pose(RICHARD, "welcoming", "ecstatic"),
      line(RICHARD, "5_richard"),
      pose(TOPSY, "conserved", "smug"),
      line(TOPSY, "6_topsy"),
      pose(RICHARD, "arms_crossed", "annoyed"),
      line(RICHARD, "7_richard"),
      pose(RICHARD, "positive", "happy"),
      line(RICHARD, "8_richard"),
      pose(KALIRA, "phone3_shy", "worried"),
  };
}

// The papers land on the desk and the flowers on the floor, and Jennifer hangs up for her.
StepList papers() {
  // The bouquet's toss is measured from its place on the desk: {833, 533} plus 43 and 143 gives
  // {876, 676}, just where bouquet_floor replaces it. Move the desk prop or change the toss, and
  // the flowers jump at the swap. The parents are hidden two seconds after the slide back begins,
  // and the earphone returns in place of the phone.
  return {
      untilArrived(JENNIFER),
      pose(JENNIFER, "carry_papers_R", "angry"),
      walkToAndWait(JENNIFER, {750, 576}),
      gait(JENNIFER, ""),
      animate(JENNIFER, "JenniferDroppingPapersR"),
      pauseFor(0.5),
      props("office", {{"legal_briefs", "legal_briefs", {826, 486}}}),
      [] { object("bouquet_desk")->move_speed = 3; },
      toss("bouquet_desk", 43, 143, 50),
      pose(JENNIFER, "hanging_up", "angry"),
      walkTo(JENNIFER, {847, 625}),
      face(LAWYER1, "worried"),
      face(LAWYER2, "worried"),
      untilStill("bouquet_desk"),
      hide("bouquet_desk"),
      props("office", {{"bouquet_floor", "bouquet_floor", {876, 676}}}),

      untilStill(JENNIFER),
      stopAnimation(JENNIFER),
      pose(RICHARD, "arms_crossed", "surprised"),
      pose(TOPSY, "positive", "surprised"),
      pose(KALIRA, "phone3_conserved", "surprised"),
      pauseFor(1),
      call().slideBack(),
      pauseFor(2),
      hide(RICHARD),
      hide(TOPSY),
      hideLayer("home"),
      hide("phone_office"),
      show("earphone_office"),
  };
}

// Jennifer walks back to {662, 576}, the spot where her ride up ended, before she takes the
// elevator down. The first lawyer drops the worried face that papers() gave him.
StepList jenniferHasHerSay() {
  return {
      pose(KALIRA, "arms_hip", "annoyed"),
      line(KALIRA, "9_kalira"),
      pose(JENNIFER, "conserved", "confused"),
      line(JENNIFER, "10_jennifer"),
      atEase(JENNIFER),
      walkToAndWait(JENNIFER, {662, 576}),
      pose(KALIRA, "arms_crossed", "mad"),
      pose(JENNIFER, "arms_hip", "annoyed"),
      face("lawyer1", "neutral"),
      line(JENNIFER, "11_jennifer"),
      atEase(JENNIFER),
      rideDown(JENNIFER),
  };
}

// She looks about, looks at her watch, and takes the work with her.
StepList departure() {
  // Kalira goes to {847, 625}, where Jennifer stood to hang up. The briefs vanish from the desk
  // just before her pose with papers, so they seem to pass into her hands. Her last walk is not
  // awaited: the scene ends three seconds after it starts, wherever she is by then.
  return {
      pose(KALIRA, "thoughtful", "thinking"),
      pauseFor(2),
      face(KALIRA, "smug"),
      perform(KALIRA, "KaliraOfficeLookingAroundD", 2),
      pose(KALIRA, "watch", "smug"),
      pauseFor(1),
      atEase(KALIRA),
      walkToAndWait(KALIRA, {847, 625}),
      pose(KALIRA, "carry_letgo", "neutral"),
      pauseFor(0.5),
      nudge(KALIRA, 0, 15),
      hide("legal_briefs"),
      pose(KALIRA, "carry_papers", "annoyed"),
      pauseFor(0.5),

      stopAnimation(LAWYER1),
      pose(LAWYER1, "seated_explaining_R", "worried"),
      line(LAWYER1, "12_lawyer", 30),
      pose(KALIRA, "carry_papers_sigh", "confused"),
      line(KALIRA, "13_kalira"),
      animate(LAWYER1, "Man3FranticTypingR"),
      pose(KALIRA, "carry_papers", "neutral"),
      gait(KALIRA, "KaliraOfficeWalkPapers"),
      walkTo(KALIRA, office::ELEVATOR_FRONT_POSITION),
      pauseFor(3),
  };
}

}  // namespace

// The order is fixed, since each part starts from the actors, props and unfinished walks that the
// one before leaves behind. The map is switched first, so that everything is set up in the office.
StepList day1Finish() {
  return {
      switchMap("office", PLAYLIST_OFFICE),
      opening(),
      arrival(),
      parentsOnThePhone(),
      papers(),
      jenniferHasHerSay(),
      departure(),
  };
}

}  // namespace kalira::carlos_restaurant
