// Night. Luigi sends Morey packing, just before Dorothea comes to try the food.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// The tails run from "0_luigi" to "5_dorothea".
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY6_DAY_END_"};

StepList opening() {
  // Dorothea and Tony are placed far to the right, at x 2000, and stay there until
  // dorotheaArrives() walks them in. Both dishes are on the table from the start.
  return {
      openByNight(),
      enter(KALIRA, "KaliraChef", "kalira", {725, 625}),
      enter(LUIGI, "Luigi", "luigi", {900, 500}),
      enter(MOREY, "Morey", "morey", {950, 650}),
      enter(DOROTHEA, "Dorothea", "dorothea", {2000, 200}),
      enter(TONY, "Tony", "tony", {2000, 235}),
      putDown("pomarola", "pomarola", {880, 575}, 70),
      putDown("canoli", "canoli", {860, 515}),
  };
}

StepList moreyIsScolded() {
  // Morey's walk is not waited for, so Kalira's worried look falls while he is leaving. He heads
  // for {1450, 600}, where the next part fades him out.
  return {
      pose(KALIRA, "normal_shy", "yawn"),
      pose(MOREY, "welcoming", "panic"),
      pose(LUIGI, "gesturing", "angry"),
      pose(TONY, "arms_crossed", "sad"),
      line(LUIGI, "0_luigi"),
      pose(LUIGI, "dejected", "sleeping"),
      pose(MOREY, "insecure", "worried"),
      pauseFor(1.1),
      gait(MOREY, "MoreyWalkScared"),
      walk(MOREY, {{1450, 650}, {1450, 600}}),
      pose(KALIRA, "normal_head_tilt", "worried"),
      pauseFor(1),
  };
}

// Morey is gone by the time Luigi greets her with a kiss.
StepList dorotheaArrives() {
  // The two guests walk while Morey fades, and the kiss waits for Dorothea, not for Tony. Luigi
  // stops at {950, 425}, on her row and 130 to her left; the tableau goes 25 left of her, at
  // {1055, 425}.
  return {
      walk(DOROTHEA, {{1080, 200}, {1080, 425}}),
      walk(TONY, {{1160, 235}, {1160, 335}}),
      pauseFor(1.2),
      fadeOut(MOREY, 3.5),
      pauseFor(3),
      pose(KALIRA, "normal", "smile_normal"),
      untilStill(DOROTHEA),

      pose(LUIGI, "welcoming", "ecstatic"),
      pauseFor(1.2),
      pose(LUIGI, "positive", "happy"),
      walkAndWait(LUIGI, {{950, 500}, {950, 425}}),
      tableau(SPECIAL0, "luigi_kiss_cheek_dorothea", "special0",
              {xOf(DOROTHEA) - 25, yOf(DOROTHEA)}, DOROTHEA, LUIGI),
      pauseFor(0.8),
      endTableau(SPECIAL0, DOROTHEA, LUIGI),
  };
}

StepList toTheTable() {
  // Three walks start together and are waited for as they are needed. Luigi has 175 to go and
  // Dorothea 370, so he can speak while she is still coming, and her own line waits until she
  // stands. Nothing here waits for Tony.
  return {
      walk(LUIGI, {{950, 500}, {850, 500}}),
      walk(DOROTHEA, {{1080, 650}, {935, 650}}),
      walk(TONY, {{1160, 600}, {1020, 600}}),
      untilStill(LUIGI),
      pose(KALIRA, "arms_hip", "smile_normal"),
      line(LUIGI, "1_luigi"),
      untilStill(DOROTHEA),
      pose(DOROTHEA, "kind", "ecstatic"),
      line(DOROTHEA, "2_dorothea", -110),
      pose(LUIGI, "gesturing", "ecstatic"),
      line(LUIGI, "3_luigi"),
      pose(KALIRA, "conserved", "happy"),
      pose(DOROTHEA, "thoughtful", "thinking"),
      line(DOROTHEA, "4_dorothea", -110),
  };
}

// Tony holds her chair, and she eyes the dishes with suspicion.
StepList sheSitsDown() {
  // This walk takes Tony from {1020, 600} to 15 further right, and waiting for it makes sure he is
  // behind the chair before she sits. Her seat is a fixed point, 25 right of and 25 above where
  // she stood.
  return {
      walkAndWait(TONY, {{1035, 600}}),
      pose(TONY, "positive", "worried"),
      pauseFor(1.2),
      pose(TONY, "insecure", "sad"),
      sit(DOROTHEA, {960, 625}),
      pose(DOROTHEA, "seated_thoughtful_L", "mad_suspicious"),
      line(DOROTHEA, "5_dorothea", -85),
      pose(LUIGI, "arms_crossed", "surprised"),
      pauseFor(1.8),
  };
}

}  // namespace

// The map comes first, as the cast is placed on it.
StepList day6Finish() {
  return {
      switchMap("luigi_restaurant"),
      opening(),
      moreyIsScolded(),
      dorotheaArrives(),
      toTheTable(),
      sheSitsDown(),
  };
}

}  // namespace kalira::luigi_restaurant
