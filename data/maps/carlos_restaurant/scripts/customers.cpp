// Customers walk in and out, and the doors open shortly before they get there.
#include "data/lib/area/doors.h"
#include "data/maps/carlos_restaurant/scripts/area.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr Position2 CUSTOMER_SPAWN_TARGET{1120, 238};
constexpr Position2 CUSTOMER_EXIT_TARGET{1050, 420};

double secondsToWalk(double pixels, Direction toward) {
  const double speed = self()->getCurrentSpeed(toward);
  return speed > 0 ? pixels / speed : 0;
}

// `ahead` is the way that is left when the doors open.
StepList passTheDoors(Position2 target, mesora::mvec2f ahead) {
  return {
      [target, ahead] {
        self()->moveTo(target.x, target.y);
        const mesora::mvec2f way = self()->calcRemainingPathDistance();
        startWaiting(secondsToWalk(way.x - ahead.x, Direction::Right) +
                     secondsToWalk(way.y - ahead.y, Direction::Down));
      },
      resetDoorsOpening,
  };
}

}  // namespace

Units customerWalks() {
  return {
      {"scripts/customer_spawn",
       [] {
         return passTheDoors(CUSTOMER_SPAWN_TARGET, {150, 0});
       }},
      {"scripts/customer_exit",
       [] {
         return passTheDoors(CUSTOMER_EXIT_TARGET, {0, 200});
       }},
  };
}

}  // namespace kalira::carlos_restaurant
