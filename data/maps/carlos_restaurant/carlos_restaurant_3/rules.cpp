// Day 3: pick up the books and files that Kalira threw, 2 seconds each. The task cannot fail.
#include "data/lib/rules/progress.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

// Runs the pick-up task of day 3 through the units that day3() registers. init() lays out the
// things, activating one runs squatDown() to send Kalira to it, and the scene update set by
// prepare() calls pickUp() to fill its progress while she squats there.
constexpr Name TASK_LAW_BOOK_RED_ID = "task_law_book_red";
constexpr Name TASK_LAW_BOOK_BLUE_ID = "task_law_book_blue";
constexpr Name TASK_FILES_SORTED_ID = "task_files_sorted";
constexpr Name LITTER[] = {TASK_LAW_BOOK_RED_ID, TASK_LAW_BOOK_BLUE_ID, TASK_FILES_SORTED_ID};
constexpr Name SQUATTING = "KaliraChefSquatWorking_Player";
constexpr double PICK_UP_TIME = 2;

void pickUp() {
  for (const Name id : LITTER) {
    const Object thing = object(id);
    const bool at_it = heroineStandsAt(thing) && PLAYER->isFrameAnimationRunning(SQUATTING);
    // fill is reached only when she is squatting at this very thing, so the others make no
    // progress meanwhile.
    if (!at_it || !fill(thing, PICK_UP_TIME)) continue;
    thing->visible = false;
    endWorkAt(thing);
  }
  if (areAllFull(LITTER)) tasks::complete();
}

void prepare() {
  hideAll({"pepper_red_stacked", "pepper_red_0", "pepper_red_1", "ice_cream", "chicken_leg",
           "mussel", "lime_sliced"});
  stockCoffee();
  // Hiding and stocking happen in either case; the task and its update need a started level.
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireCarlos();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    tasks::setupProgressGui();
    // Once the task is completed pickUp() is skipped, so complete() is not called again on each
    // update.
    if (!tasks::isCompleted()) pickUp();
    tasks::setProgress(meanProgress(LITTER));
  };
}

// The things are created even before the level starts, but hidden.
void init() {
  const auto drop = [](Name id, Name data_object, Position2 at, Name node) {
    createTaskObject({.id = id,
                      .data_object = data_object,
                      .at = at,
                      .stand = node,
                      .activation_script = "/carlos_restaurant_3/progress_interactable_activate",
                      .hidden = !gameState().isLevelStarted()});
  };
  drop(TASK_LAW_BOOK_RED_ID, "CR_TaskLawBookRed", {757, 758}, "task_pickup_stuff_0");
  drop(TASK_LAW_BOOK_BLUE_ID, "CR_TaskLawBookBlue", {1350, 796}, "task_pickup_stuff_1");
  drop(TASK_FILES_SORTED_ID, "CR_TaskFilesSorted", {1032, 567}, "task_pickup_stuff_2");
}

void squatDown() { sendToWorkAt(tempState().selected, SQUATTING); }

}  // namespace

Units day3() {
  return {
      {"carlos_restaurant_3/default", prepare},
      {"carlos_restaurant_3/init", init},
      {"carlos_restaurant_3/progress_interactable_activate", squatDown},
  };
}

}  // namespace kalira::carlos_restaurant
