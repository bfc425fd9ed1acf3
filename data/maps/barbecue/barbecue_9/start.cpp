// Steve paces up and down before Kalira and Morey, works himself up and storms off.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays an outburst in three lists and then switches to the barbecue map. Kalira and Morey keep
// their places from beginning to end, and Steve does all the walking: he paces below them, stops
// for the tirade and leaves downwards. His exit starts from the spot where the pacing ends, so the
// two routes belong together.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY9_DAY_START_"};

// The pacing swings between x 751 and 891, about the span between Morey at 749 and Kalira at 897,
// and ends at 821 where it began. It is waited for, so he speaks standing still.
StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {897, 698}),
      pose(KALIRA, "arms_hip", "worried_sad"),
      enter(STEVE, "Steve", "steve", {821, 771}),
      face(STEVE, "neutral"),
      enter(MOREY, "Morey", "morey", {749, 698}),
      pose(MOREY, "insecure", "confused"),
      walkAndWait(STEVE, {{891, 771}, {751, 771}, {891, 771}, {751, 771}, {821, 771}}),
  };
}

StepList tirade() {
  return {
      pose(STEVE, "thoughtful", "serious"),
      line(STEVE, "0_steve", -60),
      pose(STEVE, "gesturing", "annoyed"),
      line(STEVE, "1_steve", -60),
      pose(KALIRA, "normal2", "confused"),
      pose(MOREY, "arms_crossed", "confused"),
      line(KALIRA, "2_kalira"),
      pose(STEVE, "arms_hip", "angry"),
      line(STEVE, "3_steve", -60),
      pose(KALIRA, "thoughtful", "worried"),
      pose(MOREY, "thoughtful", "embarrassed"),
      line(KALIRA, "4_kalira"),
      pose(STEVE, "crazy_pose", "angry"),
      line(STEVE, "5_steve", -60),
      pose(KALIRA, "arms_crossed", "smug"),
      pose(MOREY, "crying", "ecstatic"),
      line(KALIRA, "6_kalira"),
      pose(STEVE, "arms_crossed", "angry"),
      line(STEVE, "7_steve", -60),
  };
}

// His walk is not waited for at first, so the music fades and the sound plays while he is on his
// way. untilStill then keeps his last pose back until he has reached the end of the route at
// height 1371.
StepList steveStormsOff() {
  return {
      face(STEVE, "annoyed"),
      walk(STEVE, {{821, 971}, {621, 971}, {621, 1371}}),
      pauseFor(0.5),
      fadeMusic(),
      pauseFor(1),
      sound("bumper_question_mark"),
      pose(KALIRA, "arms_hip", "annoyed"),
      untilStill(STEVE),
      pose(STEVE, "gesturing", "angry"),
  };
}

}  // namespace

StepList day9Start() { return {opening(), tirade(), steveStormsOff(), switchMap("barbecue")}; }

}  // namespace kalira::barbecue
