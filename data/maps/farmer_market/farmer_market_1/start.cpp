// Morning. Luigi hands Kalira and Morey over to Quierno, with a hug for everyone; Peter kisses her
// goodbye.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Plays the handover that opens the first day, from the arrival at the gate to Peter's goodbye,
// and then switches to the map. The lists depend on each other's positions, since many walks and
// embraces start from wherever a character was left. An embrace is a tableau, one picture shown in
// place of two characters, and each has to be ended with the same id and pair before those two can
// act again.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY1_DAY_START_"};

// The three newcomers start left of x 0, out of view, while Luigi and Quierno already wait on the
// right.
StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enter(KALIRA, "KaliraChef", "kalira", {-170, 270}),
      enter(PETER, "PeterCasual", "peter", {-220, 220}),
      enter(MOREY, "Morey", "morey", {-40, 240}),
      enter(QUIERNO, "Quierno", "quierno", {1200, 640}),
      enter(LUIGI, "Luigi", "luigi", {1100, 640}),
      pose(LUIGI, "arms_crossed_R"),
      pose(QUIERNO, "arms_hip_L"),
  };
}

// The three stop at the gate to look around, and then come down to the stand.
StepList arrival() {
  // OWN_X and OWN_Y keep the walker's own coordinate, so a path can turn a corner without
  // repeating it: Kalira goes from (-170, 270) along to (750, 270), then down to (760, 345). The
  // depths are reset only when all three are still at the gate, before they walk down to the
  // stand. The last wait gathers everyone, Luigi included, before he speaks.
  return {
      pace(KALIRA, 1.3),
      walkThenPose(KALIRA, {{750, OWN_Y}, {760, 345}}, "flirty", "confused2"),
      pace(MOREY, 1.3),
      gait(MOREY, "MoreyWalkViolin"),
      walkThenPose(MOREY, {{675, OWN_Y}, {665, 355}}, "violin_positive", "surprised"),
      pace(PETER, 1.3),
      walkThenPose(PETER, {{715, OWN_Y}, {715, 315}}, "thoughtful", "thinking"),
      pauseFor(2),
      pose(LUIGI, "welcoming", "happy"),
      line(LUIGI, "0_luigi"),
      untilAllStill({PETER, MOREY, KALIRA}),
      depth(KALIRA, 0),
      depth(MOREY, 0),
      depth(PETER, 0),

      atEase(KALIRA),
      atEase(MOREY),
      atEase(PETER),
      pace(MOREY, 1.5),
      pace(PETER, 1.2),
      walkThenPose(KALIRA, {{OWN_X, 650}}, "insecure", "confused2"),
      pauseFor(0.3),
      walkThenPose(MOREY, {{OWN_X, 620}, {490, 620}}, "violin_shocked", "happy"),
      walkThenPose(PETER, {{OWN_X, 545}, {680, 560}}, "confused", "annoyed"),
      pose(QUIERNO, "arms_crossed", "serious"),
      line(QUIERNO, "1_quierno"),
      walk(LUIGI, {{850, 650}}),
      untilAllStill({LUIGI, PETER, MOREY, KALIRA}),
  };
}

// The whisper is placed from where Kalira stands: she stopped at x 760, so the picture is at 785.
// Luigi's line is spoken while it shows, and both are back before Kalira's face lights up.
StepList luigisAdvice() {
  return {
      pose(LUIGI, "welcoming", "happy"),
      line(LUIGI, "2_luigi", -75),
      pose(LUIGI, "arms_crossed", "smug"),
      line(LUIGI, "3_luigi", -75),
      pose(KALIRA, "normal2", "smile_normal"),
      pauseFor(0.25),
      pose(LUIGI, "welcoming", "neutral"),
      line(LUIGI, "4_luigi", -75),
      pose(LUIGI, "arms_crossed", "sad"),
      together({line(LUIGI, "5_luigi"), pauseFor(0.5)}),

      // The last of it is for her ear alone.
      tableau(SPECIAL0, "luigi_to_kalira_whisper", "special0", {xOf(KALIRA) + 25, yOf(KALIRA)},
              KALIRA, LUIGI),
      line(LUIGI, "6_luigi", -75),
      endTableau(SPECIAL0, KALIRA, LUIGI),
      pose(KALIRA, "shy", "ecstatic"),
      pauseFor(0.25),
      pose(LUIGI, "welcoming", "happy"),
      line(LUIGI, "7_luigi", -75),
  };
}

// The first hug takes the spot of the whisper, so the pair does not jump between the two pictures.
// Luigi then walks below Kalira's row, down to y 725 and along to x 565, to reach Morey without
// passing through her. He goes round the same way at y 700 to get to Quierno. Each hug has an id
// of its own and is held for one second.
StepList threeHugs() {
  return {
      tableau(SPECIAL1, "kalira_luigi_hug", "special1", spotOf(SPECIAL0), KALIRA, LUIGI),
      pauseFor(1),
      endTableau(SPECIAL1, KALIRA, LUIGI),
      pose(KALIRA, "normal_head_tilt", "worried"),

      // Parting from Morey brings him to tears.
      walkAndWait(LUIGI, {{OWN_X, 725}, {565, 725}, {565, 625}}),
      tableau(SPECIAL2, "morey_violin_hug_luigi", "special2", spotOf(LUIGI), MOREY, LUIGI),
      pauseFor(1),
      endTableau(SPECIAL2, MOREY, LUIGI),
      pose(LUIGI, "crying", "sleeping"),
      pauseFor(0.25),

      // Not even Quierno is spared.
      walkAndWait(LUIGI, {{565, 700}, {830, 700}, {830, 625}, {1100, 625}}),
      pose(LUIGI, "welcoming", "happy"),
      line(LUIGI, "8_luigi"),
      pose(QUIERNO, "arms_hip", "annoyed"),
      line(QUIERNO, "9_quierno"),
      tableau(SPECIAL3, "luigi_quierno_hug", "special3", spotOf(QUIERNO), LUIGI, QUIERNO),
      pauseFor(1),
      endTableau(SPECIAL3, LUIGI, QUIERNO),
      pose(LUIGI, "welcoming", "sad"),
      line(LUIGI, "10_luigi"),
      pose(MOREY, "violin_dejected", "sad"),
      line(MOREY, "11_morey"),
  };
}

// Peter first comes down to y 650, Kalira's row. The tableau opens on the first frame of the kiss,
// and the animation then runs on the same object; without the wait for its end, the two would
// reappear in the middle of it. His way out leads from x 680 to -320, but the scene allows it two
// seconds and does not wait for him to arrive.
StepList goodbyeKiss() {
  return {
      pose(PETER, "positive", "smile"),
      line(PETER, "12_peter"),
      walkAndWait(PETER, {{OWN_X, 650}}),
      tableau(SPECIAL4, "kalira_chef_peter_casual_passionate_kiss.0", "special4",
              {xOf(KALIRA) - 20, yOf(KALIRA)}, KALIRA, PETER),
      animate(SPECIAL4, "KaliraChefPeterCasualPassionateKiss"),
      untilAnimationEnds(SPECIAL4),
      endTableau(SPECIAL4, KALIRA, PETER),
      pose(KALIRA, "thoughtful", "shy_blush"),
      walk(PETER, {{OWN_X, 150}, {OWN_X - 1000, 150}}),
      pauseFor(2),
  };
}

}  // namespace

StepList day1Start() {
  return {
      opening(), arrival(), luigisAdvice(), threeHugs(), goodbyeKiss(), switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
