// Carlos comes in with bad news on the phone. Kalira has a plan, and sweeps her files off the
// table.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds a daytime table scene that starts with a phone call and ends with papers on the floor.
// The lists hand things on to one another: opening enters Carlos hidden for badNews to show, and
// sets out the paper_stack that thePlan later hides. Steps run one after another, but a plain walk
// lets the scene go on, and a later untilStill catches up with it.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY7_DAY_END_"};

// Kalira enters at the spot of the hidden player figure, so she takes over from there and walks to
// her chair. Carlos gets his starting point here but stays out of sight.
StepList opening() {
  return {
      hide(PLAYER),
      byDay(),
      disableTableMenuAndCondiments,
      prepareFiesta,
      props("carlos_restaurant", {{"paper_stack", "legal_briefs", {1407, 388}, 75}}),
      enterHidden(CARLOS, "Carlos", "carlos", {1782, 248}),
      enter(KALIRA, "KaliraChef", "kalira", spotOf(PLAYER)),
      face(KALIRA, "neutral"),
      walkToAndWait(KALIRA, {1450, 497}),
      sit(KALIRA, {1445, 450}),
      animate(KALIRA, "KaliraChefReadingPapersL"),
  };
}

// The 2.5 s pause and the door reset pass while Carlos is still walking. untilStill then holds the
// scene until he has arrived, so the phone gait is not cleared in mid-walk. Kalira goes on reading
// through his first line.
StepList badNews() {
  return {
      show(CARLOS),
      gait(CARLOS, "CarlosWalkPhone"),
      face(CARLOS, "neutral"),
      walk(CARLOS, {{1075, 248}, {1075, 497}}),
      pauseFor(2.5),
      resetDoorsOpening,
      untilStill(CARLOS),
      gait(CARLOS, ""),

      pose(CARLOS, "phone_gesturing", "surprised"),
      line(CARLOS, "0_carlos"),
      pose(CARLOS, "phone", "thinking"),
      pauseFor(1.3),
      stopAnimation(KALIRA),
      pose(KALIRA, "holding_papers_L", "confused2"),
      pose(CARLOS, "phone_dejected", "sad"),
      line(CARLOS, "1_carlos"),
  };
}

// Carlos has to reach {1330, 500} before sit puts him on the chair, hence the waiting form of the
// walk.
StepList talk() {
  return {
      walkAndWait(CARLOS, {{1075, 654}, {1387, 654}, {1387, 500}, {1330, 500}}),
      sit(CARLOS, {1326, 456}),
      depth(CARLOS, -5),
      pose(CARLOS, "seated_thoughtful_R", "sad"),
      pose(KALIRA, "holding_papers2", "smug"),
      pauseFor(1),

      line(CARLOS, "2_carlos", SEATED),
      pose(CARLOS, "seated_gesturing_R", "annoyed"),
      line(CARLOS, "3_carlos", SEATED),
      pose(KALIRA, "holding_papers_shy_L", "surprised"),
      line(KALIRA, "4_kalira", SEATED),
      pose(CARLOS, "seated_hips_R", "sad"),
      line(CARLOS, "5_carlos", SEATED),
      pose(KALIRA, "holding_papers_thoughtful_L", "thinking"),
      pauseFor(0.5),
      line(KALIRA, "6_kalira", SEATED),
  };
}

// The arm-opening animation runs 0.8 s before papers_table appears, and goes on through Carlos's
// line until it is stopped. The stack itself is not moved: after the 1.4 s push, paper_stack at y
// 388 is hidden and a different prop, papers_floor, appears at y 480.
StepList thePlan() {
  return {
      pose(KALIRA, "seated_opening_arms_L", "smile_normal"),
      animate(KALIRA, "KaliraChefOpeningArms"),
      pauseFor(0.8),
      props("carlos_restaurant", {{"papers_table", "one_paper", {1400, 350}, 100}}),
      pose(CARLOS, "seated_pointing_R", "suspicious"),
      line(CARLOS, "7_carlos", SEATED),
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_explaining_L", "madsuspicious"),
      line(KALIRA, "8_kalira", SEATED),
      pose(CARLOS, "seated_R", "surprised"),
      pauseFor(1.3),
      line(CARLOS, "9_carlos", SEATED),

      // The stack goes over the edge. Her line holds for 0.3 s at least.
      face(KALIRA, "determined"),
      perform(KALIRA, "KaliraChefPushingAsideLeftL", 1.4),
      hide("paper_stack"),
      props("carlos_restaurant", {{"papers_floor", "papers_0", {1407, 480}}}),
      pose(CARLOS, "seated_gesturing_R", "surprised"),
      pose(KALIRA, "seated_opening_arms_L", "smile_normal"),
      together({pauseFor(0.3), line(KALIRA, "10_kalira", SEATED)}),

      pose(CARLOS, "seated_hips_R", "thinking"),
      pauseFor(0.6),
      face(CARLOS, "suspicious"),
      pauseFor(0.5),
      pose(CARLOS, "seated_gesturing_R"),
      pauseFor(0.3),
      pose(CARLOS, "seated_pointing_R", "annoyed"),
      line(CARLOS, "11_carlos", SEATED),
      pauseFor(0.3),
      pose(KALIRA, "seated_explaining_L", "ecstatic"),
      pauseFor(0.3),
  };
}

}  // namespace

// The map switch leads, because opening sets its props and actors at coordinates of that map.
StepList day7Finish() {
  return {
      switchMap("carlos_restaurant"), opening(), badNews(), talk(), thePlan(),
  };
}

}  // namespace kalira::carlos_restaurant
