// Day 1: Kalira waits for news. Look at the phone eight times, whenever its cloud shows. The task
// cannot fail.
#include "data/lib/rules/exclamation_counter.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Name TASK_SMARTPHONE_INTERACTABLE_ID = "smartphone_interactable";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
// The phone holds the counter as a variable, and the cloud above it marks when a look counts. The
// names given here are used again when init makes the phone, its counter and the cloud, so they
// have to stay the same.
constexpr ExclamationCounter LOOKS{.holder = TASK_SMARTPHONE_INTERACTABLE_ID,
                                   .counter = "look_counter",
                                   .cloud = EXCLAMATION_MARK_ID,
                                   .timer = {"task_counter_start_time"},
                                   .task_interval = 5,
                                   .task_indicator_limit = 8,
                                   .goal_exactly = true};

// The stations are stocked even without a started level, so cutscenes on this map show them as on
// day 1. The timer's variable is made before the hook that works with it is set.
void prepare() {
  stockStationsOfDay(1);
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Float>(LOOKS.timer.variable);
  tasks::setupGui();
  tasks::setupIndicatorGui(LOOKS.task_indicator_limit);
  hireMoreyToClean();
  // Morey goes on cleaning after the task is done, but the phone's cloud is no longer updated
  // then.
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (!tasks::isCompleted()) LOOKS.update();
  };
}

// The cloud is made hidden, so the first look has to wait until LOOKS offers it.
void init() {
  if (!gameState().isLevelStarted()) return;

  sendHeroine(bubble(SELF, "steve_restaurant.TasksExtra_steve_restaurant_1_kalira", 2));
  const Object phone =
      createTaskObject({.id = TASK_SMARTPHONE_INTERACTABLE_ID,
                        .data_object = "ST_SmartphoneInteractable",
                        .at = {1380, 925},
                        .stand = "task_smartphone",
                        .activation_script = "steve_restaurant_1/interactable_activate",
                        .offset_z = 140});
  phone->use_shadow = false;
  phone->createVariable<Int>(LOOKS.counter);
  createCloud(phone, {.id = EXCLAMATION_MARK_ID, .height = 100, .offset_z = 200, .hidden = true});
}

// The timer starts again on every click, even one that comes while no look is on offer.
void lookAtPhone() {
  const Object phone = tempState().selected;
  LOOKS.timer.restart();
  // She does not walk over in this case, so turnAndRelease is not reached and the phone's lock has
  // to be released here, or it would stay held.
  if (!LOOKS.isOnOffer()) return phone->releaseActivationLock();
  // A look takes 1.75 s from her arrival, and the next cloud is timed from its end.
  sendHeroine(scene({
      hide(EXCLAMATION_MARK_ID),
      walkUpToUnlessThere(phone),
      turnAndRelease(phone),
      pauseFor(0.25),

      pose(SELF, "smartphone_look", "sad"),
      hide(phone),
      pauseFor(1),

      // Nothing yet.
      pose(SELF, "tired", "sad_tired"),
      show(phone),
      LOOKS.countUse(),
      pauseFor(0.5),
      atEase(SELF),
      [] { LOOKS.timer.restart(); },
  }));
}

}  // namespace

// The last name must be the same as the phone's activation script.
Units day1() {
  return {
      {"steve_restaurant_1/default", prepare},
      {"steve_restaurant_1/init", init},
      {"steve_restaurant_1/interactable_activate", lookAtPhone},
  };
}

}  // namespace kalira::steve_restaurant
