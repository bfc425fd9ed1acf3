#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {

Units story() { return {}; }

}  // namespace kalira::steve_restaurant
