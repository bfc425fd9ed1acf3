// The interpreter: of a map object, or of the cutscenes.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/steps.h"
#include "headless/events.h"
#include "headless/scene/dispatcher.h"

namespace headless {

// Sums of frame times miss a round duration by a hair.
inline constexpr double TIME_TOLERANCE = 1e-9;

// A line that the player has yet to close. The list that showed it owns it.
struct OpenLine {
  event::Line line;
  bool closed = false;
};

class Script : public osprel::Interpreter {
 public:
  // The cutscene interpreter has no owner.
  explicit Script(Handle<osprel::MapObject> owner = {}) : owner_(std::move(owner)) {}

  void queue(osprel::StepList steps, bool loop, Origin origin);
  // Queues a step-list unit.
  void load(const osprel::Unit& unit, bool loop);
  void clear();

  // Counts the pause down. True when there are steps to run.
  bool tick(double seconds) {
    if (waiting_time > 0) {
      waiting_time -= seconds;
      if (waiting_time > TIME_TOLERANCE) return false;
      waiting_time = 0;
    }
    return !tracks_.empty();
  }
  // Runs steps up to the next hold.
  void run();
  // The same, but quick for the commonest case: a step that waits, and goes on waiting. Whether
  // the step must run once is checked where the dispatcher checks the game's steps.
  template <bool checks_steps>
  void resume(Dispatcher& dispatcher) {
    if (!waiting_step_) return run();
    Track& track = tracks_.front();
    bool sound = call(dispatcher, track, *waiting_step_);
    if (sound && asked_repeat_ && waiting_step_) {
      if (!checks_steps || !dispatcher.mustRunOnce(*waiting_step_)) return;
      sound = refuseToRunAgain(dispatcher, track);
    }
    if (settle(track, sound)) run();
  }
  // Drops the hold and every step of the current list but its last.
  void skipToLastStep();

  bool isRunning() const { return !tracks_.empty(); }
  bool isLooping() const { return !tracks_.empty() && tracks_.front().loop; }
  bool isOnLastStep() const { return in_step_ && on_last_step_; }
  // Of the step that runs or ran last, counted from 1.
  std::size_t stepNumber() const { return step_number_; }
  // The unit that queued the current list.
  std::string_view unit() const { return tracks_.empty() ? "" : tracks_.front().origin.unit; }
  const Handle<osprel::MapObject>& owner() const { return owner_; }

  // The holds that the running step can ask for.
  void askPause(double seconds) {
    asked_pause_ = seconds;
    waiting_step_ = nullptr;
  }
  void askRepeat() { asked_repeat_ = true; }
  void askLine(std::shared_ptr<OpenLine> line) {
    line_ = std::move(line);
    waiting_step_ = nullptr;
  }

 private:
  bool dropIfDone();
  struct Track {
    osprel::StepList steps;
    bool loop = false;
    Origin origin;
    std::size_t next = 0;
  };

  // The fault of a step that was made to run once and asks to run again. False, as after a fault.
  bool refuseToRunAgain(Dispatcher& dispatcher, const Track& track);
  bool isHeld() const { return waiting_time > 0 || (line_ && !line_->closed); }
  // False after a fault.
  bool call(Dispatcher& dispatcher, const Track& track, const osprel::Step& step) {
    asked_repeat_ = false;
    in_step_ = true;
    const bool sound = dispatcher.guard(track.origin, this, step);
    in_step_ = false;
    return sound;
  }
  // Does what the step has asked for. False when it is to run again on the next update.
  bool settle(Track& track, bool sound);

  std::list<Track> tracks_;
  std::list<Track> dropped_;  // reset from within their own step, and kept until it returns
  Handle<osprel::MapObject> owner_;
  std::shared_ptr<OpenLine> line_;
  const osprel::Step* waiting_step_ = nullptr;  // it has asked to run again, and for nothing else
  std::size_t step_number_ = 0;
  double asked_pause_ = 0;
  bool asked_repeat_ = false;
  bool in_step_ = false;
  bool on_last_step_ = false;
};

}  // namespace headless
