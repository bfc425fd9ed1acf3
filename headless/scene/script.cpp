/*
 * Runs queued step lists, one step after another, until a hold, and ties the game's script calls
 * to that loop. The front list of tracks_ runs inside the dispatcher's guard. What a step asks for
 * (a pause, a line, another run) is only noted while it runs, and settle() acts on it once the
 * step has returned. A step may clear or queue lists on its own interpreter, so its track has to
 * outlive the call.
 */
#include "headless/scene/script.h"

#include "headless/engine.h"

namespace headless {
namespace {

// Only a list that queues itself again without a hold gets this far.
constexpr int MOST_STEPS_IN_AN_UPDATE = 10'000;

void stopRunaway() { osprel::raiseFault("the list goes on for ever without a hold"); }

}  // namespace

void Script::queue(osprel::StepList steps, bool loop, Origin origin) {
  // Only the change from idle to busy is reported, so the check must come before the push.
  if (owner_ && tracks_.empty()) engine().course.noteWoken(*owner_);
  tracks_.push_back({std::move(steps), loop, std::move(origin)});
}

void Script::load(const osprel::Unit& unit, bool loop) {
  // The new list inherits the activated object of the code that loads it, so a later fault is
  // charged to the same one.
  const Origin* loader = engine().dispatcher.origin();
  const Origin origin{unit.path, loader ? loader->activated : Handle<osprel::MapObject>()};
  osprel::StepList built;
  // No interpreter is passed, so a step's action used while the list is being built is a fault.
  // After a fault nothing is queued.
  const bool sound = engine().dispatcher.guard(origin, nullptr, [&] {
    const auto* steps = std::get_if<osprel::Unit::Steps>(&unit.code);
    if (!steps) osprel::raiseFault("the unit is no step list");
    built = (*steps)();
  });
  if (sound) queue(std::move(built), loop, origin);
}

void Script::clear() {
  // The running step lives in one of these tracks. Splicing keeps it alive with its references
  // valid, and a filled dropped_ later tells settle() of the reset.
  if (in_step_) dropped_.splice(dropped_.end(), tracks_);
  tracks_.clear();
  waiting_step_ = nullptr;
  line_.reset();
  waiting_time = 0;
}

void Script::run() {
  bool pass_began = false;
  for (int count = 0; !tracks_.empty() && !isHeld();) {
    Track& track = tracks_.front();
    if (track.next < track.steps.size()) {
      pass_began = pass_began || track.next == 0;
      step_number_ = track.next + 1;
      on_last_step_ = step_number_ == track.steps.size();
      Dispatcher& dispatcher = engine().dispatcher;
      const osprel::Step& step = track.steps[track.next];
      // 10,000 steps may run in one call; in place of the next, a fault is raised, which drops the
      // list.
      const bool runs_away = ++count > MOST_STEPS_IN_AN_UPDATE;
      bool sound = runs_away ? call(dispatcher, track, stopRunaway) : call(dispatcher, track, step);
      if (sound && asked_repeat_ && dispatcher.mustRunOnce(step)) {
        sound = refuseToRunAgain(dispatcher, track);
      }
      // This may destroy the track, so neither track nor step is used after it.
      const bool goes_on = settle(track, sound);
      engine().course.runWokenBy(*this);
      if (!goes_on || runs_away) return;
      // One step an update; but a list queued behind one that has just ended starts at once.
      if (engine().options.one_step_an_update && !dropIfDone()) return;
    } else if (track.loop) {
      track.next = 0;
      // A pass begun in this call ends the call, or a loop without holds would never return. A
      // pass resumed midway may wrap: a loop of three held after its second step runs the third,
      // then starts over at once.
      if (pass_began || track.steps.size() == 0) return;
    } else {
      tracks_.pop_front();
      pass_began = false;
    }
  }
}

bool Script::refuseToRunAgain(Dispatcher& dispatcher, const Track& track) {
  return call(dispatcher, track,
              [] { osprel::raiseFault("the step was made to run once, and asks to run again"); });
}

// A list whose last step has run without a hold is over. True when it has gone.
bool Script::dropIfDone() {
  if (tracks_.empty() || isHeld()) return false;
  const Track& track = tracks_.front();
  if (track.loop || track.next < track.steps.size()) return false;
  tracks_.pop_front();
  return true;
}

bool Script::settle(Track& track, bool sound) {
  const double pause = std::exchange(asked_pause_, 0);
  const bool was_reset = !dropped_.empty();
  dropped_.clear();
  waiting_step_ = nullptr;
  if (!sound) {
    // After a reset the front list, if there is one, is new and must not pay for the old one's
    // fault.
    if (!was_reset) tracks_.pop_front();
    line_.reset();
    return true;
  }
  if (pause > 0) waiting_time = pause;
  // The old track is gone by now, and a list queued since must keep its start. The pause still
  // holds.
  if (was_reset) return true;
  if (!asked_repeat_) {
    ++track.next;
    return true;
  }
  // resume() calls waiting_step_ without looking at the open line, so a step that is also held is
  // left to run().
  if (!isHeld()) waiting_step_ = &track.steps[track.next];
  return false;
}

void Script::skipToLastStep() {
  if (tracks_.empty()) return;
  waiting_step_ = nullptr;
  Track& track = tracks_.front();
  // With 5 steps and next at 1, next becomes 4. An empty or finished list is left alone, so the
  // subtraction cannot wrap below 0.
  if (track.next < track.steps.size()) track.next = track.steps.size() - 1;
  line_.reset();
  waiting_time = 0;
}

}  // namespace headless

namespace osprel {

using headless::engine;
using headless::Script;

StepList::StepList() = default;
StepList::StepList(const StepList&) = default;
StepList::StepList(StepList&&) noexcept = default;
StepList& StepList::operator=(const StepList&) = default;
StepList& StepList::operator=(StepList&&) noexcept = default;
StepList::~StepList() = default;

StepList::StepList(std::initializer_list<StepList> parts) {
  for (const StepList& part : parts) *this += part;
}

StepList& StepList::operator+=(const StepList& more) {
  // The count is read beforehand, so a list can be added to itself without growing for ever.
  for (std::size_t i = 0, count = more.size(); i < count; ++i) steps_.push_back(more.steps_[i]);
  return *this;
}

void StepList::append(Step step) {
  steps_.push_back(std::make_shared<const Step>(std::move(step)));
}

void Interpreter::registerScript(StepList steps, bool loop) {
  const headless::Origin* origin = engine().dispatcher.origin();
  static_cast<Script&>(*this).queue(std::move(steps), loop,
                                    origin ? *origin : headless::Origin{"the engine", {}});
}

void Interpreter::loadScript(std::string_view unit, bool loop) {
  const Unit* found = engine().dispatcher.find(gameState().map->name, unit);
  if (!found) return engine().warnMissing("step-list unit", unit);
  static_cast<Script&>(*this).load(*found, loop);
}

void Interpreter::reset() { static_cast<Script&>(*this).clear(); }

bool Interpreter::running() const { return static_cast<const Script&>(*this).isRunning(); }

const Handle<MapObject>& actions::self() { return engine().dispatcher.script().owner(); }

// The last call in a step wins: 2 and then 3 seconds wait 3, not 5.
void actions::startWaiting(double seconds) { engine().dispatcher.script().askPause(seconds); }

void actions::waitWhile(bool condition) {
  // Fetched whatever the condition, so use outside a step is a fault either way. A true condition
  // repeats the whole step, including what stands before this call.
  Script& script = engine().dispatcher.script();
  if (condition) script.askRepeat();
}

}  // namespace osprel

void tabora::actions::showMessage(const osprel::Handle<osprel::MapObject>& speaker,
                                  std::string_view key, std::optional<int> dy) {
  using headless::engine;
  headless::event::Line line{std::string(key), std::nullopt, dy};
  if (speaker) line.speaker = {speaker->id, speaker->pose, speaker->expression};
  // The step itself runs on to its end; the hold begins after that and lasts until the line is
  // closed. A second line in the same step takes the place of the first.
  engine().dispatcher.script().askLine(engine().input.open(line));
  engine().emit(line);
}
