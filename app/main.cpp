#include <iostream>

#include "app/command.h"
#include "data/game.h"

namespace {

// An installed program has its content beside it; one that was just built, among its sources.
std::filesystem::path defaultContent() {
  std::error_code ignored;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  const auto installed = program.parent_path() / KALIRA_INSTALLED_CONTENT;
  return std::filesystem::is_directory(installed, ignored) ? installed : KALIRA_SOURCE_CONTENT;
}

}  // namespace

int main(int argc, char** argv) {
  return app::runCommand(kalira::game(), defaultContent(), {argv + 1, argv + argc},
                         {std::cin, std::cout, std::cerr});
}
