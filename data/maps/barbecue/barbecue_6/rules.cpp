// Day 6: Steve lounges when he should be writing. Prod him whenever his cloud shows; he must finish
// five stints before the time limit.
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

// Runs the day's task of keeping Steve at work. A timer shows a cloud over him; clicking him while
// it shows starts two scripts side by side, one for the heroine who scolds him and one for Steve
// who writes. They meet in a flag in the game state: her last step sets it, his first step waits
// for it, and he clears it when he lies back. Each finished stint raises a counter, which the
// update rule compares with the goal.
constexpr Name EXCLAMATION_MARK = "exclamation_mark";
constexpr Name STEVE_INTERACTABLE_ID = "steve_interactable";
constexpr Name STEVE_QUEUE = LOUNGER_QUEUE;
constexpr Name STEVE_TASK_ACTIVATION_NODE_ID = "day_6_task_activation_position";

// Variables of the game state.
constexpr Name TASK_START_TIME = "task_start_time";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
constexpr Name STEVE_WORKING = "steve_working";

// Can be a constant because it holds just the name of the variable; the running time itself lives
// in the game state.
constexpr TaskTimer TIMER{TASK_START_TIME};
constexpr double TASK_INTERVAL = 20;
constexpr int STINTS = 5;

// Returned by reference, so the same call serves to read, reset and raise the count.
Int& stints() { return gameState().variable<Int>(TASK_COUNTER_VARIABLE_ID); }
Bool& isWorking() { return gameState().variable<Bool>(STEVE_WORKING); }

void watchSteve() {
  // Restarting here means that a cloud left unanswered is simply set visible again every 20
  // seconds; clouds do not add up.
  if (TIMER.hasRun(TASK_INTERVAL)) {
    setVisible(EXCLAMATION_MARK, true);
    TIMER.restart();
  }
  // Tested before the stints, so the time limit wins if both are reached in one update.
  if (hasReachedTimeLimit()) {
    setVisible(EXCLAMATION_MARK, false);
    tasks::fail();
  } else if (stints() >= STINTS) {
    tasks::complete();
  }
}

void prepare() {
  hideAll({"necklace_green", "sauce_hamby"});
  if (!gameState().isLevelStarted()) return;

  // Starts the first interval, so the first cloud comes 20 seconds into the day.
  TIMER.restart();
  stints() = 0;
  isWorking() = false;
  tasks::setupGui();
  tasks::setupIndicatorGui(STINTS);
  hireMoreyAndDj();
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (tasks::isOpen()) watchSteve();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object steve = createTaskObject({.id = STEVE_INTERACTABLE_ID,
                                         .data_object = "SteveSwimwearInteractable",
                                         .at = {700, 370},
                                         .stand = STEVE_TASK_ACTIVATION_NODE_ID,
                                         .activation_script = "barbecue_6/interactable_activate"});
  setPose(steve, "laying_cocktail", "eyes_closed_smug");
  steve->use_shadow = false;  // he lies on the lounger all day
  steve->display_progress = false;
  // Made hidden from the start; watchSteve() and prodSteve() later show and hide it by its id.
  createCloud(steve, {.id = EXCLAMATION_MARK, .height = 260, .offset_z = 200, .hidden = true});
  MAP->findCustomerMultiQueue(STEVE_QUEUE)->locked = true;
}

// The three scolding poses last a second each. The flag is set only in the last step, so Steve
// does not pick up his pen before she has finished.
StepList scold(const Object& steve) {
  return {
      setOffUnlessThere(steve->activation_map_position),
      untilAnimationEnds(SELF),
      untilStill(SELF),
      release(steve),
      together({pose(SELF, "lean_poking_L", "annoyed"), pauseFor(1)}),
      together({pose(SELF, "taking_notes_dramatic", "determined"), pauseFor(1)}),
      together({pose(SELF, "arms_crossed", "mad"), pauseFor(1)}),
      together({atEase(SELF), [] { isWorking() = true; }}),
  };
}

StepList writeForAWhile() {
  return {
      holdWhile([] { return !isWorking(); }),
      // His cloud comes again 20 seconds after he sets to writing, and the stint counts as he lies
      // back: the rule sees each of these whole.
      together({
          face(SELF, "neutral"),
          animate(SELF, "SteveSwimwearLayingNotepadWriting"),
          [] {
            // prodSteve() has already restarted the timer. Doing it again leaves her walk and the
            // scolding out of the 20 seconds.
            TIMER.restart();
            startWaiting(qbind::randf(5, 11));
          },
      }),
      together({
          stopAnimation(SELF),
          pose(SELF, "laying_cocktail", "eyes_closed_smug"),
          [] {
            // Raised before it is passed on, so the indicators show the new total: the first stint
            // shows 1.
            tasks::setIndicators(++stints());
            isWorking() = false;
          },
      }),
  };
}

void prodSteve() {
  const Object steve = tempState().selected;
  // A click without a cloud, or after the task is completed, earns a shake of the head. The lock
  // is released here because scold(), which otherwise does it, is not sent.
  if (tasks::isCompleted() || !isShown(EXCLAMATION_MARK)) {
    sendHeroine(together({atEase(SELF), shakeHead()}));
    return steve->releaseActivationLock();
  }
  qbind::log::warn(isWorking() ? "true" : "false");
  TIMER.restart();
  // Hidden at once, so another click during the scolding or the writing is turned away by the
  // check above until the next cloud.
  setVisible(EXCLAMATION_MARK, false);
  sendHeroine(scold(steve));
  steve->interpreter.registerScript(writeForAWhile());
}

}  // namespace

Units day6() {
  return {
      {"barbecue_6/default", prepare},
      {"barbecue_6/init", init},
      {"barbecue_6/interactable_activate", prodSteve},
  };
}

}  // namespace kalira::barbecue
