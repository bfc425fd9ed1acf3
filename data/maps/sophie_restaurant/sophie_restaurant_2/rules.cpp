// Day 2: throw popcorn at Peter six times. He is fair game 12 seconds after the last throw, while
// he idles and no table is dirty. The task fails at the time limit.
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
constexpr Name TASK_POPCORN_PROP_ID = "task_popcorn";
constexpr Name TASK_COUNTER_START_TIME_VARIABLE_ID = "task_counter_start_time";
constexpr Name TASK_PETER_LOCK_VARIABLE_ID = "peter_lock";
constexpr Name LAUGHING = "KaliraChefLaughing_Player";
constexpr TaskTimer TIMER{TASK_COUNTER_START_TIME_VARIABLE_ID};
constexpr double task_interval = 12;
constexpr int task_indicator_count = 6;
constexpr int CLOUD_HEIGHT = 250;

Int& hits() { return gameState().variable<Int>(TASK_COUNTER_VARIABLE_ID); }

// While he is held, he neither cleans nor idles.
void holdPeter(bool held) {
  gameState().variable<Bool>(TASK_PETER_LOCK_VARIABLE_ID) = held;
  MAP->variable<Bool>(CLEANERS_INTERPRETER_LOCKED_VARIABLE_NAME) = held;
}

bool isAnyTableDirty() {
  return isShown("table1queue_cleaner_indicator") || isShown("table2queue_cleaner_indicator") ||
         isShown("table3queue_cleaner_indicator");
}

void watchPeter() {
  const Object peter = object(PETER_CLEANER_ID);
  const Object cloud = object(EXCLAMATION_MARK_ID);
  if (TIMER.hasRun(task_interval)) {
    const bool idles = isStandingOn(peter, CLEANERS_STARTING_NODE_ID) && !peter->isMoving();
    if (idles) cloud->map_position = peter->map_position - Position2{0, CLOUD_HEIGHT};
    cloud->visible = idles && !isAnyTableDirty();
  }
  if (hits() >= task_indicator_count) {
    tasks::complete();
    cloud->visible = false;
    holdPeter(false);
  }
  if (isPastTimeLimit()) {
    tasks::fail();
    cloud->visible = false;
  }
}

void prepare() {
  stockStationsOfDay(2);
  if (!gameState().isLevelStarted()) return;

  hits() = 0;
  TIMER.restart();
  createTaskObject({.id = PETER_CLEANER_ID,
                    .data_object = "PeterInteractable",
                    .at = {630, 860},
                    .stand = "popcorn_task_activation_node",
                    .activation_script = "sophie_restaurant_2/interactable_activate"});
  tasks::setupGui();
  tasks::setupIndicatorGui(task_indicator_count);
  hirePeter();
  holdPeter(false);
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) watchPeter();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  createCloud(object(PETER_CLEANER_ID),
              {.id = EXCLAMATION_MARK_ID, .height = CLOUD_HEIGHT, .offset_z = 200, .hidden = true});
  const Object popcorn = createPropItem({.levelName = "sophie_restaurant",
                                         .itemName = "popcorn",
                                         .itemId = String(TASK_POPCORN_PROP_ID)},
                                        820, 485);
  popcorn->visible = false;
  popcorn->offset_z = 500;
  popcorn->force_move_speed = 3;
}

// From her hand to his head.
void throwPopcorn() {
  const Object popcorn = object(TASK_POPCORN_PROP_ID);
  popcorn->map_position = self()->map_position - Position2{45, 180};
  popcorn->visible = true;
  const Position2 way =
      object(PETER_CLEANER_ID)->map_position - Position2{0, 200} - popcorn->map_position;
  popcorn->jumpFor(way.x, way.y, 130);
  popcorn->animateAngle({.amplitude = -360});
}

StepList popcornScene(const Object& peter) {
  return {
      depth(TASK_POPCORN_PROP_ID, 500),
      [] { TIMER.restart(); },
      hide(EXCLAMATION_MARK_ID),
      walkUpTo(peter),
      release(peter),

      // She takes a piece and lobs it. Each pause begins with what comes before it.
      turn(SELF, Direction::Up),
      together({animate(SELF, "KaliraChefWork_Player"), pauseFor(0.2)}),
      pose(SELF, "normal2", "smug"),
      together({animate(SELF, "KaliraChefThrowEggL_Player"), pauseFor(1.2)}),
      together({throwPopcorn, pauseFor(0.6)}),
      together({depth(TASK_POPCORN_PROP_ID, -201), pauseFor(0.3)}),
      stopAnimation(SELF),

      // She laughs; he does not.
      pose(SELF, "kind", "ecstatic"),
      together({animate(SELF, LAUGHING), pauseFor(0.2)}),
      stopAnimation(peter),
      pose(peter, "arms_crossed", "angry"),
      together({hide(TASK_POPCORN_PROP_ID), pauseFor(2.2)}),
      stopAnimation(SELF),
      atEase(peter),
      atEase(SELF),

      // One step, up to the reset of his interpreter: a cleaning ordered before it, once he is
      // free or the count has reached the goal, would be dropped, and its table left locked.
      together({[] {
                  tasks::setIndicators(++hits());
                  TIMER.restart();
                  holdPeter(false);
                },
                cutTrack(peter)}),
  };
}

void teasePeter() {
  const Object peter = tempState().selected;
  if (tasks::isCompleted() || !isShown(EXCLAMATION_MARK_ID) || peter->interpreter.running()) {
    if (!PLAYER->isFrameAnimationRunning(LAUGHING)) sendHeroine(shakeHead());
    return peter->releaseActivationLock();
  }
  holdPeter(true);
  peter->interpreter.registerScript(
      holdWhile([] { return gameState().valueOf<Bool>(TASK_PETER_LOCK_VARIABLE_ID); }));
  sendHeroine(popcornScene(peter));
}

}  // namespace

Units day2() {
  return {
      {"sophie_restaurant_2/default", prepare},
      {"sophie_restaurant_2/init", init},
      {"sophie_restaurant_2/interactable_activate", teasePeter},
  };
}

}  // namespace kalira::sophie_restaurant
