// The barbecue: what its levels share.
#pragma once

#include "data/lib/area/ambience.h"
#include "data/lib/area/morey.h"

namespace kalira::barbecue {

inline constexpr Name DJ_ENTERTAINER_ID = "dj_entertainer";
inline constexpr Name MOREY_CLEANER_IDLE_ANIMATION_NAME = "MoreyIdleBucket";
inline constexpr Name MOREY_CLEANER_WALK_ANIMATION_NAME = "MoreyWalkBucket";
// The lounger by the pool. On the days when Steve lies there, no guest does.
inline constexpr Name LOUNGER_QUEUE = "chair_left";
inline constexpr Name TABLE_LEFT_QUEUE = "table_left";
inline constexpr Name TABLE_RIGHT_QUEUE = "table_right";

// Leaves only the stations of the first day.
void stockBareEssentials();
// Once the green necklaces are on offer, their box stands open.
void openGreenNecklaceBox();

// The staff. On most days Morey cleans and the DJ plays.
void hireMoreyAndDj();
void hireMorey();
void hireDj();
// For a level's hook: the entertainer, then the cleaner.
void updateStaff();

// For the area's default and its hook.
void openMassagePlace();
void armMassagePlace();

Units areaDefault();
Units areaInit();
Units massagePlace();

}  // namespace kalira::barbecue
