// A level under test, played by clicks.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/player.h"
#include "data/lib/util/global_functions.h"
#include "data/lib/util/tasks.h"
#include "headless/engine.h"

namespace mesora {
void PrintTo(const Position2& position, std::ostream* out);
}

namespace kalira {

using headless::Phase;
using headless::TaskOutcome;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace event = headless::event;

using Condition = std::function<bool()>;

// The game's own content, read once.
const headless::Content& gameContent();

inline const headless::Options NO_STORY{.story = false};
inline const headless::Options WITH_STORY{};
inline const headless::Options UPGRADED{.story = false, .upgraded = true};
inline const headless::Options ONE_STEP{.story = false, .one_step_an_update = true};

// A fault, a stall, or a name that the content lacks fails the test, unless it is expected.
class Play {
 public:
  explicit Play(Name level, const headless::Options& options = NO_STORY);
  Play(const headless::Content& content, const osprel::Game& game, const headless::Options& options,
       headless::Profile start_profile);
  ~Play();

  // Another level of the same game. The events so far are forgotten.
  void begin(Name level);

  // Time passes, and nobody clicks. `until` gives false when the time or the level runs out first.
  void update(int count = 1);
  void wait(double seconds);
  [[nodiscard]] bool until(const Condition& condition, double seconds = 900);
  // Fails the test when the click is not taken. One update passes.
  void click(Name id);
  // And waits until the heroine has done it.
  void send(Name id);

  // The built-in player takes over: with the level's tactic, unless another is given.
  [[nodiscard]] bool playUntil(const Condition& condition, std::optional<app::Tactic> tactic = {});
  // These two go on to the end of the level, and give the day's result.
  event::Result playOut(std::optional<app::Tactic> tactic = {});
  event::Result idleOut();

  template <class Kind>
  std::vector<Kind> all() const {
    std::vector<Kind> found;
    for (const auto& [phase, happening] : events) {
      if (const auto* one = std::get_if<Kind>(&happening)) found.push_back(*one);
    }
    return found;
  }
  std::vector<event::Line> linesOf(Phase phase) const;
  StringArray logs() const;
  StringArray sounds() const;
  StringArray bubbles() const;
  // How often points were shown with that context: "task", "mouse", "secret".
  int bonuses(Name context) const;
  Phase phase() const { return engine.course.phase(); }

  double reading_time = app::Player::READING_TIME;
  bool expects_trouble = false;
  std::vector<std::pair<Phase, headless::Event>> events;
  headless::Profile profile;
  headless::Engine engine;

 private:
  void checkForTrouble() const;
  // False when the level is over, or stalls.
  bool step();
};

// A name for a test of a table whose rows have a `level`.
template <class Row>
std::string levelOf(const testing::TestParamInfo<Row>& info) {
  return std::string(info.param.level) + "_case" + std::to_string(info.index);
}

}  // namespace kalira
