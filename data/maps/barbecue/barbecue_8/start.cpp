// James holds forth to a table of dozing guests until they all walk out. Kalira has a word with
// him.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the morning scene as four lists in a row, with several figures moving at once. Steps such
// as walk, walkThenPose and newTrack let the list go on, while walkAndWait, untilStill and the
// pauses hold it. Kalira's walk begins in opening and is waited for only in kaliraStepsIn, so the
// lecture and the walkout can play while she is on her way or at work.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY8_DAY_START_"};

// The whole cast is entered before anybody is posed. Morey's walk needs a track of its own because
// it waits for his arrival before he starts to work; in the main list that wait would hold up
// Kalira and the lecture.
StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1010, 270}),
      enter(MOREY, "Morey", "morey", {930, 280}),
      enterSeated(STEVE, "Steve", "steve", {1405, 530}),
      enter(JAMES, "James", "james", {1320, 455}),
      enterSeated(MAN0, "Man0", "man0", {1405, 590}),
      enterSeated(MAN1, "Man1", "man1", {1220, 530}),
      enterSeated(MAN3, "Man3", "man3", {1220, 600}),
      pose(JAMES, "positive", "neutral"),
      pose(STEVE, "seated_thoughtful_L", "thinking"),
      pose(MAN3, "seated_sleeping_R", "neutral"),
      pose(MAN1, "seated_scared_R", "sleeping"),
      pose(MAN0, "seated_drinking_coffee_pose_L", "annoyed"),

      // Morey and Kalira come to work.
      pace(MOREY, 1.2),
      newTrack(MOREY, {face(SELF, "neutral"),
                       walkAndWait(SELF, {{930, 400}, {765, 400}, {765, 875}, {1100, 875}}),
                       animate(SELF, "MoreyWorkingU")}),
      face(KALIRA, "neutral"),
      walkThenPose(KALIRA, {{1010, 400}, {740, 400}, {740, 760}, {910, 760}}, "normal",
                   "smile_looking_right"),
      pauseFor(1),
  };
}

// Man1 changes from sleeping to yawning just before his line, and James turns annoyed half a
// second after it, which leads into the walkout.
StepList lecture() {
  return {
      line(JAMES, "0_james"),
      pose(JAMES, "welcoming", "happy"),
      line(JAMES, "1_james"),
      pose(MAN1, "seated_shy", "yawn"),
      line(MAN1, "2_customer", -70),
      pauseFor(0.5),
      pose(JAMES, "determined", "annoyed"),
  };
}

// Each guest is stood up beside his seat before he walks, since the routes start from there.
// Nobody is waited for, so the short pauses alone space them out. They leave at x 1900 on slightly
// different heights, 260, 270 and 265, and the paces of 1, 1.2 and 2.2 let the last to rise catch
// up.
StepList theGuestsWalkOut() {
  return {
      stand(MAN0, {1410, 640}),
      face(MAN0, "neutral"),
      pace(MAN0, 1),
      walk(MAN0, {{1500, 640},
                  {1500, 460},
                  {1410, 460},
                  {1410, 430},
                  {1000, 430},
                  {1000, 260},
                  {1900, 260}}),
      pauseFor(0.5),

      stand(MAN1, {1225, 490}),
      pose(MAN1, "arms_crossed", "neutral"),
      pace(MAN1, 1.2),
      walk(MAN1, {{1225, 360}, {1000, 360}, {1000, 270}, {1900, 270}}),
      pauseFor(0.5),

      // The sleeper wakes, and runs.
      stand(MAN3, {1225, 640}),
      atEase(MAN3),
      pace(MAN3, 2.2),
      walk(MAN3, {{1140, 640}, {1140, 360}, {1000, 360}, {1000, 265}, {1900, 265}}),
      pauseFor(1.5),

      stand(STEVE, {1410, 490}),
      pose(STEVE, "arms_hip", "serious"),
  };
}

// Steve leaves James to her.
StepList kaliraStepsIn() {
  // Kalira may still be on the walk that opening gave her, so the list waits before it sends her
  // on. Taking the height from James brings her level with him: he stands at x 1320 and she stops
  // at 1200, 120 to his left. Steve's way out is not waited for, and the talk begins while he is
  // leaving.
  return {
      untilStill(KALIRA),
      atEase(KALIRA),
      walkAndWait(KALIRA, {{910, 640}, {1140, 640}, {1140, yOf(JAMES)}, {1200, yOf(JAMES)}}),
      pose(KALIRA, "conserved", "smug"),
      atEase(STEVE),
      walk(STEVE, {{1480, 490}, {1480, 640}, {810, 640}, {810, 930}, {480, 930}, {480, 1400}}),

      line(KALIRA, "3_kalira"),
      pose(JAMES, "thoughtful", "concerned"),
      line(JAMES, "4_james"),
      pose(KALIRA, "normal_head_tilt", "smile_normal"),
      line(KALIRA, "5_kalira"),
      pose(KALIRA, "positive", "happy"),
      line(KALIRA, "6_kalira"),
      pose(JAMES, "positive", "grim_smile"),
      line(JAMES, "7_james"),
      pose(KALIRA, "flirty", "smile_looking_right"),
      line(KALIRA, "8_kalira"),
      pauseFor(0.7),
  };
}

}  // namespace

// The order matters beyond the story: the walkout stands up guests whom opening has seated, and
// kaliraStepsIn sends off Steve, who has risen at the end of the walkout.
StepList day8Start() {
  return {opening(), lecture(), theGuestsWalkOut(), kaliraStepsIn(), switchMap("barbecue")};
}

}  // namespace kalira::barbecue
