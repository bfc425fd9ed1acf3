// Whom a staging word acts on, and where. A list is built before it runs, so both are found only
// when the step runs.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

// The object whose interpreter runs the step.
inline constexpr struct Self {
} SELF;

class Who {
 public:
  Who(Self);
  Who(const Role& role);
  Who(Object handle);
  template <class Kind>
  Who(const Handle<Kind>& handle) : Who(Object(handle)) {}
  Who(const char* id);
  Who(Name id);
  Who(const String& id);
  Who(const Who&);
  Who& operator=(const Who&) = delete;
  ~Who();

  bool isSelf() const { return is_self_; }
  // Finding nobody is a fault.
  Object get() const { return *operator->(); }
  osprel::MapObject* operator->() const {
    osprel::MapObject* found = is_self_ ? self().get() : role_ ? role_->get() : handle_.get();
    return found ? found : findById();
  }

 private:
  osprel::MapObject* findById() const;

  bool is_self_ = false;
  const Role* role_ = nullptr;
  Object handle_;
  String id_;
};

// A number of pixels, or someone's x or y with some pixels added: `OWN_X`, `yOf(PETER) - 10`.
struct Coordinate {
  constexpr Coordinate(int constant) : pixels(constant) {}
  constexpr Coordinate(int Position2::*of_axis, const Role* of_role)
      : axis(of_axis), role(of_role) {}

  constexpr Coordinate operator+(int more) const {
    Coordinate sum = *this;
    sum.pixels += more;
    return sum;
  }
  constexpr Coordinate operator-(int less) const { return *this + -less; }
  int valueFor(const Object& mover) const;

  int pixels = 0;
  int Position2::*axis = nullptr;
  const Role* role = nullptr;  // null: the one who moves
};

inline constexpr Coordinate OWN_X{&Position2::x, nullptr};
inline constexpr Coordinate OWN_Y{&Position2::y, nullptr};
constexpr Coordinate xOf(const Role& role) { return {&Position2::x, &role}; }
constexpr Coordinate yOf(const Role& role) { return {&Position2::y, &role}; }

struct Spot {
  constexpr Spot(Coordinate spot_x, Coordinate spot_y) : x(spot_x), y(spot_y) {}
  constexpr Spot(Position2 position) : x(position.x), y(position.y) {}

  Position2 positionFor(const Object& mover) const {
    return {x.valueFor(mover), y.valueFor(mover)};
  }

  Coordinate x;
  Coordinate y;
};

constexpr Spot spotOf(const Role& role) { return {xOf(role), yOf(role)}; }

using Route = std::vector<Spot>;

Path pathFor(const Object& mover, const Route& route);

}  // namespace kalira
