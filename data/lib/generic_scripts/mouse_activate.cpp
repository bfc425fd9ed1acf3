// A hit on the mouse. It keeps its lock, so it cannot be hit again.
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/generic_scripts/generic_scripts.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

void mouseActivate() {
  const auto found = gameState().createVariable<Bool>(MOUSE_FOUND_VARIABLE);
  if (!found) return;

  const Object mouse = object(MOUSE_ID);
  mouse->image_name = MOUSE_IMAGES[2];
  playSound(MOUSE_ON_HIT_SOUND);
  gameState().addScore(MOUSE_SCORE);
  tempState().addScoreAnimation(mouse, MOUSE_SCORE, MOUSE_SCORE_CONTEXT);
  found->value = true;

  mouse->interpreter.reset();
  mouse->interpreter.registerScript({
      mouseFrame(MOUSE_ON_HIT_IMAGES[0]),
      mouseFrame(MOUSE_ON_HIT_IMAGES[1]),
      pauseFor(MOUSE_FRAME_TIME),
      mouseFrame(MOUSE_IMAGES[1]),
      mouseFrame(MOUSE_IMAGES[0]),
      hide(SELF),
  });
}

}  // namespace kalira
