// Night, in the decorated room. Sophie twirls Peter into Kalira's arms, and the two dance.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY7_DAY_END_"};

// Sophie twirls wherever she goes.
StepList opening() {
  return {
      show("eiffel"),
      decorateForParty,
      hide(PLAYER),
      byNight(),
      // All three come in at one spot, and are then set in a row.
      enter(KALIRA, "KaliraChef", "kalira"),
      enter(PETER, "Peter", "peter"),
      enter(SOPHIE, "AuntSophie", "sophie"),
      place(SOPHIE, {635, 615}),
      place(KALIRA, {1210, 615}),
      place(PETER, {935, 615}),
      face(SOPHIE, "ecstatic"),
      gait(SOPHIE, "AuntSophieTwirling"),
      pose(SOPHIE, "welcoming"),
      line(SOPHIE, "0_sophie"),
  };
}

// They come apart wherever the spin has carried them.
StepList aSpinWithPeter() {
  return {
      pose(KALIRA, "arms_hip", "smile_normal"),
      gait(SOPHIE, "AuntSophieTwirling"),
      walkAndWait(SOPHIE, {{xOf(PETER) - 40, 615}}),
      tableau(SPECIAL0, "peter_sophie_twirling.0", "special0", {xOf(PETER) - 20, yOf(PETER)}, PETER,
              SOPHIE),
      animate(SPECIAL0, "PeterSophieTwirling"),
      pace(SPECIAL0, 0.3),
      toss(SPECIAL0, 140, 0, 50),
      pauseFor(2.8),
      place(PETER, {xOf(SPECIAL0) + 20, yOf(SPECIAL0)}),
      place(SOPHIE, {xOf(SPECIAL0) - 20, yOf(SPECIAL0)}),
      hide(SPECIAL0),
      show(SOPHIE),
  };
}

// Peter catches Kalira. Sophie circles the pair.
StepList theDance() {
  return {
      tableau(SPECIAL1, "peter_kalira_catch", "special1", {xOf(KALIRA) - 20, yOf(KALIRA)}, KALIRA,
              PETER),
      pauseFor(2),
      hide(SPECIAL1),
      tableau(SPECIAL2, "peter_kalira_chef_dancing.0", "special2", spotOf(SPECIAL1), KALIRA, PETER),
      animate(SPECIAL2, "PeterKaliraChefDancing"),
      pace(SPECIAL2, 0.5),
      toss(SPECIAL2, -200, 0, 150),
      face(SOPHIE, "ecstatic"),
      gait(SOPHIE, "AuntSophieTwirling"),
      pace(SOPHIE, 1),
      walk(SOPHIE, {{700, 615}}),
      pauseFor(2.5),

      toss(SPECIAL2, 100, 100, 50),
      untilStill(SOPHIE),
      walkAndWait(SOPHIE, {{900, 795}}),
      walk(SOPHIE, {{950, 615}}),
      pauseFor(1.5),

      toss(SPECIAL2, 100, -100, 50),
      untilStill(SOPHIE),
      walk(SOPHIE, {{575, 595}}),
      pauseFor(1.5),

      place(PETER, {1250, 615}),
      place(KALIRA, {1190, 615}),
      endTableau(SPECIAL2, KALIRA, PETER),
  };
}

// Sophie twirls on about the room.
StepList afterwards() {
  return {
      pose(KALIRA, "arms_crossed", "worried"),
      line(KALIRA, "1_kalira"),
      walk(SOPHIE, {{675, 795}}),
      pose(PETER, "positive", "sad"),
      line(PETER, "2_peter"),
      walk(SOPHIE, {{1120, 400}}),
      pose(PETER, "conserved", "worried"),
      line(PETER, "3_peter"),
      pose(KALIRA, "thoughtful", "surprised"),
      pauseFor(1.5),
      walk(SOPHIE, {{675, 795}}),
      pose(KALIRA, "arms_hip", "annoyed"),
      pauseFor(1.5),
  };
}

}  // namespace

StepList day7Finish() {
  return {
      show("eiffel"), switchMap("sophie_restaurant", PLAYLIST_SOPHIE_RESTAURANT_ECSTATIC_INTRO),
      opening(),      aSpinWithPeter(),
      theDance(),     afterwards(),
  };
}

}  // namespace kalira::sophie_restaurant
