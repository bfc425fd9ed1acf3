/*
 * When a step runs, this code turns its `Who` into an object and its coordinates into pixels.
 */
#include "data/lib/staging/who.h"

namespace kalira {

Who::Who(Self) : is_self_(true) {}
// Only the address is kept, so the role must outlive the lists that name it.
Who::Who(const Role& role) : role_(&role) {}
Who::Who(Object handle) : handle_(std::move(handle)) {}
Who::Who(const char* id) : id_(id) {}
Who::Who(Name id) : id_(id) {}
Who::Who(const String& id) : id_(id) {}
Who::Who(const Who&) = default;
Who::~Who() = default;

osprel::MapObject* Who::findById() const {
  if (id_.empty()) osprel::raiseFault("the step's object is not on the map");
  osprel::MapObject* found = MAP->getMapObject(id_).get();
  if (!found) osprel::raiseFault("there is no '" + id_ + "' on the map");
  return found;
}

int Coordinate::valueFor(const Object& mover) const {
  if (!axis) return pixels;
  // For a mover at x 400, `OWN_X - 35` gives 365.
  const Object& owner = role ? *role : mover;
  return owner->map_position.*axis + pixels;
}

Path pathFor(const Object& mover, const Route& route) {
  Path path;
  // Each spot is measured from the mover's position now, so offsets along a route do not add up.
  for (const Spot& spot : route) path.push_back(spot.positionFor(mover));
  return path;
}

}  // namespace kalira
