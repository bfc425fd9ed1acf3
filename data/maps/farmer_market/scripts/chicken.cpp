// The chicken walks her round by the nest. A click sends her to lay, and nothing else refills the
// egg stock.
#include "data/lib/rules/task_objects.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/farmer_market/scripts/area.h"

namespace kalira::farmer_market {
namespace {

constexpr Name FEATURE_CHICKEN_ID = "chicken";
constexpr Name FEATURE_CHICKEN_ARROW_ID = "chicken_arrow";
constexpr Name FEATURE_CHICKEN_ONCLICK_SOUND = "chicken_click";
constexpr Name FEATURE_CHICKEN_NEST_SOUND = "chicken_egg";
constexpr Name FEATURE_CHICKEN_NEST_POSITION = "chicken_nest_position";
constexpr Name FEATURE_CHICKEN_PATH_NODE_1 = "chicken_path_1";  // in front of the nest
constexpr Name FEATURE_CHICKEN_PATH_NODE_2 = "chicken_path_2";
constexpr Name FEATURE_CHICKEN_PATH_NODE_3 = "chicken_path_3";
constexpr Name FEATURE_CHICKEN_PATH_NODE_4 = "chicken_path_4";
constexpr Name FEATURE_CHICKEN_PATH_NODE_5 = "chicken_path_5";
constexpr double CHICKEN_NEST_TIME = 3;

constexpr Name WALK_UNIT = "scripts/chicken_cycling";
constexpr Name LAY_UNIT = "scripts/chicken_interactable_activate";

Bool& isArrowOn() { return gameState().variable<Bool>(CHIKEN_ARROW_ENABLE_VARIABLE_ID); }

void askForAClick() {
  if (station(ITEM_EGG_ID)->stock_count >= 1) return;
  object(FEATURE_CHICKEN_ARROW_ID)->map_position = self()->map_position - Position2{0, 100};
  isArrowOn() = true;
}

StepList walkRound() {
  StepList round = untilStill(SELF);
  for (const Name node :
       {FEATURE_CHICKEN_PATH_NODE_2, FEATURE_CHICKEN_PATH_NODE_3, FEATURE_CHICKEN_PATH_NODE_4,
        FEATURE_CHICKEN_PATH_NODE_5, FEATURE_CHICKEN_PATH_NODE_1}) {
    // She rests 2 s from the update in which she stops.
    round += {
        together({[] { isArrowOn() = false; }, walkTo(SELF, positionOf(node))}),
        scene({untilStill(SELF), together({askForAClick, pauseFor(2)})}),
    };
  }
  return round;
}

// Each beat in one step: the eggs are there from the update in which she sits, 2.5 s before she
// gets up.
StepList lay(const Station& eggs) {
  return scene({
      sound(FEATURE_CHICKEN_ONCLICK_SOUND),
      untilStill(SELF),
      walkTo(SELF, positionOf(FEATURE_CHICKEN_PATH_NODE_1)),
      untilStill(SELF),

      // She hides the eggs, but they can be taken from the moment she sits.
      place(SELF, positionOf(FEATURE_CHICKEN_NEST_POSITION)),
      animate(SELF, "ChickenLayEggL"),
      [eggs] {
        eggs->alpha = 0;
        self()->offset_z = eggs->offset_z + 30;
        eggs->stock_count = eggs->max_stock_count;
      },
      pauseFor(CHICKEN_NEST_TIME - 1),
      sound(FEATURE_CHICKEN_NEST_SOUND),
      stopAnimation(SELF),
      pauseFor(0.5),

      place(SELF, positionOf(FEATURE_CHICKEN_PATH_NODE_1)),
      depth(SELF, 0),
      [eggs] { eggs->alpha = 255; },
  });
}

void sendToNest() {
  const Object hen = tempState().selected;
  const Station eggs = station(ITEM_EGG_ID);
  hen->releaseActivationLock();
  if (!eggs->visible || eggs->stock_count >= eggs->max_stock_count) return;

  isArrowOn() = false;
  setVisible(FEATURE_CHICKEN_ARROW_ID, false);
  hen->interpreter.reset();
  hen->interpreter.registerScript(lay(eggs));
  hen->interpreter.loadScript(WALK_UNIT, true);
}

}  // namespace

namespace chicken {

void create() {
  createArrow(FEATURE_CHICKEN_ARROW_ID, DEFAULT_POSITION, 180);
  if (!isShown(ITEM_EGG_ID)) return;

  const Position2 start = positionOf(FEATURE_CHICKEN_PATH_NODE_1);
  const Object hen = createInteractable("Chicken", FEATURE_CHICKEN_ID, start.x, start.y);
  hen->activation_script = LAY_UNIT;
  hen->interpreter.loadScript(WALK_UNIT, true);
}

void blinkArrow() {
  const Object arrow = object(FEATURE_CHICKEN_ARROW_ID);
  if (!arrow) return;
  if (isArrowOn()) {
    toggleVisibility(arrow);
  } else {
    arrow->visible = false;
  }
}

}  // namespace chicken

Units chickenUnits() { return {{WALK_UNIT, walkRound}, {LAY_UNIT, sendToNest}}; }

}  // namespace kalira::farmer_market
