// Night. A mouse chases Kalira from her napkins; Emily comes in, has the player deal with it, and
// the two sit down to talk.
#include "data/lib/staging/gate.h"
#include "data/maps/carlos_restaurant/carlos_restaurant_1/mouse_exercise.h"
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY1_DAY_START_"};

// Made by opening() and used for show only. It is a different object from the exercise mouse,
// which the level's init makes and which alone counts clicks.
constexpr Name GAG_MOUSE = "mouse_cutscene";
// In seconds. At this rate the mouse ducks in within about a tenth of a second.
constexpr double FRAME_TIME = 0.05;

// Frame 0 is deep in the hole, frame 2 fully out.
StepList frame(const Who& mouse, int number, double seconds = FRAME_TIME) {
  // The number is used as an index without a check, so it must be 0, 1 or 2. The picture and the
  // wait are two separate steps here.
  return {picture(mouse, TUTORIAL_MOUSE_IMAGES[number]), pauseFor(seconds)};
}

// The mouse of the gag takes each frame with its wait, in one step.
StepList gagFrame(int number, double seconds = FRAME_TIME) {
  // A step can cost an update of its own, which would show at waits as short as 0.05 seconds.
  return together(frame(GAG_MOUSE, number, seconds));
}

// It shows itself in its first frame. What `with` does happens as it appears.
StepList peekOut(double seconds, const StepList& with = {}) {
  // The given time is how long the mouse stays fully out; the two frames before it add 0.05
  // seconds each, so 1.5 makes about 1.6 in all.
  return {together({with, show(GAG_MOUSE), sound("mouse3"), gagFrame(0)}), gagFrame(1),
          gagFrame(2, seconds)};
}

// Expects the mouse to be fully out, at frame 2, and so begins with frame 1. It ends hidden on
// frame 0, ready for the next peekOut().
StepList duckIn() {
  return {gagFrame(1), gagFrame(0), together({sound("mouse2"), hide(GAG_MOUSE)})};
}

// The flag comes first: while it is set, the level's default script sets up no task. The three
// pieces of cutlery wait hidden, to be shown one by one as the gag goes on, and the mouse is
// placed at its first hole before it is needed.
StepList opening() {
  return {
      [] { tempState().pending_tutorial = true; },
      hide(PLAYER),
      enter(EMILY, "Emily", "emily", {1782, 248}),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1445, 450}),
      byNight(),
      disableTableMenuAndCondiments,
      props("carlos_restaurant",
            {
                {.id = "cutlery1",
                 .item = "cutlery",
                 .at = {1389, 370},
                 .offset_z = 95,
                 .hidden = true},
                {.id = "cutlery2",
                 .item = "cutlery",
                 .at = {1389, 362},
                 .offset_z = 85,
                 .hidden = true},
                {.id = "cutlery3",
                 .item = "cutlery",
                 .at = {1389, 354},
                 .offset_z = 95,
                 .hidden = true},
                {"cookies", "cookies", {1389, 340}, 105},
            }),

      face(KALIRA, "neutral"),
      animate(KALIRA, "KaliraChefFoldingNapkinsL"),
      [] { createGeneric(GAG_MOUSE); },
      picture(GAG_MOUSE, TUTORIAL_MOUSE_IMAGES[0]),
      place(GAG_MOUSE, {400, 930}),
      hide(GAG_MOUSE),
      pauseFor(1),
  };
}

// The mouse shows itself; she looks about, shrugs and folds on.
StepList nearMiss(const StepList& as_it_appears = {}) {
  // Ends with Kalira folding napkins with a neutral face, just as opening() left her, so it can be
  // played again at another hole.
  return {
      peekOut(1.5, as_it_appears),
      duckIn(),
      pauseFor(0.5),
      face(KALIRA, "mad_suspicious"),
      animate(KALIRA, "KaliraChefLookingAroundL"),
      pauseFor(2.6),
      face(KALIRA, "smug"),
      animate(KALIRA, "KaliraChefLookingAroundShrugL"),
      pauseFor(0.7),
      face(KALIRA, "neutral"),
      animate(KALIRA, "KaliraChefFoldingNapkinsL"),
      pauseFor(1),
  };
}

// The tilt of -90 belongs to the second hole only and is undone for the table. The last peekOut()
// has no duckIn() after it here; flight() plays that once the talk is over.
StepList mouseGag() {
  return {
      nearMiss(show("cutlery1")),
      show("cutlery2"),
      pauseFor(0.5),

      place(GAG_MOUSE, {922, 595}),
      tilt(GAG_MOUSE, -90),
      nearMiss(),
      show("cutlery3"),
      pauseFor(0.5),

      // The third time it is on her table, and stays.
      place(GAG_MOUSE, {1385, 295}),
      tilt(GAG_MOUSE, 0),
      depth(GAG_MOUSE, 90),
      peekOut(0.8),
      face(KALIRA, "mad_suspicious"),
      perform(KALIRA, "KaliraChefLookingAroundL", 1.5),
      pose(KALIRA, "seated_L", "surprised"),
      line(KALIRA, "0_kalira", SEATED),
  };
}

// She flees across the room, just as Emily comes in.
StepList flight() {
  // The walks of Kalira and Emily overlap, as neither is awaited where it starts. Each is awaited
  // before her own first line instead. The faster pace set here lasts until triumph() puts it back
  // to 1.
  return {
      stand(KALIRA, {1468, 500}),
      gait(KALIRA, "KaliraChefWalkScared"),
      pose(KALIRA, "scared", "surprised"),
      pace(KALIRA, 1.5),
      walk(KALIRA, {{1387, 500}, {1387, 654}, {960, 654}, {960, 497}}),
      pauseFor(0.5),
      show(EMILY),
      walk(EMILY, {{1075, 248}, {1075, 497}}),
      pauseFor(2),
      resetDoorsOpening,
      untilStill(KALIRA),
      gait(KALIRA, ""),
      line(KALIRA, "1_kalira"),
      untilStill(EMILY),

      pose(EMILY, "welcoming", "ecstatic"),
      line(EMILY, "2_emily"),
      pose(KALIRA, "conserved", "confused2"),
      line(KALIRA, "3_kalira"),
      pose(EMILY, "one_arm_hip", "smug"),
      line(EMILY, "4_emily"),
      pose(KALIRA, "normal2", "smile_normal"),
      pose(EMILY, "normal", "neutral"),
      line(EMILY, "5_emily"),
      pose(EMILY, "arms_hip", "determined"),
      line(EMILY, "6_emily"),

      duckIn(),
      pose(KALIRA, "flirty", "confused2"),
      line(EMILY, "TUTORIAL_0_emily"),
  };
}

// The exercise mouse comes up under its cloud. `first_frames` lead up to its middle frame.
StepList popUp(const StepList& first_frames) {
  // The mouse rises on its own track, so the scene goes on at once and the caller decides whether
  // to wait with untilIdle(). An empty list is enough the first time, as init already gave the
  // mouse frame 0.
  return {
      [] {
        // Worked out when the step runs, so the mouse must be placed first. A mouse at {600, 600}
        // gets its cloud at {600, 520}.
        object(TUTORIAL_EXCLAMATION_MARK)->map_position =
            object(TUTORIAL_MOUSE_ID)->map_position - Position2{0, 80};
      },
      newTrack(
          TUTORIAL_MOUSE_ID,
          {
              show(SELF),
              sound("mouse_squeak"),
              first_frames,
              frame(SELF, 1),
              picture(SELF, TUTORIAL_MOUSE_IMAGES[2]),
              show(TUTORIAL_EXCLAMATION_MARK),
              [] {
                object(TUTORIAL_EXCLAMATION_MARK)->animateAlpha({.amplitude = 255, .speed = 3.5});
              },
              pauseFor(0.2),
          }),
  };
}

// Progress is set anew, not carried over, so surplus clicks at the last hole do not count at this
// one. With two clicks so far it becomes 0.802, still short of 1, and one more hit is needed.
StepList popUpAgainAt(Position2 hole, int clicks_so_far) {
  return {
      [clicks_so_far] {
        object(TUTORIAL_MOUSE_ID)->progress = clicks_so_far * TUTORIAL_MOUSE_CLICK;
      },
      place(TUTORIAL_MOUSE_ID, hole),
      popUp(frame(SELF, 0)),
  };
}

// Waits for the click that lifts the mouse's progress this far.
StepList awaitHit(double progress) {
  // The lock must be released after each hit, or the mouse could not be activated for the next
  // one. The way down plays on the mouse's own track, so wait for it to be idle before moving the
  // mouse, or it would jump while in view.
  return {
      openGate(TUTORIAL_MOUSE_ID),
      holdWhile([progress] { return object(TUTORIAL_MOUSE_ID)->progress < progress; }),
      closeGate(),
      [] { object(TUTORIAL_MOUSE_ID)->releaseActivationLock(); },
      newTrack(TUTORIAL_MOUSE_ID, {sound("mouse_hit"), hide(TUTORIAL_EXCLAMATION_MARK),
                                   frame(SELF, 2), frame(SELF, 1), frame(SELF, 0), hide(SELF)}),
  };
}

// Kalira's loop of glances runs beside the exercise and does not end with it; triumph() cuts it.
// The targets of 0.4, 0.8 and 1 are each met by one click, from starts of 0, 0.401 and 0.802.
StepList mouseExercise() {
  return {
      loopTrack(KALIRA, {pose(SELF, "looking_left_D", "suspicious"), pauseFor(1),
                         pose(SELF, "looking_right_D", "suspicious"), pauseFor(1)}),
      pose(EMILY, "arms_hip", "determined"),
      pauseFor(1.5),

      popUp({}),
      untilIdle(TUTORIAL_MOUSE_ID),
      keepSkipButton(),
      awaitHit(0.4),
      untilIdle(TUTORIAL_MOUSE_ID),
      pauseFor(1),

      popUpAgainAt({600, 600}, 1),
      untilIdle(TUTORIAL_MOUSE_ID),
      awaitHit(0.8),
      untilIdle(TUTORIAL_MOUSE_ID),
      pauseFor(1),

      // The last time it can be hit on its way up.
      popUpAgainAt({1490, 500}, 2),
      awaitHit(1),
      dropSkipButton(),
      untilIdle(TUTORIAL_MOUSE_ID),
  };
}

// The loop must be cut before the first pose, or it would go on turning her head from side to
// side.
StepList triumph() {
  return {
      cutTrack(KALIRA),
      pose(KALIRA, "battle_cry", "ecstatic"),
      line(EMILY, "TUTORIAL_1_emily"),
      pose(KALIRA, "positive", "happy"),
      pace(KALIRA, 1),
      perform(KALIRA, "KaliraChefPirouetteWelcoming", 1.6),
      line(KALIRA, "7_kalira"),
      pose(KALIRA, "thoughtful", "thinking"),
      pauseFor(1.5),
      line(KALIRA, "8_kalira"),
      pose(EMILY, "one_arm_hip", "happy"),
      line(EMILY, "9_emily"),
  };
}

// Both walk at the same time, but Emily sits first; if Kalira gets there sooner, she stands until
// Emily is seated. Kalira ends on {1445, 450}, the seat she had in opening(). The air quotes are
// two poses that alternate every 0.2 seconds.
StepList talkAtTheTable() {
  return {
      walkThenPose(EMILY, {{1075, 654}, {1387, 654}, {1387, 500}, {1315, 500}}, "seated2_R",
                   "confused"),
      walk(KALIRA, {{1075, 497}, {1075, 654}, {1387, 654}, {1387, 500}, {1445, 500}}),
      untilStill(EMILY),
      sit(EMILY, {1326, 456}),
      depth(EMILY, -10),
      untilStill(KALIRA),
      sit(KALIRA, {1445, 450}),

      pose(KALIRA, "seated_explaining_L", "ecstatic"),
      line(KALIRA, "10_kalira", SEATED),
      pose(EMILY, "seated3_R", "smug"),
      say(EMILY, "carlos_restaurant.Cutscene_EP0_DAY1_DAY_START_11_emily", SEATED),

      // Air quotes.
      pose(KALIRA, "seated_airquotes2_L", "smug"),
      pauseFor(0.2),
      pose(KALIRA, "seated_airquotes_L"),
      pauseFor(0.2),
      pose(KALIRA, "seated_airquotes2_L"),
      pauseFor(0.2),
      pose(KALIRA, "seated_airquotes_L"),
      pauseFor(0.2),
      line(KALIRA, "12_kalira", SEATED),

      pose(EMILY, "seated2_R", "neutral"),
      line(EMILY, "13_emily", SEATED),
      pose(KALIRA, "seated_L", "smilelookingright"),
      line(KALIRA, "14_kalira", SEATED),
      nudge(EMILY, 0, 2),
      pose(EMILY, "seated_lean_R", "happy"),
      line(EMILY, "15_emily", SEATED),
      pose(KALIRA, "seated_shy_L", "smilewishful"),
      pauseFor(1.5),
  };
}

}  // namespace

// The exercise needs the gag mouse gone and both women in place, so flight() has to come before
// it. No part clears the pending tutorial flag, so it is still set when the map is switched at the
// end.
StepList day1Start() {
  return {
      opening(),
      mouseGag(),
      flight(),
      mouseExercise(),
      triumph(),
      talkAtTheTable(),
      switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
