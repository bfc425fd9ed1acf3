#include "data/maps/farmer_market/story.h"

namespace kalira {

osprel::Area farmerMarketArea() {
  using namespace farmer_market;
  return {"farmer_market", {story()}};
}

}  // namespace kalira
