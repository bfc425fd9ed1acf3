#include "data/maps/luigi_restaurant/story.h"

namespace kalira {

osprel::Area luigiRestaurantArea() {
  using namespace luigi_restaurant;
  return {"luigi_restaurant", {story()}};
}

}  // namespace kalira
