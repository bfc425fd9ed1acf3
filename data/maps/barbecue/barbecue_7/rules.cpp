// Day 7: Morey entertains, and Kalira cleans. Send him to five different groups. The task cannot
// fail.
#include <utility>

#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/rules/table_visits.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

constexpr Name MOREY_ENTERTAINER_WORK_FRAME_ANIMATION_NAME = "MoreyEntertaining";
constexpr Name MOREY_ENTERTAINER_FAIL_FRAME_ANIMATION_NAME = "MoreyShakeHead";
constexpr Name MOREY_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME = "MoreyIdle";
constexpr Name MOREY_LOC_KEYS[] = {
    "barbecue.TasksExtra_barbecue_7_morey_0", "barbecue.TasksExtra_barbecue_7_morey_1",
    "barbecue.TasksExtra_barbecue_7_morey_2", "barbecue.TasksExtra_barbecue_7_morey_3",
    "barbecue.TasksExtra_barbecue_7_morey_4",
};

constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
// True from the update in which a show has counted until its end.
constexpr Name ENTERTAINING_VARIABLE_ID = "morey_entertaining";
// A leader's Bool: his group has counted.
constexpr Name TASK_TABLE_ENTERTAINED_VARIABLE_ID = "task_table_entertained";
constexpr int GROUPS = 5;

// False when he stands at no table, or has entertained its group before.
bool markNewAudience(const Object& morey) {
  for (const Table& table : MAP->customer_multi_queues) {
    const Customer leader = firstCustomerAt(table);
    if (!leader || !isStandingOn(morey, visitorNodeOf(table->data_name))) continue;
    Bool& has_counted = leader->variable<Bool>(TASK_TABLE_ENTERTAINED_VARIABLE_ID);
    if (!std::exchange(has_counted, true)) return true;
  }
  return false;
}

void countShows() {
  const Object morey = object(MOREY_ENTERTAINER_ID);
  Int& groups = gameState().variable<Int>(TASK_COUNTER_VARIABLE_ID);
  Bool& is_counted = gameState().variable<Bool>(ENTERTAINING_VARIABLE_ID);
  if (!morey->isFrameAnimationRunning(MOREY_ENTERTAINER_WORK_FRAME_ANIMATION_NAME)) {
    is_counted = false;
  } else if (!is_counted && markNewAudience(morey)) {
    is_counted = true;
    ++groups;
  }
  if (groups <= GROUPS) tasks::setIndicators(groups);
  if (groups >= GROUPS) tasks::complete();
}

// For the photo of the finish cutscene, which takes any click. No unit has the path that the button
// names, so the engine only frees its lock.
void createCameraButton() {
  const Object button = createInteractable("EmptyInteractableCamera", "camera_button", 1025, 685);
  button->alpha = 1000;
  button->visible = false;
  button->activation_script = "barbecue_7/activate_camera";
  button->offset_z = 10000;
}

void prepare() {
  createCameraButton();
  openGreenNecklaceBox();
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(TASK_COUNTER_VARIABLE_ID);
  gameState().createVariable<Bool>(ENTERTAINING_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupIndicatorGui(GROUPS);
  letKaliraClean();
  prepareEntertainer(
      "MoreyInteractable", MOREY_ENTERTAINER_ID,
      {.work_frame_animation_name = MOREY_ENTERTAINER_WORK_FRAME_ANIMATION_NAME,
       .fail_frame_animation_name = MOREY_ENTERTAINER_FAIL_FRAME_ANIMATION_NAME,
       .idle_frame_animation_name = MOREY_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME,
       .move_frame_animation_name = "MoreyWalk",
       .text_keys_table = StringArray(std::begin(MOREY_LOC_KEYS), std::end(MOREY_LOC_KEYS))});
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (tasks::isOpen()) countShows();
  };
}

}  // namespace

Units day7() {
  return {
      {"barbecue_7/default", prepare},
      // The day needs nothing of these two: the default sets it all up, and Morey's steps are the
      // walking entertainer's.
      {"barbecue_7/init", [] {}},
      {"barbecue_7/task_morey_actions", [] { return StepList{}; }},
  };
}

}  // namespace kalira::barbecue
