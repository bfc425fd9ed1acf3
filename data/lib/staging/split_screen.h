// A phone call shown as two places side by side: the callers' home slides in, and the map makes
// way.
#pragma once

#include "data/lib/staging/words.h"

namespace kalira {

// None of its words holds.
struct SplitScreen {
  enum Side { FROM_LEFT = -1, FROM_RIGHT = 1 };

  StepList slideHomeIn() const;
  StepList pushMapAside() const;
  StepList bringMapBack() const;
  // The home slides out after a moment, while the map comes back.
  StepList slideBack() const;

  String home_layer;
  Side side = FROM_LEFT;
  StringArray map_layers;
};

// Moves the pictures of a home's telephone to where the scene needs them.
StepList raisePhone(std::initializer_list<Name> parts);

}  // namespace kalira
