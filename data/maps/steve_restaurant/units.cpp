#include "data/maps/steve_restaurant/scripts/elevator.h"
#include "data/maps/steve_restaurant/story.h"

namespace kalira {

osprel::Area steveRestaurantArea() {
  using namespace steve_restaurant;
  return {"steve_restaurant", {elevatorRides(), story()}};
}

}  // namespace kalira
