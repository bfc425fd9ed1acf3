// Day 4: chop herbs with the mezzaluna six times. The board asks 20 seconds after the last use or
// click. The task cannot fail.
#include "data/lib/rules/exclamation_counter.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

// Runs a repeated task at a single board. init() creates the board and its mark and clears the
// count, prepare() installs the update that lets CHOPPING make its offers, and chop() answers a
// click and counts the use. All three work through CHOPPING, so the wait and the goal are set in
// one place.
constexpr Name TASK_MEZZALUNA_INTERACTABLE_ID = "mezzaluna_board";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";

constexpr ExclamationCounter CHOPPING{
    .holder = TASK_MEZZALUNA_INTERACTABLE_ID,
    .counter = "look_counter",
    .cloud = EXCLAMATION_MARK_ID,
    .timer = {"task_counter_start_time"},
    .task_interval = 20,
    .task_indicator_limit = 6,
    .goal_exactly = true,
};

void prepare() {
  stockStationsOfDay(4);
  if (!gameState().isLevelStarted()) return;

  // The timer is started only if it has no variable yet, so running prepare() again does not begin
  // a wait afresh.
  if (!gameState().hasVariable(CHOPPING.timer.variable)) CHOPPING.timer.restart();
  tasks::setupGui();
  tasks::setupIndicatorGui(CHOPPING.task_indicator_limit);
  hirePeter();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) CHOPPING.update();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object board =
      createTaskObject({.id = TASK_MEZZALUNA_INTERACTABLE_ID,
                        .data_object = "SO_MezzalunaBoard",
                        .at = {1240, 900},
                        .stand = "task_mezzaluna",
                        .activation_script = "sophie_restaurant_4/interactable_activate",
                        .offset_z = 150});
  board->use_shadow = false;
  CHOPPING.count() = 0;
  createCloud(board, {.id = EXCLAMATION_MARK_ID, .height = 100, .offset_z = 200, .hidden = true});
}

void chop() {
  const Object board = tempState().selected;
  // This comes before the check, so a click with nothing on offer also puts the next offer back:
  // clicked 15 seconds into the wait, the board asks at 35, not 20.
  CHOPPING.timer.restart();
  // A refused click must give back the activation lock itself, because the steps that would
  // release it are not sent.
  if (!CHOPPING.isOnOffer()) return board->releaseActivationLock();
  sendHeroine({
      hide(EXCLAMATION_MARK_ID),
      walkUpToUnlessThere(board),
      together({turnAndRelease(board), pauseFor(0.25)}),

      // The blade is in her hands, and the board bare.
      pose(SELF, "kind", "smile_normal"),
      picture(board, "sophie_restaurant.sophie_restaurant/board"),
      perform(SELF, "KaliraChefWorkMezzaluna_Player", 1.5),
      picture(board, "sophie_restaurant.sophie_restaurant/mezzaluna_board"),

      atEase(SELF),
      show(board),
      together({CHOPPING.countUse(), pauseFor(0.5)}),
      atEase(SELF),
      [] { CHOPPING.timer.restart(); },
  });
}

}  // namespace

Units day4() {
  return {
      {"sophie_restaurant_4/default", prepare},
      {"sophie_restaurant_4/init", init},
      {"sophie_restaurant_4/interactable_activate", chop},
  };
}

}  // namespace kalira::sophie_restaurant
