// Luigi's restaurant: what its levels and cutscenes share.
#pragma once

#include "data/lib/area/ambience.h"
#include "data/lib/area/morey.h"
#include "data/lib/area/processor_cycle.h"

namespace kalira::luigi_restaurant {

// Night falls late in the day. What stands outside is not on its layer, and has to follow it.
inline constexpr Name OUTSIDE_AT_NIGHT[] = {"branches_outside_night", "tree_outside_night",
                                            "tables_outside_night"};

inline constexpr Name STOVE = "stove";
inline constexpr Name MOREY_HELPER_IDLE_POSE = "violin_normal";
inline constexpr PotLayer PASTA_POT_BOTTOM_ANIMATION_OBJECT{"pasta_pot_bottom_animation",
                                                            "LRPastaPotBottom"};
inline constexpr PotLayer PASTA_POT_UP_ANIMATION_OBJECT{"pasta_pot_up_animation", "LRPastaPotUp"};

// The kitchen as it is on that day of the story, from 1 to 10. Each extra level has the kitchen of
// one of them.
void stockKitchenOfDay(int day);

// For the start of a level's hook: darkens the outside with the night, and runs the cleaner.
void keepHouse();

Units areaDefault();
Units areaInit();
Units phoneDelivery();

}  // namespace kalira::luigi_restaurant
