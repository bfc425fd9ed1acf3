// The life of a room that is no part of any task: props to click, the passing day, fires and steam.
#pragma once

#include <initializer_list>

#include "data/lib/globals.h"

namespace kalira {

struct AmbientProp {
  Name id;
  Name data_object;
  Position2 at;
  int offset_z = 0;
  Name activation_script;
};

void createAmbientProps(std::initializer_list<AmbientProp> table);

// For a prop's activation unit: frees the clicked prop at once and queues the effect on it, so
// quick clicks replay it.
void playOnClickedProp(const StepList& effect);
// An effect: an animation with its sound ("" for none), unless the prop already plays one.
StepList animationWithSound(Name frame_animation, Name sound_name, double seconds);

inline constexpr Name NIGHT_LAYER = "background_night";
inline constexpr Name DUSK_LAYER = "background_dusk";

// A layer's alpha over the day. `begins` and `lasts` are shares of the time limit.
struct DayFade {
  Name layer;
  double from_alpha = 0;
  double to_alpha = 0;
  double begins = 0;
  double lasts = 0;
};

inline constexpr DayFade DUSK{.layer = DUSK_LAYER, .to_alpha = 255, .begins = 0.7, .lasts = 0.2};

// For an area's init: shows the layer and starts the fade.
void startDayFade(const DayFade& fade);
// For a level's init: another course, or a fixed alpha, in place of the area's fade.
void replaceDayFade(const DayFade& fade);
void holdDayFade(Name layer, double alpha);

// An object at a processor's centre, moved by the offset, to play its fire or steam.
Object createStationAnimation(Name id, Name processor, Position2 offset, int offset_z);

}  // namespace kalira
