/*
 * Follows a stove's state on every update and starts, dims or stops the layers over it. The two
 * delays rest on a flag in the game state plus a time kept in the struct: raising the flag sets
 * the time, and lowering it allows the next timing.
 */
#include "data/lib/area/processor_cycle.h"

#include <algorithm>
#include <utility>

#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

constexpr double RESTART_DELAY = 0.5;
constexpr double DIMMED_ALPHA = 150;

// Sets the time at the first call since the flag was lowered.
bool hasCome(double& time, Name flag, double delay) {
  // If the flag is first raised at 12.0 with a delay of 0.5, this turns true from 12.5 on.
  if (!std::exchange(gameState().variable<Bool>(flag), true)) time = gameState().time + delay;
  return gameState().time >= time;
}

// False when all of them run already.
bool restart(const std::vector<PotLayer>& layers) {
  const auto runs = [](const PotLayer& one) {
    return object(one.id)->isAnyFrameAnimationRunning();
  };
  if (std::ranges::all_of(layers, runs)) return false;
  for (const PotLayer& layer : layers) object(layer.id)->startFrameAnimation(layer.animation);
  return true;
}

}  // namespace

void ProcessorCycle::update() {
  const Station stove = station(processor);
  const bool dims_late = dims_after > 0;
  if (stove->isProcessing()) {
    if (layers.size() > 1 && (!dims_late || hasCome(dimming_time, PROCESSING_TIMER, dims_after))) {
      object(layers.back().id)->alpha = DIMMED_ALPHA;
    }
  } else if (stove->isProcessed()) {
    // Lowered here so that the next dish times its dimming afresh.
    if (dims_late) gameState().variable<Bool>(PROCESSING_TIMER) = false;
    for (const PotLayer& layer : layers) object(layer.id)->stopFrameAnimation();
  } else if (!stove->isOverprocessed()) {
    if (empty_restarts_when_any_stands ||
        !object(layers.front().id)->isAnyFrameAnimationRunning()) {
      restart(layers);
    }
  } else if (hasCome(restart_time, OVERPROCESSING_TIMER, RESTART_DELAY) && restart(layers)) {
    // Lowered only after a real restart. While all layers still run, restart() returns false and
    // the flag stays up.
    gameState().variable<Bool>(OVERPROCESSING_TIMER) = false;
  }
}

}  // namespace kalira
