/*
 * Builds the step lists for the heroine's errands and queues them on her interpreter. Most of the
 * work sits in lambdas that run later, so they capture their targets and spots by value.
 */
#include "data/lib/rules/errands.h"

namespace kalira {

void sendHeroine(const StepList& steps) { MAP->player->interpreter.registerScript(steps); }

StepList walkUpTo(const Object& target) {
  return walkToAndWait(SELF, target->activation_map_position);
}

StepList walkUpToUnlessThere(const Object& target) {
  return {setOffUnlessThere(target->activation_map_position), untilStill(SELF)};
}

StepList setOffUnlessThere(Position2 spot) {
  return unlessThere(spot, [spot] { self()->moveTo(spot.x, spot.y); });
}

StepList unlessThere(Position2 spot, const StepList& steps) {
  // together() makes one step of the list, so all[0] below is the whole of it.
  return [spot, all = together(steps)] {
    if (self()->map_position != spot) all[0]();
  };
}

StepList release(const Object& target) {
  return [target] {
    // The object may have gone by the time her turn comes.
    if (target) target->releaseActivationLock();
  };
}

StepList turnAndRelease(const Object& target) {
  return [target] {
    if (!target) return;
    self()->turnToward(target);
    target->releaseActivationLock();
  };
}

StepList shakeHead() {
  return [] { self()->startFrameAnimation(MAP->fail_frame_animation_name); };
}

}  // namespace kalira
