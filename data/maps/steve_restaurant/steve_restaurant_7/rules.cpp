// Day 7: the ice counters have frozen over. Thaw all three, ten seconds each, before time runs out.
#include "data/lib/rules/progress.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

// Each is also the node where she works on it.
constexpr Name TASK_FROZEN_COUNTER_LEFT = "frozen_counter_left";
constexpr Name TASK_FROZEN_COUNTER_MIDDLE = "frozen_counter_middle";
constexpr Name TASK_FROZEN_COUNTER_RIGHT = "frozen_counter_right";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
// Doubles as the test in thaw() for whether she is already at work.
constexpr Name THAWING = "KaliraChefSquatWorking_Player";
constexpr double THAWING_TIME = 10;

// One row holds all that differs between the counters. The id serves three times: as the object's
// id, as its stand in init(), and as the key by which update() finds it again.
constexpr struct FrozenCounter {
  Name id;
  Name data_object;
  Position2 at;
  int offset_z;
  Name upgraded_image;
} COUNTERS[] = {
    {TASK_FROZEN_COUNTER_LEFT,
     "ST_FrozenCounterLeft",
     {393, 810},
     30,
     "steve_restaurant.steve_restaurant/icecounter_AU_frost_1"},
    {TASK_FROZEN_COUNTER_MIDDLE,
     "ST_FrozenCounterMiddle",
     {483, 793},
     45,
     "steve_restaurant.steve_restaurant/icecounter_AU_frost_2"},
    {TASK_FROZEN_COUNTER_RIGHT,
     "ST_FrozenCounterRight",
     {575, 807},
     45,
     "steve_restaurant.steve_restaurant/icecounter_AU_frost_3"},
};
// Taken from the table, so it is 3 with the rows above. A further row raises both the goal and the
// number of indicators.
constexpr int GOAL = std::ssize(COUNTERS);

// Returns a reference into the game state, so ++thawed() changes the stored count. prepare() must
// have created the variable first.
Int& thawed() { return gameState().variable<Int>(TASK_COUNTER_VARIABLE_ID); }

// A click on anything else stops the work.
void thaw(const Object& counter) {
  // Runs for each counter on every open update, and so must turn away those she is not working on.
  // The test of progress also keeps a finished counter from being counted again on the next
  // update.
  if (tempState().selected != counter || !heroineStandsAt(counter) || counter->progress >= 1)
    return;
  // Started only when it is not running, or each update of the ten seconds would start it anew.
  if (!PLAYER->isFrameAnimationRunning(THAWING)) PLAYER->startFrameAnimation(THAWING);
  // The work is spread over many updates. What follows runs on the update in which the counter is
  // full, and then the test above shuts it out.
  if (!fill(counter, THAWING_TIME)) return;
  endWorkAt(counter);
  counter->visible = false;
  ++thawed();
}

// The goal is tested before the counters are worked on. When the third one thaws, the indicators
// show 3 in the same update, but the task is completed on the next.
void update() {
  updateHelpers();
  if (!tasks::isOpen()) return;
  if (isPastTimeLimit()) tasks::fail();
  if (thawed() >= GOAL) tasks::complete();
  for (const FrozenCounter& row : COUNTERS) thaw(object(row.id));
  tasks::setIndicators(thawed());
}

// The stations are stocked even when the level has not started; the rest is for a level in play.
// The variable is created before update() is hooked up, since update() reads it.
void prepare() {
  stockStationsOfDay(7);
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(TASK_COUNTER_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hirePianist();
  hooks()._onSceneUpdateLogic = update;
}

void init() {
  if (!gameState().isLevelStarted()) return;

  for (const FrozenCounter& row : COUNTERS) {
    const Object counter =
        createTaskObject({.id = row.id,
                          .data_object = row.data_object,
                          .at = row.at,
                          .stand = row.id,
                          .activation_script = "steve_restaurant_7/interactable_activate",
                          .offset_z = row.offset_z});
    // The upgrade changes the picture here; the thawing time handed to fill() is the same with or
    // without it.
    if (isBought("upgradable_7")) counter->image_name = row.upgraded_image;
  }
}

void goToCounter() {
  const Object counter = tempState().selected;
  // No walk follows a refusal, so no later step would release the lock. It has to be given back
  // here, or the counter would stay locked.
  if (counter->progress >= 1 || hasReachedTimeLimit()) {
    sendHeroine(shakeHead());
    return counter->releaseActivationLock();
  }
  // These steps run after this function has returned, which is why the lambda holds its own copy
  // of the counter handle. They only bring her there and start the animation; the progress itself
  // is made by thaw() in update().
  sendHeroine({
      walkUpTo(counter),
      together({
          turnAndRelease(counter),
          [counter] {
            // Tested a second time, because the counter may have thawed between the click and her
            // arrival.
            if (counter->progress >= 1) return;
            if (!MAP->work_frame_animation_name.empty()) {
              self()->direction = Direction::Up;
              self()->startFrameAnimation(MAP->work_frame_animation_name);
            }
            counter->display_progress = true;
            startWaiting(0.5);
          },
      }),
  });
}

}  // namespace

// The third name must stay the same as the activation_script given in init(), or a click on a
// counter would not lead to goToCounter().
Units day7() {
  return {
      {"steve_restaurant_7/default", prepare},
      {"steve_restaurant_7/init", init},
      {"steve_restaurant_7/interactable_activate", goToCounter},
  };
}

}  // namespace kalira::steve_restaurant
