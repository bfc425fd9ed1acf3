// Every animator that runs or waits, whatever it drives.
#pragma once

#include <vector>

#include "engine/visuals.h"

namespace headless {

class Animators {
 public:
  // X and Y are for panes only, as writing them casts the target to a Pane.
  enum class Value { Alpha, Angle, ScaleX, ScaleY, Green, Blue, X, Y };

  void start(pavraui::Visual& target, Value value, const pavraui::Animator& animator);
  void stop(const pavraui::Visual& target, Value value);
  void stopAll(const pavraui::Visual& target);
  void advance(double seconds);

  bool isRunning(const pavraui::Visual& target) const { return has(target, State::Running); }
  bool isWaiting(const pavraui::Visual& target) const { return has(target, State::Waiting); }

 private:
  // Over marks an entry that has ended but is not yet erased; isRunning() and isWaiting() already
  // ignore it.
  enum class State { Waiting, Running, Over };

  struct Entry {
    osprel::Handle<pavraui::Visual> target;
    Value value;
    pavraui::Animator animator;
    // Counted from start(), so it includes the animator's delay.
    double age = 0;
    State state = State::Waiting;
  };

  void drive(Entry& entry);
  bool has(const pavraui::Visual& target, State state) const;

  // The same target and value may appear more than once, for instance while one runs and another
  // waits.
  std::vector<Entry> entries_;
};

}  // namespace headless
