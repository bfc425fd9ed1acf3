#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {

Units story() { return {}; }

}  // namespace kalira::barbecue
