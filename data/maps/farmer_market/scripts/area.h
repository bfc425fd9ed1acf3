// The farmer market: what its units and its levels share.
#pragma once

#include "data/lib/area/morey.h"

namespace kalira::farmer_market {

inline constexpr Name SOUP_BEANS_ITEM = "soup_beans";
// The empty pot. It covers the soup station while the fire is out.
inline constexpr Name SOUP_BEANS_PROP = "soup_empty";
inline constexpr Name ITEM_EGG_ID = "egg";
inline constexpr Name FIREPLACE_ACTIVATION_NODE_ID = "fireplace_activation_node";
inline constexpr Name PLAYER_WORK_ANIMATION_LOOPED = "KaliraChefWork_Player";
inline constexpr Name PLAYER_ORIGINAL_WORK_ANIMATION_LOOPED = "KaliraChefWork_Player";
inline constexpr Name MOREY_ENTERTAINER_IDLE_POSE = "violin_normal";
// The farmer market gives Morey no phrases.
inline const StringArray MOREY_LOC_KEYS;

// Bools of the game state: the fire is out, and the log that will light it is being fetched.
inline constexpr Name FIRE_WENT_OFF = "fire_went_off";
inline constexpr Name WOOD_PICKED_UP = "wood_picked_up";
// A Bool of the game state: the arrow over the chicken blinks.
inline constexpr Name CHIKEN_ARROW_ENABLE_VARIABLE_ID = "chicken_arrow_enable";

// Morey comes with his violin, and keeps it unless a level takes it away.
void hireMoreyWithoutViolin();
void silenceMorey();

// The fire under the soup pot.
namespace fire {

// For the area's default, in this order; the last only for play.
void createVariables();
void choosePot();
void createPotAnimations();
// For the area's init: the flame, the log and its cloud.
void light();
// For the area's hook: the fire goes out `burn_time` seconds after it was lit.
void update(double burn_time);

}  // namespace fire

// The chicken who refills the egg stock.
namespace chicken {

void create();
void blinkArrow();

}  // namespace chicken

Units areaDefault();
Units areaInit();
Units fireUnits();
Units chickenUnits();

}  // namespace kalira::farmer_market
