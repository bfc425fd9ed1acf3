// The office. Kalira sneaks in late; James finds her out, but only wants more cookies.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Plays an office scene in which three characters come up in the same elevator one after another.
// Each ride starts while the scene above goes on, and later steps wait for the arrival, so the
// cabin has to be sent down between rides. Kalira's startled reaction runs on a track beside the
// dialogue. The lists depend on the places, props and running animations left by those before
// them.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY6_DAY_END_"};

// The three who ride up are hidden at first. The chair starts at x 933 and is moved twice when
// Kalira ducks under the desk.
StepList opening() {
  return {
      byDay(),
      props("office",
            {
                {.id = "legal_briefs_1", .item = "legal_briefs", .at = {856, 486}, .angle = 15},
                {.id = "legal_briefs_2", .item = "legal_briefs", .at = {846, 466}, .angle = -10},
                {"file_stack_large", "file_stack_1", {795, 640}, 0},
                {"file_stack_medium1", "file_stack_3", {860, 645}, 0},
                {"file_stack_medium2", "file_stack_3", {965, 470}},
                {"keyboard", "keyboard", {880, 483}},
                {"earphone_office", "earphone_office", {872, 525}},
            }),
      place("chair_0_2", {933, 565}),
      enterHidden(KALIRA, "KaliraOffice", "kalira_office"),
      enterHidden(JENNIFER, "Jennifer", "jennifer"),
      enterHidden(JAMES, "James", "james"),
      enterLawyer1(),
      enterLawyer2(),
      enterLawyer3(),
  };
}

// Does not wait for Kalira to arrive, so the caller can start something else during her walk. Call
// untilStill before the next move, or it would begin while she is still walking.
StepList lookAroundAndSneakTo(Position2 next_cover) {
  return {face(KALIRA, "smug"), perform(KALIRA, "KaliraOfficeLookingAroundD", 1.6),
          face(KALIRA, "nervous"), walkTo(KALIRA, next_cover)};
}

// Kalira goes from (1501, 402) to (1501, 708), (911, 708) and (911, 625), then sits at (918, 576).
// The cabin is sent down as soon as she has arrived, which leaves it free for James. His ride
// starts during her second walk, and the last step waits for him, so he is in place when the talk
// begins.
StepList sneakingIn() {
  return {
      together({shadowOn(KALIRA), rideUp(KALIRA, walkTo(SELF, {1501, 402}))}),
      untilOutOfElevator(KALIRA),
      pace(KALIRA, 1),
      pose(KALIRA, "arms_crossed", "nervous"),
      gait(KALIRA, "KaliraOfficeSneaking"),
      untilArrived(KALIRA),
      sendCabinDown(),
      pauseFor(1),
      untilStill(KALIRA),
      lookAroundAndSneakTo({1501, 708}),
      untilStill(KALIRA),
      lookAroundAndSneakTo({911, 708}),
      pauseFor(0.5),

      // Behind her back, James is on his way up.
      together({
          show(JAMES),
          atEase(JAMES),
          rideUp(JAMES, {walkToAndWait(SELF, {662, 576}), walk(SELF, {{750, 576}, {750, 603}})}),
      }),
      untilStill(KALIRA),
      lookAroundAndSneakTo({911, 625}),
      untilStill(KALIRA),

      sit(KALIRA, {918, 576}),
      pose(KALIRA, "sitting_L", "neutral"),
      pauseFor(0.6),
      face(KALIRA, "sad_tired"),
      animate(KALIRA, "KaliraOfficeReadingManualL"),
      untilArrived(JAMES),
  };
}

// Her own track: the papers fly.
StepList startle() {
  // SELF is Kalira here, since foundOut puts these steps on her track. The startled poses start
  // 0.75 seconds into James's line, and the closing animation goes on until foundOut stops it.
  return {
      pauseFor(0.75),
      stopAnimation(SELF),
      pose(SELF, "seated_panic_L", "surprised"),
      perform(SELF, "KaliraOfficePanicOpeningArms", 0.8),
      depth("monitor_0", 70),
      props("office", {{"papers_table", "papers_0", {861, 437}, 60}}),
      face(SELF, "confused2"),
      animate(SELF, "KaliraOfficeSeatedPanicL"),
  };
}

// James speaks while startle runs. untilIdle lets that track finish before the animation is
// stopped; otherwise its remaining steps could overwrite the thoughtful pose that follows.
StepList foundOut() {
  return {
      pose(JAMES, "positive", "happy"),
      track(KALIRA, startle()),
      line(JAMES, "0_james"),
      line(KALIRA, "1_kalira", SEATED),
      untilIdle(KALIRA),
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_thoughtful_L", "confused2"),
      pauseFor(1),
      pose(JAMES, "welcoming", "surprised"),
      pauseFor(1),
      pose(KALIRA, "seated_shy_L", "smilelookingright"),
      line(KALIRA, "2_kalira", SEATED),
      pose(JAMES, "conserved", "happy"),
      line(JAMES, "3_james"),

      // She makes sure that nobody is watching.
      face(KALIRA, "smug"),
      perform(KALIRA, "KaliraOfficeSeatedLookingAroundL", 1.5),
      pose(KALIRA, "seated_explaining_L", "determined"),
      line(KALIRA, "4_kalira", SEATED),
      pose(JAMES, "arms_crossed", "sad"),
      face(KALIRA, "mad_suspicious"),
      perform(KALIRA, "KaliraOfficeSeatedLookingAroundL", 1.5),
  };
}

// The chair slides from 933 to 958 as Kalira ducks and to 928 as she comes up, and she shifts with
// it. The plate is in her pose first and becomes a prop on the desk when she sets it down. The
// cabin is sent down during James's second cookie, ready for Jennifer.
StepList cookiesFromUnderTheDesk() {
  return {
      place(KALIRA, {913, 566}),
      pose(KALIRA, "ducking_L", "neutral"),
      place("chair_0_2", {958, 565}),
      pauseFor(1),
      place(KALIRA, {918, 576}),
      pose(KALIRA, "seated_holding_cookies_L"),
      place("chair_0_2", {928, 565}),
      pauseFor(1),
      pose(KALIRA, "seated_taking"),
      props("office", {{"cookies", "cookies", {815, 505}, 97}}),
      pauseFor(0.5),

      pose(KALIRA, "seated_explaining_L", "smile_normal"),
      line(KALIRA, "5_kalira", SEATED),
      pose(JAMES, "positive", "ecstatic"),
      pauseFor(1),
      pose(JAMES, "takes_cookie_table", "happy"),
      pauseFor(1),
      pose(JAMES, "thoughtful_cookie", "grim_smile"),
      pose(KALIRA, "seated_thoughtful_L", "sadtired"),
      line(KALIRA, "6_kalira", SEATED),

      // He takes another.
      sendCabinDown(),
      face(JAMES, "neutral"),
      perform(JAMES, "JamesShrug", 0.8),
      pose(JAMES, "takes_cookie_table"),
      pauseFor(1),
      pose(JAMES, "thoughtful_cookie"),
      pauseFor(1),
      face(JAMES, "happy"),
      line(JAMES, "7_james"),
      pose(JAMES, "positive", "ecstatic"),
      line(JAMES, "8_james"),
  };
}

// The first wait lets the elevator come to rest before Jennifer's ride uses it. She travels during
// four lines of talk, and untilOutOfElevator holds her own pose and line until she is really
// there.
StepList jenniferInterrupts() {
  return {
      untilStill("elevator_top"),
      together({show(JENNIFER), atEase(JENNIFER), rideUp(JENNIFER, walkTo(SELF, {662, 576}))}),
      pose(JAMES, "conserved", "grim_smile"),
      line(JAMES, "9_james", -30),
      pose(JAMES, "welcoming", "happy"),
      line(JAMES, "10_james", -30),
      pose(KALIRA, "seated_thoughtful_L", "thinking"),
      line(KALIRA, "11_kalira", SEATED),
      pose(KALIRA, "seated_shy_L", "smile_wishful"),
      line(KALIRA, "12_kalira", SEATED),
      pose(JAMES, "thoughtful", "thinking"),

      untilOutOfElevator(JENNIFER),
      pauseFor(1),
      untilStill(JENNIFER),
      pose(JENNIFER, "arms_hip", "suspicious"),
      pauseFor(1),
      pose(JENNIFER, "positive", "satisfied"),
      line(JENNIFER, "13_jennifer"),
  };
}

// Jennifer's walk is not waited for, so she leaves while James walks to (662, 402). He then goes
// 150 right to x 812 and stops there before he waves, and Kalira's answering wave runs for the
// last 2.8 seconds.
StepList goodbye() {
  return {
      atEase(JAMES),
      pose(KALIRA, "seated_L", "neutral"),
      pauseFor(1),
      atEase(JENNIFER),
      walkTo(JENNIFER, office::ELEVATOR_FRONT_POSITION),
      walkToAndWait(JAMES, {662, 402}),
      walkStraight(JAMES, Direction::Right, 150),
      untilStill(JAMES),

      face(JAMES, "happy"),
      perform(JAMES, "JamesShrugWave", 1.7),
      pose(JAMES, "conserved", "ecstatic"),
      pose(KALIRA, "seated_thoughtful_L", "ecstatic"),
      pauseFor(1),
      face(KALIRA, "smile_normal"),
      animate(KALIRA, "KaliraOfficeSeatedWaveBackL"),
      pauseFor(2.8),
  };
}

}  // namespace

// The order also serves the elevator: sneakingIn and cookiesFromUnderTheDesk each send the cabin
// down for the next ride.
StepList day6Finish() {
  return {
      switchMap("office", PLAYLIST_OFFICE),
      opening(),
      sneakingIn(),
      foundOut(),
      cookiesFromUnderTheDesk(),
      jenniferInterrupts(),
      goodbye(),
  };
}

}  // namespace kalira::carlos_restaurant
