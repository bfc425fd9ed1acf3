// Morning. Quierno comes over for a word with Kalira.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY2_DAY_START_"};

// Quierno walks from x 1000 to 750 and ends 110 to the right of Kalira at 640. The walk is waited
// for, so that talk() begins with him standing.
StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enter(KALIRA, "KaliraChef", "kalira", {640, 650}),
      enter(QUIERNO, "Quierno", "quierno", {1000, 650}),
      pose(KALIRA, "thoughtful", "worried"),
      pauseFor(1.6),
      walkAndWait(QUIERNO, {{750, 650}}),
  };
}

// Each pose is set just before the line it goes with. Where a pose has no line, a pause of 0.6 or
// 1.6 seconds holds it long enough to be seen.
StepList talk() {
  return {
      pose(QUIERNO, "arms_hip", "serious"),
      line(QUIERNO, "0_quierno"),
      pose(KALIRA, "insecure", "embarrassed"),
      line(KALIRA, "1_kalira"),
      pose(QUIERNO, "gesturing", "annoyed"),
      line(QUIERNO, "2_quierno"),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(0.6),
      pose(QUIERNO, "arms_crossed", "serious"),
      line(QUIERNO, "3_quierno"),
      pose(KALIRA, "normal2", "confused2"),
      line(KALIRA, "4_kalira"),
      pose(QUIERNO, "thoughtful", "thinking"),
      pauseFor(1.6),
      pose(QUIERNO, "positive", "smug"),
      line(QUIERNO, "5_quierno"),
      pose(KALIRA, "arms_hip", "determined"),
      line(KALIRA, "6_kalira"),
      pauseFor(1.6),
  };
}

}  // namespace

// The closing map switch comes after the last pause in talk(), so the final pose is held before
// the scene goes.
StepList day2Start() {
  return {
      opening(),
      talk(),
      switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
