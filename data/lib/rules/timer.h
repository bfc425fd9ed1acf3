// Time in a level's rules.
#pragma once

#include "data/lib/prelude.h"

namespace kalira {

// The game time of a task's last event, kept in a Float of the game state.
struct TaskTimer {
  void restart() const { gameState().variable<Float>(variable) = gameState().time; }
  // Since the last restart, or else since the day began.
  bool hasRun(double seconds) const {
    return gameState().time >= gameState().valueOf<Float>(variable) + seconds;
  }

  Name variable;
};

// The two differ in the one update whose time is the limit itself.
inline bool hasReachedTimeLimit() { return gameState().time >= gameState().level.time_limit; }
inline bool isPastTimeLimit() { return gameState().time > gameState().level.time_limit; }

}  // namespace kalira
