// Day 5: spend 20 seconds in the cellar, in as many visits as it takes. The task fails when time
// runs out.
#include "data/lib/rules/progress.h"
#include "data/maps/luigi_restaurant/levels.h"
#include "data/maps/luigi_restaurant/scripts/delivery.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name CELLAR_INTERACTABLE_ID = "cellar_interactable";
constexpr Name ARROW_ID = "cellar_arrow";
constexpr Name IS_IN_BASEMENT = "is_in_basement";
constexpr Name DISABLE_ARROW_VARIABLE_ID = "disable_toggle_arrow";
constexpr double SEARCH_TIME = 20;

Bool& isInBasement() { return gameState().variable<Bool>(IS_IN_BASEMENT); }

void fadeHerIn() { PLAYER->animateAlpha({0, 255, 2}); }

void searchCellar() {
  const Object cellar = object(CELLAR_INTERACTABLE_ID);
  if (hasReachedTimeLimit()) tasks::fail();
  if (!gameState().valueOf<Bool>(DISABLE_ARROW_VARIABLE_ID)) toggleVisibility(object(ARROW_ID));

  if (heroineStandsAt(cellar)) {
    fill(cellar, SEARCH_TIME);
    isInBasement() = true;
  } else if (isInBasement()) {
    fadeHerIn();
    sendHeroine({});
    isInBasement() = false;
  }
  if (cellar->progress >= 1) {
    tasks::complete();
    cellar->display_progress = false;
  }
  tasks::setProgress(cellar->progress);
}

void comeUpForGood() {
  sendHeroine({fadeHerIn, walkToAndWait(SELF, {1128, 860})});
  isInBasement() = false;
}

void prepare() {
  stockKitchenOfDay(5);
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  isInBasement() = false;
  gameState().createVariable<Bool>(DISABLE_ARROW_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupProgressGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) searchCellar();
    if (!tasks::isOpen() && isInBasement()) comeUpForGood();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object cellar =
      createTaskObject({.id = CELLAR_INTERACTABLE_ID,
                        .data_object = "LuigiCellarInteractable",
                        .at = {1469, 644},
                        .stand = BASEMENT_ENTRANCE_POSITION,
                        .activation_script = "luigi_restaurant_5/interactable_activate",
                        .offset_z = -100});
  // Today he cleans without an idle animation and without his bucket walk.
  prepareCleaner("Morey", MOREY_CLEANER_ID, MOREY_CLEANING_ANIMATION_NAME,
                 MOREY_FAIL_ANIMATION_NAME);
  createArrow(ARROW_ID, cellar->map_position - Position2{0, 300}, 300)->visible = true;
}

// Only an open task would bring her up again, so she does not go down once it is decided.
void goDown() {
  const Object cellar = tempState().selected;
  if (!tasks::isOpen()) return cellar->releaseActivationLock();
  gameState().variable<Bool>(DISABLE_ARROW_VARIABLE_ID) = true;
  setVisible(ARROW_ID, false);
  cellar->image_name = "";
  sendHeroine({
      // Where she stands as her turn comes: other errands before this one may take her away from
      // the cellar, and faded out anywhere else she would stay out of sight.
      walkUpToUnlessThere(cellar),
      pose(SELF, "normal_U", "neutral"),
      together({
          turnAndRelease(cellar),
          [] {
            if (tasks::isOpen()) self()->animateAlpha({255, -255, 4});
          },
      }),
      holdWhile([] { return tasks::isOpen() && self()->alpha > 0; }),
      [cellar] {
        if (tasks::isOpen()) cellar->display_progress = true;
      },
      atEase(SELF),
  });
}

}  // namespace

Units day5() {
  return {
      {"luigi_restaurant_5/default", prepare},
      {"luigi_restaurant_5/init", init},
      {"luigi_restaurant_5/interactable_activate", goDown},
  };
}

}  // namespace kalira::luigi_restaurant
