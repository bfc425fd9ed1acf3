// Day 4: write down five recipes. The notepad offers one 20 seconds after the last. The task cannot
// fail.
#include "data/lib/rules/exclamation_counter.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr Name TASK_NOTEPAD_ID = "notepad_interactable";
constexpr Name TASK_NOTEPAD = TASK_NOTEPAD_ID;  // the init's name for it
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name TASK_COUNTER_START_TIME_VARIABLE_ID = "level_started";

constexpr ExclamationCounter RECIPES{
    .holder = TASK_NOTEPAD_ID,
    .counter = "look_counter",
    .cloud = EXCLAMATION_MARK_ID,
    .timer = {TASK_COUNTER_START_TIME_VARIABLE_ID},
    .task_interval = 20,
    .task_indicator_limit = 5,
    .goal_exactly = true,
};

void prepare() {
  hideAll({"ice_cream", "mussel", "lime_sliced"});
  stockCoffee();
  if (!gameState().isLevelStarted()) return;

  RECIPES.timer.restart();
  tasks::setupGui();
  tasks::setupIndicatorGui(RECIPES.task_indicator_limit);
  hireCarlos();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) RECIPES.update();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object notepad =
      createTaskObject({.id = TASK_NOTEPAD,
                        .data_object = "CR_Notepad",
                        .at = {713, 338},
                        .stand = "task_notepad_recipe",
                        .activation_script = "carlos_restaurant_4/interactable_activate"});
  RECIPES.count() = 0;
  createCloud(notepad, {.id = EXCLAMATION_MARK_ID, .height = 100, .offset_z = 500, .hidden = true});
}

void takeNotes() {
  const Object notepad = tempState().selected;
  if (!RECIPES.isOnOffer()) return notepad->releaseActivationLock();
  sendHeroine({
      // In one step: the rule that offers the notepad must never see the cloud hidden with the old
      // time, or it shows it again at once.
      together({hide(EXCLAMATION_MARK_ID), [] { RECIPES.timer.restart(); }}),
      walkUpToUnlessThere(notepad),
      together({turnAndRelease(notepad), hide(notepad), pauseFor(0.25)}),

      // She thinks, and writes.
      pose(SELF, "taking_notes_thoughtful", "thinking"),
      together({
          bubble(
              SELF,
              concat("carlos_restaurant.TasksExtra_carlos_restaurant_4_kalira_", RECIPES.count()),
              2),
          pauseFor(1),
      }),
      together(
          {face(SELF, "determined"), animate(SELF, "KaliraChefTakingNotes_Player"), pauseFor(1)}),

      together({stopAnimation(SELF), atEase(SELF), show(notepad)}),
      together({RECIPES.countUse(), pauseFor(0.5)}),
      atEase(SELF),
  });
}

}  // namespace

Units day4() {
  return {
      {"carlos_restaurant_4/default", prepare},
      {"carlos_restaurant_4/init", init},
      {"carlos_restaurant_4/interactable_activate", takeNotes},
  };
}

}  // namespace kalira::carlos_restaurant
