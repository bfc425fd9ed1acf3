#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {

Units story() { return {}; }

}  // namespace kalira::sophie_restaurant
