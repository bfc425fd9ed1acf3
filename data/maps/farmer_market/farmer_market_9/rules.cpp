// Day 9: let the fire stay out for 30 seconds; picking up the log undoes the wait. The task cannot
// fail. On the side, a tray full of eggs brings out the golden egg.
#include <algorithm>

#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name TASK_PROGRESS_VARIABLE_ID = "task_progress";
constexpr double TIME_WITHOUT_FIRE = 30;

constexpr Name EGG_ID = ITEM_EGG_ID;
constexpr Name GOLDEN_EGG_ID = "egg_golden";
constexpr Name GOLDEN_EGG_SPAWNED_VARIABLE_ID = "golden_egg_spawned";
constexpr Name GOLDEN_EGG_FOUND_VARIABLE_ID = "golden_egg";

void watchFire() {
  Float& progress = gameState().variable<Float>(TASK_PROGRESS_VARIABLE_ID);
  if (gameState().valueOf<Bool>(FIRE_WENT_OFF)) {
    progress =
        gameState().valueOf<Bool>(WOOD_PICKED_UP) ? 0 : progress + timeDelta() / TIME_WITHOUT_FIRE;
  }
  if (progress >= 1) tasks::complete();
  tasks::setProgress(progress);
}

bool isTrayFullOfEggs() {
  const auto isEgg = [](const auto& item) { return item->data_name == "FM_EggShell"; };
  const auto& tray = gameState().items;
  return std::ssize(tray) == gameState().inventory_limit && std::ranges::all_of(tray, isEgg);
}

void watchTray() {
  Bool& has_spawned = gameState().variable<Bool>(GOLDEN_EGG_SPAWNED_VARIABLE_ID);
  if (has_spawned || !isTrayFullOfEggs()) return;
  setVisible(EGG_ID, false);
  setVisible(GOLDEN_EGG_ID, true);
  has_spawned = true;
}

void prepare() {
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Float>(TASK_PROGRESS_VARIABLE_ID);
  gameState().createVariable<Bool>(GOLDEN_EGG_SPAWNED_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupProgressGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) watchFire();
    watchTray();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Position2 nest = object(EGG_ID)->map_position;
  const Object egg = createInteractable("FM_GoldenEgg", GOLDEN_EGG_ID, nest.x, nest.y);
  egg->activation_script = "farmer_market_9/golden_egg_activate";
  egg->offset_z = 20;
  egg->visible = false;
}

void popGoldenEgg() {
  const Object egg = tempState().selected;
  egg->releaseActivationLock();
  Bool& is_found = gameState().variable<Bool>(GOLDEN_EGG_FOUND_VARIABLE_ID);
  if (is_found) return;
  is_found = true;
  egg->interpreter.registerScript({
      together({particles(SELF, "GoldenEgg"), picture(SELF, ""), pauseFor(0.25)}),
      together({[] { self()->stopParticleAnimation(); }, hide(SELF), show(EGG_ID)}),
  });
}

}  // namespace

Units day9() {
  return {
      {"farmer_market_9/default", prepare},
      {"farmer_market_9/init", init},
      {"farmer_market_9/golden_egg_activate", popGoldenEgg},
      // The day's folder holds this one too, but no object names it and it plays no part.
      {"farmer_market_9/interactable_activate", [] {}},
  };
}

}  // namespace kalira::farmer_market
