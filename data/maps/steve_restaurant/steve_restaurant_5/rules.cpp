// Day 5: the piano will not stay in tune. Tune it six times, whenever Morey stops, before time runs
// out.
#include "data/lib/rules/exclamation_counter.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

// Runs a timed task around a musician who keeps stopping. init() creates him with a hidden mark
// over his head, prepare() starts the timer and hooks update() into the scene, and a click on him
// runs tunePiano(). All of them work through TUNINGS, which ties together the timer, the counter
// held on the musician and the mark. update() stops his playing when the interval has run, and
// tunePiano() hides the mark, counts the tuning and sets him playing again.
constexpr Name MOREY_INTERACTABLE_ID = "morey_interactable";
constexpr Name TASK_COUNTER_START_TIME_VARIABLE_ID = "task_counter_start_time";
constexpr Name PIANO_TUNE_COUNTER_VARIABLE_ID = "piano_tune_counter";
constexpr Name PIANO_ACTIVATION_NODE_ID = "piano_tune";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
// The holder, counter and mark named here must match what init() creates: the variable on Morey
// and the cloud over him. The limit of 6 also sets the number of indicators in prepare().
constexpr ExclamationCounter TUNINGS{.holder = MOREY_INTERACTABLE_ID,
                                     .counter = PIANO_TUNE_COUNTER_VARIABLE_ID,
                                     .cloud = EXCLAMATION_MARK_ID,
                                     .timer = {TASK_COUNTER_START_TIME_VARIABLE_ID},
                                     .task_interval = 10,
                                     .task_indicator_limit = 6};

void update() {
  // The cleaners come before the check, so they go on working when the task is no longer open.
  cleaners::update();
  if (!tasks::isOpen()) return;
  // Testing the mark as well keeps Morey from being stopped anew in every update once the interval
  // of 10 has passed and the mark is up.
  if (TUNINGS.timer.hasRun(TUNINGS.task_interval) && !isShown(EXCLAMATION_MARK_ID)) {
    object(MOREY_INTERACTABLE_ID)->stopFrameAnimation();
  }
  TUNINGS.update();
  tasks::setIndicators(TUNINGS.count());
  if (isPastTimeLimit()) tasks::fail();
}

void prepare() {
  stockStationsOfDay(5);
  // init() makes the same check. The two must agree, because update() looks Morey up by name and
  // he is created only for a started level.
  if (!gameState().isLevelStarted()) return;

  TUNINGS.timer.restart();
  tasks::setupGui();
  tasks::setupIndicatorGui(TUNINGS.task_indicator_limit);
  letKaliraClean();
  hooks()._onSceneUpdateLogic = update;
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object morey =
      createTaskObject({.id = MOREY_INTERACTABLE_ID,
                        .data_object = "MoreyInteractable",
                        .at = {830, 300},
                        .stand = PIANO_ACTIVATION_NODE_ID,
                        .activation_script = "steve_restaurant_5/interactable_activate"});
  setPose(morey, MOREY_PIANO_POSE, "neutral");
  morey->createVariable<Int>(PIANO_TUNE_COUNTER_VARIABLE_ID);
  morey->use_shadow = false;
  morey->startFrameAnimation(MOREY_ENTERTAINER_WORK_ANIMATION_NAME);
  createCloud(morey, {.id = EXCLAMATION_MARK_ID, .height = 200, .offset_z = 200, .hidden = true});
}

void tunePiano() {
  const Object morey = tempState().selected;
  TUNINGS.timer.restart();
  // With nothing on offer no steps are sent, so the activation lock has to be released here. On
  // the longer path turnAndRelease() does it.
  if (!TUNINGS.isOnOffer()) return morey->releaseActivationLock();
  setVisible(EXCLAMATION_MARK_ID, false);
  // The pauses alone add up to 3.25, and her walk comes on top. Without the restart in the last
  // group, that much of the interval of 10 would already be spent when Morey begins to play again.
  sendHeroine({
      walkUpToUnlessThere(morey),
      together({turnAndRelease(morey), pauseFor(0.25)}),

      // She listens, and sets to work.
      together({pose(SELF, "thoughtful", "thinking"), pauseFor(0.5)}),
      atEase(SELF),
      untilStill(SELF),
      together({
          turn(SELF, Direction::Up),
          animate(SELF, "KaliraChefWork_Player"),
          pauseFor(1.5),
      }),

      // Both are pleased.
      together({stopAnimation(SELF), pose(SELF, "arms_hip", "smile_normal"), stopAnimation(morey),
                pose(morey, "seated_D", "happy"), pauseFor(0.5)}),
      together({TUNINGS.countUse(), pauseFor(0.5)}),

      // He plays on, under a new timer: the rule would stop him again at once under the click's.
      together({face(morey, "neutral"), animate(morey, MOREY_ENTERTAINER_WORK_ANIMATION_NAME),
                atEase(SELF), [] { TUNINGS.timer.restart(); }}),
  });
}

}  // namespace

Units day5() {
  return {
      {"steve_restaurant_5/default", prepare},
      {"steve_restaurant_5/init", init},
      {"steve_restaurant_5/interactable_activate", tunePiano},
  };
}

}  // namespace kalira::steve_restaurant
