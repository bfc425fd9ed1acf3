/*
 * Queues steps on an object's interpreter that change poses, walk or ring. The pose loop clears
 * the interpreter first, while the walk is added to what is already there. The steps reach their
 * character through self() when they run, and hold copies of what they were given.
 */
#include "data/lib/util/poses.h"

#include "data/lib/scripts/phone_ringing.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

void randomizePoseAndExpression(const Object& character, const PoseList& poses,
                                PoseInterval interval, bool looping) {
  // With min 2 and no max, the pause is drawn between 2 and 5 seconds.
  const double min = interval.min.value_or(0);
  const double max = interval.max.value_or(min + 3);
  // One step, so that each pose holds for the time drawn.
  const StepList loop = [poses, min, max] {
    setRandomPoseAndExpression(self(), poses);
    startWaiting(qbind::randf(min, max));
  };
  character->interpreter.reset();
  character->interpreter.registerScript(std::move(loop), looping);
}

void setRandomPoseAndExpression(const Object& character, const PoseList& poses) {
  if (poses.empty()) return;
  const StringArray& entry = pickFrom(poses);
  const int size = static_cast<int>(entry.size());
  // Index 0 is the pose, so an entry of three draws 2 or 3 and takes index 1 or 2.
  if (size >= 2) setPose(character, entry.front(), entry[qbind::rand(2, size + 1) - 1]);
}

void movePathThenSetPose(const Object& character, std::function<Path()> path, Name pose,
                         Name expression, double delay) {
  // The pose in the update in which the walk ends.
  StepList steps;
  if (delay > 0) steps += pauseFor(delay);
  // holdWhile keeps the pose from being set before the walk has ended.
  steps += {
      [path = std::move(path)] { self()->movePath(path()); },
      holdWhile([] { return self()->isMoving(); }),
      [pose = String(pose), expression = String(expression)] { setPose(self(), pose, expression); },
  };
  character->interpreter.registerScript(scene(steps));
}

void phoneRinging(const Object& phone, bool loop) {
  if (!phone) return;
  qbind::log::warn(loop ? "It should ring in loops!" : "It should ring once!");
  phone->interpreter.loadScript(PHONE_RINGING_SCRIPT_PATH, loop);
}

void phoneRinging(const Object& phone, const char* /*loop*/) {
  if (phone) qbind::log::error("Invalid parameters provided to phoneRinging()");
}

}  // namespace kalira
