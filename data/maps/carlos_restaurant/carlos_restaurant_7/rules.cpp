// Day 7: repair the coffee machine, for 15 seconds in all. The task cannot fail.
#include "data/lib/rules/progress.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

// Runs a level in which a machine has to be worked at until its progress is full. init creates the
// machine, and its activation script, startRepair, walks the heroine there and starts the WORKING
// animation. The update installed by prepare then sees that animation and fills the bar. The three
// meet in the machine object, found by its id, and in its progress field.
constexpr Name TASK_BROKEN_COFFEE_MACHINE_ID = "task_broken_coffee_machine";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name WORKING = "KaliraChefWork_Player";
constexpr double REPAIR_TIME = 15;

// The test comes before the work, so the task completes one update after the machine is full.
void repair(const Object& machine) {
  if (machine->progress <= 0) machine->display_progress = true;
  if (machine->progress >= 1) {
    endWorkAt(machine);
    machine->visible = false;
    machine->offset_z = 0;
    tasks::complete();
  } else if (heroineStandsAt(machine) && PLAYER->isFrameAnimationRunning(WORKING)) {
    machine->visible = true;
    // Nothing here lowers progress, so walking away pauses the repair and a later visit goes on
    // from the same value.
    fill(machine, REPAIR_TIME);
  }
  // This runs in every branch, so the gui also gets the full value on the update that completes
  // the task.
  tasks::setProgress(machine->progress);
}

void prepare() {
  stockStations();
  showAll({"ice_cream"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireCarlos();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    tasks::setupProgressGui();
    if (tasks::isOpen()) repair(object(TASK_BROKEN_COFFEE_MACHINE_ID));
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object machine =
      createTaskObject({.id = TASK_BROKEN_COFFEE_MACHINE_ID,
                        .data_object = "CR_BrokenCoffeeMachine",
                        .at = {837, 328},
                        .stand = "task_broken_machine",
                        .activation_script = "carlos_restaurant_7/interactable_activate",
                        .offset_z = 55});
  machine->progress_offset_y = -150;
  createCloud(machine, {.id = EXCLAMATION_MARK_ID, .height = 150, .offset_z = 500});
  dressForFiesta();
}

void startRepair() {
  const Object machine = tempState().selected;
  // A full machine needs no walk, but the activation lock must still be given back on this path.
  if (machine->progress >= 1) return machine->releaseActivationLock();
  sendHeroine({
      walkUpTo(machine),
      together({
          hide(EXCLAMATION_MARK_ID),
          turnAndRelease(machine),
          [machine] {
            machine->display_progress = true;
            // repair fills the bar only while WORKING runs, so this start is what sets the work
            // going.
            if (!MAP->work_frame_animation_name.empty()) self()->startFrameAnimation(WORKING);
          },
      }),
  });
}

}  // namespace

Units day7() {
  return {
      {"carlos_restaurant_7/default", prepare},
      {"carlos_restaurant_7/init", init},
      {"carlos_restaurant_7/interactable_activate", startRepair},
  };
}

}  // namespace kalira::carlos_restaurant
