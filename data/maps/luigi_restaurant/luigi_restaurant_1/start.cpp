// Kalira walks in on a row: Luigi chases Morey round the tables with a frying pan.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY1_DAY_START_"};

// The sides of the chase. It runs clockwise, and the reader decides where it stops.
constexpr int LEFT = 715;
// The methods that choose a way out compare a runner's centre with these sides by ==. That works
// because each leg of the chase is straight, along one side. A leg at a slant would match no side
// and end in the last return.
constexpr int TOP = 530;
constexpr int RIGHT = 1055;
constexpr int BOTTOM = 660;

// Where Morey ends up, out of Luigi's way.
constexpr Position2 LEFT_REFUGE{665, 760};
// Both refuges lie outside the rectangle, so Luigi, who keeps to its sides, does not run into
// Morey there.
constexpr Position2 RIGHT_REFUGE{1255, BOTTOM};

// Morey begins in a chair, and has to be stood up on the bottom side before he can run.
StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraOffice", "kalira", {0, 228}),
      enter(LUIGI, "Luigi", "luigi", {925, 470}),
      pose(LUIGI, "gesturing", "serious"),
      enterSeated(MOREY, "Morey", "morey", {800, 625}),
      pose(MOREY, "seated_piano_pose_R", "worried"),
      putDown("violin", "violin", {875, 565}),
  };
}

// The last pixel tells the scene that she has had her look.
StepList lookInAtTheDoor() {
  // SELF is the one on whose track this runs, here Kalira. The walk ends at y = 320, one short of
  // what kaliraArrives() waits for, so only the final place() lets the scene go on, after both
  // looks and their 2.5 seconds.
  return {
      pose(SELF, "arms_crossed"),
      pace(SELF, 1.5),
      walkAndWait(SELF, {{1150, 228}, {1150, 320}}),
      pose(SELF, "looking_left_D", "confused2"),
      pauseFor(1.5),
      pose(SELF, "looking_right_D", "surprised"),
      pauseFor(1),
      place(SELF, {1150, 321}),
  };
}

// Her look round runs on a track of its own, beside Luigi's first two lines. The hold joins the
// two again: if she finishes first it passes at once, otherwise Luigi's side waits until she
// stands at y = 321.
StepList kaliraArrives() {
  return {
      newTrack(KALIRA, lookInAtTheDoor()),
      line(LUIGI, "0_luigi"),
      pose(LUIGI, "arms_hip", "annoyed"),
      line(LUIGI, "1_luigi"),
      holdWhile([] { return KALIRA->map_position.y < 321; }),
      face(KALIRA, "worried"),
      walkAndWait(KALIRA, {{1150, 430}}),
      pose(KALIRA, "arms_crossed", "nervous"),

      pose(MOREY, "seated_welcoming_D", "happy"),
      line(MOREY, "2_morey", 45),
      pauseFor(0.2),
      pose(LUIGI, "arms_mad", "angry"),
      pauseFor(1),
  };
}

// Both of them end level with BOTTOM: Morey at {815, 660}, Luigi at {1173, 660}. So theChase() can
// send Luigi straight along that side to the very spot that Morey leaves. Each untilStill lets
// Luigi finish one walk before he is given the next pose or walk.
StepList luigiFetchesAPan() {
  return {
      pose(LUIGI, "leaning_R", "furious"),
      walk(LUIGI, {{1173, 470}, {1173, 660}, {1470, 660}}),
      pauseFor(1),
      pose(KALIRA, "normal_head_tilt", "confused"),
      pauseFor(0.5),
      pose(MOREY, "seated_shy_D"),
      untilStill(LUIGI),
      walk(LUIGI, {BACK_DOOR}),
      pauseFor(0.2),
      fadeOut(LUIGI, 4.5),
      pauseFor(2),

      pose(LUIGI, "positive_pan", "angry"),
      gait(LUIGI, "LuigiWalkPan"),
      walk(LUIGI, {{1470, 660}, {1173, 660}}),
      fadeIn(LUIGI, 3.5),
      pauseFor(0.8),
      pose(MOREY, "seated_shocked_D", "surprised"),
      pose(KALIRA, "thoughtful", "surprised"),
      pauseFor(2),
      pose(MOREY, "scared", "surprised"),
      stand(MOREY, {815, BOTTOM}),
      untilStill(LUIGI),
      pose(LUIGI, "positive_pan", "angry"),
      pauseFor(0.7),
  };
}

// Four corners are enough for a closed lap, since the loop starts again at {LEFT, BOTTOM} and so
// adds the bottom side. From {815, 660} the first leg is just 100 long. The track has no end of
// its own; stopRunning() has to cut it.
StepList runLaps(const Who& runner, Name expression, Name walk_animation) {
  return loopTrack(
      runner, {
                  face(SELF, expression),
                  gait(SELF, walk_animation),
                  walkAndWait(SELF, {{LEFT, BOTTOM}, {LEFT, TOP}, {RIGHT, TOP}, {RIGHT, BOTTOM}}),
              });
}

// Halting alone would not do, as the loop would send the runner on to the next corner. The empty
// name takes off the running animation.
StepList stopRunning(const Who& runner) {
  return {halt(runner), cutTrack(runner), gait(runner, "")};
}

// It lasts as long as the four lines do.
StepList theChase() {
  // Morey sets off half a second after Luigi makes for him, and Luigi starts his own laps from the
  // same spot when he gets there. Both tracks then run beside the dialogue, so where the two are
  // stopped depends on how long the lines took. Luigi's pace goes back to 1 here, while Morey
  // keeps 1.2 until slinkOut().
  return {
      pace(LUIGI, 1.2),
      walk(LUIGI, {{815, BOTTOM}}),
      pauseFor(0.5),
      pace(MOREY, 1.2),
      runLaps(MOREY, "worried", "MoreyWalkScared"),
      pauseFor(0.3),
      pose(KALIRA, "thoughtful", "surprised"),
      untilStill(LUIGI),
      gait(LUIGI, ""),
      runLaps(LUIGI, "angry", "LuigiWalkPan"),
      pauseFor(1),

      pose(KALIRA, "shocked"),
      line(KALIRA, "3_kalira"),
      pose(KALIRA, "shy"),
      line(KALIRA, "4_kalira"),
      line(MOREY, "5_morey"),
      pose(KALIRA, "insecure", "annoyed"),
      line(LUIGI, "6_luigi"),
      pauseFor(0.3),

      stopRunning(LUIGI),
      stopRunning(MOREY),
      pace(LUIGI, 1),
      pose(LUIGI, "arm_hip_pan", "annoyed"),
      stopAnimation(MOREY),
      pose(MOREY, "dejected", "sad"),
  };
}

// Onward, never back toward Luigi.
Path moreysWayOut() {
  // The corners belong to the side that is tested first: {715, 660} fails the first test and
  // passes the second, while {715, 530} and {1055, 530} both count as top.
  const auto [x, y] = MOREY->position_center();
  // From {900, 660} he runs on to the left and down to {665, 760}.
  if (y == BOTTOM && x > LEFT) return {{LEFT, BOTTOM}, {665, BOTTOM}, LEFT_REFUGE};
  // From {715, 600} he has three corners to round before the right refuge.
  if (x == LEFT && y > TOP) return {{LEFT, TOP}, {RIGHT, TOP}, {RIGHT, BOTTOM}, RIGHT_REFUGE};
  if (y == TOP) return {{RIGHT, TOP}, {RIGHT, BOTTOM}, RIGHT_REFUGE};
  // What is left is the right side, such as {1055, 600}: down, then along the whole bottom to the
  // left refuge.
  return {{RIGHT, BOTTOM}, {LEFT, BOTTOM}, {665, BOTTOM}, LEFT_REFUGE};
}

// The path is worked out inside a lambda because the list is built before the chase, when Morey
// has not yet stopped anywhere.
StepList moreyFlees() {
  return {
      [] { MOREY->movePath(moreysWayOut()); },
      untilStill(MOREY),
      stopRunning(MOREY),
      pose(MOREY, "crying", "worried"),
      pauseFor(0.3),
      pose(KALIRA, "normal2", "neutral"),
      line(KALIRA, "7_kalira"),
      pauseFor(0.5),
  };
}

// Near Kalira, his bubble has to clear her head.
int luigisBubbleOffset() {
  // Kalira stands at {1150, 430}, near the top right corner.
  const auto [x, y] = LUIGI->position_center();
  if (y == TOP && x > 800) return -80;
  // This keeps y plus offset at 450 all along the side: y = 560 gives -110. At the corner, 450 -
  // 530 is -80, the same as the rule above, so there is no jump between them.
  if (x == RIGHT && y < 585) return 450 - static_cast<int>(y);
  return 0;
}

Path luigisWayToTheCorner() {
  // He takes the shorter way round to {1055, 530} and keeps to the sides. From {900, 660} he goes
  // right and up, 155 + 130, against the run of the chase; from {715, 600} up and right. On the
  // top or right side one straight leg will do.
  const auto [x, y] = LUIGI->position_center();
  if (x == LEFT && y > TOP) return {{LEFT, TOP}, {RIGHT, TOP}};
  if (y == BOTTOM && x < RIGHT) return {{RIGHT, BOTTOM}, {RIGHT, TOP}};
  return {{RIGHT, TOP}};
}

// He throws the pan over his shoulder, and pinches her cheek.
StepList luigiWelcomesHer() {
  // From the corner he goes up to {1055, 429}, beside Kalira at {1150, 430}. The tableau is set 50
  // to his right, at x = 1105, about midway between them.
  return {
      // From his centre, as it is when he throws it.
      [] {
        const Position2 at = centerOf(LUIGI) - Position2{60, 170};
        const Object pan = createPropItem(
            {.levelName = "luigi_restaurant", .itemName = "frying_pan", .itemId = "frying_pan"},
            at.x, at.y);
        // The pan may not have been created, hence the test.
        if (pan) pan->offset_z = -10;
      },
      toss("frying_pan", -50, 140, 100),
      spin("frying_pan", -360, 1),
      pose(LUIGI, "welcoming", "ecstatic"),
      pauseFor(0.5),
      pose(KALIRA, "arms_closed", "neutral"),
      endingItsStep([] {
        // The offset can be known only once he has stopped, so it is worked out here, when the
        // step runs.
        tabora::actions::showMessage(LUIGI, "luigi_restaurant.Cutscene_EP3_DAY1_DAY_START_8_luigi",
                                     luigisBubbleOffset());
      }),

      face(LUIGI, "happy"),
      [] { LUIGI->movePath(luigisWayToTheCorner()); },
      pose(MOREY, "insecure", "worried"),
      untilStill(LUIGI),
      walkAndWait(LUIGI, {{RIGHT, 429}}),
      pose(LUIGI, "gesturing", "ecstatic"),
      tableau(SPECIAL0, "luigi_pinch_kalira_office_cheek.0", "special0",
              {xOf(LUIGI) + 50, yOf(LUIGI)}, KALIRA, LUIGI),
      perform(SPECIAL0, "LuigiPinchKaliraOfficeCheek", 2),
      endTableau(SPECIAL0, KALIRA, LUIGI),
      destroy(SPECIAL0),
      pose(KALIRA, "thoughtful", "confused2"),
      line(LUIGI, "9_luigi"),
  };
}

// Through the back door, where he fades.
StepList slinkOut(const Route& way_to_the_door) {
  return {
      walkAndWait(SELF, way_to_the_door),
      pace(SELF, 0.8),
      walk(SELF, {BACK_DOOR}),
      pauseFor(0.2),
      fadeOut(SELF, 4.5),
  };
}

// He leaves only from one of his two refuges.
StepList moreyMakesForTheDoor() {
  // The place is read when the step runs, not when the list is built. An exact comparison will do,
  // because moreyFlees() ends his walk on one of these very points.
  return startingATrack(MOREY, [] {
    const auto standsAt = [centre = MOREY->position_center()](Position2 refuge) {
      return centre == refuge.toMvec2f();
    };
    // Anywhere else he gets no new script and stays where he is.
    if (!standsAt(LEFT_REFUGE) && !standsAt(RIGHT_REFUGE)) return;
    // From the left he keeps along the wall, well away from Luigi.
    const Route along_the_wall{{665, 860}, {1565, 860}, {1565, 665}, {1470, 665}};
    // Whatever his interpreter still holds is dropped first, so that the way out is the one script
    // he follows.
    MOREY->interpreter.reset();
    // Both ways meet at {1470, 665} before the back door. From the right refuge, {1255, 660}, that
    // is a single leg.
    MOREY->interpreter.registerScript(
        scene(slinkOut(standsAt(LEFT_REFUGE) ? along_the_wall : Route{{1470, 665}})));
  });
}

// Morey slinks out on his own track while the other two talk. The last step holds the scene until
// he has stopped, or the switch of map could cut his exit short.
StepList moreyLeaves() {
  return {
      pose(MOREY, "dejected", "sad"),
      moreyMakesForTheDoor(),
      pose(LUIGI, "arms_crossed", "angry"),
      line(LUIGI, "10_luigi"),
      face(KALIRA, "neutral"),
      perform(KALIRA, "KaliraOfficeShakingHeadArmsHip", 1),
      pose(KALIRA, "arms_hip", "smile_normal"),
      pose(LUIGI, "positive", "happy"),
      line(LUIGI, "11_luigi"),
      pauseFor(0.2),
      pose(KALIRA, "arms_closed", "ecstatic"),
      pauseFor(1),
      untilStill(MOREY),
  };
}

}  // namespace

// The order is fixed by where people stand: the chase needs Luigi back with the pan, and
// moreyLeaves() needs Morey in a refuge. The map is switched last here, after the scene.
StepList day1Start() {
  return {
      opening(),    kaliraArrives(),    luigiFetchesAPan(), theChase(),
      moreyFlees(), luigiWelcomesHer(), moreyLeaves(),      switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
