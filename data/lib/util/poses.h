// Small lists that keep a character or a phone busy beside a scene.
#pragma once

#include <functional>

#include "data/lib/globals.h"

namespace kalira {

// Each entry is a pose followed by the expressions that may go with it.
using PoseList = std::vector<StringArray>;

// In seconds.
struct PoseInterval {
  std::optional<double> min;  // absent: 0
  std::optional<double> max;  // absent: min + 3
};

// Replaces the character's lists with a pose loop.
void randomizePoseAndExpression(const Object& character, const PoseList& poses,
                                PoseInterval interval = {}, bool looping = true);
// An entry without an expression leaves the character as he is.
void setRandomPoseAndExpression(const Object& character, const PoseList& poses);

// Appends: a wait, a walk, and a pose at its end. `path` is asked for when the walk begins.
void movePathThenSetPose(const Object& character, std::function<Path()> path, Name pose,
                         Name expression, double delay = 0);

// One ring lasts 1.7 s.
void phoneRinging(const Object& phone, bool loop = false);
// A text for `loop` would otherwise pass for true.
void phoneRinging(const Object& phone, const char* loop);

}  // namespace kalira
