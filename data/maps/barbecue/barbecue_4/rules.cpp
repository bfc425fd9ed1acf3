// Day 4: a burger has flown apart. Pick up its five parts before the time limit.
#include "data/lib/rules/pickups.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

// Runs the day's pick-up task. One script sets up the counter, the indicators and the rule checked
// on each logic update, another lays out the five parts, and a third answers the click on a part.
// The scripts meet in one game state variable: picking up raises it, and the update rule compares
// it with the number of parts.
constexpr Name TASK_FAKE_INTERACTABLE_1 = "fake_interactable_1";
constexpr Name TASK_FAKE_INTERACTABLE_2 = "fake_interactable_2";
constexpr Name TASK_FAKE_INTERACTABLE_3 = "fake_interactable_3";
constexpr Name TASK_FAKE_INTERACTABLE_4 = "fake_interactable_4";
constexpr Name TASK_FAKE_INTERACTABLE_5 = "fake_interactable_5";
constexpr Name TASK_COUNTER = "task_counter";
constexpr int PARTS = 5;

void prepare() {
  // Comes before the level check, so these items are hidden even when the level has not started.
  hideAll({"necklace_green", "gear_snorkelling", "beer", "fries", "bucket", "jello_red",
           "sauce_hamby"});
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(TASK_COUNTER);
  tasks::setupGui();
  tasks::setupIndicatorGui(PARTS);
  hireMoreyAndDj();
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (!tasks::isOpen()) return;
    // The time limit is tested first and returns, so a fifth part counted in the same update as
    // the limit still ends in failure.
    if (hasReachedTimeLimit()) return tasks::fail();
    if (gameState().valueOf<Int>(TASK_COUNTER) >= PARTS) tasks::complete();
  };
}

// The five parts share one activation script, which learns from the selection which of them was
// clicked.
void drop(Name id, Name data_object, Position2 at, Name node) {
  createTaskObject({.id = id,
                    .data_object = data_object,
                    .at = at,
                    .stand = node,
                    .activation_script = "barbecue_4/interactable_activate"});
}

void init() {
  if (!gameState().isLevelStarted()) return;

  drop(TASK_FAKE_INTERACTABLE_1, "BQ_BunBottom", {1540, 400}, "five_second_rule_1");
  drop(TASK_FAKE_INTERACTABLE_2, "BQ_CabbageLeaf", {590, 920}, "five_second_rule_2");
  drop(TASK_FAKE_INTERACTABLE_3, "BQ_Patty", {1560, 821}, "five_second_rule_3");
  drop(TASK_FAKE_INTERACTABLE_4, "BQ_TomatoSlice", {720, 540}, "five_second_rule_4");
  drop(TASK_FAKE_INTERACTABLE_5, "BQ_BunTopStacked", {252, 440}, "five_second_rule_5");
}

void pickUp() {
  const Object part = tempState().selected;
  // Both refusals end here: the part gives back its activation lock and no steps are sent to the
  // heroine, so nothing is counted.
  if (!claimPickup(part) || tasks::isCompleted()) return part->releaseActivationLock();
  sendHeroine({
      walkUpToUnlessThere(part),
      turnAndRelease(part),
      together(
          {face(SELF, "smile_normal"), animate(SELF, "KaliraChefPickup_Player"), pauseFor(0.5)}),
      // Counted as it goes out of sight, so that the last one is gone as the task completes.
      together({
          stopAnimation(SELF),
          [] { tasks::setIndicators(++gameState().variable<Int>(TASK_COUNTER)); },
          hide(part),
      }),
      atEase(SELF),
  });
}

}  // namespace

Units day4() {
  return {
      {"barbecue_4/default", prepare},
      {"barbecue_4/init", init},
      {"barbecue_4/interactable_activate", pickUp},
  };
}

}  // namespace kalira::barbecue
