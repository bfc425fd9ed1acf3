// The end of the game. Emily visits Kalira at dusk and they talk over coffee, until a mouse pops
// up. They chase it with a broom and a frying pan while the credits roll.
#include "data/maps/barbecue/barbecue_10/credits.h"
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// The keys run from 0 to 27. Number 13 is a caption, which nobody speaks.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY10_DAY_END_"};

// The first mouse does every pop-up but one. The second is there because twoMice() has both up at
// once.
constexpr Name MOUSE = "mouse_cutscene";
constexpr Name SECOND_MOUSE = "mouse_cutscene_2";

// Sets out what later parts rely on by id. The pan and the broom are in view until toArms() takes
// them, and the two cups stay hidden until overCoffee() puts them on the table. Emily is still
// walking in when this part ends.
StepList opening() {
  return {
      openAtDusk(),
      enter(KALIRA, "KaliraChef", "kalira", {1315, 645}),
      atEase(KALIRA),
      animate(KALIRA, "KaliraChefCleaningTableU"),
      enter(EMILY, "Emily", "emily", {1520, 255}),
      face(EMILY, "neutral"),
      pace(EMILY, 0.85),
      walk(EMILY, {{970, 255}, {970, 410}}),
      [] {
        // Made inside a step, so the objects come into being when the scene plays, not when the
        // list is built. They start out of sight, and popUp() shows them.
        createGeneric(MOUSE)->visible = false;
        createGeneric(SECOND_MOUSE)->visible = false;
      },
      props("barbecue",
            {
                {"pan", "pan", {630, 760}},
                {.id = "broom", .item = "broom", .at = {1433, 622}, .angle = -17},
            }),
      props("game", "objects",
            {
                {.id = "cup_coffee_right",
                 .item = "coffee_cup",
                 .at = {915, 515},
                 .offset_z = 120,
                 .mirrored = true,
                 .hidden = true},
                {.id = "cup_coffee_left",
                 .item = "coffee_cup",
                 .at = {955, 510},
                 .offset_z = 120,
                 .hidden = true},
            }),
  };
}

// Waits for the walk begun in opening(). Kalira goes on cleaning until Emily has spoken, and only
// then is her animation stopped, so that the surprised pose can show.
StepList emilyLooksAround() {
  return {
      untilStill(EMILY),
      pose(EMILY, "looking_right_D"),
      pauseFor(1.2),
      pose(EMILY, "looking_left_D"),
      pauseFor(1.2),
      pose(EMILY, "arms_hip", "happy"),
      line(EMILY, "0_emily"),
      stopAnimation(KALIRA),
      pose(KALIRA, "normal", "surprised"),
      pose(EMILY, "welcoming", "ecstatic"),
      line(EMILY, "1_emily"),
      pose(EMILY, "arms_crossed", "happy"),
      line(EMILY, "2_emily"),
      pose(KALIRA, "positive", "happy"),
      line(KALIRA, "3_kalira"),

      // She takes the place in once more.
      pose(EMILY, "thoughtful"),
      pauseFor(1),
      pose(EMILY, "looking_left_D"),
      pauseFor(1.4),
      pose(EMILY, "looking_right_D"),
      pauseFor(1.4),
      line(EMILY, "4_emily"),
  };
}

// OWN_Y keeps a walker in her present row: Kalira goes from {1315, 645} to {1008, 645}, then up to
// 630. Emily's walk is waited for at the end, so the fade does not begin before she reaches the
// chair.
StepList catchingUp() {
  return {
      atEase(KALIRA),
      perform(KALIRA, "KaliraChefNodding", 1.2),
      line(KALIRA, "5_kalira"),
      line(EMILY, "6_emily"),
      line(KALIRA, "7_kalira"),
      pauseFor(1.2),
      line(EMILY, "8_emily"),
      line(EMILY, "9_emily"),
      pauseFor(1.6),
      line(KALIRA, "10_kalira"),

      // She offers Emily a chair.
      walk(KALIRA, {{1008, OWN_Y}, {1008, 630}}),
      pauseFor(0.5),
      untilStill(KALIRA),
      pose(KALIRA, "leaning_over_L"),
      line(KALIRA, "11_kalira"),
      line(EMILY, "12_emily"),
      walkAndWait(EMILY, {{730, OWN_Y}, {730, 610}}),
  };
}

// Everything between the two fades happens unseen. That hides the jump into the seats, such as
// Emily's from {730, 610} to {853, 596}. The message window takes its caption style for one line
// and is restored before the talk goes on.
StepList someTimeLater() {
  return {
      fadeToBlack(),
      pose(KALIRA, "seated_drinking_coffee_pose_explaining_L", "smile_looking_right"),
      sit(KALIRA, {OWN_X, 600}),
      depth(KALIRA, -10),
      pose(EMILY, "seated_drinking_coffee_listening_R", "neutral"),
      sit(EMILY, {853, 596}),
      depth(EMILY, 0),
      styleAsCaption(),
      line.caption("13_scene"),
      fadeBack(),
      restoreMessageWindow(),
  };
}

// The cups appear as props in the same go as the two change from drinking poses to others. They
// stay on the table for the rest of the scene, and theMouseWins() needs them there.
StepList overCoffee() {
  return {
      line(KALIRA, "14_kalira", 25),
      pose(KALIRA, "seated_drinking_coffee_shy_L"),
      line(KALIRA, "15_kalira", 25),
      pose(KALIRA, "seated_drinking_coffee_thoughtful_L"),
      pose(EMILY, "seated_drinking_coffee_kind_R"),
      line(KALIRA, "16_kalira", 25),
      pose(EMILY, "seated_drinking_coffee_R"),
      pauseFor(1.2),

      // They put their cups down.
      show("cup_coffee_right"),
      show("cup_coffee_left"),
      pose(KALIRA, "seated_opening_arms_L"),
      pose(EMILY, "seated2_R"),
      line(KALIRA, "17_kalira", 25),
      pose(KALIRA, "seated_explaining_L"),
      line(KALIRA, "18_kalira", 25),
      pose(KALIRA, "seated_pointing_L"),
      pose(EMILY, "seated_listening_R"),
      line(KALIRA, "19_kalira", 25),
      pose(KALIRA, "seated_shy_L"),
      pose(EMILY, "seated_conserved_R"),
      line(KALIRA, "20_kalira", 25),
      pose(EMILY, "seated_explaining_R"),
      line(EMILY, "21_emily", 25),
      pose(EMILY, "seated_hips_R"),
      line(EMILY, "22_emily", 25),
      pose(KALIRA, "seated_thoughtful_coffee_cup_L"),
      line(KALIRA, "23_kalira", 25),
      pose(EMILY, "seated2_R"),
      line(EMILY, "24_emily", 25),
  };
}

// Two of the pop-ups also set the mouse upright.
constexpr bool UPRIGHT = true;

// The mouse moves in its own track, where SELF is the mouse. Its last picture comes after 0.1, but
// the caller is held for only 0.05. show() is needed each time because duck() leaves the mouse
// hidden. Without `upright` an empty list is put in, and the tilt stays as it was.
StepList popUp(Name mouse, Position2 hole, int offset_z, bool upright = false) {
  return {
      newTrack(mouse, {show(SELF), place(SELF, hole), depth(SELF, offset_z),
                       upright ? tilt(SELF, 0) : StepList(), sound("mouse3"), pauseFor(0.05),
                       picture(SELF, "game.objects/mouse_hole_pop_up_1"), pauseFor(0.05),
                       picture(SELF, "game.objects/mouse_hole_pop_up_2")}),
      pauseFor(0.05),
  };
}

// Plays the pictures of popUp() backwards and hides the mouse after 0.1. With the default hold the
// caller goes on 0.4 after that; with 0.05, as in aMouse(), it goes on while the mouse is still
// going down.
StepList duck(Name mouse, double hold = 0.5) {
  return {
      newTrack(mouse, {picture(SELF, "game.objects/mouse_hole_pop_up_1"), pauseFor(0.05),
                       picture(SELF, "game.objects/mouse_hole_pop_up_0"), pauseFor(0.05),
                       sound("mouse2"), hide(SELF), pauseFor(0.5)}),
      pauseFor(hold),
  };
}

// Emily is shifted slightly and given depth 100 for the pose in which she points the mouse out,
// then put back to depth 0 before she walks. The music stops as the mouse appears, and toArms()
// starts the next playlist. Her walk ends at x = 790, 50 short of the hole at 740.
StepList aMouse() {
  return {
      place(EMILY, {845, 603}),
      depth(EMILY, 100),
      popUp(MOUSE, {740, 780}, 0),
      [] { vistal::sceneManager().stopPlaylists(1); },
      pose(EMILY, "seated_welcoming_D", "determined"),
      line(EMILY, "25_emily", 25),

      // Emily goes for it, and it is gone.
      stand(EMILY, {845, 613}),
      atEase(EMILY),
      depth(EMILY, 0),
      pace(EMILY, 1.5),
      pace(KALIRA, 1.5),
      walk(EMILY, {{845, 790}, {790, 790}}),
      stand(KALIRA, {1008, 612}),
      pose(KALIRA, "leaning_over_L", "confused2"),
      pauseFor(0.5),
      duck(MOUSE, 0.05),
      untilStill(EMILY),
      pose(EMILY, "arms_crossed", "determined"),
      pauseFor(1.2),
  };
}

StepList toArms() {
  return {
      [] { vistal::sceneManager().tryPlayPlaylist(PLAYLIST_FINISH); },
      place(KALIRA, {1008, 615}),
      atEase(KALIRA),
      walk(KALIRA, {{1008, 640}, {1400, 640}}),
      pauseFor(0.5),
      pose(EMILY, "normal", "determined"),
      walk(EMILY, {{790, 920}, {575, 920}}),

      untilStill(KALIRA),
      gait(KALIRA, "KaliraChefWalkBroom"),
      hide("broom"),
      pose(KALIRA, "grabbing_broom", "confused_smile"),
      untilStill(EMILY),
      hide("pan"),
      pose(EMILY, "grabbing_frying_pan", "annoyed"),
      pauseFor(1),

      popUp(MOUSE, {720, 390}, 0),
      pace(EMILY, 2),
      pace(KALIRA, 2),
      pose(EMILY, "arm_hip_point_frying_pan_D"),
      line(EMILY, "26_emily"),
      pose(KALIRA, "battle_cry_broom"),
      line(KALIRA, "27_kalira"),
  };
}

// The two ways in which they go after the mouse. Each ends in the pose given.

StepList kaliraRuns(const Route& route, Name pose_name, Name expression) {
  // Sets pace and gait anew, since a sneak may have left them at 0.5 and the creeping walk. It
  // does not wait for the walk to end, so the caller can send Emily off meanwhile.
  return {pace(KALIRA, 2), gait(KALIRA, "KaliraChefWalkBroom"),
          pose(KALIRA, "conserved", "suspicious"),
          walkThenPose(KALIRA, route, pose_name, expression)};
}

// The pace is a quarter of that in kaliraRuns(), so a part that uses this needs longer pauses
// before the mouse ducks.
StepList kaliraSneaks(const Route& route, Name pose_name, Name expression) {
  return {pace(KALIRA, 0.5), gait(KALIRA, "KaliraChefSneakingBroom"),
          pose(KALIRA, "conserved", "determined"),
          walkThenPose(KALIRA, route, pose_name, expression)};
}

StepList emilyRuns(const Route& route, Name pose_name, Name expression) {
  return {pace(EMILY, 2), gait(EMILY, "EmilyWalkFryingPan"),
          pose(EMILY, "arm_hip_point_frying_pan_D", "determined"),
          walkThenPose(EMILY, route, pose_name, expression)};
}

StepList emilySneaks(const Route& route, Name pose_name, Name expression) {
  return {pace(EMILY, 0.5), gait(EMILY, "EmilySneakFryingPan"),
          pose(EMILY, "frying_pan_arms_mad", "suspicious"),
          walkThenPose(EMILY, route, pose_name, expression)};
}

// Brings the two walks together again. The next routes use OWN_X and OWN_Y, so both must have come
// to rest before they are sent on.
StepList bothPullUp() { return {untilAllStill({KALIRA, EMILY}), pauseFor(1)}; }

// The credits are started in the middle of the chase and do not hold it. activatePreCredits is
// handed over as a step, without a call, so it runs when its turn comes.
StepList theChaseBegins() {
  return {
      emilyRuns({{760, OWN_Y}, {760, 680}}, "frying_pan_arms_mad", "suspicious"),
      pauseFor(0.1),
      kaliraRuns({{1100, OWN_Y}}, "shrug_broom", "confused"),
      pauseFor(0.4),
      System::activatePreCredits,
      duck(MOUSE),
      rollCredits(),
  };
}

// Kalira swings, and Emily cheers her on.
StepList aMiss() {
  // Kalira's way starts in row 640, where theChaseBegins() left her: {1115, 640}, {1115, 405},
  // {1360, 405}. She swings 190 short of the hole at x = 1550.
  return {
      popUp(MOUSE, {1550, 415}, 300, UPRIGHT),
      depth(KALIRA, 30),
      pose(KALIRA, "broom_shocked", "confused"),
      pauseFor(1),
      kaliraRuns({{1115, OWN_Y}, {1115, 405}, {1360, 405}}, "swinging_broom_R", "angry"),
      pauseFor(0.2),
      emilyRuns({{1280, OWN_Y}}, "frying_pan_cheers", "ecstatic"),
      pauseFor(0.5),
      duck(MOUSE),
      bothPullUp(),
      pose(KALIRA, "broom_thoughtful", "thinking"),
      pauseFor(1),
  };
}

// They creep up on it from both sides.
StepList anAmbush() {
  // The mouse ducks by the clock, about 9 after it came up (1 + 3 + 5), whether or not the two
  // have arrived. They end at x = 880 and 1530, on either side of the hole at 1165.
  return {
      popUp(MOUSE, {1165, 925}, 500, UPRIGHT),
      pose(KALIRA, "broom_arm_hip", "surprised"),
      pose(EMILY, "frying_pan_dejected", "tired"),
      pauseFor(1),
      kaliraSneaks({{1125, OWN_Y}, {1125, 660}, {880, 660}, {880, 820}}, "lean_broom", "tired"),
      pauseFor(3),
      emilySneaks({{1530, OWN_Y}, {1530, 830}}, "frying_pan_arms_crossed", "thinking"),
      pauseFor(5),
      duck(MOUSE),
      bothPullUp(),
  };
}

// They rush it from both sides, and find only each other.
StepList aNearCollision() {
  // Both routes end in row 405, Emily's at x = 1100 from the right and Kalira's at 1020 from the
  // left, so they pull up 80 apart. Emily's OWN_X is 1530, from the ambush.
  return {
      popUp(MOUSE, {1110, 420}, 0),
      pauseFor(0.5),
      depth(KALIRA, 30),
      emilyRuns({{OWN_X, 450}, {1300, 450}, {1300, 405}, {1100, 405}}, "frying_pan_shocked_L",
                "confused"),
      pauseFor(0.2),
      kaliraRuns({{735, OWN_Y}, {735, 405}, {1020, 405}}, "broom_shocked_R", "confused"),
      pauseFor(1),
      duck(MOUSE),
      bothPullUp(),
      pose(EMILY, "frying_pan_welcoming_L", "ecstatic"),
      pauseFor(0.3),
      pose(KALIRA, "broom_thoughtful_R", "happy"),
      pauseFor(1),
  };
}

// Kalira creeps towards the first mouse and Emily towards the second. The second ducks first, and
// the other follows 4 later (the hold of 0.5 in duck(), then 3.5). Kalira's depth goes back to 0
// after the 30 of the parts before.
StepList twoMice() {
  return {
      popUp(MOUSE, {1425, 715}, 500),
      pauseFor(1),
      popUp(SECOND_MOUSE, {485, 405}, 500),
      depth(KALIRA, 0),
      kaliraSneaks({{OWN_X, 450}, {1525, 450}, {1525, 630}}, "broom_normal2", "yawn"),
      pauseFor(1.5),
      emilySneaks({{OWN_X, 395}, {725, 395}, {725, 405}}, "frying_pan_conserved", "thinking"),
      pauseFor(1.5),
      duck(SECOND_MOUSE),
      pauseFor(3.5),
      duck(MOUSE),
      bothPullUp(),
      pose(EMILY, "frying_pan_one_arm_hip_look_R", "neutral"),
      pauseFor(1),
  };
}

// It shows itself between their coffee cups, and they give up.
StepList theMouseWins() {
  // The hole at x = 930 lies between the cups at 915 and 955. The two stop on either side of the
  // table, at 760 and 1125.
  return {
      popUp(MOUSE, {930, 550}, 300),
      emilyRuns({{OWN_X, 680}, {760, 680}}, "frying_pan_one_arm_hip_look_R", "neutral"),
      pauseFor(0.5),
      kaliraRuns({{1125, 630}}, "broom_normal_look_L", "smug"),
      pauseFor(0.5),
      duck(MOUSE),
      bothPullUp(),
      pauseFor(2),
  };
}

}  // namespace

// The parts depend on this order, as the routes start where the part before left the two women.
// untilCreditsEnd() stands last so that the scene cannot finish while the credits are still
// moving; if they are done by then, it lets go at once.
StepList day10Finish() {
  return {
      switchMap("barbecue", PLAYLIST_BARBECUE_HAPPY_INTRO),
      opening(),
      emilyLooksAround(),
      catchingUp(),
      someTimeLater(),
      overCoffee(),
      aMouse(),
      toArms(),

      // Behind the credits.
      theChaseBegins(),
      aMiss(),
      anAmbush(),
      aNearCollision(),
      twoMice(),
      theMouseWins(),
      finalFade(),
      untilCreditsEnd(),
  };
}

}  // namespace kalira::barbecue
