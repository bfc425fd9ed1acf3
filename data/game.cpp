#include "data/game.h"

#include "data/lib/library.h"

namespace kalira {

// Each is in its area's units.cpp.
osprel::Area carlosRestaurantArea();
osprel::Area officeArea();

const osprel::Game& game() {
  static const osprel::Game game{
      .start_up = startUpUnits(),
      .shared = sharedUnits(),
      .areas =
          {
              carlosRestaurantArea(),
              officeArea(),
          },
  };
  return game;
}

}  // namespace kalira
