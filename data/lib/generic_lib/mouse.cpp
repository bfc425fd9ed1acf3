#include "data/lib/generic_lib/mouse.h"

#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

constexpr double TIME_BETWEEN_POP_UPS = 15;

StepList popUpAt(const MouseSpot& spot) {
  return {
      pauseFor(TIME_BETWEEN_POP_UPS),
      together({place(SELF, spot.position), tilt(SELF, spot.angle)}),
      together({show(SELF), sound(MOUSE_SQUEAK_SOUND)}),
      pauseFor(MOUSE_FRAME_TIME),
      mouseFrame(MOUSE_IMAGES[0]),
      mouseFrame(MOUSE_IMAGES[1]),
      picture(SELF, MOUSE_IMAGES[2]),
      pauseFor(MOUSE_STAY_TIME),
      mouseFrame(MOUSE_IMAGES[1]),
      mouseFrame(MOUSE_IMAGES[0]),
      hide(SELF),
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
  for (std::size_t i = 0; i < spots.size(); ++i) schedule += popUpAt(pickFromAllButLast(spots));
  mouse->interpreter.registerScript(std::move(schedule));
  mouse->activation_script = MOUSE_ACTIVATE_SCRIPT_PATH;
}

StepList mouseFrame(Name image) { return {picture(SELF, image), pauseFor(MOUSE_FRAME_TIME)}; }

}  // namespace kalira
