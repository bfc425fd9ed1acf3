// Rules of tidy service. To break one fails the task, and the level with it.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// A Bool of the game state, which the level creates: from the time limit on, true while some order
// is not yet served.
inline constexpr Name IS_ALLOWED_TO_HAVE_ITEMS = "is_allowed_to_have_items";

// For a level's default: nothing may be thrown away. A click on a tray slot fails even a task that
// is decided.
void lockTray();

// He has had some of his order, but not all.
bool isPartlyServed(const Customer& guest);
// For the rule block: every order must be served in one go.
void demandWholeOrders();

// For the rule block; it acts from the time limit on. Nothing may be left on the tray once all are
// served. With an empty tray, an empty room and the pass mark, the task is completed.
void judgeEmptyHands();

}  // namespace kalira
