// A bunch of party balloons. Each click pops some, and left alone it fills up again.
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/sophie_restaurant/scripts/area.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name BALLON_SCENE_ID = "ballon_scene";
constexpr Name BALLON_POP_START_TIME_VARIABLE_ID = "balloon_pop_start_time";
constexpr Name BALLON_RESETED_VARIABLE_ID = "balloon_reseted";
constexpr Name BALLON_POP_COUNTER_VARIABLE_ID = "balloon_pop_counter";
constexpr Name POP_UNIT = "scripts/ballons_interactable_activate";
constexpr double RESTORE_TIME = 4;

constexpr Name FULL_BUNCH = "sophie_restaurant.scene_animations/balloons_1.0";
constexpr struct {
  Name animation;
  Name what_is_left;
} POPS[] = {
    {"SO_Balloons1", "sophie_restaurant.scene_animations/balloons_1.4"},
    {"SO_Balloons2", "sophie_restaurant.scene_animations/balloons_2.2"},
    {"SO_Balloons3", "sophie_restaurant.scene_animations/balloons_3.2"},
};

void pop() {
  const Object bunch = tempState().selected;
  bunch->releaseActivationLock();
  const Int pops = bunch->variable<Int>(BALLON_POP_COUNTER_VARIABLE_ID);
  bunch->createVariable<Float>(BALLON_POP_START_TIME_VARIABLE_ID);
  bunch->createVariable<Bool>(BALLON_RESETED_VARIABLE_ID);
  if (bunch->interpreter.running() || bunch->isAnyFrameAnimationRunning()) return;
  if (pops >= std::ssize(POPS)) return;
  // What is left of the bunch is shown, and the pop counted, in the update in which its animation
  // ends: the rule that restores the bunch must not find it ended and not yet counted.
  bunch->interpreter.registerScript(scene({
      picture(SELF, ""),
      animate(SELF, POPS[pops].animation),
      untilAnimationEnds(SELF),
      picture(SELF, POPS[pops].what_is_left),
      [] {
        ++self()->variable<Int>(BALLON_POP_COUNTER_VARIABLE_ID);
        self()->variable<Float>(BALLON_POP_START_TIME_VARIABLE_ID) = gameState().time;
        self()->variable<Bool>(BALLON_RESETED_VARIABLE_ID) = false;
      },
  }));
}

}  // namespace

void createBalloonBunch() {
  const Object decoration = object("bastille_balloon_right");
  if (!decoration->visible) return;
  decoration->visible = false;
  createAmbientProps({{BALLON_SCENE_ID, "SO_BallonsInteractable", decoration->map_position,
                       decoration->offset_z, POP_UNIT}});
  object(BALLON_SCENE_ID)->image_name = FULL_BUNCH;
}

void restoreBalloons() {
  const Object bunch = object(BALLON_SCENE_ID);
  if (!isShown(BALLON_SCENE_ID) || bunch->image_name == FULL_BUNCH) return;
  const Float due = bunch->valueOf<Float>(BALLON_POP_START_TIME_VARIABLE_ID) + RESTORE_TIME;
  if (bunch->valueOf<Bool>(BALLON_RESETED_VARIABLE_ID) || gameState().time <= due ||
      bunch->isAnyFrameAnimationRunning()) {
    return;
  }
  bunch->interpreter.reset();
  bunch->image_name = FULL_BUNCH;
  // From now on the first pop is left out.
  bunch->variable<Int>(BALLON_POP_COUNTER_VARIABLE_ID) = 1;
  bunch->variable<Bool>(BALLON_RESETED_VARIABLE_ID) = true;
}

Units balloons() { return {{POP_UNIT, pop}}; }

}  // namespace kalira::sophie_restaurant
