/*
 * Fails the level for untidy service. lockTray() does so from the slot buttons, once set up; the
 * other two rules look at the customers and the tray each time they are called.
 */
#include "data/lib/rules/tray_rules.h"

#include "data/lib/rules/score_goal.h"
#include "data/lib/rules/timer.h"
#include "data/lib/util/shorthand.h"
#include "data/lib/util/tasks.h"

namespace kalira {

void lockTray() {
  const auto menu = gameMenu();
  if (!menu) return;
  for (int slot = 0; slot < gameState().inventory_limit; ++slot) {
    menu->registerLuaButton(menu->getObject(concat("bottom_button_item_", slot)), "",
                            tasks::failLevel);
  }
}

bool isPartlyServed(const Customer& guest) {
  // Of three dishes, one or two missing is partly served; three missing is not begun, and none
  // missing is done.
  const std::size_t missing = guest->current_order_names.size();
  return missing > 0 && missing < guest->order_names.size();
}

void demandWholeOrders() {
  for (const Customer& guest : MAP->customers) {
    if (isPartlyServed(guest)) tasks::failLevel();
  }
}

void judgeEmptyHands() {
  if (!hasReachedTimeLimit()) return;
  const bool is_allowed = !isRoom(Room::AllServed);
  gameState().variable<Bool>(IS_ALLOWED_TO_HAVE_ITEMS) = is_allowed;
  if (gameState().items.empty()) {
    // `below` keeps its default, StayOpen, so with an empty tray a low score fails nothing here.
    judgeScore({.room = Room::ServedAndEmpty});
  } else if (!is_allowed) {
    tasks::failLevel();
  }
}

}  // namespace kalira
