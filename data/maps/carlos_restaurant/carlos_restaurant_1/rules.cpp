// Day 1: keep every guest in a good mood. The task fails as soon as one falls below 4.
#include "data/lib/rules/guests.h"
#include "data/maps/carlos_restaurant/carlos_restaurant_1/mouse_exercise.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr int GOOD_MOOD = 4;

void prepare() {
  hideAll({"pepper_red_stacked", "pepper_red_0", "pepper_red_1", "empanada", "melted_chocolate",
           "ice_cream", "chicken_leg", "mussel", "fruits_0", "wine_red", "lime_sliced",
           "coffee_0"});
  MAP->getMapLayer(NIGHT_LAYER)->visible = false;
  if (!gameState().isLevelStarted()) return;

  // The tutorial is played on a map like the day's, but has no task.
  const bool has_task = !tempState().pending_tutorial;
  if (has_task) tasks::setupGui();
  letKaliraClean();
  hooks()._onSceneUpdateLogic = [has_task] {
    cleaners::update();
    if (has_task && tasks::isOpen() && isAnyMoodBelow(GOOD_MOOD)) tasks::fail();
  };
}

void init() {
  const Object mouse = createInteractable("Mouse", TUTORIAL_MOUSE_ID, 775, 727);
  mouse->image_name = TUTORIAL_MOUSE_IMAGES[0];
  mouse->activation_script = "carlos_restaurant_1/activate_mouse_tutorial";
  mouse->visible = false;
  const Object cloud = createGeneric(TUTORIAL_EXCLAMATION_MARK);
  cloud->image_name = "gui.gui/cloud_exclamation";
  cloud->visible = false;
  if (!gameState().isLevelStarted()) return;

  replaceDayFade(SLOW_NIGHT_FADE);
  tasks::enableDefaultCompletedOnFinish();
}

// The start cutscene releases the lock.
void hitMouse() { object(TUTORIAL_MOUSE_ID)->progress += TUTORIAL_MOUSE_CLICK; }

}  // namespace

Units day1() {
  return {
      {"carlos_restaurant_1/default", prepare},
      {"carlos_restaurant_1/init", init},
      {"carlos_restaurant_1/activate_mouse_tutorial", hitMouse},
  };
}

}  // namespace kalira::carlos_restaurant
