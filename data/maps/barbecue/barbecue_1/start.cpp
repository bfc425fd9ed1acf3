// Dusk. Steve welcomes his guests to the barbecue. Kalira, still in her office clothes, comes last.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Only Kalira and Steve speak, in keys 0 to 8.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY1_DAY_START_"};

// Used both as the end of Kalira's route and in the hold that compares her position with it. The
// two must stay equal, or arrival() would never let go.
constexpr Position2 KALIRAS_SPOT{740, 775};

// The newcomers stand in a row at the top, from Morey at x = 1020 to Kalira at 1500, so that she
// is the furthest behind. Steve waits below them.
StepList opening() {
  return {
      openAtDusk(),
      enter(KALIRAO, "KaliraOffice", "kalira_office", {1500, 260}),
      enter(STEVE, "Steve", "steve", {870, 765}),
      enter(MOREY, "Morey", "morey", {1020, 280}),
      enter(RICHARD, "Richard", "richard", {1100, 290}),
      enter(TOPSY, "Topsy", "topsy", {1200, 270}),
      enter(JENNIFER, "Jennifer", "jennifer", {1300, 270}),
      enter(TONY, "Tony", "tony", {1400, 255}),
  };
}

// The six walks are set going together, each with its own way round the tables, and the holds come
// afterwards. The guests are waited for one by one, so one who sits down early keeps his shadow
// until those named before him are seated too. Topsy, Richard and Morey end at the left table,
// Jennifer and Tony at the right.
StepList arrival() {
  return {
      pose(STEVE, "welcoming", "happy"),
      pace(MOREY, 1.3),
      pace(RICHARD, 1.1),
      walkThenPose(TOPSY, {{1000, OWN_Y}, {1000, 470}, {730, 470}, {730, 588}, {848, 588}},
                   "sitting_R", "happy"),
      walkThenPose(RICHARD, {{990, OWN_Y}, {990, 400}, {1100, 400}, {1100, 588}, {1018, 588}},
                   "seated_thoughtful_L", "thinking"),
      walkThenPose(MOREY, {{1000, OWN_Y}, {1000, 450}, {1150, 450}, {1150, 523}, {1018, 523}},
                   "seated_thinking_L_pose", "happy"),
      walkThenPose(JENNIFER, {{1015, OWN_Y}, {1015, 450}, {1500, 450}, {1500, 591}, {1396, 591}},
                   "seated_hips_L", "yawn"),
      walkThenPose(TONY, {{970, OWN_Y}, {970, 450}, {1130, 450}, {1130, 591}, {1216, 591}},
                   "sitting_R", "neutral"),
      walkThenPose(KALIRAO, {{980, OWN_Y}, {1000, 450}, {740, 450}, KALIRAS_SPOT},
                   "looking_around_pose", "smug"),
      pauseFor(2),
      pose(STEVE, "arms_crossed", "smile"),

      // The guests sit down.
      untilStill(MOREY),
      shadowOff(MOREY),
      untilStill(RICHARD),
      shadowOff(RICHARD),
      untilStill(TOPSY),
      shadowOff(TOPSY),
      untilStill(JENNIFER),
      shadowOff(JENNIFER),
      untilStill(TONY),
      shadowOff(TONY),
      holdWhile([] { return KALIRAO->map_position != KALIRAS_SPOT; }),
  };
}

// The five at the tables fidget and chat. Only the women's poses differ from one time to the next.
StepList guestsChat(const PoseList& topsy, const PoseList& jennifer, PoseInterval interval = {}) {
  // Morey's entries name four expressions for a pose, where the other lists name one.
  const PoseList morey{
      {"seated_thinking_L_pose", "happy", "neutral", "angry", "annoyed"},
      {"seated_L", "happy", "neutral", "angry", "annoyed"},
      {"seated_drinking_L_pose", "happy", "neutral", "angry", "annoyed"},
  };
  // As in the other lists, the first entry is the pose that the guest took on sitting down in
  // arrival(), so a change there should be made here too.
  const PoseList richard{
      {"seated_thoughtful_L", "thinking"},
      {"seated_positive_L", "ecstatic"},
      {"seated_looking_L", "neutral"},
      {"seated_gesturing_L", "surprised"},
  };
  const PoseList tony{
      {"sitting_R", "neutral"},
      {"seated_R", "annoyed"},
      {"seated_gesturing_R", "happy"},
      {"seated_thinking_R_pose", "neutral"},
  };
  // The loops run in the guests' own tracks, so the caller goes straight on to the dialogue.
  // cutTrack() on a guest ends his loop.
  return {
      poseLoop(MOREY, morey, interval), poseLoop(RICHARD, richard, interval),
      poseLoop(TOPSY, topsy, interval), poseLoop(JENNIFER, jennifer, interval),
      poseLoop(TONY, tony, interval),
  };
}

StepList welcome() {
  const PoseList topsy{
      {"sitting_R", "happy"},
      {"seated_arm_hip_R", "worried"},
      {"seated_thoughtful_R", "surprised"},
  };
  const PoseList jennifer{
      {"seated_hips_L", "yawn"},
      {"seated_scared_L", "disappointed"},
      {"seated_arms_hip_L", "confused"},
      {"seated_explaining_L", "sad"},
  };
  // The chat starts before the first line and goes on behind this whole part, until
  // steveHoldsForth() cuts three of the tracks.
  return {
      pose(KALIRAO, "normal2", "smile_normal"),
      guestsChat(topsy, jennifer, {.min = 1.5, .max = 3}),
      line(KALIRAO, "0_kalira"),
      pose(STEVE, "gesturing", "happy"),
      line(STEVE, "1_steve"),
      pose(KALIRAO, "thoughtful", "confused"),
      line(KALIRAO, "2_kalira"),
      pose(KALIRAO, "arms_crossed", "worried"),
      line(KALIRAO, "3_kalira"),
      shadowOn(KALIRAO),
      pose(KALIRAO, "normal", "surprised"),
      pose(STEVE, "positive", "smug"),
      line(STEVE, "4_steve"),
      line(STEVE, "5_steve"),
  };
}

StepList steveHoldsForth() {
  return {
      // Three of the guests stop to listen.
      cutTrack(TOPSY),
      cutTrack(RICHARD),
      cutTrack(JENNIFER),
      pose(TOPSY, "sitting_R", "smug"),
      pose(RICHARD, "seated_positive_L", "ecstatic"),
      pose(JENNIFER, "seated_scared_L", "disappointed"),
      line(STEVE, "6_steve"),

      guestsChat({{"sitting_R", "happy"}}, {{"seated_hips_L", "yawn"}}),
      line(STEVE, "7_steve"),
      line(STEVE, "8_steve"),
      pose(KALIRAO, "thoughtful", "thinking"),
      pauseFor(1.2),
      pose(STEVE, "crazier_pose", "ecstatic"),
      pose(KALIRAO, "arms_hip", "smile_normal"),
      pauseFor(2),
  };
}

}  // namespace

// The map is switched last, after the final poses have stood for 2.
StepList day1Start() {
  return {opening(), arrival(), welcome(), steveHoldsForth(), switchMap("barbecue")};
}

}  // namespace kalira::barbecue
