// The animations laid over a stove. They run while it is empty or cooks, stop when the dish is
// done, and run again shortly after it has burnt.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// Bools of the game state: a restart, or the dimming of the upper layer, has been timed.
inline constexpr Name OVERPROCESSING_TIMER = "overprocessing_timer";
inline constexpr Name PROCESSING_TIMER = "processing_timer";

struct PotLayer {
  Name id;
  Name animation;
};

// It keeps two times of its own, so the area's hook holds it.
struct ProcessorCycle {
  // On every update.
  void update();

  Name processor;
  std::vector<PotLayer> layers;  // the bottom one, and perhaps an upper one
  double dims_after = 0;         // seconds of cooking until the upper one turns see-through
  // An empty stove starts the layers again when one of them stands, or else when the bottom one
  // does.
  bool empty_restarts_when_any_stands = false;

  double restart_time = 0;
  double dimming_time = 0;
};

}  // namespace kalira
