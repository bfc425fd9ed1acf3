// Extra level 1: nobody may get annoyed. The first who does loses the level.
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

constexpr int LOWEST_MOOD = 3;

void update() {
  cleaners::update();
  if (!tasks::isOpen()) return;
  for (const Customer& guest : MAP->customers) {
    if (guest->isFollower() || guest->mood >= LOWEST_MOOD) continue;
    tasks::_showDescription();
    tasks::failLevel();
  }
}

void prepare() {
  stockStationsOfDay(1);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  tasks::enableDefaultCompletedOnFinish();
  hireMoreyToClean();
  hooks()._onSceneUpdateLogic = update;
}

}  // namespace

Units extra1() { return {{"steve_restaurant_x1/default", prepare}}; }

}  // namespace kalira::steve_restaurant
