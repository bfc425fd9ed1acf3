/*
 * Finds the game's units by area and path, runs them under a guard and turns an exception into a
 * fault event. A unit is either plain statements, called directly, or a script, loaded into the
 * activated object's interpreter.
 */
#include "headless/scene/dispatcher.h"

#include "headless/engine.h"

void osprel::raiseFault(std::string_view text) { throw std::runtime_error(std::string(text)); }

namespace headless {

Dispatcher::Dispatcher(const osprel::Game& game, RunsOnce runs_once) : runs_once_(runs_once) {
  // Shared units are filed under an empty area name. The table holds pointers into `game`, which
  // therefore has to outlive it.
  for (const osprel::Unit& unit : game.shared) units_[{"", unit.path}] = &unit;
  for (const osprel::Area& area : game.areas) {
    for (const osprel::Units& units : area.units) {
      for (const osprel::Unit& unit : units) units_[{area.name, unit.path}] = &unit;
    }
  }
}

const osprel::Unit* Dispatcher::find(std::string_view area, std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  // A path with "../" is looked up among the shared units, prefix included; others only in the
  // given area.
  const auto found = units_.find({path.starts_with("../") ? "" : area, path});
  return found == units_.end() ? nullptr : found->second;
}

void Dispatcher::run(const osprel::Unit& unit, const Handle<osprel::MapObject>& activated) {
  guard({unit.path, activated}, nullptr, [&] {
    if (const auto* statements = std::get_if<osprel::Unit::Statements>(&unit.code)) {
      (*statements)();
    } else {
      // A script needs an object to run on, so `activated` must not be empty here.
      activated->interpreter.loadScript(unit.path);
    }
  });
}

void Dispatcher::report(const std::exception& fault) {
  const Origin& origin = *context_.origin;
  // Lets the object go, as the code that failed can no longer do it.
  if (origin.activated) origin.activated->releaseActivationLock();
  std::string text = fault.what();
  if (context_.script) text = "step " + std::to_string(context_.script->stepNumber()) + ": " + text;
  engine().emit(event::Fault{std::string(origin.unit), text});
}

}  // namespace headless
