// Kalira's parents arrive and hug her. Morey brings a covered dish, she throws out her arms, and
// the burger in it flies all over the garden.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the opening scene as a chain of step lists, each picking up the actors where the one
// before left them. Walks run alongside the steps that follow, and the scene waits for them with
// explicit steps where it has to. Many places are given relative to Kalira, so moving her moves
// the hugs, Morey's pass and the guests' way out. The flying dish is made by plain functions that
// run as steps and read Morey's position at that moment.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY4_DAY_START_"};

// The id does double duty: the piece is created under it, and crash() looks it up again by it once
// it has flown. It must therefore be unique among the scene's objects.
struct BurgerPart {
  Name id;
  Name item;
  Position2 lands_at;
  int arc_height;
  // Takes the place of the offset of 200 that the piece has in flight. The cabbage leaf sets -20
  // and the other four keep 0.
  int offset_z_on_the_ground = 0;
};

// Each lands where the day's task has it lying.
constexpr BurgerPart BURGER[] = {
    {"scene_bun_bottom", "bun_bottom_stacked", {1540, 400}, 130},
    {"scene_cabbage_leaf", "cabbage_leaf", {590, 920}, 180, -20},
    {"scene_patty", "patty", {1560, 821}, 130},
    {"scene_tomato_slice", "tomato_slice", {720, 540}, 130},
    {"scene_bun_top_stacked", "bun_top_stacked", {252, 440}, 130},
};

// Morey starts well below the others, at y 1270, and stays there until theCoveredDish() brings him
// up.
StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1270, 890}),
      pose(KALIRA, "kind_U", "normal"),
      enter(STEVE, "Steve", "steve", {535, 900}),
      depth(STEVE, 200),
      pose(STEVE, "arms_crossed_U", "serious"),
      enter(TOPSY, "Topsy", "topsy", {933, 240}),
      face(TOPSY, "neutral"),
      enter(RICHARD, "Richard", "richard", {987, 255}),
      face(RICHARD, "neutral"),
      enter(MOREY, "Morey", "morey", {660, 1270}),
      pose(MOREY, "waiter", "smile"),
  };
}

// The parents set out together, and Kalira's surprise comes a second later while they are on their
// way. OWN_X keeps a walker's own coordinate: Topsy enters at x 933, so her first leg runs along x
// 933 to y 420. The list ends by waiting for all three, because hugs() measures from the spot
// where Kalira stops, (910, 700).
StepList arrival() {
  return {
      walkThenPose(TOPSY, {{OWN_X, 420}, {1135, 420}, {1135, 700}, {1255, 700}}, "arms_hip",
                   "ecstatic"),
      walk(RICHARD, {{OWN_X, 420}, {1240, 420}}),
      pauseFor(1),
      pose(KALIRA, "shocked_U", "surprised"),
      untilStill(RICHARD),
      pauseFor(0.8),

      // She comes out from behind the counter.
      walkThenPose(RICHARD, {{1120, 420}, {1120, 700}}, "welcoming", "wink"),
      face(KALIRA, "smile_normal"),
      walkThenPose(KALIRA, {{885, OWN_Y}, {885, 700}, {910, 700}}, "positive", "happy"),
      untilAllStill({TOPSY, KALIRA, RICHARD}),
      pauseFor(1),
  };
}

StepList hugs() {
  // As constants these cannot hold her position as a number; they describe a place relative to
  // her. With Kalira at (910, 700), the guest walks up to (950, 700) and the hug is shown at (925,
  // 700).
  constexpr Spot BESIDE_KALIRA{xOf(KALIRA) + 40, yOf(KALIRA)};
  constexpr Spot HUG{xOf(KALIRA) + 15, yOf(KALIRA)};
  // Kalira is in both hugs, so the first tableau has to end before the second begins. Topsy
  // already sets out during the first one, and the wait for her to stand still keeps the second
  // from starting without her.
  return {
      pose(STEVE, "tasting_experiment_R", "serious"),
      depth(KALIRA, -25),
      atEase(RICHARD),
      walkAndWait(RICHARD, {BESIDE_KALIRA}),
      tableau(SPECIAL0, "kalira_chef_hug_richard_R-smile_looking_right", "special0", HUG, RICHARD,
              KALIRA),
      pauseFor(0.5),
      atEase(TOPSY),
      walk(TOPSY, {BESIDE_KALIRA}),
      pauseFor(0.5),

      // Richard makes way for Topsy.
      endTableau(SPECIAL0, KALIRA, RICHARD),
      walkThenPose(RICHARD, {{OWN_X, OWN_Y - 30}, {1170, OWN_Y - 30}, {1170, OWN_Y}},
                   "arms_crossed", "embarrassed"),
      untilStill(TOPSY),
      tableau(SPECIAL1, "kalira_chef_hug_topsy_R-smile_looking_right", "special1", HUG, TOPSY,
              KALIRA),
      pauseFor(1),
      pose(STEVE, "arms_crossed_U", "serious"),
      endTableau(SPECIAL1, KALIRA, TOPSY),
      walkThenPose(TOPSY, {{OWN_X + 130, OWN_Y}}, "normal", "smug"),
      pauseFor(0.5),
  };
}

// Morey walks up during the talk, and the wait before Topsy's line makes sure that he has arrived.
// With Kalira at (910, 700) he stops at (780, 700), then goes along y 670 to (985, 670), just past
// her. Her depth goes back to 0 here after the -25 that it had for the hugs.
StepList theCoveredDish() {
  return {
      face(MOREY, "neutral"),
      pace(MOREY, 1.2),
      gait(MOREY, "MoreyWalkGloche"),
      walkThenPose(MOREY, {{OWN_X, 920}, {780, 920}, {780, yOf(KALIRA)}}, "waiter", "smile"),
      depth(KALIRA, 0),
      pose(KALIRA, "normal2", "happy"),
      line(KALIRA, "0_kalira"),
      pose(RICHARD, "positive", "smile"),
      line(RICHARD, "1_richard", 15),
      pose(RICHARD, "thoughtful", "thinking"),
      line(RICHARD, "2_richard", 15),
      untilStill(MOREY),
      pose(TOPSY, "arm_hip", "happy"),
      line(TOPSY, "3_topsy"),
      pauseFor(0.5),

      // Morey passes behind her at just the wrong moment.
      walkThenPose(MOREY, {{OWN_X, yOf(KALIRA) - 30}, {xOf(KALIRA) + 75, yOf(KALIRA) - 30}},
                   "carrying_missing_plate", "smile"),
      pauseFor(0.3),
      pose(KALIRA, "scared", "surprised"),
      animate(KALIRA, "KaliraChefExtendsArms"),
      untilAnimationEnds(KALIRA),
  };
}

// The defaults suit the lower half of the dish cover. The lid turns the other way with 360, and
// the burger parts fly at speed 3 from an offset of 200.
struct Flight {
  Position2 from;
  Position2 to;
  int arc_height;
  double speed = 2;
  int offset_z = 0;
  double turn = -360;
};

void sendFlying(Name id, Name sheet, Name item, const Flight& flight) {
  const Object piece = createPropItem({"barbecue", String(item), String(id), String(sheet)},
                                      flight.from.x, flight.from.y);
  // The jump takes a distance, not a destination. With Morey at (985, 670) the plate is at (970,
  // 535), so the bottom bun, bound for (1540, 400), is sent by (570, -135).
  const Position2 way = flight.to - flight.from;
  piece->offset_z = flight.offset_z;
  piece->force_move_speed = flight.speed;
  piece->jumpFor(way.x, way.y, flight.arc_height);
  piece->animateAngle({.amplitude = flight.turn});
}

void scatterTheDish() {
  // Read when the step runs, so the pieces start from wherever Morey is by then. The lid and the
  // burger parts still come down at fixed points, while the lower half lands 30 across and 220
  // down from its start.
  const Position2 lid = MOREY->map_position + Position2{-15, -150};
  const Position2 plate = MOREY->map_position + Position2{-15, -135};
  sendFlying("top", "barbecue", "gloche_top",
             {.from = lid, .to = {655, 800}, .arc_height = 180, .turn = 360});
  sendFlying("bottom", "barbecue", "gloche_bottom",
             {.from = plate, .to = plate + Position2{30, 220}, .arc_height = 130});
  for (const BurgerPart& part : BURGER) {
    sendFlying(part.id, "items", part.item,
               {.from = plate,
                .to = part.lands_at,
                .arc_height = part.arc_height,
                .speed = 3,
                .offset_z = 200});
  }
}

// scatterTheDish is handed over without being called, so it runs in its turn, right after the
// sound. Calling it here would create the pieces while the list is still being built.
StepList crash() {
  return {
      sound("tray_fall"),
      scatterTheDish,
      stopAnimation(KALIRA),
      pauseFor(0.8),
      [] {
        // Has to come after the scattering, which creates the objects looked up here. The pause
        // before it leaves the pieces their flight offset for 0.8 seconds.
        for (const BurgerPart& part : BURGER)
          object(part.id)->offset_z = part.offset_z_on_the_ground;
      },
      pose(STEVE, "confused", "annoyed"),
      pose(MOREY, "carrying_missing_plate", "panic"),
      gait(MOREY, ""),
      pose(KALIRA, "shocked", "embarrassed"),
      line(KALIRA, "4_kalira"),
      pauseFor(0.8),
  };
}

// Morey's way back to work goes on a track of its own, where SELF is Morey, so that Kalira and
// Topsy can talk while he walks. The wait for him and Steve comes before it, so his new walk does
// not cut into the one to x 750.
StepList aftermath() {
  return {
      pose(STEVE, "confused", "smile"),
      walkThenPose(STEVE, {{OWN_X, 915}, {815, 915}, {815, yOf(KALIRA) + 20}}, "arms_crossed",
                   "confused"),
      face(MOREY, "worried"),
      walkThenPose(MOREY, {{750, OWN_Y}}, "shocked", "worried"),
      pose(RICHARD, "conserved", "confused"),
      line(RICHARD, "5_richard", 15),
      pose(TOPSY, "thoughtful", "worried"),
      line(TOPSY, "6_topsy"),
      untilAllStill({MOREY, STEVE}),

      // Morey slinks off to work.
      depth(STEVE, 0),
      face(MOREY, "worried"),
      pace(MOREY, 0.8),
      newTrack(MOREY, {walkAndWait(SELF, {{OWN_X, 881}, {1320, 881}}), atEase(SELF),
                       animate(SELF, "MoreyWorkingU")}),
      pose(KALIRA, "shy", "nervous"),
      line(KALIRA, "7_kalira"),
      pose(TOPSY, "arms_hip", "strict"),
      line(TOPSY, "8_topsy"),
  };
}

StepList steveLeadsTheGuestsAway() {
  // Thirty less than her own y, so with Kalira at y 700 the others pass along y 670 instead of
  // walking through her.
  constexpr Coordinate BEHIND_KALIRA = yOf(KALIRA) - 30;
  // Steve goes over to the guests, comes back to x 990 and then leads off. The three ways out end
  // at the same point, (635, 1250), and a pause of one second after Topsy sets off keeps Richard
  // behind her. Nothing waits for them to arrive: the last 3.5 seconds show them leaving.
  return {
      pace(STEVE, 1.3),
      face(STEVE, "smile"),
      walkThenPose(STEVE, {{OWN_X, BEHIND_KALIRA}, {1300, BEHIND_KALIRA}}, "positive", "smug"),
      untilStill(STEVE),
      line(STEVE, "9_steve"),
      pose(STEVE, "positive", "smile"),
      walkThenPose(STEVE, {{990, BEHIND_KALIRA}}, "arms_crossed", "smile"),
      pauseFor(0.8),
      pose(KALIRA, "arms_crossed", "worried"),
      untilStill(STEVE),

      face(STEVE, "smile"),
      walkThenPose(STEVE, {{820, BEHIND_KALIRA}, {820, 920}, {635, 920}, {635, 1250}},
                   "arms_crossed", "smile"),
      face(TOPSY, "neutral"),
      walkThenPose(
          TOPSY,
          {{OWN_X, BEHIND_KALIRA}, {830, BEHIND_KALIRA}, {830, 920}, {635, 920}, {635, 1250}},
          "arm_hip", "neutral"),
      pauseFor(1),
      face(RICHARD, "neutral"),
      walkThenPose(
          RICHARD,
          {{OWN_X, BEHIND_KALIRA}, {800, BEHIND_KALIRA}, {800, 920}, {635, 920}, {635, 1250}},
          "arms_crossed", "smile"),
      pose(KALIRA, "insecure", "nervous"),
      pauseFor(3.5),
  };
}

}  // namespace

// The order is fixed by the positions that each part leaves behind. The map switch comes last,
// since it hands over from the scene to the day.
StepList day4Start() {
  return {
      opening(),
      arrival(),
      hugs(),
      theCoveredDish(),
      crash(),
      aftermath(),
      steveLeadsTheGuestsAway(),
      switchMap("barbecue"),
  };
}

}  // namespace kalira::barbecue
