// The stand-in's side of a map object.
#pragma once

#include <string>

#include "engine/map_object.h"
#include "headless/content.h"
#include "headless/scene/motion.h"
#include "headless/scene/script.h"

struct osprel::MapObject::Native {
  explicit Native(MapObject& owner) : motion(owner), script(owner), object(owner) {}

  // Moves the object and its frame animation on.
  void advance(double seconds) {
    if (motion.isActive()) motion.advance(seconds);
    if (animation_left > 0 && (animation_left -= seconds) <= headless::TIME_TOLERANCE) {
      object.stopFrameAnimation();
    }
  }

  double animation_left = 0;  // 0 for a looping animation
  headless::Motion motion;
  headless::Script script;
  MapObject& object;
  const headless::ObjectData* data = nullptr;  // null when it was created during the game
  std::string animation;
  std::string particles;
  bool locked = false;
  bool removed = false;
};

namespace headless {

using Body = osprel::MapObject::Native;

}  // namespace headless
