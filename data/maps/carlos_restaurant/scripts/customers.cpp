// Customers walk in and out, and the doors open shortly before they get there.
#include <memory>
#include <utility>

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

// `ahead` is the way that is left when the doors open. With less than that left they open at once,
// in the step that sets him walking, and the next step leaves them be.
StepList passTheDoors(Position2 target, mesora::mvec2f ahead) {
  const auto opened = std::make_shared<bool>(false);
  const auto openDoors = [opened] {
    if (!std::exchange(*opened, true)) resetDoorsOpening();
  };
  return {
      [target, ahead, openDoors] {
        self()->moveTo(target.x, target.y);
        const mesora::mvec2f way = self()->calcRemainingPathDistance();
        const double wait = secondsToWalk(way.x - ahead.x, Direction::Right) +
                            secondsToWalk(way.y - ahead.y, Direction::Down);
        if (wait > 0) return startWaiting(wait);
        openDoors();
      },
      openDoors,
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
