// Dusk. Everyone comes up in turn: Jennifer, Steve with his new cookbook, then Richard and Topsy,
// whom Kalira hugs twice over.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Builds the evening scene as one list of steps, in pieces that day10Finish joins in playing
// order. A walk or ride begun without a wait runs on under the steps that follow, until untilStill
// or untilOutOfElevator holds the list for it. The pieces depend on where earlier ones left the
// cast: books fly from Steve's stopping place, and the hugs find Richard and Topsy by their
// positions. The pictures prepared in SPECIAL0 and SPECIAL1 serve both rounds of hugs.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY10_DAY_END_"};

constexpr double HUG_TIME = 1.2;

// Named without parentheses in the lists, so that it runs when its turn comes; a call written out
// there would move the cabin while the list is still being built.
void sendCabinDown() { elevatorGoDown(); }

StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      lowerCabin,
      enterHidden(TOPSY, "Topsy", "topsy"),
      enterHidden(RICHARD, "Richard", "richard"),
      enterHidden(STEVE, "Steve", "steve"),
      enter(KALIRA, "KaliraChef", "kalira", {785, 675}),
      enterSeated(MOREY, "Morey", "morey", {825, 305}),
      pose(MOREY, "seated_piano_pose_R", "neutral"),
      enterHidden(JENNIFER, "Jennifer", "jennifer"),
      prepareTableau(SPECIAL0, "kalira_chef_hug_richard-ecstatic", "special0"),
      prepareTableau(SPECIAL1, "kalira_chef_hug_topsy-ecstatic", "special1"),
  };
}

// Her walk goes on while the others react, and ends at x 860 on Kalira's row, 75 to the right of
// her. The cabin goes down again a second after she sets off, because Steve rides up next.
StepList jenniferArrives() {
  return {
      rideUp(JENNIFER),
      untilOutOfElevator(JENNIFER),
      walk(JENNIFER, {{OWN_X, 455}, {860, 455}, {860, yOf(KALIRA)}}),
      pauseFor(0.5),
      pose(KALIRA, "arms_crossed", "embarrassed"),
      pauseFor(0.5),
      pose(MOREY, "seated_welcoming_D"),
      sendCabinDown,
      pauseFor(1),
      pose(KALIRA, "arms_crossed", "embarrassed"),
      pauseFor(0.5),
      pose(MOREY, "seated_thoughtful2_D"),
      untilStill(JENNIFER),
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "0_jenny"),
      pose(KALIRA, "insecure", "nervous"),
      line(KALIRA, "1_kalira"),
  };
}

// He rides up while Jennifer goes on.
StepList steveArrives() {
  // The list given to rideUp is Steve's own, so his walk to (685, 645) does not hold up Jennifer's
  // lines. The two waits at the end do hold the scene, since the throws that follow are measured
  // from where he stands.
  return {
      gait(STEVE, "SteveWalkCookBooks"),
      pose(STEVE, "walk_cookbooks_pose", "neutral"),
      rideUp(STEVE, {walk(SELF, {{OWN_X, 645}, {685, 645}}), pace(SELF, 1.3), untilStill(SELF)}),
      pose(JENNIFER, "conserved", "satisfied"),
      line(JENNIFER, "2_jenny"),
      pauseFor(0.3),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(0.3),
      pose(JENNIFER, "arms_crossed", "smug"),
      line(JENNIFER, "3_jenny", -15),
      pose(KALIRA, "kind", "ecstatic"),
      untilOutOfElevator(STEVE),
      untilStill(STEVE),
  };
}

// The book vanishes into the pose that `caught` gives the catcher.
StepList throwCookbook(Name id, Position2 from_steve, Position2 by, int height, double seconds,
                       const StepList& caught) {
  // Both offsets are relative: with Steve at (685, 645) the first book starts at (635, 495) and,
  // moved by (195, -395), comes down at (830, 100), above Morey at x 825. Nothing ties `seconds`
  // to the flight, so a longer throw needs a longer pause from the caller.
  return {
      together({
          putDown(id, "cookbook_steve", {xOf(STEVE) + from_steve.x, yOf(STEVE) + from_steve.y}),
          depth(id, 500),
          pace(id, 3),
          toss(id, by.x, by.y, height),
          pauseFor(seconds),
      }),
      together({hide(id), caught}),
  };
}

// The throws are timed against one tossing animation: Morey's at 0.8 s, Kalira's at 0.8 + 0.6 +
// 0.2 = 1.6 s, and at 2.1 s it stops for Jennifer's. Changing a pause shifts whatever comes after
// it.
StepList aCookbookForEveryone() {
  return {
      animate(STEVE, "SteveTossingCookBook"),
      sendCabinDown,
      pauseFor(0.8),

      throwCookbook("steve_cookbook0", {-50, -150}, {195, -395}, 160, 0.6,
                    {stand(MOREY, {OWN_X, OWN_Y + 10}),
                     pose(MOREY, "positive_cookbook", "surprised"), pauseFor(0.2)}),

      throwCookbook("steve_cookbook1", {0, -100}, {100, 30}, 50, 0.3,
                    {pose(KALIRA, "normal_cookbook", "neutral"), pauseFor(0.2)}),

      stopAnimation(STEVE),
      pose(STEVE, "positive", "smug"),
      throwCookbook("steve_cookbook2", {0, -100}, {170, 30}, 70, 0.3,
                    {pose(JENNIFER, "conserved_cookbook", "disappointed"), pauseFor(0.8)}),
      line(STEVE, "4_steve"),
  };
}

// The three are too deep in their books to see them come.
StepList richardAndTopsyArrive() {
  // Richard keeps depth 50 until Topsy is out of the cabin as well. He may still be walking while
  // the others talk, hence the late untilStill before his pose.
  return {
      // Topsy boards first, and stands on the right. The cabin rises once, with both.
      together({formGroup({RICHARD, TOPSY}), rideUp(TOPSY), rideUp(RICHARD)}),
      face(KALIRA, "neutral"),
      animate(KALIRA, "KaliraChefReadingCookbook"),
      pauseFor(0.4),
      face(MOREY, "neutral"),
      animate(MOREY, "MoreyReadingCookbook"),
      pauseFor(0.4),
      face(JENNIFER, "neutral"),
      animate(JENNIFER, "JenniferReadingCookbook"),

      untilOutOfElevator(RICHARD),
      depth(RICHARD, 50),
      walk(RICHARD, {{OWN_X, 645}, {560, 645}}),
      untilOutOfElevator(TOPSY),
      depth(RICHARD, 0),
      walk(TOPSY, {{OWN_X, 645}, {OWN_X - 50, 645}}),
      pauseFor(0.8),

      stopAnimation(KALIRA),
      pose(KALIRA, "holding_cookbook_reading"),
      line(KALIRA, "5_kalira", -15),
      pose(KALIRA, "holding_cookbook"),
      stopAnimation(JENNIFER),
      pose(JENNIFER, "reading_cookbook_pose"),
      stopAnimation(MOREY),
      pose(MOREY, "reading_cookbook_pose"),
      line(KALIRA, "6_kalira", -15),
      pose(STEVE, "gesturing", "smile"),
      line(STEVE, "7_steve"),
      untilStill(RICHARD),
      pose(RICHARD, "positive", "happy"),
      line(RICHARD, "8_richard", 15),
  };
}

// Kalira drops her book at the sound of his voice.
StepList surprise() {
  // The dropped book takes a fourth id, as 0 to 2 belong to the thrown ones. One line goes through
  // `say` with its whole key, because that key has an extra 14_ before DAY_END_, which the prefix
  // in `line` cannot give.
  return {
      perform(KALIRA, "KaliraChefSurprisedCookbook", 1),
      putDown("steve_cookbook3", "cookbook_steve", {xOf(KALIRA), yOf(KALIRA) + 30}),
      pose(KALIRA, "conserved", "surprised"),
      line(KALIRA, "9_kalira", -15),
      pose(RICHARD, "gesturing", "smile"),
      line(RICHARD, "10_richard", 15),
      pose(KALIRA, "insecure", "nervous"),
      line(KALIRA, "11_kalira", -15),
      pose(KALIRA, "shy", "embarrassed"),
      line(KALIRA, "12_kalira", -15),
      pose(KALIRA, "normal2", "determined"),
      line(KALIRA, "13_kalira"),
      pose(KALIRA, "conserved", "worried"),
      say(KALIRA, "steve_restaurant.Cutscene_EP5_DAY10_14_DAY_END_14_kalira", -15),
      pose(TOPSY, "arm_hip", "happy"),
      line(TOPSY, "15_topsy"),

      pose(KALIRA, "shocked", "surprised"),
      pauseFor(0.2),
      pose(JENNIFER, "thoughtful_cookbook", "surprised"),
      pauseFor(0.2),
      pose(MOREY, "welcoming_cookbook", "surprised"),
      pose(RICHARD, "welcoming", "happy"),
      line(RICHARD, "16_richard", 15),
      pose(KALIRA, "kind", "ecstatic"),
      pose(STEVE, "arms_hip", "smile"),
      pauseFor(1.2),
  };
}

// Kalira's way through a round of hugs.
StepList goToRichard() {
  // Along her own row first, then to his: with Richard at (560, 645) she stops at (600, 645). The
  // picture is placed from there, so the walk must be over.
  return walkAndWait(KALIRA, {{xOf(RICHARD) + 40, OWN_Y}, {xOf(RICHARD) + 40, yOf(RICHARD)}});
}

StepList goOnToTopsy() {
  // The picture has to end before Richard poses and Kalira walks. She crosses 40 further down than
  // the row of the hug, 685 after 645, and comes up again at Topsy's right.
  return {
      endTableau(SPECIAL0, RICHARD, KALIRA),
      pose(RICHARD, "thoughtful", "happy"),
      walkAndWait(
          KALIRA,
          {{OWN_X, OWN_Y + 40}, {xOf(TOPSY) + 40, OWN_Y + 40}, {xOf(TOPSY) + 40, yOf(TOPSY)}}),
  };
}

StepList stepAside() {
  return {
      endTableau(SPECIAL1, TOPSY, KALIRA),
      pose(KALIRA, "normal", "smile_normal"),
      pose(TOPSY, "arm_hip", "happy"),
      walkAndWait(KALIRA, {{OWN_X + 25, OWN_Y}, {OWN_X + 25, OWN_Y + 30}}),
  };
}

StepList twoHugs() {
  // The pictures are placed 15 to the left of Kalira, between her and her partner: x 585 for her
  // 600 and Richard's 560. twoMoreHugs gives no place and so relies on this round having come
  // first.
  return {
      goToRichard(),
      showTableau(SPECIAL0, {xOf(KALIRA) - 15, yOf(KALIRA)}, RICHARD, KALIRA),
      pauseFor(HUG_TIME),
      goOnToTopsy(),
      showTableau(SPECIAL1, {xOf(KALIRA) - 15, yOf(KALIRA)}, TOPSY, KALIRA),
      pauseFor(HUG_TIME),
      stepAside(),
  };
}

StepList plans() {
  return {
      pose(RICHARD, "gesturing", "happy"),   line(RICHARD, "17_richard", 15),
      pose(TOPSY, "normal", "happy"),        line(TOPSY, "18_topsy"),
      pose(RICHARD, "positive", "ecstatic"), line(RICHARD, "19_richard", 15),
      pose(TOPSY, "arm_hip", "ecstatic"),    line(TOPSY, "20_topsy"),
      pose(KALIRA, "shocked", "surprised"),  line(KALIRA, "21_kalira", -10),
      pose(KALIRA, "thoughtful", "worried"), line(KALIRA, "22_kalira", -10),
      pose(TOPSY, "normal", "smile"),        line(TOPSY, "23_topsy"),
      pose(STEVE, "welcoming", "happy"),     line(STEVE, "24_steve"),
      pose(STEVE, "positive", "smile"),      line(STEVE, "25_steve"),
  };
}

// This time Morey is moved to tears.
StepList twoMoreHugs() {
  // The pauses add up to HUG_TIME without reading it, 0.3 + 0.3 + 0.6 and 0.3 + 0.9, so a new
  // value there has to be spread over these by hand.
  return {
      goToRichard(),
      showTableau(SPECIAL0, RICHARD, KALIRA),
      pauseFor(0.3),
      pose(MOREY, "cookbook_cry", "ecstatic"),
      pauseFor(0.3),
      pose(STEVE, "arms_crossed", "smug"),
      pauseFor(0.6),
      goOnToTopsy(),
      showTableau(SPECIAL1, TOPSY, KALIRA),
      pauseFor(0.3),
      pose(MOREY, "normal_cookbook", "happy"),
      pauseFor(0.9),
      stepAside(),
  };
}

StepList happyEnding() {
  return {
      pose(KALIRA, "kind", "ecstatic"),
      line(KALIRA, "26_kalira", -10),
      pose(JENNIFER, "arm_hip_cookbook", "happy"),
      line(TOPSY, "27_topsy"),
      sting("bumper_happy"),
      pose(RICHARD, "welcoming", "ecstatic"),
      line(RICHARD, "28_richard", 15),
      pauseFor(2),
  };
}

}  // namespace

StepList day10Finish() {
  return {
      switchMap("steve_restaurant"),
      opening(),
      jenniferArrives(),
      steveArrives(),
      aCookbookForEveryone(),
      richardAndTopsyArrive(),
      surprise(),
      twoHugs(),
      plans(),
      twoMoreHugs(),
      happyEnding(),
  };
}

}  // namespace kalira::steve_restaurant
