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
  return [spot] {
    if (self()->map_position != spot) self()->moveTo(spot.x, spot.y);
  };
}

bool isThereNow(const Object& target) {
  return MAP->player->map_position == target->activation_map_position;
}

StepList walkUpToUnlessThereNow(const Object& target) {
  if (isThereNow(target)) return {};
  return walkToAndWait(SELF, target->activation_map_position);
}

StepList release(const Object& target) {
  return [target] {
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
