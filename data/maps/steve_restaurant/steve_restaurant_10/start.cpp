// The hospital. Kalira finds Richard up and dancing with Topsy. He throws his papers away, and
// dances with her too.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY10_DAY_START_"};

// The scene's own globals: Kalira's case files, and the slow dance's picture, which takes none of
// the slots.
Role papers, SPEICAL0;

StepList opening() {
  return {
      together({
          hide(PLAYER),
          props("steve_restaurant", {{"papers", "kalirasfiles", {830, 470}, 200}}),
          [] { papers = object("papers"); },
      }),
      // Richard and Topsy dance while Kalira comes down the corridor; the dance is seen to its end.
      together({
          enter(RICHARD, "Richard", "richard", {1000, 690}),
          enter(TOPSY, "Topsy", "topsy", {1085, 685}),
          tableau(SPEICAL0, "richard_topsy_slow_dance.0", "special0", {1000, 690}, RICHARD, TOPSY),
          animate(SPEICAL0, "RichardTopsySlowDance"),
          kaliraSetsOffForTheDoors(),
      }),
      untilAnimationEnds(SPEICAL0),
  };
}

StepList kaliraWalksIn() {
  return {
      untilStill(KALIRA),
      resetDoorsOpening,
      walkAndWait(KALIRA, {{1300, 650}}),
      pose(KALIRA, "normal2", "surprised"),
      line(KALIRA, "0_kalira"),
      endTableau(SPEICAL0, RICHARD, TOPSY),
      pose(TOPSY, "normal", "happy"),
      pose(RICHARD, "positive", "happy"),
      line(RICHARD, "1_richard", 15),
      pose(KALIRA, "thoughtful", "confused2"),
      line(KALIRA, "2_kalira"),
  };
}

StepList awayWithThePapers() {
  return {
      depth(RICHARD, 1),
      walkAndWait(RICHARD, {{1000, 570}, {915, 570}}),
      pose(RICHARD, "carry_letgo_L"),
      pauseFor(0.25),
      hide(papers),
      pose(RICHARD, "holding_papers"),
      pauseFor(0.25),
      pose(RICHARD, "welcoming", "ecstatic"),
      perform(RICHARD, "ThrowingPapersEcstatic", 1.2),
      pose(RICHARD, "gesturing"),
      place(papers, {xOf(RICHARD) + 60, yOf(RICHARD)}),
      show(papers),
      line(RICHARD, "3_richard", 30),

      // It takes her a moment to believe it.
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(1.4),
      pose(KALIRA, "kind", "happy"),
      pauseFor(1.3),
      pose(KALIRA, "positive", "ecstatic"),
      line(KALIRA, "4_kalira"),
      pose(RICHARD, "thoughtful", "happy"),
      line(RICHARD, "5_richard", 30),
      pose(RICHARD, "welcoming", "ecstatic"),
      line(RICHARD, "6_richard", 30),
  };
}

StepList fastDance() {
  return {
      walkAndWait(RICHARD, {{xOf(KALIRA) - 80, 570}, {xOf(KALIRA) - 80, yOf(KALIRA)}}),
      tableau(SPECIAL1, "richard_kalira_office_fast_dance.0", "special1",
              {xOf(RICHARD) + 40, yOf(RICHARD)}, KALIRA, RICHARD),
      animate(SPECIAL1, "RichardKaliraFastDance"),
      untilAnimationEnds(SPECIAL1),
      pose(TOPSY, "arm_hip", "happy"),
      line(TOPSY, "7_topsy"),
      endTableau(SPECIAL1, KALIRA, RICHARD),
      pose(RICHARD, "positive", "happy"),
      line(RICHARD, "8_richard", 30),
      pose(TOPSY, "normal", "ecstatic"),
      line(TOPSY, "9_topsy"),
      pose(KALIRA, "kind", "ecstatic"),
      line(KALIRA, "10_kalira"),
      pauseFor(2),
  };
}

}  // namespace

StepList day10Start() {
  return {
      opening(), kaliraWalksIn(), awayWithThePapers(), fastDance(), switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
