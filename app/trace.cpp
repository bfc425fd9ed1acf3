/*
 * Writes the game's events to a stream as JSON, one object per line. trace() visits an event with
 * a Writer, whose overload for that kind gathers the fields, and write() puts the level, phase,
 * update count and event name in front. A snapshot of the whole state is written when play begins,
 * or on demand through traceState(). The common fields are read from the engine at the time of
 * writing, so an event has to be traced while the engine is still in the state it belongs to.
 */
#include "app/trace.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

using headless::engine;
using Json = nlohmann::ordered_json;
namespace event = headless::event;

template <class T>
Json orNull(const std::optional<T>& value) {
  // A missing value becomes JSON null, so the key is there in either case.
  return value ? Json(*value) : Json();
}

// Tries each listed kind by dynamic_cast; the one that fits sets the value, and a variable of no
// listed kind comes out as null. Positions are handled first, as an [x, y] array.
template <class... Kinds>
Json valueOf(const osprel::AnyVariable& variable) {
  if (const auto* position = dynamic_cast<const osprel::Variable<osprel::Position2>*>(&variable)) {
    return {position->value.x, position->value.y};
  }
  Json value;
  const auto take = [&](const auto* typed) {
    if (typed) value = typed->value;
  };
  (take(dynamic_cast<const osprel::Variable<Kinds>*>(&variable)), ...);
  return value;
}

Json variablesOf(const osprel::VariableHolder& holder) {
  using namespace osprel;
  Json values = Json::object();
  for (const auto& variable : holder.variables()) {
    // Values are keyed by name, so of two variables with the same name the later one stays.
    values[variable->name] = valueOf<Bool, Int, Float, String, StringArray>(*variable);
  }
  return values;
}

// The visitor for std::visit, which needs an overload for each kind of event: a new kind does not
// compile until it is handled here. It holds the stream by reference, so the stream must outlive
// it.
class Writer {
 public:
  explicit Writer(std::ostream& out) : out_(out) {}

  void operator()(const event::Map& map) {
    write("map", {{"name", map.name}, {"playlist", orNull(map.playlist)}});
  }
  void operator()(const event::Create& object) {
    write("create", {{"id", object.id}, {"data", object.data}});
  }
  void operator()(const event::Line& line) {
    // A line may have no speaker; id, pose and expression are then null instead of being read
    // through an empty value.
    const auto& speaker = line.speaker;
    write("line", {{"key", line.key},
                   {"speaker", speaker ? Json(speaker->id) : Json()},
                   {"dy", orNull(line.dy)},
                   {"pose", speaker ? Json(speaker->pose) : Json()},
                   {"expression", speaker ? Json(speaker->expression) : Json()}});
  }
  void operator()(const event::Bubble& bubble) {
    write("bubble", {{"key", bubble.key}, {"object", bubble.object}, {"seconds", bubble.seconds}});
  }
  void operator()(const event::Sound& sound) { write("sound", {{"name", sound.name}}); }
  void operator()(const event::Animation& animation) {
    write("animation", {{"object", animation.object}, {"name", animation.name}});
  }
  void operator()(const event::Music& music) {
    write("music", {{"playlist", orNull(music.playlist)}});
  }
  void operator()(const event::Click& click) { write("click", {{"object", click.object}}); }
  void operator()(const event::Log& log) {
    write("log", {{"severity", log.error ? "error" : "warn"}, {"text", log.text}});
  }
  // Points leave no line in the trace, but std::visit still needs the overload.
  void operator()(const event::Points& /*points*/) {}
  void operator()(const event::Fault& fault) {
    write("fault", {{"unit", fault.unit}, {"text", fault.text}});
  }
  void operator()(const event::PlayBegins& /*begins*/) { state(); }
  void operator()(const event::Result& result) {
    write("result", {{"time", result.time},
                     {"score", result.score},
                     {"pass_mark", result.pass_mark},
                     {"passed", result.passed},
                     {"level_failed", result.level_failed},
                     {"task", nameOf(result.task)},
                     {"served", result.served},
                     {"lost", result.lost}});
  }
  void operator()(const event::Credits& /*credits*/) { write("credits", Json::object()); }

  void state() {
    // Both the game's and the map's variables are written, under separate keys so that equal names
    // do not clash. Whether an object is clickable is asked of the input at this moment.
    const osprel::GameState& state = engine().state;
    Json objects = Json::object();
    for (const auto& object : state.map->getMapObjects()) {
      objects[object->id] = {{"visible", object->visible},
                             {"x", object->map_position.x},
                             {"y", object->map_position.y},
                             {"activation_script", object->activation_script},
                             {"clickable", engine().input.takesClick(*object)}};
    }
    write("state", {{"time", state.time},
                    {"score", state.score},
                    {"variables", variablesOf(state)},
                    {"map_variables", variablesOf(*state.map)},
                    {"objects", std::move(objects)}});
  }

 private:
  void write(std::string_view name, const Json& fields) {
    // The ordered JSON type keeps insertion order, so each line starts with these four keys.
    Json line = {{"level", engine().state.level_name},
                 {"phase", nameOf(engine().course.phase())},
                 {"update", engine().updates()},
                 {"event", name}};
    // update() overwrites equal keys, so an event's field must not be called level, phase, update
    // or event.
    line.update(fields);
    // An indent of -1 keeps the object on one line, and the replace handler substitutes invalid
    // UTF-8 where dump() would otherwise throw.
    out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  }

  std::ostream& out_;
};

}  // namespace

// A new Writer for each event is enough, since it carries nothing over from one to the next.
void trace(std::ostream& out, const headless::Event& event) { std::visit(Writer(out), event); }

void traceState(std::ostream& out) { Writer(out).state(); }

std::string_view nameOf(headless::Phase phase) {
  switch (phase) {
    case headless::Phase::Start: return "start";
    case headless::Phase::Tutorial: return "tutorial";
    case headless::Phase::Play: return "play";
    // Finish and Over share one name. With every phase listed and no default, compilers can warn
    // when a phase is added.
    case headless::Phase::Finish:
    case headless::Phase::Over: break;
  }
  return "finish";
}

std::string_view nameOf(headless::TaskOutcome outcome) {
  switch (outcome) {
    case headless::TaskOutcome::Completed: return "completed";
    case headless::TaskOutcome::Failed: return "failed";
    case headless::TaskOutcome::Open: break;
  }
  return "open";
}

}  // namespace app
