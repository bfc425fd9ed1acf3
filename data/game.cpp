/*
 * Gathers the start-up units, the shared units and the areas into the one game object that an
 * engine is given.
 */
#include "data/game.h"

#include "data/lib/library.h"

namespace kalira {

// Each is in its area's units.cpp.
osprel::Area carlosRestaurantArea();
osprel::Area sophieRestaurantArea();
osprel::Area luigiRestaurantArea();
osprel::Area farmerMarketArea();
osprel::Area steveRestaurantArea();
osprel::Area barbecueArea();
osprel::Area officeArea();
osprel::Area hospitalArea();

const osprel::Game& game() {
  // Built at the first call and kept until the program exits, so the returned reference stays
  // valid and the area functions above run only once.
  static const osprel::Game game{
      .start_up = startUpUnits(),
      .shared = sharedUnits(),
      .areas =
          {
              carlosRestaurantArea(),
              sophieRestaurantArea(),
              luigiRestaurantArea(),
              farmerMarketArea(),
              steveRestaurantArea(),
              barbecueArea(),
              officeArea(),
              hospitalArea(),
          },
  };
  return game;
}

}  // namespace kalira
