// Extra level 5: about one party in four leaves without paying. Have the pass mark when the last is
// on its way out, or the level is lost.
#include "data/lib/rules/guests.h"
#include "data/lib/rules/score_goal.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr int HIGHEST_PAYING_DRAW = 75;  // of 0 to 99

// Each guest has one draw, which a Bool of his own name records.
void drawWhoPays() {
  for (const Customer& guest : MAP->customers) {
    Bool& drawn = guest->variable<Bool>(guest->id);
    if (drawn || guest->isFollower()) continue;
    drawn = true;
    if (qbind::rand(100) > HIGHEST_PAYING_DRAW) stripPay(guest);
  }
}

void prepare() {
  showAll({"eiffel"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hirePeter();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (!tasks::isOpen()) return;
    drawWhoPays();
    judgeScore({.when = When::AfterTimeLimit, .room = Room::AllLeaving, .below = Below::FailLevel});
  };
}

}  // namespace

Units extra5() { return {{"sophie_restaurant_x5/default", prepare}}; }

}  // namespace kalira::sophie_restaurant
