// Morning. Peter comes to make peace, with a hug and a gift.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Plays Peter's visit from his arrival to his leaving, with Quierno and Morey busy in the
// background. Kalira keeps her place at (900, 630) throughout, and Peter comes to her and goes
// back the same way. The hug is a single picture standing in for the two of them, while the gift
// is part of their poses.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY9_DAY_START_"};

StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enter(KALIRA, "KaliraChef", "kalira", {900, 630}),
      enterSeated(MOREY, "Morey", "morey", {380, 520}),
      enter(QUIERNO, "Quierno", "quierno", {1280, 600}),
      enter(PETERC, "PeterCasual", "peter_casual", {-200, 240}),
      face(MOREY, "neutral"),
      animate(MOREY, "MoreySeatedTuningViolinD"),
      face(QUIERNO, "neutral"),
      walk(QUIERNO, {{OWN_X, OWN_Y - 1}}),  // turns him to his table
      animate(QUIERNO, "QuiernoCleaningTable"),
      pauseFor(0.2),
      face(KALIRA, "neutral"),
      animate(KALIRA, "KaliraChefCleaningTableU"),
  };
}

StepList peterArrives() {
  // The pause lets Peter cover part of his way while she still wipes the table. She looks up after
  // it, and the talk waits until he stands at (800, 630), 100 to her left.
  return {
      face(PETERC, "sad"),
      walk(PETERC, {{715, 240}, {715, 630}, {800, 630}}),
      pauseFor(5),
      stopAnimation(KALIRA),
      pose(KALIRA, "arms_hip", "surprised"),
      untilStill(PETERC),
  };
}

// The hug is placed 30 left of Kalira, at (870, 630), towards Peter. Her new pose is set before
// endTableau(), so she already has it when the two come back.
StepList makingPeace() {
  return {
      pose(PETERC, "pocket_hand", "sad_smile"),
      pose(KALIRA, "normal2", "confused"),
      line(KALIRA, "0_kalira"),
      pose(PETERC, "shy", "sad_smile"),
      line(PETERC, "1_peter"),
      pose(KALIRA, "conserved", "sad"),
      line(KALIRA, "2_kalira"),
      pose(PETERC, "arms_crossed", "sad"),
      line(PETERC, "3_peter"),
      pose(KALIRA, "insecure", "embarrassed"),
      pose(PETERC, "dejected", "sigh"),
      line(PETERC, "4_peter"),
      pose(KALIRA, "arms_crossed", "shy_blush"),
      pauseFor(1.6),

      tableau(SPECIAL0, "kalira_peter_casual_hug", "special0", {xOf(KALIRA) - 30, yOf(KALIRA)},
              PETERC, KALIRA),
      pauseFor(0.8),
      pose(KALIRA, "insecure", "neutral"),
      endTableau(SPECIAL0, PETERC, KALIRA),
      pose(PETERC, "positive", "embarrassed"),
      line(PETERC, "5_peter"),
  };
}

// Kalira takes the gift just as Peter drops his holding pose, with no pause between. Her later
// poses, in peterLeaves() too, are the _gift ones.
StepList theGift() {
  return {
      pose(PETERC, "pocket_hand", "sad_smile"),
      pauseFor(1.2),
      pose(PETERC, "holding_gift_R", "sad_smile"),
      pose(KALIRA, "kind", "surprised"),
      pauseFor(1.4),
      pose(KALIRA, "take_gift_L", "smile_normal"),
      pose(PETERC, "thoughtful", "sad_smile"),
      line(PETERC, "6_peter"),
      pose(PETERC, "pocket_hand", "sad_smile"),
      line(PETERC, "7_peter"),
      pose(KALIRA, "normal2_gift", "smile_normal"),
      line(KALIRA, "8_kalira"),
      pose(PETERC, "welcoming", "smile"),
      line(PETERC, "9_peter"),
  };
}

// She calls after him, and he turns round once more.
StepList peterLeaves() {
  // His way out is split in two. The first walk ends at (715, 370), and the list waits for it so
  // that he answers standing still. The second takes him out past the left edge, and the closing
  // pause gives him time for it.
  return {
      pauseFor(0.4),
      atEase(PETERC),
      walk(PETERC, {{715, 630}, {715, 370}}),
      pose(KALIRA, "shocked_gift", "smug_smile"),
      line(KALIRA, "10_kalira"),
      untilStill(PETERC),
      pose(PETERC, "shy", "sad_smile"),
      line(PETERC, "11_peter"),

      sting("bumper_sad"),
      atEase(PETERC),
      walk(PETERC, {{715, 240}, {-200, 240}}),
      pose(KALIRA, "insecure_gift", "sad"),
      stopAnimation(QUIERNO),
      pose(QUIERNO, "thoughtful", "annoyed"),
      pauseFor(4),
  };
}

}  // namespace

StepList day9Start() {
  return {
      opening(), peterArrives(), makingPeace(),
      theGift(), peterLeaves(),  switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
