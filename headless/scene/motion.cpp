/*
 * Moves a map object along a path or through a throw's arc, a slice of time per call. A walk or
 * jump sets the target, and advance() turns seconds into pixels for walkOn() or flyOn(), which
 * write the position through placeAt(). The exact centre is kept beside the whole-pixel position
 * given to the object; when the object's position differs from the one last written, it was moved
 * from elsewhere.
 */
#include "headless/scene/motion.h"

#include <cmath>
#include <utility>

#include "engine/map_object.h"

namespace headless {
namespace {

using mesora::Direction;
using mesora::mvec2f;

double distance(mvec2f from, mvec2f to) {
  return std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
}

mvec2f between(mvec2f from, mvec2f to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

}  // namespace

// A tie goes to the vertical: from (0, 0) to (5, -5) gives Up.
std::optional<Direction> directionOf(mvec2f from, mvec2f to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  if (from == to) return std::nullopt;
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? Direction::Right : Direction::Left;
  return dy > 0 ? Direction::Down : Direction::Up;
}

void Motion::walk(mesora::Path points, std::optional<Direction> facing) {
  // Comes before active_ is set, so a walk from rest starts at the object's position, while one
  // that replaces another keeps its fraction of a pixel.
  placeAt(center());
  points_ = std::move(points);
  next_ = 0;
  facing_ = facing;
  flight_.reset();
  active_ = true;
}

void Motion::jump(mesora::Position2 target, int height, double speed_factor) {
  walk({target});
  flight_ = Flight{center_, height, speed_factor};
}

std::optional<mesora::Position2> Motion::landing() const {
  if (!isMoving() || !flight_) return std::nullopt;
  return points_.front();
}

void Motion::stop() {
  active_ = false;
  flight_.reset();
}

void Motion::advance(double seconds) {
  if (wasTeleported()) {
    // A throw ends where the object was put; a walk carries on from there to its next point.
    if (flight_) return stop();
    placeAt(center());
  }
  if (flight_) {
    flyOn(speed() * seconds);
  } else {
    walkOn(speed() * seconds);
  }
}

double Motion::speed() const {
  double factor = object_.force_move_speed > 0 ? object_.force_move_speed : object_.move_speed;
  if (flight_ && flight_->speed_factor > 0) factor = flight_->speed_factor;
  return factor * PIXELS_PER_SPEED_FACTOR;
}

mvec2f Motion::center() const {
  return active_ && !wasTeleported() ? center_ : object_.map_position.toMvec2f();
}

// Sums each axis apart: from (0, 0) by (30, 40) to (10, 40) leaves (50, 40).
mvec2f Motion::remaining() const {
  mvec2f sum;
  mvec2f from = center();
  for (std::size_t i = next_; active_ && i < points_.size(); ++i) {
    sum.x += std::abs(points_[i].x - from.x);
    sum.y += std::abs(points_[i].y - from.y);
    from = points_[i].toMvec2f();
  }
  return sum;
}

bool Motion::wasTeleported() const { return object_.map_position != placed_; }

void Motion::placeAt(mvec2f center) {
  center_ = center;
  // Halves round up, also below zero: -2.5 becomes -2. The fraction stays in center_, so slow
  // steps add up.
  placed_ = {static_cast<int>(std::floor(center.x + 0.5)),
             static_cast<int>(std::floor(center.y + 0.5))};
  object_.map_position = placed_;
}

void Motion::walkOn(double pixels) {
  for (; next_ < points_.size(); ++next_) {
    const mvec2f target = points_[next_].toMvec2f();
    object_.direction = directionOf(center_, target).value_or(object_.direction);
    const double leg = distance(center_, target);
    // Half a pixel short already reads as the target, so the walk ends there too.
    if (leg > pixels + 0.75) return placeAt(between(center_, target, pixels / leg));
    // The rest goes into the next leg: 10 pixels on a leg of 3 leave 7.
    pixels = std::max(0.0, pixels - leg);
    placeAt(target);
  }
  object_.direction = facing_.value_or(object_.direction);
  stop();
}

void Motion::flyOn(double pixels) {
  const mvec2f target = points_.front().toMvec2f();
  // A throw straight up still takes its time.
  const double length = std::max<double>(distance(flight_->from, target), flight_->height);
  flight_->flown += pixels;
  if (flight_->flown >= length) {
    placeAt(target);
    return stop();
  }
  const double share = flight_->flown / length;
  mvec2f center = between(flight_->from, target, share);
  // Screen y grows downwards. A height of 40 lifts by 30 at a quarter of the way and by 40 at
  // half.
  center.y -= 4 * std::abs(flight_->height) * share * (1 - share);
  placeAt(center);
}

}  // namespace headless
