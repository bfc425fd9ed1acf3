// Playing by hand: one command a line.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "headless/engine.h"

namespace app {

class Console {
 public:
  // `update` passes one update and gives false when the level cannot go on. `on_look` is called at
  // each `look`.
  Console(std::istream& in, std::ostream& out, std::ostream& errors, std::function<bool()> update,
          std::function<void()> on_look);

  // Reads one command and obeys it. False at `quit` and at the end of the input.
  bool obeyNext();

 private:
  void look();
  void click(const std::string& id);
  void wait(const std::string& seconds);
  void complain(const std::string& text);

  std::istream& in_;
  std::ostream& out_;
  std::ostream& errors_;
  std::function<bool()> update_;
  std::function<void()> on_look_;
};

}  // namespace app
