/*
 * Shows a cloud when its timer has run and completes the task once enough uses are counted. The
 * count lives in a variable outside the struct, so copies of the struct share it.
 */
#include "data/lib/rules/exclamation_counter.h"

#include "data/lib/util/shorthand.h"
#include "data/lib/util/tasks.h"

namespace kalira {

void ExclamationCounter::update() const {
  if (timer.hasRun(task_interval)) setVisible(cloud, true);
  const bool reached =
      goal_exactly ? count() == task_indicator_limit : count() >= task_indicator_limit;
  if (!reached) return;
  // Comes after the timer's check, so a cloud shown in this same update is hidden again.
  setVisible(cloud, false);
  tasks::complete();
}

bool ExclamationCounter::isOnOffer() const { return !tasks::isCompleted() && isShown(cloud); }

Int& ExclamationCounter::count() const {
  return holder.empty() ? gameState().variable<Int>(counter)
                        : object(holder)->variable<Int>(counter);
}

StepList ExclamationCounter::countUse() const {
  return [task = *this] { tasks::setIndicators(++task.count()); };
}

}  // namespace kalira
