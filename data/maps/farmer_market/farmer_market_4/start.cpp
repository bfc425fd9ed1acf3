// Morning. Kalira and Peter feed each other dessert, and Morey slips on a crateful of oranges.
#include "data/lib/staging/effects.h"
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Builds a morning cutscene as one list of steps: day4Start joins the scenes in playing order and
// switches the map at the end. The scenes share actors, props and tableaux by name, so a later one
// relies on what an earlier one brought on, such as the crate from the first scene or the kiss
// that is shown three times. Spoken lines share this prefix and are told apart by short keys,
// whose numbers run on from scene to scene, 0 to 14.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY4_DAY_START_"};

// Between the two lovers.
constexpr Spot COUPLE{xOf(KALIRA) - 50, yOf(KALIRA)};

// Brings on everyone the later scenes need; Morey starts at x -200, left of all the others, and
// stays there until moreyArrives. The kiss tableau is created here and ended again, so that
// sweetTalk can pose the two as single figures.
StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enterHidden(KALIRA, "KaliraChef", "kalira", {920, 640}),
      pose(KALIRA, "holding_dessert_normal2_L"),
      enterHidden(PETERC, "PeterCasual", "peter", {810, 640}),
      enter(MOREY, "Morey", "morey", {-200, 240}),
      props("farmer_market", {{"crate", "crate_full", {940, 360}, 90}}),
      tableau(SPECIAL0, "holding_dessert_kalira_peter_casual_kiss", "special0", COUPLE, KALIRA,
              PETERC),
      pauseFor(1.2),
      endTableau(SPECIAL0, KALIRA, PETERC),
  };
}

// Shows the tableau that opening created, so opening must have played. It leaves the kiss
// standing, and the caller has to clear it: spoonfuls hides it, peterLeaves ends it.
StepList kissAgain() { return {showTableau(SPECIAL0, KALIRA, PETERC), pauseFor(0.9)}; }

// Each pose stands before the line it belongs to. Peter has the first line, Kalira the five after
// it.
StepList sweetTalk() {
  return {
      pose(PETERC, "holding_dessert_welcoming_R", "smile"),    line(PETERC, "0_peter"),
      pose(KALIRA, "holding_dessert_normal2_L", "shy_blush"),  line(KALIRA, "1_kalira"),
      pose(KALIRA, "holding_dessert_arms_crossed", "worried"), line(KALIRA, "2_kalira"),
      pose(KALIRA, "holding_dessert_normal2_L", "thinking"),   line(KALIRA, "3_kalira"),
      pose(KALIRA, "holding_dessert_scared", "nervous"),       line(KALIRA, "4_kalira"),
      pose(KALIRA, "holding_dessert_normal2_L", "sad"),        line(KALIRA, "5_kalira"),
  };
}

// A spoonful for her, a kiss, and a spoonful for him.
StepList spoonfuls() {
  // Both feedings run alike: tableau, animation, a wait for its end, endTableau, and then faces
  // and lines for the single figures. The kiss between them is hidden and not ended, as the next
  // tableau follows at once with the same pair.
  return {
      tableau(SPECIAL1, "peter_casual_kalira_feeding.0", "special1", COUPLE, KALIRA, PETERC),
      animate(SPECIAL1, "PeterCasualKaliraFeeding"),
      untilAnimationEnds(SPECIAL1),
      endTableau(SPECIAL1, KALIRA, PETERC),
      face(PETERC, "happy"),
      line(PETERC, "6_peter"),
      face(KALIRA, "ecstatic"),
      line(KALIRA, "7_kalira"),
      pauseFor(0.7),

      kissAgain(),
      hide(SPECIAL0),
      tableau(SPECIAL2, "kalira_peter_casual_feeding.0", "speical2", COUPLE, KALIRA, PETERC),
      animate(SPECIAL2, "KaliraPeterCasualFeeding"),
      untilAnimationEnds(SPECIAL2),
      endTableau(SPECIAL2, KALIRA, PETERC),
      face(KALIRA, "smile_normal"),
      line(KALIRA, "8_kalira"),
      face(PETERC, "ecstatic"),
      line(PETERC, "9_peter"),
      face(PETERC, "smile"),
      line(PETERC, "10_peter"),
  };
}

StepList moreyArrives() {
  return {
      walk(MOREY, {{715, 240}, {715, 380}}),
      pauseFor(1.6),
      pose(KALIRA, "holding_dessert_arms_crossed", "confused2"),
      line(KALIRA, "11_kalira"),
      pose(KALIRA, "holding_dessert_normal2_L", "smile_normal"),
      line(KALIRA, "12_kalira"),
      untilStill(MOREY),
      depth(MOREY, 100),
      pose(MOREY, "welcoming", "happy"),
      line(MOREY, "13_morey"),
      walkAndWait(MOREY, {{970, 380}}),
  };
}

// Creates an orange at the crate's spot and tosses and spins it in the same group of steps. The id
// names the new prop and is also the target of the toss and the spin, so oranges that are in the
// air together need different ids.
StepList spillOrange(Name id, int dx, int dy, int height) {
  return together({
      props("farmer_market", {{id, "orange", {940, 360}}}),
      toss(id, dx, dy, height),
      spin(id, 360, 1),
  });
}

// The upright crate is seen spinning for a pause of 0.2 only; then it is hidden, and the fallen
// one and its shadows take its place 20 further left. Morey's slide has to come to rest and its
// animation has to stop before he takes the lying pose. His shadow is off while he lies and
// kneels, and comes back once he is up.
StepList theCrateTipsOver() {
  return {
      spin("crate", 90, 5),
      sound("item_jump"),
      pauseFor(0.2),
      hide("crate"),
      props("farmer_market",
            {
                {"crate_fallen", "crate_fallen", {920, 360}},
                {"crate_shadows", "crate_shadows", {920, 360}},
            }),
      together({
          spillOrange("orange1", 100, 10, 160),
          spillOrange("orange2", 40, 20, 180),
          spillOrange("orange3", 70, 30, 170),
      }),

      // Morey loses his footing.
      face(MOREY, "panic"),
      animate(MOREY, "MoreySlidingR"),
      pose(KALIRA, "holding_dessert_scared", "terrified"),
      pose(PETERC, "holding_dessert_welcoming_R", "surprised"),
      pauseFor(0.9),
      gait(MOREY, "MoreySlidingR"),
      toss(MOREY, 30, 50, 50),
      untilStill(MOREY),
      stopAnimation(MOREY),

      // He lands, and picks himself up.
      depth(MOREY, 50),
      sound("landing_items"),
      shadowOff(MOREY),
      pose(MOREY, "lying_floor", "panic"),
      line(MOREY, "14_morey", 70),
      pauseFor(0.5),
      pose(MOREY, "kneeling_pickup_R"),
      pauseFor(1.5),
      pose(MOREY, "insecure"),
      shadowOn(MOREY),
      pauseFor(1.5),
  };
}

// After one more kiss he puts his dessert down.
StepList peterLeaves() {
  // kissAgain leaves the tableau up, so it is ended before Peter gets a pose of his own. His long
  // walk out is not waited for: Kalira's poses and the sting play over it. The wait for the sound
  // at the end keeps the map switch from coming before the sting is over.
  return {
      kissAgain(),
      endTableau(SPECIAL0, KALIRA, PETERC),
      pose(MOREY, "insecure2", "fake_smile"),
      pose(PETERC, "normal"),
      walkAndWait(PETERC, {{810, 620}}),
      props("farmer_market", {{"dessert", "dessert", {810, 530}}}),
      perform(PETERC, "PeterCasualWorkingU", 0.8),

      pace(PETERC, 1.2),
      walk(PETERC, {{750, 620}, {750, 240}, {-200, 240}}),
      pose(KALIRA, "holding_dessert_normal2_L"),
      pauseFor(1),
      sting("bumper_question_mark"),
      pauseFor(1),
      pose(KALIRA, "holding_dessert_arms_crossed", "sleeping"),
      pauseFor(2),
      untilSoundEnds("bumper_question_mark"),
  };
}

}  // namespace

StepList day4Start() {
  return {
      opening(),
      sweetTalk(),
      spoonfuls(),
      moreyArrives(),
      theCrateTipsOver(),
      peterLeaves(),
      switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
