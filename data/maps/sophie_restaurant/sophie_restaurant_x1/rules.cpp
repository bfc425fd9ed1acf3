// Extra level 1: nearly every guest changes his order after 4 seconds. Have the pass mark when the
// last has left, or the level is lost.
#include "data/lib/rules/score_goal.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name CUSTOMER_CHANGED_MIND = "customer_changed_mind";
constexpr Name CUSTOMER_ORDERED_AGAIN = "customer_ordered_again";
constexpr double SECOND_THOUGHTS_TIME = 4;

bool hasSecondThoughts(const Customer& guest) {
  return guest->time_waited >= SECOND_THOUGHTS_TIME && !guest->isOrderServed() &&
         guest->progress != 1 && !guest->isFollower();
}

// False when he has asked for the same again; he has another try in the next update.
bool reconsider(const Customer& guest) {
  Bool& changed_mind = guest->variable<Bool>(CUSTOMER_CHANGED_MIND);
  Bool& ordered_again = guest->variable<Bool>(CUSTOMER_ORDERED_AGAIN);
  if (!changed_mind && hasSecondThoughts(guest)) {
    changed_mind = true;
    if (qbind::rand(0, 100) >= 1) {
      qbind::log::warn("Customer changed its mind!");
    } else {
      ordered_again = true;  // one in a hundred keeps his order
    }
  } else if (changed_mind && !ordered_again) {
    const StringArray before = guest->order_names;
    qbind::log::warn(table::inspect(before));
    guest->resetTimeThought();
    guest->changeOrder();
    qbind::log::warn(table::inspect(guest->order_names));
    if (guest->order_names == before) {
      qbind::log::warn("Order was same as before, repeating reorder!");
      return false;
    }
    guest->progress = 1;
    ordered_again = true;
    qbind::log::warn("Customer finally made new order!");
  }
  return true;
}

void prepare() {
  stockStationsOfDay(1);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  letKaliraClean();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    for (const Customer& guest : MAP->customers) {
      if (!reconsider(guest)) return;
    }
    if (tasks::isOpen()) judgeScore({.room = Room::ServedAndEmpty, .below = Below::FailLevel});
  };
}

}  // namespace

Units extra1() { return {{"sophie_restaurant_x1/default", prepare}}; }

}  // namespace kalira::sophie_restaurant
