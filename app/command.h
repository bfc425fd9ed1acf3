// The `kalira` command.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/units.h"

namespace app {

enum ExitStatus {
  EXIT_PASSED = 0,
  EXIT_LOST = 1,
  EXIT_BAD_INPUT = 2,
  EXIT_FAULT = 3,
};

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& errors;
};

// `arguments` are those after the program's name; `content` is used without --content.
ExitStatus runCommand(const osprel::Game& game, const std::filesystem::path& content,
                      std::vector<std::string> arguments, Streams streams);

}  // namespace app
