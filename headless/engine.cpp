/*
 * Runs one game in fixed time steps and owns the state that engine() gives access to. Each
 * update() takes input, movement, sound, the restaurant and the scripts through the same slice of
 * time in a set order, with the course last. resetFor clears the state for a level, resetForPlay
 * restarts the clock and the chance for the day itself, and replaceStage swaps the map.
 */
#include "headless/engine.h"

#include <stdexcept>
#include <utility>

namespace headless {
namespace {

// While a skipped finish is run through, emit passes on only these kinds; a Line or a Sound from
// it is dropped.
bool outlastsItsScene(const Event& event) {
  return std::holds_alternative<event::Map>(event) || std::holds_alternative<event::Music>(event) ||
         std::holds_alternative<event::Credits>(event) ||
         std::holds_alternative<event::Fault>(event);
}

}  // namespace

Engine::Engine(const Content& game_content, const osprel::Game& game, Profile& player_profile,
               Options engine_options, Listener listener)
    : content(game_content),
      profile(player_profile),
      options(std::move(engine_options)),
      random(options.seed, ""),
      dispatcher(game, options.runs_once),
      audio(content),
      screen(content),
      listener_(std::move(listener)) {
  if (current_) throw std::logic_error("only one engine can run at a time");
  // Set before the start-up units run, since what they call may need engine().
  current_ = this;
  scene_manager.time_delta = 1.0 / options.fps;
  for (const osprel::Unit& unit : game.start_up) dispatcher.run(unit);
}

Engine::~Engine() { current_ = nullptr; }

void Engine::update() {
  if (course.phase() == Phase::Over) return;
  ++updates_;
  advance();
  // Each pass also closes an open line, which would otherwise hold up the scene. A stall ends the
  // loop, so a stuck list cannot hang the update.
  while (course.isHurrying() && !course.stall()) {
    input.next();
    advance();
  }
}

void Engine::advance() {
  const double seconds = scene_manager.time_delta;
  if (!options.clock_stops_in_cutscenes || !course.isInCutscene()) {
    // Derived from a count, not summed, so rounding errors do not pile up: 90 counted updates at
    // 60 fps give 1.5 seconds.
    state.time = static_cast<double>(++clock_) / options.fps;
  }
  retired_stages_.clear();

  input.deliver();
  stage_->moveObjects(seconds);
  animators.advance(seconds);
  audio.advance(seconds);
  tray.advance(seconds);
  stage_->restaurant.advance(seconds);
  stage_->removeQueued();
  stage_->runInterpreters(seconds);
  course.advance(seconds);
}

void Engine::atUpdateEnd(std::function<void()> action) {
  const Origin* origin = dispatcher.origin();
  at_update_end_.push_back({origin ? std::string(origin->unit) : "the engine", std::move(action)});
}

void Engine::endUpdate() {
  // Each batch is moved out before it runs, so an action can queue another without disturbing the
  // loop; that one runs in the next round.
  while (!at_update_end_.empty()) {
    for (const Deferred& deferred : std::exchange(at_update_end_, {})) {
      dispatcher.guard({deferred.unit, {}}, nullptr, deferred.action);
    }
  }
}

namespace {

// The object whose click queued the heroine's running step, if one did.
const osprel::MapObject* clickedForHeroine(const Dispatcher& dispatcher) {
  const Handle<osprel::MapObject>& heroine = osprel::gameState().map->player;
  const Origin* origin = dispatcher.origin();
  if (!heroine || !origin || !origin->activated) return nullptr;
  return dispatcher.isInStepOf(heroine->native->script) ? &*origin->activated : nullptr;
}

}  // namespace

void Engine::noteErrandAct(ErrandAct act, const osprel::MapObject& object) const {
  // The map is tested first because clickedForHeroine reads the player through it.
  if (errand_watch && state.map) errand_watch(act, object, clickedForHeroine(dispatcher));
}

void Engine::emit(const Event& event) const {
  if (listener_ && (!course.isHurrying() || outlastsItsScene(event))) listener_(event);
}

void Engine::warnMissing(std::string_view kind, std::string_view name) const {
  emit(event::Log{false, "There is no " + std::string(kind) + " '" + std::string(name) + "'.",
                  true});
}

void Engine::resetFor(const LevelData& level) {
  tray.clear();
  state = {};
  state.level = {level.name, level.time_limit, level.scores};
  state.level_name = level.name;
  temp_state = {};
  screen.emplace(content);
  input.discard();
  clock_ = 0;
  random = Random(options.seed, level.name + "/story");
}

// A day's chance does not depend on what was played or skipped before it.
void Engine::resetForPlay(bool afresh) {
  // The count must go back together with the time, or the next advance() would restore the old
  // time from it.
  clock_ = 0;
  state.time = 0;
  random = Random(options.seed, state.level_name);
  if (!afresh) return;
  state.score = 0;
  tray.clear();
}

void Engine::replaceStage(const MapData& map) {
  if (stage_) {
    stage_->retire();
    // Kept until the next advance(), as the swap may come from a script that still runs on the old
    // stage.
    retired_stages_.push_back(std::move(stage_));
  }
  screen->dropButtonActions();
  stage_ = std::make_unique<Stage>(map);
  state.map = *stage_;
}

}  // namespace headless
