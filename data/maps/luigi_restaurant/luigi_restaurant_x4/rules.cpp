// Extra level 4: the tray loses a slot after 5 seconds for each that it has, down to the last one.
// The task is completed above the pass mark once time is up, or else with the day; it cannot fail.
#include "data/lib/rules/score_goal.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr double SECONDS_PER_SLOT = 5;
// The tray flashes through the last 15 hundredths of each count.
constexpr int FIRST_FLASH = 15;
constexpr int LAST_FLASH = 2;

// The slots lost, with the fraction of the next.
Float& counter() { return gameState().variable<Float>("counter"); }

Int& nextLossAt() { return gameState().variable<Int>("whole_number_counter"); }

Int& slotsAtStart() { return gameState().variable<Int>("inventory_start"); }

// Red on the odd hundredths, and its own colours on the even ones.
void flashTray() {
  for (int left = FIRST_FLASH; left >= LAST_FLASH && counter() >= nextLossAt() - left / 100.0;
       --left) {
    const Animator tint = left % 2 == 1 ? Animator{127, 255, 1} : Animator{255, 0, 1};
    const auto tray = gameGui("bottom_tray_image");
    tray->animateBlue(tint);
    tray->animateGreen(tint);
  }
}

void shrinkTray() {
  counter() += timeDelta() / (gameState().inventory_limit * SECONDS_PER_SLOT);
  if (nextLossAt() >= slotsAtStart()) return;
  flashTray();
  if (counter() < nextLossAt()) return;
  --gameState().inventory_limit;
  ++nextLossAt();
  playSound("tray_is_full");
}

void prepare() {
  stockKitchenOfDay(7);
  if (!gameState().isLevelStarted()) return;

  counter() = 0;
  nextLossAt() = 1;
  slotsAtStart() = gameState().inventory_limit;
  tasks::setupGui();
  tasks::setupIndicatorGui(slotsAtStart() - 1);
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) {
      shrinkTray();
      judgeScore({.when = When::AtTimeLimit, .needs = Needs::AbovePassMark});
    }
    tasks::setIndicators(counter());
  };
}

void init() {
  if (gameState().isLevelStarted()) tasks::enableDefaultCompletedOnFinish();
}

}  // namespace

Units extra4() {
  return {
      {"luigi_restaurant_x4/default", prepare},
      {"luigi_restaurant_x4/init", init},
  };
}

}  // namespace kalira::luigi_restaurant
