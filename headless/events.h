// What the stand-in tells its listeners in place of drawing and playing it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace headless {

// Defines the plain values that report what happens in the game, from a new map or a spoken line
// to the day's result. Event holds exactly one of them, and Engine::emit hands it to the Listener.
// A new kind must be added to the Event variant, and outlastsItsScene in the engine decides
// whether it is still reported while a skipped finish is run through.
enum class TaskOutcome { Open, Completed, Failed };

namespace event {

struct Map {
  std::string name;
  std::optional<std::string> playlist;
};

struct Create {
  std::string id;
  std::string data;
};

struct Line {
  struct Speaker {
    std::string id;
    std::string pose;
    std::string expression;
  };

  std::string key;
  std::optional<Speaker> speaker;
  std::optional<int> dy;
};

struct Bubble {
  std::string key;
  std::string object;
  double seconds = 0;
};

struct Sound {
  std::string name;
};

struct Animation {
  std::string object;
  std::string name;
};

struct Music {
  std::optional<std::string> playlist;  // none: stopped
};

// Sent for buttons as well as map objects. When a cover takes the click, this is the cover's id,
// not the one asked for.
struct Click {
  std::string object;
};

struct Log {
  bool error = false;
  std::string text;
  bool missing_content = false;  // the engine's own warning about a name that it does not know
};

struct Points {
  std::string object;
  int points = 0;
  std::string context;
};

struct Fault {
  std::string unit;
  std::string text;
};

struct PlayBegins {};

struct Result {
  double time = 0;
  int score = 0;
  int pass_mark = 0;
  bool passed = false;
  bool level_failed = false;
  TaskOutcome task = TaskOutcome::Open;
  int served = 0;  // groups
  int lost = 0;
};

struct Credits {};

}  // namespace event

using Event = std::variant<event::Map, event::Create, event::Line, event::Bubble, event::Sound,
                           event::Animation, event::Music, event::Click, event::Log, event::Points,
                           event::Fault, event::PlayBegins, event::Result, event::Credits>;

using Listener = std::function<void(const Event&)>;

}  // namespace headless
