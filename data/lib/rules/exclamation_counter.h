// An object that shows a cloud a while after its last use. Each use under the cloud counts, until
// the goal is reached. The level's activation unit has the scene and restarts the timer.
#pragma once

#include "data/lib/rules/timer.h"

namespace kalira {

struct ExclamationCounter {
  // For the rule block.
  void update() const;

  // The task is not completed and the cloud shows.
  bool isOnOffer() const;
  Int& count() const;
  // Counts a use and shows it on the panel.
  StepList countUse() const;

  Name holder;  // the object that has the counter; "" for the game state
  Name counter;
  Name cloud;
  TaskTimer timer;
  double task_interval = 0;
  int task_indicator_limit = 0;  // the goal
  bool goal_exactly = false;     // reached when the count equals it, else when it is at least it
};

}  // namespace kalira
