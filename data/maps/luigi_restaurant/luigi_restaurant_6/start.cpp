// Luigi frets over four cannoli, and Morey rides his skateboard into them.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// The tails run from "0_kalira" to "12_luigi" in the order of speech.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY6_DAY_START_"};

// The cannoli have the ids of those that the day's task has lying about.
StepList opening() {
  // The four stand in a square on the table, at x 850 and 905 and y 495 and 545. theCrash() tosses
  // them by these ids and by distances measured from these spots, so moving one here moves where
  // it lands.
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1125, 565}),
      enter(LUIGI, "Luigi", "luigi", {930, 500}),
      enter(MOREY, "Morey", "morey", {1850, 230}),
      props("luigi_restaurant",
            {
                {"cupCake0", "canoli", {850, 495}, 100},
                {"cupCake1", "canoli", {850, 545}, 100},
                {"cupCake2", "canoli", {905, 495}, 100},
                {"cupCake3", "canoli", {905, 545}, 100},
            }),
  };
}

// Kalira has to drag him away from the table.
StepList luigiFrets() {
  // Luigi's first walk goes 100 to the left, 200 to the right and back to where he began. Later he
  // comes to {1200, 565}, on Kalira's row and 75 to her right, and the tableau goes between them
  // at x 1160. Her line "4_kalira" is spoken while the tableau is up; the next one follows when
  // she is herself again.
  return {
      face(LUIGI, "neutral"),
      walkAndWait(LUIGI, {{830, 500}, {1030, 500}, {930, 500}}),
      pose(LUIGI, "arms_hip", "worried"),
      pose(KALIRA, "normal2", "smile_normal"),
      line(KALIRA, "0_kalira", -40),
      pose(LUIGI, "gesturing", "annoyed"),
      line(LUIGI, "1_luigi"),
      pose(KALIRA, "shrug_pose", "confused2"),
      pauseFor(1.2),
      line(KALIRA, "2_kalira", -40),

      face(LUIGI, "neutral"),
      walkAndWait(LUIGI, {{1200, 500}, {1200, 565}}),
      pose(LUIGI, "thoughtful", "thinking"),
      line(LUIGI, "3_luigi"),
      tableau(SPECIAL0, "kalira_pulls_luigi", "special0", {xOf(KALIRA) + 35, yOf(KALIRA)}, KALIRA,
              LUIGI),
      pauseFor(0.5),
      line(KALIRA, "4_kalira"),
      endTableau(SPECIAL0, KALIRA, LUIGI),
      pose(KALIRA, "positive", "happy"),
      line(KALIRA, "5_kalira"),
  };
}

// He shows off with a trick.
StepList moreyRidesIn() {
  // The riding animation is stopped before the pose, so that he holds it. The pace of 1.4 set for
  // the trick is not changed before theChase(), so it counts for the ride into the table as well.
  return {
      face(MOREY, "happy"),
      gait(MOREY, "MoreySkateboardRiding"),
      walkAndWait(MOREY, {{1055, 230}}),
      stopAnimation(MOREY),
      pose(MOREY, "skateboard_poza_L"),
      pose(KALIRA, "flirty"),
      pose(LUIGI, "arms_crossed", "surprised"),
      pauseFor(0.5),

      pace(MOREY, 1.4),
      gait(MOREY, "MoreySkateboardTrickD"),
      face(MOREY, "proud"),
      walkAndWait(MOREY, {{1055, 520}}),
      pose(MOREY, "skateboard_poza1_D", "happy"),
      line(MOREY, "6_morey"),
  };
}

// Each spins at a speed of its own.
StepList sendFlying(Name id, int dx, int dy, double degrees) {
  // The toss, the change of depth and the spin start at the same time. The spin is a step of its
  // own that runs after this function has returned, so it keeps copies of what it needs.
  return together({
      toss(id, dx, dy, 160),
      depth(id, 0),
      [cannolo = Who(id), degrees] {
        // The sign of degrees gives the direction. The speed is drawn as the step runs, so it
        // differs from one playing to the next.
        cannolo->animateAngle({.amplitude = degrees, .speed = qbind::randf(1, 2.5)});
      },
  });
}

StepList theCrash() {
  // The tosses and turns lead to how the day's task has them lying. cupCake2 goes from {905, 495}
  // by -210 and 150 to {695, 645}, its very place in the task, and a turn of -305 leaves it at the
  // same tilt as 55, since 360 - 305 = 55. Change one side and the other must follow. The
  // skateboard is put down where Morey is before it is tossed and spun, as those steps name the
  // object just made.
  return {
      gait(MOREY, "MoreySkateboardRiding"),
      walkAndWait(MOREY, {{830, 520}}),
      gait(MOREY, ""),
      pose(MOREY, "sliding_pose_R", "panic"),
      animate(MOREY, "MoreySlidingR"),
      together({
          sendFlying("cupCake0", -60, -35, 305),
          sendFlying("cupCake1", 145, 30, -305),
          sendFlying("cupCake2", -210, 150, -305),
          sendFlying("cupCake3", 40, -17, 305),
      }),
      together({
          putDown("skateboard0", "skateboard", spotOf(MOREY)),
          toss("skateboard0", 100, 290, 480),
          spin("skateboard0", 900, 0.4),
      }),
      pauseFor(0.8),

      stopAnimation(MOREY),
      pose(MOREY, "shocked", "worried"),
      pose(LUIGI, "arms_mad"),
      pose(KALIRA, "scared"),
      pauseFor(2),
  };
}

// Once round the table, with the pan.
StepList theChase() {
  // Morey's walk is not waited for, so that Luigi can run after him. Morey has 1020 to go and
  // Luigi 1180 at the same pace of 2, so waiting for Luigi covers both. They end on the same row,
  // Morey at x 720 and Luigi at 1015. The pace is then lowered for both, or they would rush
  // through backToWork().
  return {
      pose(LUIGI, "positive_pan", "angry"),
      line(LUIGI, "7_luigi"),
      pauseFor(1.5),
      pose(KALIRA, "tripping_safe_L"),

      pace(MOREY, 2),
      face(MOREY, "worried"),
      gait(MOREY, "MoreyWalkScared"),
      walk(MOREY, {{720, 520}, {720, 670}, {1015, 670}, {1015, 500}, {720, 500}}),
      pace(LUIGI, 2),
      gait(LUIGI, "LuigiWalkPan"),
      walkAndWait(LUIGI, {{1200, 500}, {720, 500}, {720, 670}, {1015, 670}, {1015, 500}}),

      pose(MOREY, "welcoming", "worried"),
      pace(MOREY, 1.2),
      pace(LUIGI, 1.2),
      line(MOREY, "8_morey"),
      pose(LUIGI, "positive_pan", "angry"),
      line(LUIGI, "9_luigi"),
  };
}

StepList kaliraStepsBetweenThem() {
  // She stops at x 850, between Morey at 720 and Luigi at 1015, so her place depends on where the
  // chase ends.
  return {
      face(KALIRA, "neutral"),
      walkAndWait(KALIRA, {{1125, 480}, {850, 480}}),
      pose(KALIRA, "arms_mad", "angry"),
      line(KALIRA, "10_kalira"),
      pose(MOREY, "welcoming", "surprised"),
      pose(LUIGI, "arm_hip_pan", "surprised"),
      pose(KALIRA, "placing", "determined"),
      line(KALIRA, "11_kalira"),
      pose(KALIRA, "arms_hip", "determined"),
      pose(MOREY, "insecure", "worried"),
      pauseFor(0.8),
  };
}

// Luigi has the last word.
StepList backToWork() {
  // Both men drop the gaits of the chase before they walk. Luigi has 365 to go and Morey 560 at
  // equal pace, so Luigi is in place when the wait for Morey ends. They stand on the same row, 100
  // apart. The sound starts before the last line, and the final wait keeps the map from changing
  // until it is over.
  return {
      gait(LUIGI, ""),
      pose(LUIGI, "conserved", "neutral"),
      walkThenPose(LUIGI, {{1200, 500}, {1200, 680}}, "arms_hip", "serious"),
      gait(MOREY, ""),
      atEase(MOREY),
      walkAndWait(MOREY, {{1100, 500}, {1100, 680}}),
      pose(KALIRA, "tired", "yawn"),
      pose(LUIGI, "arms_hip", "serious"),

      sting("bumper_mad"),
      line(LUIGI, "12_luigi"),
      pose(MOREY, "welcoming", "panic"),
      pauseFor(1.2),
      untilSoundEnds("bumper_mad"),
  };
}

}  // namespace

// The parts follow on from each other's positions and props: the crash needs the pastries of
// opening(), and the chase starts from where the crash leaves Morey. The map switch is last, so
// the day begins after the scene.
StepList day6Start() {
  return {
      opening(),      luigiFrets(),
      moreyRidesIn(), theCrash(),
      theChase(),     kaliraStepsBetweenThem(),
      backToWork(),   switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
