// Night. Kalira spills her tomato soup over Luigi. A passing guest puts him in a better mood.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Each line() below adds its suffix to this prefix, so "0_luigi" asks for
// "luigi_restaurant.Cutscene_EP3_DAY1_DAY_END_0_luigi". The numbers run from 0 to 9 through the
// whole scene, whoever speaks.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY1_DAY_END_"};

// The seat at {790, 630} and her start at {1200, 850} fix the numbers in theSpill(): her path and
// the props are laid out around them.
StepList opening() {
  return {
      openByNight(),
      enter(KALIRA, "KaliraChef", "kalira", {1200, 850}),
      enterSeated(LUIGI, "Luigi", "luigi", {790, 630}),
      pose(LUIGI, "sitting_R", "neutral"),
  };
}

// She trips, and lid, soup and dish fly at him.
StepList theSpill() {
  // The props come after walkAndWait, so that nothing flies before she has reached the table. They
  // start at x = 846, between Luigi at 790 and Kalira, who stops at 905. The lid spins by 360,
  // soup and dish by -360, so they turn opposite ways.
  return {
      gait(KALIRA, "KaliraChefWalkWaiter"),
      face(KALIRA, "nervous"),
      walkAndWait(KALIRA, {{1560, 850}, {1560, 755}, {905, 755}, {905, 660}}),
      props("luigi_restaurant",
            {
                {"top", "gloche_top", {846, 495}, 220},
                {"tomato_spilled", "soup_tomato_spilled", {846, 500}, 210},
                {"bottom", "gloche_bottom", {846, 505}, 200},
            }),
      toss("top", -160, 110, 180),
      spin("top", 360, 1),
      toss("bottom", -130, 130, 130),
      spin("bottom", -360, 1),
      toss("tomato_spilled", -130, 130, 130),
      spin("tomato_spilled", -360, 1),

      pose(KALIRA, "tripping_unsafe_L", "surprised"),
      pauseFor(0.3),
      pose(LUIGI, "seated_welcoming_spill_R", "surprised"),
      pauseFor(1.2),
      pose(KALIRA, "tripping_safe_L", "terrified"),
      pose(LUIGI, "seated_confused_spill_R", "angry"),
      pauseFor(1.3),
      pose(KALIRA, "insecure", "nervous"),
      pauseFor(1.2),
      pose(LUIGI, "seated_conserved_spill_R", "neutral"),
      pauseFor(0.9),
  };
}

// Dripping, he passes judgement.
StepList luigisVerdict() {
  // SEATED goes with each line that he speaks from his chair. luigiRelents() drops it for
  // "9_luigi", once he is on his feet.
  return {
      line(LUIGI, "0_luigi", SEATED),
      pose(LUIGI, "seated_gesturing_spill_R", "happy"),
      line(LUIGI, "1_luigi", SEATED),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(1.3),
      pose(KALIRA, "kind", "ecstatic"),
      pose(LUIGI, "seated_thoughtful_spill_R", "thinking"),
      pauseFor(1.2),
      pose(LUIGI, "seated_pointing_spill_R", "annoyed"),
      line(LUIGI, "2_luigi", SEATED),

      pose(KALIRA, "normal_shy", "embarrassed"),
      pauseFor(0.6),
      pose(LUIGI, "seated_conserved_spill_R"),
      pauseFor(1.4),
      pose(LUIGI, "seated_thoughtful_spill_R"),
      pauseFor(1.2),
      line(LUIGI, "3_luigi", SEATED),
      pose(KALIRA, "flirty"),
      pose(LUIGI, "seated_hips_spill_R", "angry"),
      line(LUIGI, "4_luigi", SEATED),
  };
}

// Kalira sees him as he comes through the door.
StepList aGuestLooksIn() {
  // The guest's walk is not waited for, so Luigi speaks while he comes in. Kalira starts when the
  // guest has come down from y = -100 to 295; if he is past that when the line ends, the hold lets
  // go at once. untilStill then waits for him to stop at 440. His way out is not waited for
  // either: the scene goes on after 2.6 seconds, wherever he is.
  return {
      enter(MAN0, "Man0", "man0", {1100, -100}),
      face(MAN0, "neutral"),
      walk(MAN0, {{1100, 440}}),
      pose(KALIRA, "dejected", "worried"),
      pose(LUIGI, "seated_thoughtful_spill_R", "thinking"),
      line(LUIGI, "5_luigi", SEATED),
      holdWhile([] { return MAN0->map_position.y < 295; }),
      pose(KALIRA, "shocked", "confused2"),
      untilStill(MAN0),

      pose(MAN0, "arms_crossed", "happy"),
      line(MAN0, "6_customer", -25),
      pose(MAN0, "confused"),
      line(MAN0, "7_customer", -25),
      pose(MAN0, "drinking_champagne_pose_L", "neutral"),
      walk(MAN0, {{1100, 225}, {1900, 225}}),
      pose(KALIRA, "shrug_pose", "ecstatic"),
      pauseFor(2.6),
  };
}

// She dances for joy, to his bewilderment.
StepList luigiRelents() {
  // OWN_X and OWN_Y stand for his own place when the step runs, so from the seat at {790, 630} he
  // gets up at {790, 660}.
  return {
      pose(LUIGI, "seated_confused_spill_R", "thinking"),
      line(LUIGI, "8_luigi", SEATED),
      pose(KALIRA, "thoughtful", "shy_blush"),
      pauseFor(0.6),
      stand(LUIGI, {OWN_X, OWN_Y + 30}),
      pose(LUIGI, "welcoming_spill", "happy"),
      line(LUIGI, "9_luigi"),

      pose(KALIRA, "welcoming", "ecstatic"),
      animate(KALIRA, "KaliraChefAwfulDancing"),
      pauseFor(2.2),
      pose(LUIGI, "confused", "confused"),
      pose(KALIRA, "kind", "happy"),
      perform(KALIRA, "KaliraChefPirouetteWelcoming", 1.6),
      pose(KALIRA, "welcoming", "ecstatic"),
      pauseFor(1.5),
  };
}

}  // namespace

// The map is switched first, because opening() puts the cast on it. All these lists are built
// before the first step runs; whatever depends on where somebody stands has to be read later, as
// the lambda in aGuestLooksIn() does.
StepList day1Finish() {
  return {
      switchMap("luigi_restaurant"),
      opening(),
      theSpill(),
      luigisVerdict(),
      aGuestLooksIn(),
      luigiRelents(),
  };
}

}  // namespace kalira::luigi_restaurant
