#include "data/maps/sophie_restaurant/story.h"

namespace kalira {

osprel::Area sophieRestaurantArea() {
  using namespace sophie_restaurant;
  return {"sophie_restaurant", {story()}};
}

}  // namespace kalira
