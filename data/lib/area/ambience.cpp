/*
 * Builds the scenery of a room: clickable props, layers that fade with the day, and objects for
 * station animations. An area sets up its props and fade first, and a level may then replace the
 * fade or hold it at one alpha.
 */
#include "data/lib/area/ambience.h"

#include "data/lib/staging/words.h"
#include "data/lib/util/factories.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

void createAmbientProps(std::initializer_list<AmbientProp> table) {
  for (const AmbientProp& row : table) {
    const Object prop = createInteractable(row.data_object, row.id, row.at.x, row.at.y);
    prop->offset_z = row.offset_z;
    prop->activation_script = row.activation_script;
  }
}

void playOnClickedProp(const StepList& effect) {
  const Object prop = tempState().selected;
  prop->releaseActivationLock();
  prop->interpreter.registerScript(effect);
}

// The names are copied into the step because it runs after this function has returned.
StepList animationWithSound(Name frame_animation, Name sound_name, double seconds) {
  return {
      together({
          [animation = String(frame_animation), noise = String(sound_name)] {
            if (self()->isAnyFrameAnimationRunning()) return;
            self()->startFrameAnimation(animation);
            if (!noise.empty()) playSound(noise);
          },
          pauseFor(seconds),
      }),
      stopAnimation(SELF),
  };
}

void startDayFade(const DayFade& fade) {
  const Layer layer = MAP->getMapLayer(fade.layer);
  layer->visible = true;
  layer->alpha = fade.from_alpha;
  replaceDayFade(fade);
}

// Turns shares of the day into seconds. DUSK on a day of 200 seconds starts at 140 and takes 40, a
// speed of 0.025. `lasts` must be above 0, as it is a divisor. The layer's visibility is left as
// it is.
void replaceDayFade(const DayFade& fade) {
  const double day = gameState().level.time_limit;
  const Layer layer = MAP->getMapLayer(fade.layer);
  layer->animateStopAlpha();
  layer->animateAlpha({.offset = fade.from_alpha,
                       .amplitude = fade.to_alpha - fade.from_alpha,
                       .speed = 1 / (fade.lasts * day),
                       .delay = fade.begins * day});
}

// Stops the fade first, or it could go on to change the fixed alpha.
void holdDayFade(Name layer, double alpha) {
  MAP->getMapLayer(layer)->animateStopAlpha();
  MAP->getMapLayer(layer)->alpha = alpha;
}

Object createStationAnimation(Name id, Name processor, Position2 offset, int offset_z) {
  Object animation = createGeneric(id);
  animation->map_position = centerOf(object(processor)) + offset;
  animation->offset_z = offset_z;
  return animation;
}

}  // namespace kalira
