#include "data/lib/generic_lib/mouse.h"

#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

constexpr double TIME_BETWEEN_POP_UPS = 15;

// Each image and the time it shows are one step, and so are the hiding and the wait after it, so
// that a pop-up keeps its times where each step takes an update.
StepList popUpAt(const MouseSpot& spot, double then) {
  return {
      together({
          place(SELF, spot.position),
          tilt(SELF, spot.angle),
          show(SELF),
          sound(MOUSE_SQUEAK_SOUND),
          pauseFor(MOUSE_FRAME_TIME),
      }),
      mouseFrame(MOUSE_IMAGES[0]),
      mouseFrame(MOUSE_IMAGES[1]),
      together({picture(SELF, MOUSE_IMAGES[2]), pauseFor(MOUSE_STAY_TIME)}),
      mouseFrame(MOUSE_IMAGES[1]),
      mouseFrame(MOUSE_IMAGES[0]),
      together({hide(SELF), pauseFor(then)}),
  };
}

}  // namespace

void createMouse(const std::vector<MouseSpot>& spots) {
  const Object mouse = MAP->createMapObject("Interactable", "Mouse", MOUSE_ID, LAYER_OBJECTS);
  if (!mouse) return;
  mouse->visible = false;

  StepList schedule;
  const double quarter = gameState().level.time_limit / 4;
  if (gameState().time < quarter) schedule += pauseFor(quarter);
  if (!spots.empty()) schedule += pauseFor(TIME_BETWEEN_POP_UPS);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const bool is_last = i + 1 == spots.size();
    schedule += popUpAt(pickFromAllButLast(spots), is_last ? 0 : TIME_BETWEEN_POP_UPS);
  }
  mouse->interpreter.registerScript(std::move(schedule));
  mouse->activation_script = MOUSE_ACTIVATE_SCRIPT_PATH;
}

StepList mouseFrame(Name image) {
  return together({picture(SELF, image), pauseFor(MOUSE_FRAME_TIME)});
}

}  // namespace kalira
