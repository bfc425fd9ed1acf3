#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {

Units story() { return {}; }

}  // namespace kalira::farmer_market
