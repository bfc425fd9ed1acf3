#include "data/maps/steve_restaurant/story.h"

namespace kalira {

osprel::Area steveRestaurantArea() {
  using namespace steve_restaurant;
  return {"steve_restaurant", {story()}};
}

}  // namespace kalira
