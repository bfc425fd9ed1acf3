// `kalira play`: levels in turn, by the built-in player or by hand.
#pragma once

#include <filesystem>
#include <vector>

#include "app/command.h"
#include "headless/engine.h"

namespace app {

struct RunSettings {
  std::vector<const headless::LevelData*> levels;
  headless::Options engine;
  bool manual = false;
  bool verbose = false;
  std::filesystem::path profile;  // empty: in memory
  std::filesystem::path trace;    // empty: none
};

// Throws BadInput for a profile or a trace file that cannot be used.
ExitStatus play(const osprel::Game& game, const headless::Content& content,
                const RunSettings& settings, Streams streams);

}  // namespace app
