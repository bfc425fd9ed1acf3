// What the game hands to the engine: its units, by path.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/steps.h"

namespace osprel {

struct Unit {
  using Statements = void (*)();
  using Steps = StepList (*)();

  std::string_view path;
  std::variant<Statements, Steps> code;
};

using Units = std::vector<Unit>;

// A folder of "data/maps". The paths of its units begin there.
struct Area {
  std::string_view name;
  std::vector<Units> units;
};

struct Game {
  Units start_up;  // run once, in order, before any map
  Units shared;    // within reach of every area; their paths begin with "../../lib/"
  std::vector<Area> areas;
};

}  // namespace osprel
