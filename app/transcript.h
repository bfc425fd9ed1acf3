// What a run prints for a person to read.
#pragma once

#include <ostream>
#include <string>

#include "headless/engine.h"

namespace app {

// As minutes and seconds.
std::string clockText(double seconds);

class Transcript {
 public:
  // Every level gets its line; a talkative transcript also tells what happens in it.
  Transcript(std::ostream& out, bool talkative) : out_(out), talkative_(talkative) {}

  void tell(const headless::Event& event);
  // Tells of a change in the task's state since the last update.
  void watchTask();
  void summarize();

 private:
  void say(std::string_view what, const std::string& text);
  void report(const headless::event::Result& result);

  std::ostream& out_;
  bool talkative_;
  std::string heading_;
  headless::TaskOutcome task_ = headless::TaskOutcome::Open;
  int played_ = 0;
  int passed_ = 0;
  int tasks_completed_ = 0;
  int points_ = 0;
  bool credits_ = false;
};

}  // namespace app
