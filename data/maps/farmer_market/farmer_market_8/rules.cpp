// Day 8: dictate five thoughts to Morey, each when his cloud shows. Any click on him puts the next
// cloud off. The task cannot fail.
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

// Runs the task from three scripts that day8() registers. init() makes Morey clickable and gives
// him a hidden cloud, prepare() resets the count and installs the check made on each scene update,
// and dictate() answers a click. They work together through the click timer, the count of notes
// and the cloud's visibility.
constexpr Name MOREY_INTERACTABLE_ID = "MoreyInteractableID";
constexpr Name EXCLAMATION_MARK_ID = "ExclamationMarkID";
constexpr Name TASK_ACTIVATION_NODE_ID = "task9_activation_node";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
constexpr Name TASK_START_TIME_VARIABLE_ID = "task_start_time";
constexpr TaskTimer LAST_CLICK{TASK_START_TIME_VARIABLE_ID};
constexpr double FIRST_INTERVAL = 20;
constexpr int GOAL = 5;

Float& notesTaken() { return gameState().variable<Float>(TASK_COUNTER_VARIABLE_ID); }

void prepare() {
  if (!gameState().isLevelStarted()) return;

  LAST_CLICK.restart();
  notesTaken() = 0;
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  letKaliraCleanForMorey();
  // The interval lives inside the lambda, hence mutable: 20 for the first cloud, then a new draw
  // between 15 and 30 each time one appears.
  hooks()._onSceneUpdateLogic = [interval = FIRST_INTERVAL]() mutable {
    cleaners::update();
    if (!tasks::isOpen()) return;
    if (LAST_CLICK.hasRun(interval) && !isShown(EXCLAMATION_MARK_ID)) {
      setVisible(EXCLAMATION_MARK_ID, true);
      interval = qbind::rand(15, 30);
    }
    // The cloud may have come due just above in this same pass, so it is hidden before the task
    // completes.
    if (notesTaken() < GOAL) return;
    setVisible(EXCLAMATION_MARK_ID, false);
    tasks::complete();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object morey =
      createTaskObject({.id = MOREY_INTERACTABLE_ID,
                        .data_object = "MoreyInteractable",
                        .at = {580, 690},
                        .stand = TASK_ACTIVATION_NODE_ID,
                        .activation_script = "farmer_market_8/interactable_activate"});
  // Needs Morey's object, which the cloud is attached to.
  createCloud(morey, {.id = EXCLAMATION_MARK_ID, .height = 250, .offset_z = 250, .hidden = true});
}

void dictate() {
  const Object morey = tempState().selected;
  // Restarts before the check below, so a click without a cloud counts too: with an interval of
  // 20, a click at 18 moves the cloud to 38.
  LAST_CLICK.restart();
  // This way out must release the lock itself; otherwise turnAndRelease() does it.
  if (tasks::isCompleted() || !isShown(EXCLAMATION_MARK_ID)) return morey->releaseActivationLock();
  sendHeroine({
      hide(EXCLAMATION_MARK_ID),
      walkUpToUnlessThere(morey),
      turnAndRelease(morey),

      // She thinks aloud, and he writes it down.
      together({
          bubble(SELF, concat("farmer_market.TasksExtra_farmer_market_8_kalira_", notesTaken()),
                 2.5),
          pose(morey, "taking_notes_thoughtful", "thinking"),
          pose(SELF, "thoughtful", "thinking"),
          pauseFor(1.5),
      }),
      together({pose(morey, "taking_notes_writing", "determined"), pauseFor(1)}),

      together({atEase(morey), atEase(SELF)}),
      [] { tasks::setIndicators(++notesTaken()); },
  });
}

}  // namespace

Units day8() {
  return {
      {"farmer_market_8/default", prepare},
      {"farmer_market_8/init", init},
      {"farmer_market_8/interactable_activate", dictate},
  };
}

}  // namespace kalira::farmer_market
