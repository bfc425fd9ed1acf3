// The mouse that the player learns to click in the start cutscene. The level's init makes it.
#pragma once

#include "data/lib/generic_lib/mouse.h"

namespace kalira::carlos_restaurant {

inline constexpr Name TUTORIAL_MOUSE_ID = "mouse_tutorial";
inline constexpr auto& TUTORIAL_MOUSE_IMAGES = MOUSE_IMAGES;
inline constexpr Name TUTORIAL_EXCLAMATION_MARK = "cloud_exclamation";
// A hair over 0.4, so that one, two and three clicks surely reach 0.4, 0.8 and 1.
inline constexpr double TUTORIAL_MOUSE_CLICK = 0.401;

}  // namespace kalira::carlos_restaurant
