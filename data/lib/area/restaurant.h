// What the units of every restaurant do alike.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr Name MAIN_COUNTER_ACTIVATION = "scripts/main_counter_activation";

// A click on the main counter walks the heroine to it. The second form, on her arrival, also frees
// whatever is selected by then.
void walkToMainCounter();
void walkToMainCounterAndRelease();

// More than the first variant of the item's set is unlocked.
bool hasSecondVariant(Name item_name);
// Shows the station when it is.
void offerSecondStation(Name id, Name item_name);

// For a level's default: the heroine cleans the tables herself.
inline constexpr Name KALIRA_CHEF_CLEANER_CLEANING_ANIMATON_NAME =
    "KaliraChefCleaningTableU_Player";
inline constexpr Name KALIRA_CHEF_CLEANER_CLEANING_IDLE_ANIMATON_NAME = "KaliraChefIdle_Player";
void letKaliraClean(Name idle_animation = KALIRA_CHEF_CLEANER_CLEANING_IDLE_ANIMATON_NAME);

// For an area's hook: the cleaner's idle pose, while he is on duty.
void poseIdleCleaner(Name id, Name pose);
// For the end of an area's hook: the customers' sighs, and their takeout bags.
void attendToCustomers();

}  // namespace kalira
