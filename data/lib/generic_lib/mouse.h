// The hidden mouse: it pops up now and then, and the first hit of a level pays.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr Name MOUSE_FOUND_VARIABLE = "mouse_found";
inline constexpr double MOUSE_FRAME_TIME = 0.08;
inline constexpr double MOUSE_STAY_TIME = 5.5;
inline constexpr int MOUSE_SCORE = 100;
inline constexpr Name MOUSE_ID = "mouse";
inline constexpr Name MOUSE_SCORE_CONTEXT = "mouse";
// Further out of its hole with each.
inline constexpr Name MOUSE_IMAGES[] = {
    "game.objects/mouse_hole_pop_up_0",
    "game.objects/mouse_hole_pop_up_1",
    "game.objects/mouse_hole_pop_up_2",
};
inline constexpr Name MOUSE_ON_HIT_IMAGES[] = {
    "game.objects/mouse_hit",
    "game.objects/mouse_hit_glow",
};
inline constexpr Name MOUSE_ON_HIT_SOUND = "mouse_hit";
inline constexpr Name MOUSE_SQUEAK_SOUND = "mouse_squeak";
inline constexpr Name MOUSE_ACTIVATE_SCRIPT_PATH = "../../lib/generic_scripts/mouse_activate";

struct MouseSpot {
  Position2 position;
  double angle = 0;
};

// It pops up as many times as there are spots, and never at the last of them. A map that has a
// mouse keeps that one.
void createMouse(const std::vector<MouseSpot>& spots);

// The mouse whose list this is shows the image for one frame.
StepList mouseFrame(Name image);

}  // namespace kalira
