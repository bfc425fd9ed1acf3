// Peter strolls in and lets Kalira wait on him, until Sophie arrives and sends him to work.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY2_DAY_START_"};

// Kalira's Bool: true while she is on her errand.
constexpr Name SCENE_LOCK = "scene_lock";

StepList opening() {
  return {
      hide(PLAYER),
      byDay(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1443, 408}),
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      enter(PETERC, "PeterCasual", "peter_casual", {30, 300}),
      enterHidden(PETER, "Peter", "peter", {1250, 870}),
      // She is to come in the way he did.
      enterHidden(SOPHIE, "AuntSophie", "sophie"),
      place(SOPHIE, spotOf(PETERC)),
      props("sophie_restaurant",
            {{.id = "cake_0", .item = "cake", .at = {700, 365}, .hidden = true}}),
  };
}

// She leaves her book to greet what she takes for a guest.
StepList peterWalksIn() {
  return {
      face(PETERC, "neutral"),
      depth(PETERC, -250),
      walk(PETERC, {{1050, 300}, {1050, 590}, {890, 590}}),
      pauseFor(2),
      depth(PETERC, 0),
      untilStill(PETERC),
      atEase(PETERC),
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_law_book_thoughtful_L", "confused2"),
      pauseFor(1),

      putDown("law_book_red", {1390, 360}, 90),
      depth(KALIRA, 100),
      pose(KALIRA, "normal2", "neutral"),
      pace(KALIRA, 1),
      stand(KALIRA, {1450, 420}),
      walkAndWait(KALIRA, {{1450, 450}, {980, 450}, {980, 590}}),
      pose(KALIRA, "normal2", "smile_normal"),
      line(KALIRA, "0_kalira"),
      pose(PETERC, "arms_crossed", "worried"),
      pauseFor(1),
      pose(PETERC, "thoughtful", "embarrassed"),
      line(PETERC, "1_peter"),
  };
}

StepList putFeetOnTheTable() {
  return {
      face(SELF, "neutral"),
      walkAndWait(SELF, {{700, 590}, {700, 430}, {650, 430}, {650, 410}}),
      depth(SELF, 50),
      sit(SELF, {650, 400}),
      pose(SELF, "feet_table_R", "smug"),
  };
}

StepList fetchTheCake() {
  return {
      [] { self()->variable<Bool>(SCENE_LOCK) = true; },
      face(SELF, "neutral"),
      walkAndWait(SELF, {{680, 590}, {680, 870}, {990, 870}, {990, 855}}),
      perform(SELF, "KaliraChefWork", 1),
      face(SELF, "smile_normal"),
      gait(SELF, "KaliraChefWalkWaiter"),
      walkAndWait(SELF, {{990, 870}, {650, 870}, {650, 500}, {720, 500}, {720, 455}}),
      perform(SELF, "KaliraChefWork", 1),
      show("cake_0"),
      depth("cake_0", 120),
      pose(SELF, "arms_crossed", "mad"),
      [] { self()->variable<Bool>(SCENE_LOCK) = false; },
  };
}

StepList comeInAndWatch() {
  return {
      pauseFor(1),
      pace(SELF, 1),
      show(SELF),
      depth(SELF, -300),
      face(SELF, "neutral"),
      walkAndWait(SELF, {{1050, OWN_Y}, {1050, 470}}),
      depth(SELF, 0),
      pose(SELF, "thoughtful", "surprised"),
      pauseFor(2),
      pose(SELF, "arms_crossed", "annoyed"),
      walk(SELF, {{1050, 520}, {870, 520}}),
  };
}

// All three are on the move at once; the scene waits for Kalira alone.
StepList peterIsServed() {
  return {
      newTrack(PETERC, putFeetOnTheTable()),
      pauseFor(0.5),
      newTrack(KALIRA, fetchTheCake()),
      newTrack(SOPHIE, comeInAndWatch()),
      // Until her track has begun, she is on her errand all the same.
      holdWhile(
          [] { return !KALIRA->hasVariable(SCENE_LOCK) || KALIRA->valueOf<Bool>(SCENE_LOCK); }),
      pose(KALIRA, "arms_crossed", "mad"),
      line(KALIRA, "2_kalira"),

      // He takes his feet down and eats.
      sit(PETERC, {OWN_X - 15, OWN_Y + 11}),
      depth(PETERC, 0),
      pose(PETERC, "seated_R", "worried"),
      pauseFor(1),
      nudge(PETERC, 0, -1),
      nudge("cake_0", 0, -20),
      face(PETERC, "neutral"),
      animate(PETERC, "SeatedEatingR"),
      pose(KALIRA, "kind", "happy"),
      line(KALIRA, "3_kalira"),
  };
}

// He jumps up at her voice.
StepList sophieSpeaksUp() {
  return {
      pose(SOPHIE, "conserved", "smug"),
      line(SOPHIE, "4_sophie", -60),
      pose(KALIRA, "positive", "confused2"),
      pauseFor(0.5),

      depth("cake_0", 100),
      stopAnimation(PETERC),
      atEase(PETERC),
      stand(PETERC, {640, 460}),
      line(PETERC, "5_peter"),
      pose(KALIRA, "thoughtful", "surprised"),
      pose(PETERC, "positive", "embarrassed"),
      line(PETERC, "6_peter"),
      pose(KALIRA, "arms_hip", "annoyed"),
      pose(SOPHIE, "normal2", "neutral"),
      line(SOPHIE, "7_sophie", -60),
      pose(PETERC, "shy", "embarrassed"),
      line(PETERC, "8_peter"),
      pauseFor(1),
  };
}

// Peter in work clothes takes over where this walk ends.
StepList changeForWork() {
  return {
      face(SELF, "embarrassed"),
      walkAndWait(SELF, {{640, 870}, {1250, 870}}),
      hide(SELF),
      show(PETER),
      face(PETER, "neutral"),
      animate(PETER, "PeterWorkingU"),
  };
}

// The women talk behind his back.
StepList peterGoesToWork() {
  return {
      newTrack(PETERC, changeForWork()),
      pose(SOPHIE, "normal", "smug"),
      pose(SOPHIE, "positive", "neutral"),
      pauseFor(0.5),
      line(SOPHIE, "9_sophie", -45),
      pose(KALIRA, "normal", "confused"),
      line(KALIRA, "10_kalira"),
      pose(SOPHIE, "arms_hip", "smug"),
      line(SOPHIE, "11_sophie", -45),

      // Both are delighted.
      pose(SOPHIE, "thoughtful", "ecstatic"),
      pose(KALIRA, "flirty", "ecstatic"),
      pauseFor(1),
  };
}

}  // namespace

StepList day2Start() {
  return {
      opening(),        peterWalksIn(),    peterIsServed(),
      sophieSpeaksUp(), peterGoesToWork(), switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
