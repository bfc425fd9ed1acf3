/*
 * Runs one engine through a level and keeps the events it reports, each paired with the phase of
 * that moment, for a test to query afterwards. Waiting, clicking and the built-in player all pass
 * time through step(), which ends them early when the level is over or stalls. The queries copy
 * out matching events, so they see what came since the last begin(). Faults and missing names
 * become test failures when begin() starts another level and when the Play is destroyed.
 */
#include "tests/support/play.h"

#include <algorithm>
#include <cmath>

#include "data/game.h"
#include "data/lib/staging/steps.h"

// GoogleTest finds this through the argument's namespace and prints positions with it when an
// expectation fails.
void mesora::PrintTo(const Position2& position, std::ostream* out) {
  *out << '(' << position.x << ", " << position.y << ')';
}

namespace kalira {

const headless::Content& gameContent() {
  static const headless::Content content = headless::Content::load(KALIRA_SOURCE_CONTENT);
  return content;
}

Play::Play(Name level, const headless::Options& options)
    : Play(gameContent(), game(), options, {}) {
  begin(level);
}

namespace {

// A step that the game has made to run once and that asks to run again fails the test.
headless::Options checkingSteps(headless::Options options) {
  options.runs_once = runsOnce;
  return options;
}

}  // namespace

// Members are built in the order of their declaration, so events and profile exist before the
// engine, which is handed the one and reports into the other.
Play::Play(const headless::Content& content, const osprel::Game& game,
           const headless::Options& options, headless::Profile start_profile)
    : profile(std::move(start_profile)),
      engine(content, game, profile, checkingSteps(options),
             [this](const headless::Event& happening) {
               events.emplace_back(headless::engine().course.phase(), happening);
             }) {}

Play::~Play() { checkForTrouble(); }

void Play::checkForTrouble() const {
  if (expects_trouble) return;
  for (const event::Fault& fault : all<event::Fault>()) {
    ADD_FAILURE() << engine.state.level_name << ": fault in " << fault.unit << ": " << fault.text;
  }
  for (const event::Log& log : all<event::Log>()) {
    const bool names_nothing = log.missing_content || log.text.ends_with("' is missing!") ||
                               log.text.starts_with("Couldn");
    EXPECT_FALSE(names_nothing) << engine.state.level_name << ": " << log.text;
  }
}

void Play::begin(Name level) {
  // Has to come before the clear, or the last level's faults would be lost unreported.
  checkForTrouble();
  events.clear();
  const headless::LevelData* data = engine.content.findLevel(level);
  if (!data) throw std::invalid_argument("there is no level " + String(level));
  engine.course.begin(*data);
}

bool Play::step() {
  if (phase() == Phase::Over) return false;
  engine.update();
  const auto stall = engine.course.stall();
  if (stall) events.emplace_back(phase(), *stall);
  // An update that ends the level without a stall still gives true, so callers test their
  // condition once more before the next call gives false.
  return !stall;
}

void Play::update(int count) {
  while (count-- > 0 && step()) {
  }
}

void Play::wait(double seconds) {
  update(static_cast<int>(std::lround(seconds * engine.options.fps)));
}

bool Play::until(const Condition& condition, double seconds) {
  // The condition is tested first, so one that already holds costs no time. With 2 seconds at 30
  // fps, left starts at 60: up to 60 updates run, and the condition is tested again after the
  // last.
  for (double left = seconds * engine.options.fps; !condition(); --left) {
    if (left <= 0 || !step()) return false;
  }
  return true;
}

void Play::click(Name id) {
  EXPECT_TRUE(engine.input.takesClick(id)) << id << " takes no click";
  engine.input.click(String(id));
  update();
}

void Play::send(Name id) {
  click(id);
  EXPECT_TRUE(until(app::isHeroineFree, 60)) << "the heroine is still busy with " << id;
}

bool Play::playUntil(const Condition& condition, std::optional<app::Tactic> tactic) {
  app::Player player(engine, tactic ? *tactic : app::tacticFor(engine.state.level_name),
                     reading_time);
  // There is no time limit here: the condition, the end of the level or a stall stops the loop.
  while (!condition()) {
    player.act();
    if (!step()) return false;
  }
  return true;
}

event::Result Play::playOut(std::optional<app::Tactic> tactic) {
  EXPECT_TRUE(playUntil([this] { return phase() == Phase::Over; }, std::move(tactic)));
  // The failed expectation above does not stop the test, so a missing result is replaced by an
  // empty one.
  return engine.course.result().value_or(event::Result());
}

event::Result Play::idleOut() {
  EXPECT_TRUE(until([this] { return engine.course.result().has_value(); }, 5000));
  return engine.course.result().value_or(event::Result());
}

std::vector<event::Line> Play::linesOf(Phase wanted) const {
  std::vector<event::Line> lines;
  for (const auto& [during, happening] : events) {
    const auto* line = std::get_if<event::Line>(&happening);
    if (line && during == wanted) lines.push_back(*line);
  }
  return lines;
}

StringArray Play::logs() const {
  StringArray texts;
  for (const event::Log& log : all<event::Log>()) texts.push_back(log.text);
  return texts;
}

StringArray Play::sounds() const {
  StringArray names;
  for (const event::Sound& sound : all<event::Sound>()) names.push_back(sound.name);
  return names;
}

StringArray Play::bubbles() const {
  StringArray keys;
  for (const event::Bubble& bubble : all<event::Bubble>()) keys.push_back(bubble.key);
  return keys;
}

int Play::bonuses(Name context) const {
  return static_cast<int>(
      std::ranges::count(all<event::Points>(), context, &event::Points::context));
}

}  // namespace kalira
