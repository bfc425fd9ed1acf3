// Morning. Kalira is still asleep over her book; Quierno wakes her with an atemoya.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Builds a short morning cutscene: Kalira sleeps over her book, Quierno carries in fruit, she
// wakes and they talk, and then the map is switched. The sleeping animation starts in the first
// scene and runs on through the second until wakingUp stops it.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY5_DAY_START_"};

StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {980, 590}),
      enter(QUIERNO, "Quierno", "quierno", {-80, 245}),
      props("farmer_market", {{"law_book", "law_book_red", {930, 550}, 70}}),
      animate(KALIRA, "KaliraChefSleepingFrustratedL"),
      face(KALIRA, "yawn"),
  };
}

// The carrying gait is set before he walks in and cleared with an empty name before the fruit
// appears on the table. The last short walk is not waited for, so Kalira begins to wake as he
// steps aside.
StepList freshProduce() {
  return {
      pace(QUIERNO, 1.3),
      gait(QUIERNO, "QuiernoWalkBoxProduce"),
      walkAndWait(QUIERNO, {{705, 245}, {705, 655}, {870, 655}, {870, 650}}),
      face(QUIERNO, "neutral"),
      perform(QUIERNO, "QuiernoWork", 0.6),
      gait(QUIERNO, ""),
      props("farmer_market", {{"atemoya_cut_scene", "atemoya", {870, 550}}}),
      walk(QUIERNO, {{OWN_X - 40, OWN_Y}}),
  };
}

// The sleeping animation is stopped before her first pose. Her lines carry SEATED up to stand, and
// the pose after it is a standing one.
StepList wakingUp() {
  return {
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_conserved_L", "tired"),
      line(KALIRA, "0_kalira", SEATED),
      pose(KALIRA, "seated_thoughtful_L", "confused2"),
      line(KALIRA, "1_kalira", SEATED),
      pose(QUIERNO, "positive", "smug"),
      line(QUIERNO, "2_quierno"),
      pose(KALIRA, "seated_explaining_L", "surprised"),
      line(KALIRA, "3_kalira", SEATED),
      pose(KALIRA, "seated_kind_L", "happy"),
      line(KALIRA, "4_kalira", SEATED),
      pose(QUIERNO, "arms_hip", "happy"),
      line(QUIERNO, "5_quierno"),
      stand(KALIRA, {980, 625}),
      pose(KALIRA, "kind", "ecstatic"),
      pauseFor(1),
  };
}

}  // namespace

StepList day5Start() {
  return {
      opening(),
      freshProduce(),
      wakingUp(),
      switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
