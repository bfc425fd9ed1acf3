// Day 10: reach the pass mark by half time.
#include "data/lib/rules/score_goal.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

// Settles the task on scene updates, once prepare has hooked it in. Having the pass mark completes
// it up to half of the level's time, and lacking it from then on fails it: with a limit of 120,
// the line is at 60.
void update() {
  cleaners::update();
  if (!tasks::isOpen()) return;
  const double half_time = gameState().level.time_limit / 2;
  const bool has_the_score = isScore(Needs::AtLeastPassMark);
  if (gameState().time >= half_time && !has_the_score) tasks::fail();
  if (gameState().time <= half_time && has_the_score) tasks::complete();
}

void prepare() {
  stockStationsOfDay(10);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyToClean();
  hooks()._onSceneUpdateLogic = update;
}

}  // namespace

Units day10() { return {{"steve_restaurant_10/default", prepare}}; }

}  // namespace kalira::steve_restaurant
