// Quierno gives Morey a violin, and lures Kalira from her book to make a salad with him.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Builds the closing cutscene of the day, which day6Finish plays after switching the map: Morey
// gets his violin, Kalira is called from her book, a jar turns up and a salad is made. The first
// scene lays out all the props, and the later ones only show or hide them by id. Morey is left
// tuning at the end of theViolin, and no scene after that touches him.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY6_DAY_END_"};

StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      hide("napkin_1"),
      hide("napkin_2"),
      hide("napkin_3"),
      enterSeated(KALIRA, "KaliraChef", "kalira", {980, 590}),
      pose(KALIRA, "seated_law_book_arm_waist_L", "sad"),
      enter(QUIERNO, "Quierno", "quierno", {520, 745}),
      pose(QUIERNO, "arms_hip", "serious"),
      enter(MOREY, "Morey", "morey", {395, 620}),
      pose(MOREY, "dejected", "sad"),
      props("farmer_market",
            {
                {"pepper_green1", "pepper_green", {1070, 685}, 160},
                {"board_knife1", "board_knife", {1150, 685}, 160},
                {"board_knife2", "board_knife", {1320, 685}, 160},
                {"board1", "board2", {1150, 685}, 160},
                {"board2", "board2", {1320, 685}, 160},
                {"empty_bowl", "empty_bowl", {1215, 670}, 160},
                {"fishermans_salad", "fishermans_salad", {1255, 655}, 160},
                {"shrimp_jar", "shrimp_jar", {1255, 685}, 160},
                {"jar", "jar", {1375, 666}, 160},
                {"book_open_0", "book_open_0", {930, 500}},
            }),
      [] {
        // Hiding is a step of its own after props, so that the ids exist by then. The jar waits
        // for theJar, the two bare boards and the finished salad for theSalad.
        hideAll({"board1", "board2", "fishermans_salad", "jar", "book_open_0"});
      },
  };
}

// Quierno calls Morey back, and has something under the counter.
StepList theViolin() {
  // Morey has walked off to 700, 500 when Quierno speaks, and comes back to 615, 735. The violin
  // is never a prop: it is part of Quierno's poses and then of Morey's, so his holding pose and
  // Quierno's empty-handed one follow each other without a pause. The violin gait is cleared
  // before Morey sits down.
  return {
      walkAndWait(MOREY, {{700, 620}, {700, 500}}),
      pose(QUIERNO, "welcoming", "annoyed"),
      line(QUIERNO, "0_quierno"),
      pose(MOREY, "normal", "confused"),
      face(MOREY, "sad"),
      walkAndWait(MOREY, {{700, 560}, {700, 740}, {615, 735}}),
      pose(MOREY, "confused", "thinking"),
      pauseFor(1),
      pose(QUIERNO, "duck_D", "neutral"),
      pauseFor(1),

      pose(QUIERNO, "violin_offering_L", "serious"),
      pose(KALIRA, "seated_law_book_L", "smile_normal"),
      pose(MOREY, "welcoming", "surprised"),
      line(MOREY, "1_morey"),
      pose(QUIERNO, "violin_positive", "neutral"),
      line(QUIERNO, "2_quierno"),
      pose(MOREY, "conserved", "ecstatic"),
      line(MOREY, "3_morey"),
      pose(MOREY, "holding_violin_R", "happy"),
      pose(QUIERNO, "arms_hip", "smug"),
      pauseFor(1),

      // Morey sits down to tune it.
      gait(MOREY, "MoreyWalkViolin"),
      face(MOREY, "smile"),
      walkAndWait(MOREY, {{OWN_X, 610}, {360, 610}, {360, 590}}),
      gait(MOREY, ""),
      sit(MOREY, {380, 585}),
      pose(MOREY, "seated_violin_D", "neutral"),
      pauseFor(1),
      animate(MOREY, "MoreySeatedTuningViolinD"),
      face(MOREY, "proud"),
  };
}

StepList toTheCounter() {
  return {
      line(QUIERNO, "4_quierno"),
      pose(KALIRA, "seated_law_book_thoughtful_L", "confused2"),
      face(QUIERNO, "neutral"),
      walkAndWait(QUIERNO, {{OWN_X, 725}, {1320, 725}, {1320, 730}}),
      line(KALIRA, "5_kalira", SEATED),
      pose(QUIERNO, "shrug", "confused"),
      line(QUIERNO, "6_quierno"),

      pose(KALIRA, "seated_holding_law_book_thoughtful_L", "happy"),
      pauseFor(1),
      stand(KALIRA, {OWN_X + 15, OWN_Y}),
      pose(KALIRA, "kind", "smile2"),
      pauseFor(1),
      atEase(KALIRA),
      walk(KALIRA, {{990, 725}, {1150, 725}, {1150, 733}}),
      pose(QUIERNO, "welcoming", "thinking"),
      line(QUIERNO, "7_quierno"),
      untilStill(KALIRA),
  };
}

// One ingredient is missing, and he has that under the counter too.
StepList theJar() {
  // At first the jar is only part of Quierno's poses. The prop from the first scene is shown just
  // before he changes to crossed arms, so that the jar passes from his hands to the counter
  // without vanishing.
  return {
      pose(KALIRA, "thoughtful", "thinking"),
      line(KALIRA, "8_kalira"),
      pose(QUIERNO, "duck_D", "neutral"),
      pauseFor(0.5),
      pose(KALIRA, "normal2", "confused"),
      line(KALIRA, "9_kalira"),
      pose(QUIERNO, "jar_arms_hip", "smug"),
      pose(KALIRA, "normal2", "surprised"),
      pauseFor(1.1),
      pose(QUIERNO, "jar_held_table", "smug"),
      pauseFor(1.4),
      show("jar"),
      pose(QUIERNO, "arms_crossed", "happy"),
      pose(KALIRA, "conserved", "smug"),
      line(KALIRA, "10_kalira"),
  };
}

// Both cutting animations run together for a pause of 1.8 and are stopped before the two take
// their final poses. The sting starts with the cutting, and the scene ends only when it has played
// out.
StepList theSalad() {
  return {
      [] {
        // While the two are cutting, the boards with knives give way to bare ones at the same
        // points, 1150, 685 and 1320, 685.
        hideAll({"board_knife1", "board_knife2"});
        showAll({"board1", "board2"});
      },
      atEase(KALIRA),
      animate(KALIRA, "KaliraChefCutting"),
      pose(QUIERNO, "arms_hip", "neutral"),
      animate(QUIERNO, "QuiernoCutting"),
      sting("bumper_happy"),
      pauseFor(1.8),

      // The knives are laid down, and the bowl is full.
      [] {
        // Undoes that exchange, and in the same step puts the full bowl in place of the empty one,
        // so that the two bowls are not seen side by side.
        showAll({"board_knife1", "board_knife2", "fishermans_salad"});
        hideAll({"board1", "board2", "empty_bowl"});
      },
      stopAnimation(KALIRA),
      stopAnimation(QUIERNO),
      pose(QUIERNO, "arms_hip", "smug"),
      pose(KALIRA, "positive", "happy"),
      animate(KALIRA, "KaliraChefPirouetteWelcoming"),
      pauseFor(1.8),
      untilSoundEnds("bumper_happy"),
  };
}

}  // namespace

StepList day6Finish() {
  return {
      switchMap("farmer_market"), opening(), theViolin(), toTheCounter(), theJar(), theSalad(),
  };
}

}  // namespace kalira::farmer_market
