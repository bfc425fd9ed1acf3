// Night. Luigi presents the day's pasta to three guests, and falls out with them.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// The numbers run from 0 to 11. The lines marked "customer" are all spoken by MAN1, who does the
// talking for the three guests, each with the same offset of -40.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY2_DAY_END_"};

// The first name given to putDown() is the one that later steps use, as thePresentation() does
// with "gloche0".
StepList opening() {
  // The guests' tracks are cut as soon as they are in, so that nothing but this scene moves them.
  return {
      openByNight(),
      hidePastaStations(),
      enter(KALIRA, "KaliraChef", "kalira_chef", {1470, 840}),
      enter(LUIGI, "Luigi", "luigi", {955, 840}),
      depth(LUIGI, 50),
      enter(MOREY, "Morey", "morey", {790, 485}),
      enter(MAN1, "Man1", "man1", {1695, 235}),
      enter(MAN2, "Man2", "man2", {1800, 225}),
      enter(WOMAN2, "Woman2", "woman2", {1905, 230}),
      cutTrack(MAN1),
      cutTrack(MAN2),
      cutTrack(WOMAN2),
      putDown("pasta_prosciutto0", "task_pasta_4", {903, 705}, 140),
      putDown("gloche0", "gloche", {992, 790}),
  };
}

// Kalira and Morey work in the background.
StepList theGuestsComeIn() {
  // The three guests walk at once, and the staff are put to work meanwhile. The ways differ in
  // length, 940 for MAN1 and 1080 for MAN2, and MAN1 has a pace of his own, so the first line has
  // to wait for all three. Kalira's walk is a single pixel, from y = 840 to 839. Both work
  // animations go on until tempersRise() stops them.
  return {
      pose(MAN1, "normal", "happy"),
      pace(MAN1, 1.5),
      walk(MAN1, {{1120, 235}, {1120, 600}}),
      face(MAN2, "neutral"),
      walk(MAN2, {{1035, 225}, {1035, 540}}),
      face(WOMAN2, "neutral"),
      walk(WOMAN2, {{1185, 230}, {1185, 535}}),
      face(MOREY, "neutral"),
      animate(MOREY, "MoreyWorkingU"),
      walk(KALIRA, {{1470, 839}}),
      face(KALIRA, "neutral"),
      animate(KALIRA, "KaliraChefWork"),
      pose(LUIGI, "arms_crossed", "serious"),
      untilAllStill({MAN1, MAN2, WOMAN2}),

      pose(MAN1, "positive", "smile"),
      line(MAN1, "0_customer", -40),
      pose(LUIGI, "gesturing", "ecstatic"),
      line(LUIGI, "1_luigi"),
      pose(LUIGI, "positive", "happy"),
      line(LUIGI, "2_luigi"),
  };
}

// He holds up the cloche, and sets it down again.
StepList thePresentation() {
  // The cloche is moved while it is hidden, from y = 790 to 705, so no jump is seen. It comes back
  // level with the pasta and with the same depth, 140.
  return {
      hide("gloche0"),
      pose(MAN2, "arms_hip", "surprised"),
      pose(WOMAN2, "arms_closed", "happy"),
      pose(LUIGI, "conserved_waiter", "happy"),
      pauseFor(0.6),
      line(LUIGI, "3_luigi"),
      pose(MAN1, "conserved"),
      pose(MAN2, "arms_crossed"),
      pose(WOMAN2, "insecure", "surprised"),
      line(MAN1, "4_customer", -40),
      pose(LUIGI, "dejected", "sad"),
      place("gloche0", {992, 705}),
      depth("gloche0", 140),
      show("gloche0"),
      line(LUIGI, "5_luigi"),
  };
}

// One after the other, the staff look up from their work.
StepList tempersRise() {
  // Each of the staff must be stopped before being posed: Kalira at the start, Morey only after
  // Luigi's first retort, "7_luigi". From then on the poses are set for everybody else before MAN1
  // speaks, so that they react while he talks.
  return {
      stopAnimation(KALIRA),
      pose(KALIRA, "normal", "sad"),
      pose(MAN1, "gesturing", "ecstatic"),
      pose(MAN2, "arms_hip", "happy"),
      pose(WOMAN2, "arms_closed", "happy"),
      line(MAN1, "6_customer", -40),
      pose(LUIGI, "gesturing", "annoyed"),
      line(LUIGI, "7_luigi"),

      stopAnimation(MOREY),
      pose(MOREY, "insecure", "worried"),
      pose(KALIRA, "insecure", "worried_sad"),
      pose(MAN2, "dejected", "worried"),
      pose(MAN1, "confused"),
      pose(WOMAN2, "insecure"),
      line(MAN1, "8_customer", -40),
      pose(LUIGI, "gesturing", "angry"),
      line(LUIGI, "9_luigi"),

      pose(MAN1, "positive", "annoyed"),
      pose(WOMAN2, "shocked", "surprised"),
      pose(MOREY, "shocked", "surprised"),
      pose(KALIRA, "shocked", "surprised"),
      pose(MAN2, "normal", "surprised"),
      line(MAN1, "10_customer", -40),
  };
}

StepList luigiExplodes() {
  // The sting starts first and plays under everything here, Luigi's line included. The last step
  // waits for it by the same name, so that the scene does not end while it still sounds, even if
  // the line and the pauses are over sooner.
  return {
      sting("bumper_mad"),
      pose(LUIGI, "conserved", "annoyed"),
      pauseFor(1.2),
      pose(MAN1, "welcoming", "neutral"),
      pose(MAN2, "scared", "surprised"),
      pose(WOMAN2, "panic", "surprised"),
      pose(MOREY, "scared", "surprised"),
      pose(KALIRA, "scared", "surprised"),
      pose(LUIGI, "welcoming", "angry"),
      line(LUIGI, "11_luigi"),
      pauseFor(1.5),
      untilSoundEnds("bumper_mad"),
  };
}

}  // namespace

// The map is switched before opening(), which puts people and props on it. The middle parts share
// the cloche and the work animations, so they cannot change places.
StepList day2Finish() {
  return {
      switchMap("luigi_restaurant"),
      opening(),
      theGuestsComeIn(),
      thePresentation(),
      tempersRise(),
      luigiExplodes(),
  };
}

}  // namespace kalira::luigi_restaurant
