#include "data/lib/staging/split_screen.h"

#include <cmath>

namespace kalira {
namespace {

constexpr double HOME_WIDTH = 1820;
constexpr double MAP_SHIFT = 350;

// In is the first quarter of a sine, out the second.
void slideHome(const SplitScreen& call, double start, double delay) {
  const double away = static_cast<int>(call.side) * HOME_WIDTH;
  MAP->getMapLayer(call.home_layer)
      ->animateX({.offset = away,
                  .amplitude = -away,
                  .speed = 0.7,
                  .function = Sine,
                  .start = start,
                  .length = 0.25,
                  .delay = delay});
}

// Half a sine, slow at both ends. On the way out from trough to crest, the amplitude signed as
// the shift; on the way back the amplitude is the shift's size, from the trough when the layers go
// right and from the crest when they go left.
void shiftMap(const SplitScreen& call, double pixels, bool back) {
  for (const String& name : call.map_layers) {
    const Layer layer = MAP->getMapLayer(name);
    layer->animateX({.offset = layer->x + pixels / 2,
                     .amplitude = back ? std::abs(pixels) / 2 : pixels / 2,
                     .speed = 1,
                     .function = Sine,
                     .start = back && pixels < 0 ? 0.25 : 0.75,
                     .length = 0.5});
  }
}

}  // namespace

StepList SplitScreen::slideHomeIn() const {
  return [call = *this] {
    const Layer home = MAP->getMapLayer(call.home_layer);
    home->visible = true;
    home->x = static_cast<int>(call.side) * HOME_WIDTH;
    slideHome(call, 0, 0);
  };
}

StepList SplitScreen::pushMapAside() const {
  return [call = *this] { shiftMap(call, -static_cast<int>(call.side) * MAP_SHIFT, false); };
}

StepList SplitScreen::bringMapBack() const {
  return [call = *this] { shiftMap(call, static_cast<int>(call.side) * MAP_SHIFT, true); };
}

StepList SplitScreen::slideBack() const {
  return together({[call = *this] { slideHome(call, 0.25, 0.25); }, bringMapBack()});
}

StepList raisePhone(std::initializer_list<Name> parts) {
  StepList steps;
  for (const Name id : parts) {
    steps += {nudge(id, -35, -20), [part = Who(id)] { part->offset_z += 180; }};
  }
  return together(steps);
}

}  // namespace kalira
