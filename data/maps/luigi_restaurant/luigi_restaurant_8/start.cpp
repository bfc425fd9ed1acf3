// Peter pelts Kalira with popcorn while she studies. Dorothea catches them idling.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Plays the scene before day 8. The main list runs the talk and the popcorn, while Morey composes
// in a loop on a track of his own from opening until moreyStepsIn cuts it. Props are put down once
// in opening, and later steps show, hide and throw them by id, so opening has to come first.
// Dorothea's entrance also gets its own track, which lets Kalira drop her book meanwhile.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY8_DAY_START_"};

// Serves both for putting the popcorn down and for returning it after a throw, so that each throw
// starts from the same point.
constexpr Position2 PETERS_HAND{820, 485};

// The length is drawn when the step runs, not when the list is built, so each wait in the loop of
// compose gets its own. With two waits of 3 to 5 seconds, a round takes 6 to 10.
StepList aFewSeconds() {
  return endingItsStep([] { startWaiting(qbind::randf(3, 5)); });
}

// Morey tries a few bars, and writes them down. What he does not hold lies on his table.
StepList compose() {
  // Violin and notepad take turns as props. The violin has to be hidden at the start because the
  // round before ended with it on show.
  return apart({
      hide("violin"),
      show("notepad"),
      pose(SELF, "seated_violin_R", "determined"),
      aFewSeconds(),
      pose(SELF, "seated_taking_notes_thoughtful_R", "thinking"),
      show("violin"),
      hide("notepad"),
      aFewSeconds(),
  });
}

// Violin and notepad exist before the loop starts, since compose shows and hides them by id. The
// popcorn waits hidden in Peter's hand for throwPopcorn.
StepList opening() {
  return {
      openByDay(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {955, 625}),
      enterSeated(PETERC, "PeterCasual", "peter_casual", {790, 625}),
      enterSeated(MOREY, "Morey", "morey", {710, 437}),
      enter(DOROTHEA, "Dorothea", "dorothea", {1850, 230}),
      putDown("popcorn_bowl", "popcorn_bowl", {850, 565}, 80),
      face(KALIRA, "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      face(PETERC, "annoyed"),
      animate(PETERC, "PeterCasualSeatedEatingPopcornR"),

      putDown("violin", "violin", {770, 370}),
      hide("violin"),
      putDown("notepad", "notepad", {750, 360}, 100),
      putDown("pop_corn", "popcorn", PETERS_HAND, 300),
      scale("pop_corn", 0.5, 0.5),
      hide("pop_corn"),
      loopTrack(MOREY, compose()),
      pauseFor(2.5),
  };
}

StepList throwPopcorn() {
  return {
      stopAnimation(PETERC),
      pose(PETERC, "seated_throwing_pose_R", "happy"),
      animate(PETERC, "PeterCasualSeatedThrowingPopcornR"),
      pauseFor(0.7),
      show("pop_corn"),
      toss("pop_corn", 135, 5, 50),
      pauseFor(0.8),
      hide("pop_corn"),
      place("pop_corn", PETERS_HAND),
  };
}

// After the second hit she gets up, book in hand.
StepList popcorn() {
  // After the first throw his animation is left to finish before the talk goes on. After the
  // second, Kalira reacts at once.
  return {
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "thinking"),
      pauseFor(1.5),
      throwPopcorn(),
      untilAnimationEnds(PETERC),
      pose(KALIRA, "seated_law_book_L", "smile_normal"),
      line(KALIRA, "0_kalira", SEATED),

      pose(PETERC, "seated_shy_R", "smiling"),
      pauseFor(1),
      throwPopcorn(),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "happy"),
      line(KALIRA, "1_kalira", SEATED),
      stand(KALIRA, {950, 645}),
      pose(KALIRA, "holding_law_book", "determined"),
      pose(PETERC, "seated_gesturing_R", "ecstatic"),
      line(PETERC, "2_peter", SEATED),
  };
}

// Kalira drops her book.
StepList dorotheaWalksIn() {
  // On her own track Dorothea crosses her arms as soon as she arrives, whatever the main list is
  // doing. The book's pace is set before the toss it is meant for. Its depth of 120 against
  // Kalira's 100 then fixes the order in which the two are drawn.
  return {
      pace(DOROTHEA, 1.6),
      newTrack(DOROTHEA, {walkAndWait(SELF, {{1170, 230}, {1170, 500}}),
                          pose(SELF, "arms_crossed", "annoyed")}),
      pauseFor(2),
      pose(KALIRA, "flirty2", "confused2"),
      putDown("law_book_red", "law_book_red", {933, 510}, 300),
      pace("law_book_red", 0.5),
      toss("law_book_red", -21, 40, 40),
      pauseFor(1.5),
      pose(PETERC, "seated_hips_R", "annoyed"),
      untilStill(DOROTHEA),

      depth("law_book_red", 120),
      depth(KALIRA, 100),
      pose(KALIRA, "shy", "worried"),
      line(KALIRA, "3_kalira"),
      pose(DOROTHEA, "arms_mad", "angry"),
      line(DOROTHEA, "4_dorothea"),
      pose(DOROTHEA, "positive"),
      line(DOROTHEA, "5_dorothea"),
      pose(PETERC, "seated_bored_R"),
      pose(KALIRA, "normal_head_tilt"),
      pose(DOROTHEA, "conserved", "smug"),
      line(DOROTHEA, "6_dorothea"),
  };
}

// He stands up with his violin, and Kalira upstages him.
StepList moreyStepsIn() {
  // The loop of compose has to be cut before Morey is posed, or it would go on changing his pose
  // and showing the violin. He stands up 25 below his seat, from y 437 to 462.
  return {
      hide("violin"),
      cutTrack(MOREY),
      depth(MOREY, 20),
      pose(MOREY, "seated_welcoming_violin_D", "ecstatic"),
      line(MOREY, "7_morey", SEATED),
      pose(PETERC, "seated_shy_R", "sigh"),
      stand(MOREY, {OWN_X, OWN_Y + 25}),
      pose(MOREY, "playing_violin_pose", "proud"),
      line(MOREY, "8_morey"),
      pose(MOREY, "violin_welcoming"),
      pose(DOROTHEA, "arms_hip"),
      pose(KALIRA, "normal", "confused"),
      pauseFor(1.4),

      pose(KALIRA, "dramatic", "smug"),
      line(KALIRA, "9_kalira", -175),
      pose(PETERC, "seated_thoughtful_R", "confused"),
      pose(MOREY, "violin_normal", "sad"),
      pauseFor(1),
  };
}

}  // namespace

StepList day8Start() {
  return {
      opening(), popcorn(), dorotheaWalksIn(), moreyStepsIn(), switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
