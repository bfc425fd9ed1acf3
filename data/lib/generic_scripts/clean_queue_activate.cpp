// A click on a dirty table sends the cleaner there. The table keeps its lock until he arrives.
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_scripts/generic_scripts.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

// The wait after the fail animation, in place of CLEANERS_CLEAN_TIME.
constexpr double NOTHING_TO_CLEAN_TIME = 1;

// One order, with its names settled at the click. The steps hold copies of it, as they run long
// after the activation has returned.
struct Cleaning {
  Table table;
  Object table_object;
  String work_animation;
  String fail_animation;

  // Asked again in each step and not stored, because the plates may be cleared while the cleaner
  // is on his way, for instance by an earlier order for the same table.
  bool isNeeded() const {
    const Object first_dish = cleaners::getDish(table, 0);
    return table_object && first_dish && first_dish->visible;
  }
};

// The target and the gait are fixed when the list is built; what the plates look like is read only
// when a step runs.
StepList stepsOf(const Cleaning& job) {
  return {
      [target = job.table_object->activation_map_position,
       gait = MAP->valueOf<String>(CLEANERS_MOVE_FRAME_ANIMATION_NAME_VARIABLE_NAME)] {
        if (self()->map_position == target) return;
        setPose(self(), "normal", "neutral");
        self()->force_move_frame_animation_name = gait;
        self()->moveTo(target.x, target.y);
      },
      untilStill(SELF),
      [job] {
        if (job.table_object) {
          // Makes up for the release that cleanQueueActivate leaves out when it has sent someone.
          job.table_object->releaseActivationLock();
          self()->turnToward(job.table_object);
        }
        // Plates still out give the work animation and 1.5 of waiting; plates already gone give
        // the fail animation and 1.
        self()->startFrameAnimation(job.isNeeded() ? job.work_animation : job.fail_animation);
        startWaiting(job.isNeeded() ? CLEANERS_CLEAN_TIME : NOTHING_TO_CLEAN_TIME);
      },
      // The table is free when the cleaning time is up.
      [job] {
        // Comes before the test, so that the fail animation is ended too.
        self()->stopFrameAnimation();
        if (!job.isNeeded()) return;
        // From here on the step undoes what updateTable did when the table turned dirty: plates,
        // indicator, lock and script.
        cleaners::hideDishes(job.table);
        if (const Object indicator = cleaners::getIndicator(job.table)) indicator->visible = false;
        job.table->locked = false;
        String& activation_script = job.table_object->activation_script;
        // A script that has replaced the cleaning one in the meantime is left alone.
        if (activation_script == CLEANERS_CLEAN_QUEUE_ACTIVATE_SCRIPT_PATH) activation_script = "";
      },
      [] {
        const auto walk_back =
            MAP->getVariable<Bool>(CLEANERS_RETURN_TO_INITIAL_POSITION_VARIABLE_NAME);
        // A step of its own, so it is reached after a needless trip as well. The flag is not
        // created here: it is missing where setCleaner has not run, and then there is no helper to
        // walk home.
        if (walk_back) walk_back->value = true;
      },
  };
}

// Only the idling: his interpreter may already hold the cleaning of another table.
void stopIdling(const Object& cleaner) {
  // Keeps an idle animation that is queued but not yet begun from starting.
  if (const auto idling = MAP->getVariable<Bool>(CLEANERS_IDLING_VARIABLE_NAME))
    idling->value = false;
  const String animation = MAP->valueOf<String>(CLEANERS_IDLE_FRAME_ANIMATION_NAME_VARIABLE_NAME);
  // Both idle names are tried, the stored one and the player's fixed one. Any other animation,
  // such as that of a cleaning under way, goes on.
  if (cleaner->isFrameAnimationRunning(animation) ||
      cleaner->isFrameAnimationRunning(CLEANER_PLAYER_CLEANING_IDLE_ANIMATON_NAME)) {
    cleaner->stopFrameAnimation();
  }
}

// False, with the reason logged, when nobody can be sent.
bool sendCleanerTo(const Table& table) {
  const String id = MAP->valueOf<String>(CLEANERS_MAP_OBJECT_ID_VARIABLE_NAME);
  const Object cleaner = cleaners::getCleaner();
  // These are the player's animations, used when no cleaner's id is stored; a stored id replaces
  // both below.
  Cleaning job{table, table->activation_object, String(CLEANER_PLAYER_CLEANING_FRAME_ANIMATION),
               MAP->fail_frame_animation_name};
  if (!id.empty()) {
    job.work_animation = MAP->valueOf<String>(CLEANERS_WORK_FRAME_ANIMATION_NAME_VARIABLE_NAME);
    job.fail_animation = MAP->valueOf<String>(CLEANERS_FAIL_FRAME_ANIMATION_NAME_VARIABLE_NAME);
  }

  // The order of these tests makes sure of a cleaner in the last branch: with an id he is checked
  // here, and without one he is the player, who is checked next.
  if (!id.empty() && !cleaner) {
    qbind::log::error("Clean-activation failed, could not find object: " + id);
  } else if (!MAP->player) {
    qbind::log::error("Clean-activation failed, no player on map!");
  } else if (job.work_animation.empty()) {
    qbind::log::error("Clean-activation failed, no work frame-animation name specified!");
  } else if (job.fail_animation.empty()) {
    qbind::log::error("Clean-activation failed, no fail frame-animation name specified!");
  } else {
    stopIdling(cleaner);
    // Queued behind what he already has to do, so tables are cleaned in the order of the clicks.
    cleaner->interpreter.registerScript(stepsOf(job));
    return true;
  }
  return false;
}

}  // namespace

void cleanQueueActivate() {
  const Object clicked = tempState().selected;
  if (!cleaners::_checkValid()) {
    // Without a valid set-up the script is taken off, so further clicks on this object do not lead
    // here.
    clicked->activation_script = "";
  } else if (MAP->valueOf<Bool>(CLEANERS_INTERPRETER_LOCKED_VARIABLE_NAME)) {
    // The script stays in this case, so the table can be clicked again once the level lifts the
    // lock.
    qbind::log::warn("Cleaner interpreter locked, cleaning disabled!");
  } else {
    for (const Table& table : MAP->customer_multi_queues) {
      // Returns with the activation lock still held, for the step at the table to release. If
      // nobody could be sent, the loop runs on and the lock is released below.
      if (table->activation_object == clicked && sendCleanerTo(table)) return;
    }
  }
  clicked->releaseActivationLock();
}

}  // namespace kalira
