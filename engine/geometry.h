// Places on a map, in pixels, with y growing downward.
#pragma once

#include <vector>

namespace mesora {

// Numbered as on a keypad.
enum class Direction { Down = 2, Left = 4, Right = 6, Up = 8 };

struct mvec2f {
  double x = 0;
  double y = 0;

  // Compares the doubles exactly, so results of different calculations may differ by a rounding
  // error.
  bool operator==(const mvec2f&) const = default;
};

struct mrectf {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  // The comparisons are strict, so rectangles that merely touch do not intersect: with x 0 and w
  // 10 against x 10, the test 10 < 10 fails. An empty rectangle strictly inside another still
  // counts.
  constexpr bool intersects(const mrectf& other) const {
    return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
  }
};

struct Position2 {
  int x = 0;
  int y = 0;

  constexpr mvec2f toMvec2f() const { return {static_cast<double>(x), static_cast<double>(y)}; }
  constexpr Position2 operator+(Position2 other) const { return {x + other.x, y + other.y}; }
  constexpr Position2 operator-(Position2 other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Position2&) const = default;
};

using Path = std::vector<Position2>;

}  // namespace mesora
