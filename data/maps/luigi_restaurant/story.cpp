#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {

Units story() { return {}; }

}  // namespace kalira::luigi_restaurant
