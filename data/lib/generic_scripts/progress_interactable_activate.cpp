// Sends the heroine to work at a progress object. The lock is left to the level's hook, which
// releases it while she stands there.
#include "data/lib/generic_scripts/generic_scripts.h"
#include "data/lib/rules/errands.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

void progressInteractableActivate() {
  const Object target = tempState().selected;
  if (target->progress >= 1) return;
  sendHeroine({
      walkUpTo(target),
      [id = target->id] {
        const Object reached = object(id);
        if (!reached) return;
        self()->turnToward(reached);
        if (reached->progress >= 1) return;
        if (!MAP->work_frame_animation_name.empty()) {
          self()->direction = Direction::Up;
          self()->startFrameAnimation(MAP->work_frame_animation_name);
        }
        reached->display_progress = true;
        startWaiting(0.5);
      },
  });
}

}  // namespace kalira
