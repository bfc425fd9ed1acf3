// A food critic arrives with three companions, looks the place over and takes a table.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

constexpr Dialogue line{"barbecue.TasksExtra_barbecue_x1_"};

// The walks are only started here and not waited for, so the four guests cross the garden together
// while Kalira is already cleaning. They enter 80 to 100 apart and stop about 100 apart, at x
// 1305, 1200, 1100 and 995, in the same order, so nobody has to pass anybody.
StepList opening() {
  return {
      hide(PLAYER),
      enter(KALIRA, "KaliraChef", "kalira", {935, 655}),
      enter(PHILIPPE, "Philippe", "man0", {180, 240}),
      enter(MAN1, "Man1", "man1", {100, 260}),
      enter(WOMAN0, "Woman0", "woman0", {0, 250}),
      enter(WOMAN3, "Woman3", "woman3", {-100, 265}),
      gait(WOMAN0, "Woman0WalkClipboard"),
      pace(PHILIPPE, 1.2),
      pace(MAN1, 1.1),
      pace(WOMAN0, 1.1),
      walk(PHILIPPE, {{970, 240}, {970, 400}, {1305, 400}}),
      walk(MAN1, {{980, 260}, {980, 400}, {1200, 400}}),
      walk(WOMAN0, {{965, 250}, {965, 400}, {1100, 400}}),
      walk(WOMAN3, {{970, 265}, {970, 400}, {995, 400}}),

      pace(KALIRA, 1.5),
      turn(KALIRA, Direction::Up),
      perform(KALIRA, "KaliraChefCleaningTableU", 4),
      pose(KALIRA, "flirty", "smile_looking_right"),
  };
}

// Philippe is waited for first and looks around while the others may still be coming. His
// animation is stopped before he is given a pose.
StepList inspection() {
  return {
      untilStill(PHILIPPE),
      animate(PHILIPPE, "PhilippeLookAround"),
      untilAllStill({MAN1, WOMAN0, WOMAN3}),
      pose(MAN1, "confused", "neutral"),
      pose(WOMAN0, "looking_around_clipboard", "neutral"),
      pose(WOMAN3, "normal", "annoyed"),
      pauseFor(1.4),

      stopAnimation(PHILIPPE),
      pose(PHILIPPE, "arms_crossed", "neutral"),
      line(PHILIPPE, "critic_1_0"),
      pose(KALIRA, "normal2", "smile_normal"),
      line(KALIRA, "kalira_0_1"),
      pose(MAN1, "arms_hip", "annoyed"),
      pose(WOMAN0, "writing_clipboard_pose", "neutral"),
      pose(WOMAN3, "arms_crossed", "annoyed"),
      pose(PHILIPPE, "thoughtful", "neutral"),
      line(WOMAN3, "critic_3_0"),

      // Kalira swallows it, and shows them to their table.
      pose(KALIRA, "normal_head_tilt", "annoyed"),
      pauseFor(1.5),
      walkAndWait(KALIRA, {{1400, OWN_Y}}),
      pose(KALIRA, "shy", "neutral"),
      line(KALIRA, "kalira_0_2"),
  };
}

// Round the table, down one side of it, and up to the chair.
StepList walkToChair(int side_x, Position2 chair) {
  // The list starts from the front of the table, at y 400. For side_x 1155 and the chair at {1185,
  // 614} it ends with {1155, 442}, {1155, 614} and {1185, 614}: the corner takes its y from the
  // chair, so the last stretch is level.
  return walkAndWait(SELF, {{1307, 400}, {1307, 442}, {side_x, 442}, {side_x, chair.y}, chair});
}

// Each guest has a track of his own, in which SELF is that guest, so all four move at once. The
// pause lets them set off before the companions are tested for standing still; tested earlier,
// they would pass at once.
StepList theySitDown() {
  return {
      atEase(PHILIPPE),
      atEase(MAN1),
      atEase(WOMAN0),
      atEase(WOMAN3),
      newTrack(PHILIPPE, {face(SELF, "happy"), walkToChair(1155, {1185, 614}),
                          sit(SELF, {1222, 614}), pose(SELF, "seated_R", "happy")}),
      newTrack(MAN1, {walkToChair(1485, {1455, 614}), sit(SELF, {1412, 614}),
                      pose(SELF, "seated_L", "neutral")}),
      newTrack(WOMAN0, {walkToChair(1485, {1455, 537}), sit(SELF, {1412, 537}),
                        props("barbecue", {{"clipboard", "clipboard", {1405, 500}, 100}}),
                        toss("clipboard", -70, -50, 30), pose(SELF, "seated_L", "neutral")}),
      newTrack(WOMAN3, {walkToChair(1155, {1185, 537}), sit(SELF, {1225, 537}),
                        pose(SELF, "seated_R", "neutral")}),
      pauseFor(1),
      pose(KALIRA, "arms_crossed", "nervous"),
      untilAllStill({MAN1, WOMAN0, WOMAN3}),
      pauseFor(1),
  };
}

}  // namespace

// The order matters: inspection() waits for the walks that opening() began, and theySitDown()
// starts from where they ended. After the switch the level's init unit seats the four as permanent
// guests.
StepList extra1Start() { return {opening(), inspection(), theySitDown(), switchMap("barbecue")}; }

}  // namespace kalira::barbecue
