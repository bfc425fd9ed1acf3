// Runs the game's code: finds its units, knows which one is running, and contains its faults.
#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/map_object.h"
#include "engine/units.h"
#include "headless/content.h"

namespace headless {

class Script;

// Who answers for a piece of running code.
struct Origin {
  std::string_view unit;
  Handle<osprel::MapObject> activated;  // whose lock a fault frees
};

class Dispatcher {
 public:
  // `runs_once`, where given, tells the steps that must not ask to run again.
  using RunsOnce = bool (*)(const osprel::Step& step);
  explicit Dispatcher(const osprel::Game& game, RunsOnce runs_once = nullptr);

  // Null when the area has no such unit.
  const osprel::Unit* find(std::string_view area, std::string_view path) const;

  // Runs a unit once. A step-list unit is queued on the object that was activated.
  void run(const osprel::Unit& unit, const Handle<osprel::MapObject>& activated = {});

  // Runs code of the game; `script` is the interpreter whose step it is. False after a fault.
  template <class Code>
  bool guard(const Origin& origin, Script* script, const Code& code) {
    const Context outer = std::exchange(context_, {&origin, script});
    bool sound = true;
    try {
      code();
    } catch (const std::exception& fault) {
      report(fault);
      sound = false;
    }
    context_ = outer;
    return sound;
  }

  // Null while no code of the game runs.
  const Origin* origin() const { return context_.origin; }
  // The interpreter whose step is running. Outside a step, a fault.
  Script& script() const {
    if (!context_.script) osprel::raiseFault("a step's action was used outside a step");
    return *context_.script;
  }
  bool isInStepOf(const Script& script) const { return context_.script == &script; }
  bool checksSteps() const { return runs_once_ != nullptr; }
  bool mustRunOnce(const osprel::Step& step) const { return runs_once_ && runs_once_(step); }

 private:
  struct Context {
    const Origin* origin = nullptr;
    Script* script = nullptr;
  };

  void report(const std::exception& fault);

  std::map<std::pair<std::string_view, std::string_view>, const osprel::Unit*> units_;
  RunsOnce runs_once_;
  Context context_;
};

}  // namespace headless
