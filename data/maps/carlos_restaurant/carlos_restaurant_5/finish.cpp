// The office. James likes Kalira's cookies; once he is gone, Jennifer throws them away.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Plays an office scene as one list of steps, with two elevator arrivals, a plate that passes from
// hand to hand and a walk to the bin. Much of Jennifer's movement is given as distances, not as
// points, so her place at the end of one list decides where the next takes her. The plate is a
// prop at first and later part of the poses and gaits of whoever carries it.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY5_DAY_END_"};

// James and Jennifer stay hidden until their rides. The cookies need a props call of their own
// because they come from "carlos_restaurant", while the other props come from "office".
StepList opening() {
  return {
      byDay(),
      props("office",
            {
                {"file_stack_large", "file_stack_1", {795, 640}, 0},
                {"file_stack_medium1", "file_stack_3", {860, 645}, 0},
                {"file_stack_medium2", "file_stack_3", {965, 470}},
                {"keyboard", "keyboard", {880, 483}},
                {"earphone_office", "earphone_office", {877, 525}},
                {"legal_briefs_1", "legal_briefs", {860, 455}},
            }),
      props("carlos_restaurant", {{"cookies", "cookies", {835, 475}, 80}}),
      place("chair_0_2", {928, 565}),
      enterLawyer1(),
      enterLawyer2(),
      enterLawyer3(),
      enterHidden(JAMES, "James", "james"),
      enterHidden(JENNIFER, "Jennifer", "jennifer"),
      enterSeated(KALIRA, "KaliraOffice", "kalira_office", {915, 575}),
      pose(KALIRA, "seated_thoughtful_L", "sad_tired"),
      animate(KALIRA, "KaliraOfficeReadingManualL"),
  };
}

// The lawyers freeze.
StepList jenniferArrives() {
  // Jennifer's own steps wait until she is still and then walk her to (510, 625), the point from
  // which her later distances count. The cabin goes down once she is out, so that it can bring
  // James up next.
  return {
      rideUp(JENNIFER, {untilStill(SELF), walkToAndWait(SELF, {510, 625})}),
      pauseFor(3),
      untilOutOfElevator(JENNIFER),
      stopAnimation(LAWYER1),
      pose(LAWYER1, "scared_pose", "worried"),
      stand(LAWYER1, {322, 916}),
      stopAnimation(LAWYER2),
      pose(LAWYER2, "scared_pose", "worried"),
      cutTrack(LAWYER3),
      stopAnimation(LAWYER3),
      pose(LAWYER3, "scared", "worried"),
      pauseFor(1),

      sendCabinDown(),
      stopAnimation(KALIRA),
      face(KALIRA, "yawn"),
      pauseFor(1),
      untilStill(JENNIFER),
      pose(JENNIFER, "arms_hip", "annoyed"),
      pose(KALIRA, "seated_L", "confused2"),
      line(JENNIFER, "0_jennifer"),
  };
}

// The lawyers breathe again.
StepList jamesArrives() {
  // James is shown in the same step that starts his ride. The lawyers and Jennifer change their
  // poses while he is still on his way; untilArrived then holds his own pose back until he stands
  // at (612, 609).
  return {
      together({
          shadowOn(JAMES),
          show(JAMES),
          rideUp(JAMES, {face(SELF, "neutral"), walk(SELF, {{662, 402}, {612, 402}, {612, 609}})}),
      }),
      pauseFor(0.5),
      pauseFor(0.5),
      pose(LAWYER1, "normal", "happy"),
      pose(LAWYER2, "normal", "happy"),
      stand(LAWYER2, {1376, 606}),
      pose(LAWYER3, "normal", "happy"),
      pose(JENNIFER, "conserved", "satisfied"),
      untilArrived(JAMES),
      pose(JAMES, "arms_crossed", "sad"),
  };
}

// The prop is hidden once Kalira has the plate in her pose, or there would be two plates. She
// walks 133 down, 209 left and 98 up to (716, 610), and her carrying gait is cleared on arrival.
StepList cookies() {
  return {
      pose(KALIRA, "seated_taking", "neutral"),
      pauseFor(0.5),
      pose(KALIRA, "holding_cookies"),
      stand(KALIRA, {925, 575}),
      hide("cookies"),
      gait(KALIRA, "KaliraOfficeWalkCookies"),
      walkAndWait(KALIRA, {{925, 708}, {716, 708}, {716, 610}}),
      gait(KALIRA, ""),

      pose(JENNIFER, "positive", "fake_smile"),
      line(JENNIFER, "1_jennifer", -20),
      pose(KALIRA, "holding_cookies_normal2", "smile_wishful"),
      line(KALIRA, "2_kalira"),
      pose(KALIRA, "holding_cookies_conserved", "smile_normal"),
      pose(JENNIFER, "arms_crossed", "suspicious"),
      line(KALIRA, "3_kalira"),
      pose(JAMES, "positive", "surprised"),
      pauseFor(1),

      // James tries one.
      pose(JAMES, "takes_cookie"),
      pose(KALIRA, "giving_cookies_L"),
      pauseFor(1),
      pose(JAMES, "thoughtful_cookie", "grim_smile"),
      line(JAMES, "4_james"),
      pose(JAMES, "welcoming", "ecstatic"),
      face(JENNIFER, "disappointed"),
      line(JAMES, "5_james"),
      pose(KALIRA, "holding_cookies_normal2", "smile_normal"),
      line(KALIRA, "6_kalira"),
      pauseFor(1),
  };
}

// From x 510, 206 to the right brings Jennifer to 716, which is Kalira's x. Then 75 down and 115
// right leave her at (831, 700). Each walk is waited for, because the next distance counts from
// where she stops. Kalira's pose loses the plate before Jennifer's gait gains it.
StepList jenniferTakesThePlate() {
  return {
      pose(JENNIFER, "takes_plate"),
      walkStraight(JENNIFER, Direction::Right, 206),
      untilStill(JENNIFER),
      pose(KALIRA, "conserved", "surprised"),
      pauseFor(1),
      gait(JENNIFER, "JenniferWalkCookies"),
      walkStraight(JENNIFER, Direction::Down, 75),
      untilStill(JENNIFER),
      walkStraight(JENNIFER, Direction::Right, 115),
      untilStill(JENNIFER),
      gait(JENNIFER, ""),
      pose(JENNIFER, "holding_cookies_positive"),
      pose(KALIRA, "normal", "worried_sad"),
      line(JENNIFER, "7_jennifer", -100),
      pose(JAMES, "conserved", "happy"),
      line(JAMES, "8_james"),
  };
}

// The lawyers go back to work.
StepList jamesLeaves() {
  // James goes back by the points he came through, at a pace of 1.5, and is hidden after he has
  // reached the last one. The lawyers return to typing after that.
  return {
      atEase(JAMES),
      pace(JAMES, 1.5),
      walkAndWait(JAMES, {{612, 402}, {662, 402}}),
      walkToAndWait(JAMES, {1919, 120}),
      hide(JAMES),

      lawyer3AtWork(),
      sit(LAWYER1, {322, 866}),
      animate(LAWYER1, "Man3FranticTypingR"),
      sit(LAWYER2, {1376, 556}),
      face(LAWYER2, "worried"),
      animate(LAWYER2, "Woman0FranticTypingL"),
      pose(JENNIFER, "holding_cookies_arm_hip", "angry"),
      pose(KALIRA, "thoughtful", "confused2"),
      pauseFor(1),
  };
}

// The walks of 454 cancel out: 831 to 1285 and back to 831. Changing one means changing the other,
// or Jennifer speaks her last lines from the wrong spot. The closing walk of 1670 is not waited
// for; the scene ends 1.6 seconds later.
StepList intoTheBin() {
  return {
      pace(JENNIFER, 1.2),
      gait(JENNIFER, "JenniferWalkCookies"),
      walkStraight(JENNIFER, Direction::Right, 454),
      untilStill(JENNIFER),
      gait(JENNIFER, ""),
      pose(JENNIFER, "carry_letgo_U"),
      sound("landing_items"),
      pauseFor(0.5),
      show("cookie_trash_0"),
      pose(KALIRA, "arms_mad", "angry"),
      walkStraight(JENNIFER, Direction::Left, 454),
      untilStill(JENNIFER),
      pace(JENNIFER, 1),

      pose(JENNIFER, "arms_crossed", "annoyed"),
      line(JENNIFER, "9_jennifer", -100),
      pose(KALIRA, "arms_hip", "annoyed"),
      pauseFor(1),
      pose(JENNIFER, "arms_hip", "satisfied"),
      line(JENNIFER, "10_jennifer", -100),
      atEase(JENNIFER),
      walkStraight(JENNIFER, Direction::Right, 1670),
      pose(KALIRA, "tired", "sad_tired"),
      pauseFor(1.6),
  };
}

}  // namespace

// James's ride needs the cabin that jenniferArrives sent down, and intoTheBin needs the position
// that jenniferTakesThePlate ends on.
StepList day5Finish() {
  return {
      switchMap("office", PLAYLIST_OFFICE_QUESTION_MARK_INTRO),
      opening(),
      jenniferArrives(),
      jamesArrives(),
      cookies(),
      jenniferTakesThePlate(),
      jamesLeaves(),
      intoTheBin(),
  };
}

}  // namespace kalira::carlos_restaurant
