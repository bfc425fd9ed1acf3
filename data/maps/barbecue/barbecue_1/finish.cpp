// Dusk. Jennifer and Tony take Kalira aside while Steve sees to two guests; then he joins them.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// The keys run from 0 to 12 in the order in which the steps below speak them.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY1_DAY_END_"};

// Morey's walk is not waited for: he leaves to the left, to x = -50, while the pause runs.
StepList opening() {
  return {
      openAtDusk(),
      enter(KALIRA, "KaliraChef", "kalira", {1000, 450}),
      enter(STEVE, "Steve", "steve", {900, 450}),
      enter(MOREY, "Morey", "morey", {770, 265}),
      enter(JENNIFER, "Jennifer", "jennifer", {1150, 525}),
      enter(TONY, "Tony", "tony", {1400, 500}),
      enter(MAN0, "Man0", "man0", {800, 745}),
      enter(MAN2, "Man2", "man2", {900, 830}),
      pose(MAN0, "arms_hip", "happy"),
      pose(MAN2, "arms_crossed", "neutral"),
      pose(STEVE, "conserved", "smug"),
      pose(KALIRA, "normal", "confused"),
      walk(MOREY, {{-50, OWN_Y}}),
      pauseFor(2),
      pose(KALIRA, "thoughtful", "thinking"),
  };
}

// Steve's walk and the poses at its end have a track of their own, so the talk need not wait for
// him. The scene holds for Jennifer alone, who has 125 to go (50 across, 75 up) against his 530
// (170 across, 360 down).
StepList behindStevesBack() {
  return {
      walk(JENNIFER, {{1100, 525}, {1100, 450}}),
      walk(TONY, {{1400, 450}, {1200, 450}}),
      pace(STEVE, 1.2),
      newTrack(STEVE,
               {walkAndWait(SELF, {{730, 450}, {730, 810}}), pose(SELF, "gesturing", "ecstatic"),
                pose(MAN0, "arms_crossed", "happy"), pose(MAN2, "pose1_L", "happy")}),
      untilStill(JENNIFER),

      pose(JENNIFER, "arms_hip", "annoyed"),
      pose(KALIRA, "normal", "surprised"),
      line(JENNIFER, "0_jenny"),
      pose(JENNIFER, "explaining", "confused"),
      line(JENNIFER, "1_jenny"),
      pose(KALIRA, "arms_crossed", "worried"),
      line(KALIRA, "2_kalira"),
      pose(TONY, "confused", "worried"),
      line(TONY, "3_tony"),
      pose(JENNIFER, "arms_crossed", "disappointed"),
      line(JENNIFER, "4_jenny"),
      pose(TONY, "insecure", "sad"),
  };
}

// He leaves the two guests to their chat.
StepList steveComesBack() {
  // The two lists differ in length, four poses and three. Both loops run on beside the steps that
  // follow, through the rest of the scene.
  const PoseList man0{
      {"arms_crossed", "happy"},
      {"confused", "happy"},
      {"arms_hip", "neutral"},
      {"kind", "happy"},
  };
  const PoseList man2{{"arms_hip", "happy"}, {"arms_crossed", "neutral"}, {"normal", "annoyed"}};
  return {
      untilStill(STEVE),
      pose(STEVE, "arms_crossed", "smile"),
      walk(STEVE, {{730, 450}, {900, 450}}),
      pose(MAN0, "confused", "happy"),
      pose(MAN2, "normal", "happy"),
      poseLoop(MAN0, man0, {.min = 1.5, .max = 2.5}),
      poseLoop(MAN2, man2, {.min = 1.5, .max = 2.5}),
      line(KALIRA, "5_kalira"),
      line(TONY, "6_tony"),
      untilStill(STEVE),
      pose(STEVE, "welcoming", "happy"),
  };
}

// After the last line the four final poses are set in one go, and the pause of 1 leaves them in
// view before the scene ends.
StepList steveWinsThemOver() {
  return {
      line(STEVE, "7_steve"),
      pose(TONY, "confused", "surprised"),
      line(TONY, "8_tony"),
      pose(STEVE, "thoughtful", "smug"),
      line(STEVE, "9_steve"),
      pose(STEVE, "gesturing", "happy"),
      pose(JENNIFER, "arm_hip", "suspicious"),
      line(STEVE, "10_steve"),
      pose(STEVE, "crazy_pose", "ecstatic"),
      line(STEVE, "11_steve"),
      pose(TONY, "positive", "smile"),
      line(TONY, "12_tony"),

      sting("bumper_ecstatic"),
      pose(STEVE, "craziest_pose", "ecstatic"),
      pose(JENNIFER, "welcoming", "ecstatic"),
      pose(KALIRA, "insecure", "thinking"),
      pose(TONY, "arms_crossed", "happy"),
      pauseFor(1),
  };
}

}  // namespace

// The order matters: opening() puts the cast on the map, and each later part starts from where the
// one before left them.
StepList day1Finish() {
  return {
      switchMap("barbecue"), opening(), behindStevesBack(), steveComesBack(), steveWinsThemOver(),
  };
}

}  // namespace kalira::barbecue
