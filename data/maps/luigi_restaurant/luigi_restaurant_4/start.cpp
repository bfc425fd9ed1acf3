// Luigi is slumped over his coffee. Kalira talks him round, and gets a kiss on the cheek for it.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// The keys passed to line() give just the tail, so "0_kalira" belongs with this prefix to
// luigi_restaurant.Cutscene_EP3_DAY4_DAY_START_0_kalira. The tails count up from 0 to 10 in the
// order of speech.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY4_DAY_START_"};

// opening() makes the cup under this id and poundTheTable() moves it, so the prop has to exist
// before the first blow.
constexpr Name LUIGIS_CUP = "cup_coffee_left_0";

// Luigi and Morey enter seated, and the poses they get stay seated ones until a stand() or a walk
// gets Luigi up. Morey's drinking animation runs on until theKiss() stops it.
StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1350, 850}),
      pose(KALIRA, "arms_crossed", "worried"),
      enterSeated(LUIGI, "Luigi", "luigi", {790, 615}),
      pose(LUIGI, "sitting_defeated_R", "sad"),
      enterSeated(MOREY, "Morey", "morey", {700, 435}),
      face(MOREY, "neutral"),
      animate(MOREY, "MoreySeatedDrinkingCoffeeR"),
      props("game", "objects",
            {{.id = LUIGIS_CUP,
              .item = "coffee_cup",
              .at = {855, 550},
              .offset_z = 140,
              .mirrored = true}}),
      pauseFor(1.6),
      pose(KALIRA, "arms_hip", "annoyed"),
      pauseFor(1.6),
  };
}

// He jumps up shouting, and sinks back.
StepList kaliraGoesOver() {
  // Kalira's route changes one coordinate at a time and ends at {1130, 625}, the spot from which
  // theKiss() later measures. Luigi's stand and sit are relative to where he is: y goes 615, 645,
  // 617. His shout is spoken between the two, so it is not marked SEATED as "1_luigi" is.
  return {
      face(KALIRA, "neutral"),
      walkAndWait(KALIRA, {{1560, 850}, {1560, 700}, {1130, 700}, {1130, 625}}),
      face(KALIRA, "worried"),
      line(KALIRA, "0_kalira"),
      pose(LUIGI, "seated_gesturing_R", "annoyed"),
      line(LUIGI, "1_luigi", SEATED),
      pose(KALIRA, "insecure", "confused2"),
      line(KALIRA, "2_kalira"),

      stand(LUIGI, {OWN_X, OWN_Y + 30}),
      pose(LUIGI, "leaning_pointing_R", "furious"),
      line(LUIGI, "3_luigi"),
      pose(LUIGI, "arms_crossed_R", "sigh"),
      pauseFor(1.5),
      sit(LUIGI, {OWN_X, OWN_Y - 28}),
      pose(LUIGI, "seated_thoughtful_R"),
      face(KALIRA, "sad"),
      pauseFor(1.6),
  };
}

// His cup hops by `dx`.
StepList poundTheTable(int dx) {
  // The cup's pace is set before the toss, which takes no speed of its own. The two calls use 10
  // and -10, so the cup goes from x 855 to 865 and back to 855.
  return {
      pose(LUIGI, "seated_pound2_pose"),
      pose(KALIRA, "shocked", "surprised"),
      sound("small_crack"),
      pace(LUIGIS_CUP, 0.1),
      toss(LUIGIS_CUP, dx, 0, 50),
  };
}

// He pounds the table once in despair, and once for joy.
StepList kaliraTalksHimRound() {
  // Luigi's shadow goes off here and stays off until theKiss() turns it on again, just before he
  // leaves the chair.
  return {
      shadowOff(LUIGI),
      poundTheTable(10),
      line(LUIGI, "4_luigi", SEATED),
      pose(KALIRA, "thoughtful", "thinking"),
      line(KALIRA, "5_kalira"),
      pose(LUIGI, "seated_arms_crossed_R", "serious"),
      pose(KALIRA, "normal2", "neutral"),
      line(KALIRA, "6_kalira"),
      pose(LUIGI, "seated_thoughtful2_R", "thinking"),
      pose(KALIRA, "conserved", "smile_normal"),
      line(KALIRA, "7_kalira"),
      pose(LUIGI, "seated_pointing_R", "surprised"),
      pose(KALIRA, "positive", "happy"),
      line(KALIRA, "8_kalira"),

      pose(LUIGI, "seated_pound_pose"),
      pauseFor(0.7),
      poundTheTable(-10),
      pauseFor(0.7),
      pose(LUIGI, "seated_gesturing_R", "happy"),
      line(LUIGI, "9_luigi", SEATED),
      pose(KALIRA, "shocked", "confused2"),
  };
}

// Morey puts down his cup to watch.
StepList theKiss() {
  // Morey's drinking stops before his cup appears on the table, or there would be two cups.
  // Luigi's walk is not waited for, so Kalira can stumble while he comes; untilStill then holds
  // the kiss until he is at {1050, 625}, 80 to her left. The tableau sits at her x less 15, that
  // is 1115, and has to be ended before the two get poses of their own again.
  return {
      stopAnimation(MOREY),
      pose(MOREY, "seated_welcoming_D", "surprised"),
      props(
          "game", "objects",
          {{.id = "cup_coffee_left_1", .item = "coffee_cup", .at = {765, 365}, .mirrored = true}}),
      shadowOn(LUIGI),
      walk(LUIGI, {{786, 700}, {1050, 700}, {1050, 625}}),
      pose(KALIRA, "tripping_safe_L"),
      untilStill(LUIGI),

      tableau(SPECIAL0, "luigi_kiss_kalira_cheek_2.0", "special0", {xOf(KALIRA) - 15, yOf(KALIRA)},
              KALIRA, LUIGI),
      perform(SPECIAL0, "LuigiKissKaliraCheek", 1.4),
      endTableau(SPECIAL0, KALIRA, LUIGI),
      pose(KALIRA, "flirty"),
      pose(LUIGI, "welcoming", "ecstatic"),
      pose(MOREY, "seated_D", "happy"),
      pauseFor(0.7),
      pose(LUIGI, "gesturing", "smug"),
      pauseFor(0.7),
      line(LUIGI, "10_luigi"),
  };
}

// The pauses add up to 2.4, and the last step waits out whatever is left of the sound, so that the
// map does not change in the middle of it. Both steps must name the same sound.
StepList closing() {
  return {
      sting("bumper_ecstatic"),
      pauseFor(1),
      pose(LUIGI, "arms_crossed"),
      pose(KALIRA, "arms_hip", "smile_normal"),
      pose(MOREY, "seated_welcoming_D", "happy"),
      pauseFor(1.4),
      untilSoundEnds("bumper_ecstatic"),
  };
}

}  // namespace

// The parts lean on the positions and props that earlier ones leave behind, so they cannot be
// reordered freely. The map switch comes last, when the scene has been played.
StepList day4Start() {
  return {
      opening(), kaliraGoesOver(), kaliraTalksHimRound(),
      theKiss(), closing(),        switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
