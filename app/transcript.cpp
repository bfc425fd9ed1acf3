/*
 * Turns engine events into lines for a reader. tell() sorts each event: a level's result is always
 * reported and the credits always noted, while the rest counts only for a talkative transcript.
 * say() writes those running lines and puts a heading first whenever the level or phase differs
 * from the last one told. Results also feed the totals that summarize() prints, so call it after
 * the last event.
 */
#include "app/transcript.h"

#include <iomanip>
#include <sstream>

#include "app/trace.h"

namespace app {

using headless::engine;
namespace event = headless::event;

// Counts in whole tenths and cuts off the rest: 83.46 gives 834 tenths and prints 1:23.4. The 1e-6
// lifts sums that fall just short, such as 0.7999999999999999, which would otherwise print as 0.7.
std::string clockText(double seconds) {
  const int tenths = static_cast<int>(seconds * 10 + 1e-6);
  std::ostringstream text;
  text << tenths / 600 << ':' << std::setfill('0') << std::setw(2) << tenths % 600 / 10 << '.'
       << tenths % 10;
  return text.str();
}

void Transcript::tell(const headless::Event& event) {
  if (const auto* result = std::get_if<event::Result>(&event)) return report(*result);
  if (std::holds_alternative<event::Credits>(event)) {
    // Noted before say(), which prints nothing on a quiet transcript, while the summary mentions
    // the credits on either.
    credits_ = true;
    return say("credits", "roll");
  }
  if (!talkative_) return;
  if (const auto* map = std::get_if<event::Map>(&event)) {
    say("map", map->name);
  } else if (const auto* line = std::get_if<event::Line>(&event)) {
    say("line", (line->speaker ? line->speaker->id + ": " : "") + line->key);
  } else if (const auto* bubble = std::get_if<event::Bubble>(&event)) {
    say("bubble", bubble->object + ": " + bubble->key);
  } else if (const auto* click = std::get_if<event::Click>(&event)) {
    say("click", click->object);
  } else if (const auto* points = std::get_if<event::Points>(&event)) {
    if (points->context.empty()) return;
    say("bonus", points->context + ", " + std::to_string(points->points) + " points");
  } else if (std::holds_alternative<event::PlayBegins>(event)) {
    // Starts the comparison in watchTask() afresh, so the last level's outcome is not taken for a
    // change in this one.
    task_ = headless::TaskOutcome::Open;
    say("open", "until " + clockText(engine().state.level.time_limit) + ", pass mark " +
                    std::to_string(engine().state.level.scores.front()));
  }
}

void Transcript::watchTask() {
  if (!talkative_ || engine().course.phase() != headless::Phase::Play) return;
  const headless::TaskOutcome now = headless::taskOutcome();
  // The exchange stores the new outcome while comparing the old one, so each change is told once.
  if (std::exchange(task_, now) != now) say("task", std::string(nameOf(now)));
}

void Transcript::summarize() {
  out_ << passed_ << " of " << played_ << (played_ == 1 ? " level" : " levels") << " passed, "
       << tasks_completed_ << (tasks_completed_ == 1 ? " task" : " tasks") << " completed, "
       << points_ << " points." << (credits_ ? " The credits have rolled." : "") << std::endl;
}

void Transcript::say(std::string_view what, const std::string& text) {
  if (!talkative_) return;
  const std::string heading =
      engine().state.level_name + ": " + std::string(nameOf(engine().course.phase()));
  if (std::exchange(heading_, heading) != heading) out_ << "-- " << heading << '\n';
  out_ << std::right << std::setw(8) << clockText(engine().state.time) << "  " << std::left
       << std::setw(8) << what << text << '\n';
}

void Transcript::report(const event::Result& result) {
  // Lets a change made in the final update have its line before the result, as long as the phase
  // is still Play.
  watchTask();
  ++played_;
  passed_ += result.passed;
  tasks_completed_ += result.task == headless::TaskOutcome::Completed;
  points_ += result.score;
  out_ << std::left << std::setw(23) << engine().state.level_name
       << (result.passed ? "passed" : "LOST  ") << std::right << "  score " << std::setw(4)
       << result.score << " / " << std::setw(4) << result.pass_mark << "  served " << std::setw(2)
       << result.served << "  lost " << std::setw(2) << result.lost << "  task "
       << nameOf(result.task) << std::endl;
}

}  // namespace app
