// Extra level 4: anything left to burn or go flat loses the level. The task is completed with a
// score above the pass mark at the time limit.
#include "data/lib/rules/score_goal.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

constexpr Name WATCHED_STATIONS[] = {"grill_left", "grill_right", "fryer", "beer"};

void watchStoves() {
  for (const Name id : WATCHED_STATIONS) {
    if (station(id)->isOverprocessed()) return tasks::failLevel();
  }
  judgeScore(
      {.when = When::AfterTimeLimit, .needs = Needs::AbovePassMark, .below = Below::FailTask});
}

void prepare() {
  openGreenNecklaceBox();
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyAndDj();
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (tasks::isOpen()) watchStoves();
  };
}

}  // namespace

Units extra4() {
  return {
      {"barbecue_x4/default", prepare},
  };
}

}  // namespace kalira::barbecue
