// Walks and throws.
#pragma once

#include <optional>

#include "engine/geometry.h"

namespace osprel {
class MapObject;
}

namespace headless {

// The pixels a second that a speed factor of 1 stands for.
inline constexpr double PIXELS_PER_SPEED_FACTOR = 175;

// The direction of the longer side of a leg; none for a leg of no length.
std::optional<mesora::Direction> directionOf(mesora::mvec2f from, mesora::mvec2f to);

class Motion {
 public:
  explicit Motion(osprel::MapObject& object) : object_(object) {}

  void walk(mesora::Path points, std::optional<mesora::Direction> facing = std::nullopt);
  // A speed factor of 0 is the object's own.
  void jump(mesora::Position2 target, int height, double speed_factor);
  void stop();
  void advance(double seconds);

  bool isActive() const { return active_; }
  bool isMoving() const { return active_ && !(flight_ && wasTeleported()); }
  bool isWalking() const { return active_ && !flight_; }
  // Where the throw under way lands; none when there is none.
  std::optional<mesora::Position2> landing() const;
  double speed() const;
  mesora::mvec2f center() const;
  mesora::mvec2f remaining() const;

 private:
  struct Flight {
    mesora::mvec2f from;
    int height = 0;
    double speed_factor = 0;
    double flown = 0;  // pixels along the ground
  };

  // The game writes `map_position` unseen; a teleport shows as a value that is not the last one
  // set.
  bool wasTeleported() const;
  void placeAt(mesora::mvec2f center);
  void walkOn(double pixels);
  void flyOn(double pixels);

  bool active_ = false;
  osprel::MapObject& object_;
  mesora::Path points_;
  std::size_t next_ = 0;
  std::optional<mesora::Direction> facing_;
  std::optional<Flight> flight_;
  mesora::mvec2f center_;
  mesora::Position2 placed_;
};

}  // namespace headless
