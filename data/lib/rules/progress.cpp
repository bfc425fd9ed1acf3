/*
 * Fills the progress of objects and starts the heroine's work at them. sendToWorkAt() only begins
 * the work; the filling is left to calls of fill() on each update, and endWorkAt() takes back the
 * animation and the bar.
 */
#include "data/lib/rules/progress.h"

#include <algorithm>

#include "data/lib/rules/errands.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

bool fill(const Object& target, double seconds) {
  // With `seconds` at 4, an update of 0.1 s adds 0.025. The last share is not cut off, so progress
  // may end a little above 1.
  if (target->progress < 1) target->progress += timeDelta() / seconds;
  return target->progress >= 1;
}

void endWorkAt(const Object& target) {
  MAP->player->stopFrameAnimation();
  target->display_progress = false;
}

double meanProgress(std::span<const Name> ids) {
  double sum = 0;
  // There must be at least one id, since the sum is divided by their number.
  for (const Name id : ids) sum += object(id)->progress;
  return sum / static_cast<double>(ids.size());
}

bool areAllFull(std::span<const Name> ids) {
  return std::ranges::all_of(ids, [](Name id) { return object(id)->progress >= 1; });
}

void sendToWorkAt(const Object& target, Name frame_animation) {
  if (target->progress >= 1) return target->releaseActivationLock();
  sendHeroine({
      walkUpTo(target),
      together({
          turnAndRelease(target),
          [target, animation = String(frame_animation)] {
            // Tested again on arrival: during the walk the object may have gone or become full.
            if (!target || target->progress >= 1) return;
            self()->startFrameAnimation(animation);
            target->display_progress = true;
            startWaiting(0.5);
          },
      }),
  });
}

}  // namespace kalira
