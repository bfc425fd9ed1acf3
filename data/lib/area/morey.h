// Morey, who cleans the tables and, where he has his violin, also plays at them: one object with
// two jobs and a home for each.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr Name MOREY_CLEANER_ID = "morey_cleaner";
// The id of a Morey who only entertains.
inline constexpr Name MOREY_ENTERTAINER_ID = "morey_entertainer";

inline constexpr Name MOREY_CLEANING_ANIMATION_NAME = "MoreyCleaningTableU";
inline constexpr Name MOREY_FAIL_ANIMATION_NAME = "MoreyShakeHead";
inline constexpr Name MOREY_CLEANER_IDLE_FRAME_ANIMATION_NAME = "MoreyIdleBucket";
inline constexpr Name MOREY_CLEANER_MOVE_FRAME_ANIMATION_NAME = "MoreyWalkBucket";
inline constexpr Name MOREY_CLEANER_IDLE_POSE = "bucket";

inline constexpr Name MOREY_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME = "MoreyIdleViolin";

// For an area's default: he becomes the walking entertainer, with those phrases.
void prepareMoreyAsViolinist(const StringArray& loc_keys = {});
// For a level's default: he becomes the cleaner, and goes to the cleaner's home. A violinist stays
// one.
void prepareMoreyAsCleaner(Name idle_animation = MOREY_CLEANER_IDLE_FRAME_ANIMATION_NAME);
// The same for the violinist, who idles with his violin.
void hireMoreyWithViolin();
// The heroine cleans, and he stays out of sight.
void letKaliraCleanForMorey();

// For an area's hook: at rest he holds his violin in that pose. False while the entertainer is
// switched off.
bool poseIdleViolinist(Name idle_pose);

}  // namespace kalira
