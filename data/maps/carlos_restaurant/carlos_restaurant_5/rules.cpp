// Day 5: unpack three boxes of decorations for the fiesta, 4 seconds each. The task cannot fail.
#include "data/lib/rules/decoration_boxes.h"
#include "data/lib/rules/progress.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

// Sets up the day's boxes and connects them to three script names. init creates the boxes and
// their shadows, prepare installs the scene update that advances the work, and activating a box
// sends the heroine to it. The ids tie these parts together, so a box must carry the same one in
// decorating and in BOXES.
constexpr Name TASK_BOX_1_ID = "task_box_1";
constexpr Name TASK_BOX_2_ID = "task_box_2";
constexpr Name TASK_BOX_3_ID = "task_box_3";

// Finishing a box puts up its list of decorations: 10, 6 and 4. The third also takes the entry
// flowers down.
DecorationTask decorating() {
  return {
      .boxes =
          {
              {.id = TASK_BOX_1_ID,
               .shadow = "task_box_shadow1",
               .puts_up = {"fiesta_flowers_left", "fiesta_flowers_right", "fiesta_doors",
                           "fiesta_top_left", "fiesta_top_right", "fiesta_bottom_left",
                           "fiesta_bottom_right", "fiesta_deco", "fiesta_flowers_1",
                           "fiesta_flowers_2"}},
              {.id = TASK_BOX_2_ID,
               .shadow = "task_box_shadow2",
               .puts_up = {"fiesta_deco_double", "fiesta_stand_left", "fiesta_stand_right",
                           "fiesta_balloons_1", "fiesta_flag_left", "fiesta_flag_right"}},
              {.id = TASK_BOX_3_ID,
               .shadow = "task_box_shadow3",
               .puts_up = {"fiesta_carpet", "fiesta_balloons_2", "fiesta_balloons_4",
                           "fiesta_balloons_5"},
               .takes_down = {"flowers_entry_left", "flowers_entry_right"}},
          },
      .fill_time = 4,
      .is_worked_at = heroineStandsAt,
  };
}

void prepare() {
  stockStations();
  hideAll({"ice_cream", "mussel", "lime_sliced"});
  // Stocking and hiding apply in either case; the task display, Carlos and the update hook wait
  // for a started level.
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireCarlos();
  // The hook runs after prepare has returned, so the lambda holds the task by value; a reference
  // to a local would dangle.
  hooks()._onSceneUpdateLogic = [boxes = decorating()] {
    cleaners::update();
    tasks::setupProgressGui();
    // Cleaners and the progress display are updated even when the task is not open, but the boxes
    // stand still.
    if (tasks::isOpen()) boxes.update();
  };
}

// Each box has a node of its own name.
constexpr struct {
  Name id;
  Position2 at;
  // Must match the shadow name in decorating, where it is written out again.
  Name shadow;
  // Written out because the distance from the box varies: (10, 20) for the first two, (0, 10) for
  // the third.
  Position2 shadow_at;
} BOXES[] = {
    {TASK_BOX_1_ID, {551, 480}, "task_box_shadow1", {561, 500}},
    {TASK_BOX_2_ID, {327, 957}, "task_box_shadow2", {337, 977}},
    {TASK_BOX_3_ID, {1490, 630}, "task_box_shadow3", {1490, 640}},
};

// Before the level starts, boxes and shadows are still created, but out of sight.
void init() {
  const bool in_play = gameState().isLevelStarted();
  for (const auto& box : BOXES) {
    createTaskObject({.id = box.id,
                      .data_object = "CR_Box",
                      .at = box.at,
                      .stand = box.id,
                      .activation_script = "/carlos_restaurant_5/progress_interactable_activate",
                      .hidden = !in_play});
  }
  for (const auto& box : BOXES) {
    const Object shadow = createPropItem(
        {.levelName = "carlos_restaurant", .itemName = "box_shadow", .itemId = String(box.shadow)},
        box.shadow_at.x, box.shadow_at.y);
    shadow->offset_z = -200;
    shadow->visible = in_play;
  }
  if (!in_play) return;

  createFiestaFlowers();
  // The flowers must exist before they can be hidden. Box 1 puts them up later.
  hideAll({"fiesta_flowers_1", "fiesta_flowers_2"});
}

// Sends the heroine and counts nothing; progress comes from the update, which asks
// heroineStandsAt.
void unpack() { sendToWorkAt(tempState().selected, "KaliraChefSquatWorking_Player"); }

}  // namespace

Units day5() {
  return {
      {"carlos_restaurant_5/default", prepare},
      {"carlos_restaurant_5/init", init},
      {"carlos_restaurant_5/progress_interactable_activate", unpack},
  };
}

}  // namespace kalira::carlos_restaurant
