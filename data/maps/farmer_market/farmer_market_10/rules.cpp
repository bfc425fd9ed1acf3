// Day 10: unpack three boxes of decorations, 6 seconds each. To stand at a box is enough. The task
// cannot fail.
#include "data/lib/rules/decoration_boxes.h"
#include "data/lib/util/progress_util.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

// The three ids tie this file together: init() creates the objects under them, decorating() lists
// them for the task, and tend() gets each box by the id in that list.
constexpr Name TASK_BOX_0_ID = "task_box_0";
constexpr Name TASK_BOX_1_ID = "task_box_1";
constexpr Name TASK_BOX_2_ID = "task_box_2";

DecorationTask decorating() {
  return {
      .boxes =
          {
              {.id = TASK_BOX_0_ID,
               .puts_up = {"deco_balloons_2", "deco_balloons_3", "deco_balloons_1",
                           "deco_balloons_4"}},
              {.id = TASK_BOX_1_ID,
               .puts_up = {"fish_flag", "tree_flags_l", "tree_flags_r", "deco_flowers", "deco_1"}},
              {.id = TASK_BOX_2_ID,
               .puts_up = {"deco_2", "deco_3_l", "deco_3_r", "spiral_right", "spiral_left",
                           "spiral_top"}},
          },
      .fill_time = 6,
      .is_worked_at = heroineStandsAt,
  };
}

// The boxes' activation unit leaves their locks to this.
void tend(const Object& box) {
  // Visibility is switched on below full progress and is not touched afterwards, so a box hidden
  // once it is full is not brought back from here.
  if (box->progress < 1) box->visible = true;
  if (!heroineStandsAt(box)) return;
  // Reached only while she stands at this box, so the other boxes keep their locks. She is turned
  // to the box again on each update she spends there.
  box->releaseActivationLock();
  PLAYER->turnToward(box);
}

void prepare() {
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyWithViolin();
  // The hook owns its copy of the task, so the task lasts as long as the hook does. While the
  // tasks are not open it goes no further than the cleaners, and the boxes stay hidden as
  // setDown() created them.
  hooks()._onSceneUpdateLogic = [task = decorating()] {
    cleaners::update();
    if (!tasks::isOpen()) return;
    tasks::setupProgressGui();
    for (const DecorationBox& box : task.boxes) tend(object(box.id));
    task.update();
  };
}

void setDown(Name id, Position2 at, Name node) {
  createTaskObject({.id = id,
                    .data_object = "FM_Box",
                    .at = at,
                    .stand = node,
                    .activation_script = PROGRESS_INTERACTABLE_ACTIVATE_SCRIPT_PATH,
                    .hidden = true});
}

void init() {
  if (!gameState().isLevelStarted()) return;

  setDown(TASK_BOX_0_ID, {1500, 693}, "fm10_task_box_0");
  setDown(TASK_BOX_1_ID, {280, 706}, "fm10_task_box_1");
  setDown(TASK_BOX_2_ID, {370, 962}, "fm10_task_box_2");
}

}  // namespace

Units day10() {
  return {
      {"farmer_market_10/default", prepare},
      {"farmer_market_10/init", init},
  };
}

}  // namespace kalira::farmer_market
