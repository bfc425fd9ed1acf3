// Wine and salad come by truck. The heroine phones for them, takes the crate from the delivery guy
// before he tires of waiting, and carries it down to the basement.
#pragma once

#include "data/lib/globals.h"

namespace kalira::luigi_restaurant {

inline constexpr Name PHONE_ARROW_ID = "phone_arrow";
inline constexpr Position2 BASEMENT_ENTRANCE_POSITION{1476, 620};

namespace delivery {

// For the area's default.
void createVariables();
// For the area's init.
void createTruckAndPhone();
void createArrowAndGuy();

// For the area's hook: the guy leaves with his crate after 30 seconds, and the arrow blinks while a
// station is empty and nobody has been called.
void limitWaiting();
void blinkArrow();

// For whoever drops the heroine's lists: undoes a call that she has not finished and gives back a
// crate that she has not left with, so that the phone works again.
void undoDroppedErrands();

}  // namespace delivery
}  // namespace kalira::luigi_restaurant
