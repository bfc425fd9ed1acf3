// Guests who order again after they have been served. The odds are each level's own.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// A served leader. Setting his `progress` to 1 takes him out of the rule.
inline bool mayOrderAgain(const Customer& guest) {
  return guest->isOrderServed() && guest->progress < 1 && guest->isLeader();
}

// In place of the lists that he has. One step: a rule that saw his timers reset and his order still
// served would draw for him again.
inline void orderAgain(const Customer& guest) {
  guest->interpreter.reset();
  guest->interpreter.registerScript([guest] {
    guest->resetTimers();
    guest->changeOrder();
  });
}

}  // namespace kalira
