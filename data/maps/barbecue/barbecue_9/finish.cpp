// Kalira and Steve are still at the grill when ten guests file in.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays a quiet talk at the grill and then a crowd walking in on it. All ten guests are entered at
// the start on one spot, STREET, and stay there through atTheGrill; theGuestsArrive then gives
// each a route by way of GATE and a pose to end in. Delays keep them apart on the shared part of
// the way, while Steve's lines and the pauses go on in the main list.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY9_DAY_END_"};

// Both points lie at height 240, so the first leg of every guest is a straight 655 to the left.
constexpr Position2 STREET{1635, 240};
constexpr Position2 GATE{980, 240};

StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {750, 860}),
      enter(STEVE, "Steve", "steve", {540, 900}),
      depth(STEVE, 1000),
      enter(RICHARD, "Richard", "richard", STREET),
      enter(TOPSY, "Topsy", "topsy", STREET),
      enter(JAMES, "James", "james", STREET),
      enter(JENNIFER, "Jennifer", "jennifer", STREET),
      enter(TONY, "Tony", "tony", STREET),
      enter(DOROTHEA, "Dorothea", "dorothea", STREET),
      enter(MOREYSR, "MoreysFather", "moreys_father", STREET),
      enter(MAN0, "Man0", "man0", STREET),
      enter(MAN2, "Man2", "man2", STREET),
      enter(WOMAN0, "Woman0", "woman0", STREET),
      face(MAN0, "neutral"),
  };
}

// Only Kalira and Steve act here, and each pose is set just before the line it belongs to. The
// guests already exist by now but have no steps yet.
StepList atTheGrill() {
  return {
      pose(STEVE, "holding_spoon_R", "thinking"),
      pose(KALIRA, "arms_hip", "determined"),
      line(KALIRA, "0_kalira"),
      pose(KALIRA, "placing", "neutral"),
      line(KALIRA, "1_kalira"),
      pose(STEVE, "tasting_experiment_R", "smile"),
      line(STEVE, "2_steve"),
      pose(KALIRA, "normal2", "worried"),
      line(KALIRA, "3_kalira"),
  };
}

// Each sets off a little later than the one before.
StepList theGuestsArrive() {
  // The number after the pose is the delay: Jennifer has none, Tony starts at 0.3 and Man0 last at
  // 4.5. The order also keeps the way free. Man2 stops at {980, 380}, a corner where four others
  // turn, so he starts after them. Jennifer passes the spot where Tony will stop and ends 90 to
  // the left of it. When a route or a delay changes, check who still has to pass.
  return {
      walkThenPose(JENNIFER, {GATE, {980, 380}, {1135, 380}, {1135, 635}, {1045, 635}}, "arms_hip",
                   "disappointed"),
      walkThenPose(TONY, {GATE, {980, 380}, {1135, 380}, {1135, 635}}, "normal", "confused", 0.3),
      walkThenPose(DOROTHEA, {GATE, {980, 380}, {1135, 380}, {1135, 500}}, "arms_crossed",
                   "annoyed", 1.2),
      walkThenPose(JAMES, {GATE, {980, 400}, {750, 400}, {750, 635}, {870, 635}}, "positive",
                   "concerned", 1.8),
      walkThenPose(MOREYSR, {GATE, {980, 400}, {1310, 400}}, "welcoming", "ecstatic", 2.4),
      walkThenPose(TOPSY, {GATE, {980, 400}, {750, 400}, {750, 550}, {695, 550}}, "arm_hip",
                   "smile_looking_right", 3),
      walkThenPose(RICHARD, {GATE, {980, 400}, {750, 400}, {750, 500}}, "thoughtful", "confused",
                   3.3),
      walkThenPose(WOMAN0, {GATE, {980, 380}, {900, 380}}, "normal", "surprised", 3.9),
      walkThenPose(MAN2, {GATE, {980, 380}}, "whisper_L", "neutral", 4.2),
      walkThenPose(MAN0, {GATE, {980, 355}, {1080, 355}}, "pose1_L", "neutral", 4.5),

      pose(STEVE, "conserved", "thinking"),
      line(STEVE, "4_steve"),
      pauseFor(3.5),
      pose(STEVE, "positive", "fake_smile"),
      line(STEVE, "5_steve"),
      pose(KALIRA, "insecure", "nervous"),
      pauseFor(1),
  };
}

}  // namespace

// No step waits for the guests to arrive. The time they get comes from Steve's two lines and the
// pauses of 3.5 and 1 around them, so a longer route or a later start may need a longer pause.
StepList day9Finish() {
  return {switchMap("barbecue"), opening(), atTheGrill(), theGuestsArrive()};
}

}  // namespace kalira::barbecue
