/*
 * Plays the chosen levels one after another on a single engine and turns the outcome into an exit
 * status. Either the built-in player or the console drives a level, and both pass time through the
 * same update, which also feeds the transcript and looks for a stall. Events from the engine reach
 * hear, which hands them to the trace and the transcript and remembers faults. A lost, stalled or
 * abandoned level ends the whole run.
 */
#include "app/run.h"

#include <fstream>

#include "app/console.h"
#include "app/player.h"
#include "app/trace.h"
#include "app/transcript.h"

namespace app {
namespace {

using headless::BadInput;
using headless::Phase;

class Run {
 public:
  // The trace is opened here, so a path that cannot be written fails before a level begins. The
  // listener holds this, so the object must stay where it was built.
  Run(const osprel::Game& game, const headless::Content& content, const RunSettings& settings,
      Streams streams)
      : settings_(settings),
        streams_(streams),
        profile_(settings.profile.empty() ? headless::Profile()
                                          : headless::Profile(settings.profile)),
        trace_(openTrace(settings.trace)),
        transcript_(streams.out,
                    settings.verbose || settings.manual || settings.levels.size() == 1),
        engine_(content, game, profile_, settings.engine,
                [this](const headless::Event& event) { hear(event); }) {}

  ExitStatus playAll() {
    bool lost = false;
    for (const headless::LevelData* level : settings_.levels) {
      engine_.course.begin(*level);
      const bool ended = settings_.manual ? playByHand() : playByItself(*level);
      // Quitting before there is a result does not count as lost.
      lost = engine_.course.result() && !engine_.course.result()->passed;
      if (!ended || lost) break;
    }
    transcript_.summarize();

    // Writes are buffered, so a full disk may show only at this flush.
    const bool trace_lost = trace_.is_open() && !trace_.flush();
    if (trace_lost) complain(settings_.trace.string() + ": the trace cannot be written");
    if (profile_.saveError()) complain(*profile_.saveError());
    // A fault outranks a file that could not be written, and that outranks a lost level.
    if (faulted_) return EXIT_FAULT;
    if (trace_lost || profile_.saveError()) return EXIT_BAD_INPUT;
    return lost ? EXIT_LOST : EXIT_PASSED;
  }

 private:
  static std::ofstream openTrace(const std::filesystem::path& file) {
    // A stream that was never opened stands for no trace, and is_open tells the two apart later.
    if (file.empty()) return {};
    std::ofstream stream(file, std::ios::binary);
    if (!stream) throw BadInput(file.string() + ": the trace cannot be written");
    return stream;
  }

  // These two give false when the level was left before its end.
  bool playByItself(const headless::LevelData& level) {
    // A new player for each level starts with that level's tactic and fresh timers.
    Player player(engine_, tacticFor(level.name));
    do {
      // Other content may lack what the player's tactic looks for.
      if (!engine_.dispatcher.guard({"the built-in player", {}}, nullptr, [&] { player.act(); }))
        return false;
    } while (update());
    return !stalled_;
  }

  bool playByHand() {
    const auto on_look = [this] {
      if (trace_.is_open()) traceState(trace_);
    };
    Console console(
        streams_.in, streams_.out, streams_.errors, [this] { return update(); }, on_look);
    while (!stalled_ && engine_.course.phase() != Phase::Over) {
      // Lets a reader follow the trace while the next command is awaited.
      if (trace_.is_open()) trace_.flush();
      if (!console.obeyNext()) return false;
    }
    return !stalled_;
  }

  // False when the level is over, or stalls.
  bool update() {
    engine_.update();
    transcript_.watchTask();
    if (const auto stall = engine_.course.stall()) {
      // This is never reset, as a stalled level ends the run.
      stalled_ = true;
      hear(*stall);
    }
    return !stalled_ && engine_.course.phase() != Phase::Over;
  }

  void hear(const headless::Event& event) {
    if (trace_.is_open()) trace(trace_, event);
    transcript_.tell(event);
    if (const auto* fault = std::get_if<headless::event::Fault>(&event)) {
      faulted_ = true;
      complain("fault in " + fault->unit + ": " + fault->text);
    }
  }

  void complain(const std::string& text) {
    streams_.out.flush();
    streams_.errors << "kalira: " << text << '\n';
  }

  const RunSettings& settings_;
  Streams streams_;
  bool faulted_ = false;
  bool stalled_ = false;
  headless::Profile profile_;
  std::ofstream trace_;
  Transcript transcript_;
  headless::Engine engine_;  // last: it has things to tell as it starts
};

}  // namespace

ExitStatus play(const osprel::Game& game, const headless::Content& content,
                const RunSettings& settings, Streams streams) {
  return Run(game, content, settings, streams).playAll();
}

}  // namespace app
