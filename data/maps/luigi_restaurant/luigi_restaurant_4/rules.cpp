// Day 4: cheer Luigi up four times. He hangs his head eight times, for 5 seconds each and 8 seconds
// apart. The task fails when time runs out.
#include "data/lib/rules/exclamation_counter.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

// Runs a loop of clouds over Luigi: watchLuigi, hooked into the scene update by prepare, shows and
// hides them by a timer, and cheerLuigiUp answers an activation with a short scene that counts one
// use. Both share the timer and the use count in IDEAS, so each restart in one shifts the other.
// init creates Luigi, the object that is activated, and the cloud on it.
constexpr Name TASK_LUIGI_ID = "luigi";
constexpr Name TASK_LUIGI_INTERACTABLE_ID = "luigi_interactable_object";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name TASK_ACTIVATION_NODE = "day_4_task_activation_node";
constexpr int task_total_activation_count = 8;
constexpr double task_waiting_time = 5;

// One timer serves both spans, the 5 seconds of a cloud and the 8 seconds between two, so it must
// be restarted at each change.
constexpr ExclamationCounter IDEAS{
    .holder = TASK_LUIGI_INTERACTABLE_ID,
    .counter = "look_counter",
    .cloud = EXCLAMATION_MARK_ID,
    .timer = {"counter_start_time"},
    .task_interval = 8,
    .task_indicator_limit = 4,
};

// The count is kept on the interactable object, which must exist before this is called.
Int& cloudsShown() {
  return object(TASK_LUIGI_INTERACTABLE_ID)->variable<Int>("activation_counter");
}

void watchLuigi() {
  // A cloud that is left alone takes 8 + 5 = 13 seconds with its wait, so all eight take about
  // 104.
  if (isShown(EXCLAMATION_MARK_ID)) {
    if (IDEAS.timer.hasRun(task_waiting_time)) {
      setVisible(EXCLAMATION_MARK_ID, false);
      IDEAS.timer.restart();
    }
  } else if (cloudsShown() < task_total_activation_count &&
             IDEAS.timer.hasRun(IDEAS.task_interval)) {
    setVisible(EXCLAMATION_MARK_ID, true);
    IDEAS.timer.restart();
    // Counts clouds shown, whether used or not: with eight shown and four needed, four can be
    // missed.
    ++cloudsShown();
    setPose(object(TASK_LUIGI_ID), "dejected", "sad");
  }

  // Tested before the time limit, so a fourth use that is counted just as time runs out still
  // wins.
  if (IDEAS.count() >= IDEAS.task_indicator_limit) {
    setVisible(EXCLAMATION_MARK_ID, false);
    tasks::complete();
  } else if (isPastTimeLimit()) {
    tasks::fail();
  }
}

void prepare() {
  stockKitchenOfDay(4);
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Float>(IDEAS.timer.variable);
  tasks::setupGui();
  tasks::setupIndicatorGui(IDEAS.task_indicator_limit);
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) watchLuigi();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object luigi = createCharacter("Luigi", TASK_LUIGI_ID, 1540, 645);
  setPose(luigi, "arms_crossed", "serious");
  // Takes the activation at Luigi's position, with an offset_z 50 above his. The script name must
  // match its entry in day4.
  const Object target =
      createTaskObject({.id = TASK_LUIGI_INTERACTABLE_ID,
                        .data_object = "EmptyCharacter",
                        .at = luigi->map_position,
                        .stand = TASK_ACTIVATION_NODE,
                        .activation_script = "luigi_restaurant_4/interactable_activate",
                        .offset_z = luigi->offset_z + 50});
  target->use_shadow = false;
  IDEAS.count() = 0;
  cloudsShown() = 0;
  createCloud(target, {.id = EXCLAMATION_MARK_ID, .height = 240, .offset_z = 200, .hidden = true});
}

void cheerLuigiUp() {
  const Object target = tempState().selected;
  // Restarted before the check, so an activation that is turned down also begins the wait anew.
  IDEAS.timer.restart();
  // The steps below release the target themselves; on this early way out it has to be done here.
  if (!IDEAS.isOnOffer()) return target->releaseActivationLock();
  // The use is counted near the end, so the first bubble's text is the one ending in 0.
  sendHeroine({
      hide(EXCLAMATION_MARK_ID),
      walkUpToUnlessThere(target),
      release(target),
      stopAnimation(TASK_LUIGI_ID),
      pose(TASK_LUIGI_ID, "dejected", "sad"),

      // She thinks, and has an idea.
      turn(SELF, Direction::Up),
      together({pose(SELF, "taking_notes_thoughtful", "thinking"), pauseFor(1)}),
      pose(SELF, "taking_notes_explaining", "ecstatic"),
      together({
          bubble(SELF,
                 concat("luigi_restaurant.TasksExtra_luigi_restaurant_4_kalira_", IDEAS.count()),
                 2.5),
          pauseFor(2),
      }),

      // He likes it, for a moment.
      atEase(SELF),
      together({pose(TASK_LUIGI_ID, "gesturing", "ecstatic"), pauseFor(0.5)}),
      pose(TASK_LUIGI_ID, "arms_crossed", "serious"),
      // In one step: the rule that shows the next cloud must not find the use counted and the
      // wait for it not yet begun.
      together({IDEAS.countUse(), [] { IDEAS.timer.restart(); }}),
      atEase(SELF),
  });
}

}  // namespace

Units day4() {
  return {
      {"luigi_restaurant_4/default", prepare},
      {"luigi_restaurant_4/init", init},
      {"luigi_restaurant_4/interactable_activate", cheerLuigiUp},
  };
}

}  // namespace kalira::luigi_restaurant
