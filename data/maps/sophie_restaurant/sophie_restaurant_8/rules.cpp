// Day 8: calm Peter down five times. Every 30 seconds he glares at James for 15. The task fails
// when a glare goes unanswered and he walks over to James.
#include "data/lib/rules/guests.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name TASK_START_TIME = "task_start_time";
constexpr Name EXCLAMATION_MARK = "exclamation_mark";
constexpr Name TASK_COUNTER = "task_counter";
constexpr Name JAMES_PERMA_CUSTOMER = "perma_james";
constexpr Name JAMES_TABLE_ACTIVATION_NODE = "task_day_8_activation_node";
constexpr Name PETER_ACTIVATION_NODE_ID = "peter_activation_node";
constexpr TaskTimer TIMER{TASK_START_TIME};
constexpr double task_interval = 30;
constexpr double peter_glaring_duration = 15;
constexpr int task_indicator_limit = 5;

constexpr Name REPROACHES[] = {
    "sophie_restaurant.TasksExtra_sophie_restaurant_8_kalira_0",
    "sophie_restaurant.TasksExtra_sophie_restaurant_8_kalira_1",
    "sophie_restaurant.TasksExtra_sophie_restaurant_8_kalira_2",
};

Int& calmings() { return gameState().variable<Int>(TASK_COUNTER); }

// He does no cleaning then.
Bool& isPeterAngry() { return MAP->variable<Bool>(CLEANERS_INTERPRETER_LOCKED_VARIABLE_NAME); }

StepList glare() {
  return {
      [] { TIMER.restart(); },
      together({stopAnimation(SELF), pose(SELF, "arms_crossed", "annoyed"), pauseFor(1)}),
      together({pose(SELF, "arms_crossed", "angry"), pauseFor(1)}),
      pose(SELF, "arms_mad", "angry"),
      // In one step: while his cloud shows, a click on him calms him down; and it shows for the
      // whole of his glare.
      together({
          show(EXCLAMATION_MARK),
          [since = gameState().time] {
            self()->activation_script = "sophie_restaurant_8/calm_down_peter";
            qbind::log::warn(concat("Peter got angry at time: ", since));
          },
          pauseFor(peter_glaring_duration),
      }),
  };
}

StepList confrontJames(Position2 home) {
  const Customer james = customer(JAMES_PERMA_CUSTOMER);
  return {
      together({atEase(SELF), [] { self()->activation_script = ""; }}),
      walkTo(SELF, positionOf(JAMES_TABLE_ACTIVATION_NODE)),
      untilStill(SELF),

      // Words are exchanged.
      pose(SELF, "conserved", "angry"),
      together(
          {[james] { james->completeOrder(); }, cutTrack(james), pose(james, "seated_R", "happy")}),
      together({bubble(SELF, "sophie_restaurant.TasksExtra_sophie_restaurant_8_peter_0", 2),
                pauseFor(2)}),
      together({bubble(james, "sophie_restaurant.TasksExtra_sophie_restaurant_8_james_0", 2),
                pauseFor(2)}),
      tasks::fail,

      atEase(SELF),
      walkToAndWait(SELF, home),
      [] { isPeterAngry() = false; },
      pose(SELF, "arms_crossed", "annoyed"),
  };
}

void watchPeter(Position2 home) {
  const Object peter = object(PETER_CLEANER_ID);
  if (peter->interpreter.running() || peter->isMoving()) return;
  if (!isPeterAngry()) {
    if (peter->map_position != home || !TIMER.hasRun(task_interval)) return;
    // At once: a cleaning that got in behind the glare would be dropped with it.
    isPeterAngry() = true;
    peter->interpreter.registerScript(glare());
  } else if (isShown(EXCLAMATION_MARK) && TIMER.hasRun(peter_glaring_duration)) {
    // With the cloud gone she is on her way, and he waits for her.
    setVisible(EXCLAMATION_MARK, false);
    peter->interpreter.registerScript(confrontJames(home));
  }
}

void prepare() {
  showAll({"eiffel"});
  if (!gameState().isLevelStarted()) return;

  putUpBunting();
  const Object peter = createInteractable("PeterInteractable", PETER_CLEANER_ID);
  TIMER.restart();
  calmings() = 0;
  hirePeter();
  isPeterAngry() = false;
  createCloud(peter, {.id = EXCLAMATION_MARK, .height = 250, .offset_z = 200, .hidden = true});
  tasks::setupGui();
  tasks::setupIndicatorGui(task_indicator_limit);
  hooks()._onSceneUpdateLogic = [home = peter->map_position] {
    cleaners::update();
    restoreBalloons();
    if (tasks::isOpen()) {
      watchPeter(home);
      if (calmings() >= task_indicator_limit) {
        tasks::_showDescription();
        tasks::complete();
      }
    }
    tasks::setIndicators(calmings());
  };
}

void init() {
  decorateForParty();
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests("table3queue", {{JAMES_PERMA_CUSTOMER, "JamesSeated"}});
  qbind::log::warn(isShown("bastille_balloon_right") ? "true" : "false");
  createBalloonBunch();
}

void calmPeterDown() {
  const Object peter = tempState().selected;
  const Name reproach = pickFrom(REPROACHES);
  if (!isShown(EXCLAMATION_MARK) || !isPeterAngry()) return peter->releaseActivationLock();
  setVisible(EXCLAMATION_MARK, false);
  // He glares on, past the end of his glare if need be, until she has had her word.
  peter->interpreter.registerScript(holdWhile([] { return isPeterAngry(); }));
  sendHeroine({
      setOffUnlessThere(positionOf(PETER_ACTIVATION_NODE_ID)),
      untilStill(SELF),

      // She tells him off, and he thinks better of it.
      pose(SELF, "arms_crossed", "mad"),
      bubble(SELF, reproach, 2.5),
      release(peter),
      together({pose(peter, "confused", "annoyed"), pauseFor(1)}),
      together({pose(peter, "arms_crossed", "annoyed"), pauseFor(0.5)}),

      // One step, up to the reset of his interpreter: a cleaning ordered before it, once he may
      // clean, would be dropped, and its table left locked.
      together({[peter] {
                  ++calmings();
                  peter->activation_script = "";
                  TIMER.restart();
                  isPeterAngry() = false;
                },
                cutTrack(peter)}),
      atEase(SELF),
  });
}

}  // namespace

Units day8() {
  return {
      {"sophie_restaurant_8/default", prepare},
      {"sophie_restaurant_8/init", init},
      {"sophie_restaurant_8/calm_down_peter", calmPeterDown},
  };
}

}  // namespace kalira::sophie_restaurant
