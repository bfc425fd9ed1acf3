// Steve's restaurant, on a roof: what its levels and its own units share.
#pragma once

#include "data/lib/area/morey.h"

namespace kalira::steve_restaurant {

// The stove, its meat, and the animations that the default unit makes and the init unit places.
inline constexpr Name STOVE = "mapitemprocessor_2";
inline constexpr Name MEAT = "beef_fillet";
inline constexpr Name BEEF_FILLET_ANIMATION_OBJECT = "beef_fillet_animation";
inline constexpr Name RACK_LAMB_BOTTOM_ANIMATION_OBJECT = "rack_lamb_bottom_animation";
inline constexpr Name RACK_LAMB_UP_ANIMATION_OBJECT = "rack_lamb_up_animation";

inline constexpr Name MOREY_ENTERTAINER_WORK_ANIMATION_NAME = "MoreySeatedPianoR";
inline constexpr Name MOREY_PIANO_POSE = "seated_piano_pose_R";

// The stations as they are open on that story day, 1 to 10. From day 8 on, the second caviar too,
// once it is unlocked.
void stockStationsOfDay(int day);

// Morey cleans, with his bucket.
void hireMoreyToClean();
// She cleans, and Morey is the entertainer. The level's hook calls `updateHelpers`.
void hirePianist();
void updateHelpers();

Units areaDefault();
Units areaInit();

}  // namespace kalira::steve_restaurant
