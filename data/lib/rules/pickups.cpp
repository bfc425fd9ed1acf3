/*
 * Lets a thing be picked up once. The click is claimed before the heroine sets off, so a second
 * click during her walk finds the flag set and just gives the activation lock back.
 */
#include "data/lib/rules/pickups.h"

#include <utility>

#include "data/lib/rules/errands.h"
#include "data/lib/util/tasks.h"

namespace kalira {

bool claimPickup(const Object& thing) {
  // The exchange sets the flag and gives its old value: false at the first call, which makes the
  // claim succeed.
  return !std::exchange(thing->variable<Bool>("clicked"), true);
}

void sendToPickUp(const Object& thing, Name counter) {
  if (!claimPickup(thing)) return thing->releaseActivationLock();
  sendHeroine({
      walkUpToUnlessThere(thing),
      turnAndRelease(thing),
      together({animate(SELF, "KaliraChefPickup_Player"), pauseFor(0.6)}),
      together({
          stopAnimation(SELF),
          hide(thing),
          [name = String(counter)] { tasks::setIndicators(++gameState().variable<Int>(name)); },
      }),
  });
}

}  // namespace kalira
