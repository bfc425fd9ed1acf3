#include "data/lib/staging/who.h"

namespace kalira {

Who::Who(Self) : is_self_(true) {}
Who::Who(const Role& role) : role_(&role) {}
Who::Who(Object handle) : handle_(std::move(handle)) {}
Who::Who(const char* id) : id_(id) {}
Who::Who(Name id) : id_(id) {}
Who::Who(const String& id) : id_(id) {}
Who::Who(const Who&) = default;
Who::~Who() = default;

Object Who::get() const {
  Object found = is_self_      ? self()
                 : role_       ? Object(*role_)
                 : id_.empty() ? handle_
                               : MAP->getMapObject(id_);
  if (!found) {
    osprel::raiseFault(id_.empty() ? "the step's object is not on the map"
                                   : "there is no '" + id_ + "' on the map");
  }
  return found;
}

int Coordinate::valueFor(const Object& mover) const {
  if (!axis) return pixels;
  const Object& owner = role ? *role : mover;
  return owner->map_position.*axis + pixels;
}

Path pathFor(const Object& mover, const Route& route) {
  Path path;
  for (const Spot& spot : route) path.push_back(spot.positionFor(mover));
  return path;
}

}  // namespace kalira
