// Jennifer and Tony are the day's guests, and Steve hands them a clipboard.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the opening scene: Jennifer and Tony walk in and greet Kalira, Steve joins them, and a
// clipboard goes round. Each part ends with the actors standing where the next one needs them. The
// map switch closes the list and leads over to the day.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY5_DAY_START_"};

StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1320, 870}),
      pose(KALIRA, "tired", "yawn"),
      enter(JENNIFER, "Jennifer", "jennifer", {1050, 280}),
      enter(TONY, "Tony", "tony", {1125, 250}),
      enter(STEVE, "Steve", "steve", {675, 1400}),
      pace(STEVE, 1.5),
  };
}

// Both guests walk at once by nearly the same way and stop 100 apart, Jennifer at (1300, 720) and
// Tony at (1200, 720). Kalira starts 1.2 seconds into the walk and has recovered 1.6 seconds
// later. The talk waits for Tony alone.
StepList arrival() {
  return {
      pace(JENNIFER, 1.1),
      pace(TONY, 1.2),
      walkThenPose(JENNIFER, {{970, OWN_Y}, {970, 450}, {1100, 450}, {1100, 720}, {1300, 720}},
                   "normal", "neutral"),
      walkThenPose(TONY, {{930, OWN_Y}, {930, 450}, {1140, 450}, {1140, 720}, {1200, 720}},
                   "positive", "smile"),
      pauseFor(1.2),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(1.6),
      pose(KALIRA, "normal", "smile_normal"),
      untilStill(TONY),

      pose(KALIRA, "positive", "happy"),
      line(KALIRA, "0_kalira", 10),
      pose(JENNIFER, "arms_hip", "annoyed"),
      line(JENNIFER, "1_jenny"),
      pose(JENNIFER, "explaining", "satisfied"),
      line(JENNIFER, "2_jenny"),
      pose(KALIRA, "thoughtful", "confused"),
      line(KALIRA, "3_kalira", 10),
  };
}

// Steve comes up from y 1400 while Kalira and Tony are still talking. The wait at the end matters,
// because the next part has him hold out the clipboard and he must be at (1100, 720), beside Tony,
// by then.
StepList steveJoinsThem() {
  return {
      walkThenPose(STEVE, {{675, 1020}, {750, 1020}, {750, 720}, {1100, 720}}, "thoughtful",
                   "fake_smile"),
      pose(JENNIFER, "arms_crossed", "suspicious"),
      pose(TONY, "normal", "neutral"),
      pose(KALIRA, "normal2", "smile_normal"),
      line(KALIRA, "4_kalira", 10),
      line(TONY, "5_tony"),
      untilStill(STEVE),
  };
}

// It goes from Steve to Tony, and on to Jennifer.
StepList theClipboard() {
  // The clipboard is no object of its own; it is part of the poses. Whoever has a clipboard pose
  // seems to hold it, so when one actor takes it up the one before must change pose, or it would
  // show twice.
  return {
      pose(STEVE, "giving_clipboard_pen_R", "smile"),
      line(STEVE, "6_steve"),
      pose(TONY, "holding_clipboard_writing_pen"),
      pose(JENNIFER, "normal", "annoyed"),
      pose(KALIRA, "normal", "confused"),
      atEase(STEVE),
      pauseFor(1),
      pose(JENNIFER, "holding_clipboard_pen_reading", "suspicious"),
      line(JENNIFER, "7_jenny"),
      line(STEVE, "8_steve"),
      pose(JENNIFER, "holding_clipboard_pen_conserved", "worried"),
      line(JENNIFER, "9_jenny"),
      line(TONY, "10_tony"),

      sting("bumper_intrigue"),
      pose(STEVE, "craziest_pose", "ecstatic"),
      pose(JENNIFER, "clipboard_pen_dejected", "disappointed"),
      pauseFor(2),
  };
}

}  // namespace

StepList day5Start() {
  // Steve's walk relies on the pace set in opening(), and the clipboard on the places taken in the
  // two parts between.
  return {opening(), arrival(), steveJoinsThem(), theClipboard(), switchMap("barbecue")};
}

}  // namespace kalira::barbecue
