/*
 * Leads one level from its start cutscene over an optional tutorial and the day itself to the
 * finish cutscene. begin() must come first, since it sets the level that the other methods use.
 * After that advance() drives everything: it runs the director's script during a cutscene and the
 * stage's hooks during play, and moves to the next phase when either is done. Map switches go
 * through prepare(), which also uses up the playlist name that was left pending for it.
 */
#include "headless/course.h"

#include "headless/engine.h"

namespace headless {
namespace {

using osprel::gameState;
using osprel::tempState;

constexpr double LONGEST_STEP = 300;
// Time past the level's limit before stall() reports a day that does not end: with a limit of 120
// it does so from 720 on.
constexpr double LONGEST_OVERTIME = 600;

// Units of a map or level are optional, so a missing one is passed over.
void runUnitIfAny(std::string_view area, const std::string& path) {
  const osprel::Unit* unit = engine().dispatcher.find(area, path);
  if (unit) engine().dispatcher.run(*unit);
}

// Takes back what a cutscene may have left switched on when it is cut short: the tutorial, the
// input it allowed, its selections and its changes to the screen.
void tidyUpAfterSkip() {
  gameState().tutorial_active = gameState().interpreter_input_allowed = false;
  tempState().select_object_data.clear();
  tempState().select_gui_data.clear();
  tempState().deselect();
  engine().screen->restoreAfterCutscene();
}

event::Fault waitOf(const Script& script, const std::string& who) {
  return {std::string(script.unit()),
          "stall: " + who + " waits at step " + std::to_string(script.stepNumber())};
}

}  // namespace

// A failure counts for more than a completion when both variables are set.
TaskOutcome taskOutcome() {
  if (gameState().valueOf<bool>("task_failed")) return TaskOutcome::Failed;
  return gameState().valueOf<bool>("task_completed") ? TaskOutcome::Completed : TaskOutcome::Open;
}

void Course::begin(const LevelData& level) {
  level_ = &level;
  level_started_ = hurrying_ = false;
  result_.reset();
  director_.clear();
  engine().resetFor(level);

  if (!hasCutscene("start")) {
    // Set before prepare(), which reads the phase to decide how to reset for play.
    phase_ = Phase::Play;
    makePlaylistPending();
    prepare(level.area, true);
    return beginPlay();
  }
  // The first map plays its own playlist if it has one, otherwise the area's.
  phase_ = Phase::Start;
  tempState().next_map_playlist_name =
      engine().audio.playlists.contains(level.first_map) ? level.first_map : level.area;
  prepare(level.first_map, false);
  beginCutscene(Phase::Start, "start");
}

void Course::advance(double seconds) {
  if (isInCutscene()) {
    const std::size_t step = director_.stepNumber();
    if (director_.tick(seconds)) director_.run();
    director_has_run_ = true;
    // Adds up only while the step stays the same, so a long cutscene that moves on is no stall.
    time_on_step_ = step == director_.stepNumber() ? time_on_step_ + seconds : 0;
    engine().stage().removeQueued();
    // The hooks of a map that is prepared for play first run in the day's first update.
    if (!director_.isRunning()) {
      engine().endUpdate();
      return endCutscene();
    }
  }
  engine().stage().runHooks();
  engine().endUpdate();
  if (phase_ == Phase::Play && isDayOver()) endDay();
}

// A start sets what matters later in its opening steps or in its last, and then its map goes. What
// a finish does stays, so it is run through to its end.
void Course::skipCutscene() {
  // After a start or tutorial is skipped, the next advance() finds the director at rest and ends
  // the cutscene. A finish only gets marked and is tidied up in endCutscene().
  if (!isInCutscene()) return;
  if (phase_ == Phase::Finish) {
    hurrying_ = true;
    return;
  }
  // The opening steps must have run once even if the skip comes before the first update.
  if (!director_has_run_) director_.run();
  director_has_run_ = true;
  tidyUpAfterSkip();
  director_.skipToLastStep();
  director_.run();
  director_.clear();
}

void Course::prepareMap(std::string_view area) {
  // A map switch in the last step of a start or tutorial leads into the day, so that map is
  // prepared for play.
  const bool opens_the_day = phase_ != Phase::Finish && director_.isOnLastStep();
  prepare(area, phase_ == Phase::Play || opens_the_day);
  // prepare() has used up the pending playlist, and a later switch in the same cutscene needs one
  // again.
  if (isInCutscene() && !opens_the_day) makePlaylistPending();
}

void Course::noteWoken(osprel::MapObject& object) {
  if (isInCutscene() && engine().dispatcher.isInStepOf(director_)) woken_.emplace_back(object);
}

void Course::runWoken() {
  // The list is emptied before the loop, so an object woken by one of these scripts goes into a
  // new list and does not disturb the iteration.
  for (const Handle<osprel::MapObject>& object : std::exchange(woken_, {})) {
    if (object) object->native->script.run();
  }
}

std::optional<event::Fault> Course::stall() const {
  if (isInCutscene() && time_on_step_ > LONGEST_STEP) return waitOf(director_, "the cutscene");
  if (phase_ != Phase::Play || gameState().time < level_->time_limit + LONGEST_OVERTIME) {
    return std::nullopt;
  }
  const Stage& stage = engine().stage();
  if (stage.player->interpreter.running())
    return waitOf(stage.player->native->script, "the heroine");
  for (const Handle<tabora::Customer>& customer : stage.customers) {
    if (customer->interpreter.running()) return waitOf(customer->native->script, customer->id);
  }
  return event::Fault{level_->name, "stall: the room does not empty"};
}

// With the story switched off no level has cutscenes. The unit of "start" for a level "one" is
// "one/start".
bool Course::hasCutscene(std::string_view name) const {
  return engine().options.story &&
         engine().dispatcher.find(level_->area, level_->name + "/" + std::string(name));
}

// The caller must have checked hasCutscene(), because the found unit is used without a test.
void Course::beginCutscene(Phase phase, std::string_view name) {
  phase_ = phase;
  director_has_run_ = prepared_for_play_ = false;
  time_on_step_ = 0;
  makePlaylistPending();
  director_.load(*engine().dispatcher.find(level_->area, level_->name + "/" + std::string(name)),
                 false);
}

void Course::endCutscene() {
  if (phase_ == Phase::Finish) {
    if (std::exchange(hurrying_, false)) tidyUpAfterSkip();
    phase_ = Phase::Over;
    return;
  }
  // After a fault the cutscene has not got to its map switch.
  if (!prepared_for_play_) prepare(level_->area, true);
  // prepare() clears this flag when it opens the day from the tutorial, so the tutorial is not
  // started over.
  if (tempState().pending_tutorial && hasCutscene("tutorial")) {
    return beginCutscene(Phase::Tutorial, "tutorial");
  }
  beginPlay();
}

void Course::beginPlay() {
  phase_ = Phase::Play;
  engine().emit(event::PlayBegins{});
}

bool Course::isDayOver() {
  // A failed level ends at once, with guests still in the room.
  if (gameState().level_failed) return true;
  Stage& stage = engine().stage();
  // close() stands last, so it is called only when time is up, the ordinary guests have left and
  // the player is idle.
  return stage.restaurant.isPastTimeLimit() && !stage.restaurant.hasOrdinaryGuests() &&
         !stage.player->interpreter.running() && !stage.player->isMoving() &&
         stage.restaurant.close();
}

void Course::endDay() {
  osprel::GameState& state = gameState();
  // Must happen before the result is put together, so that the result shows the task as completed.
  if (taskOutcome() == TaskOutcome::Open &&
      state.valueOf<bool>("task_default_completed_on_finish")) {
    state.variable<bool>("task_completed") = true;
  }
  const Restaurant& restaurant = engine().stage().restaurant;
  const int pass_mark = level_->scores.front();
  // Reaching the pass mark is enough: 100 points pass at a mark of 100, unless the level has
  // failed. The result is emitted before the finish cutscene.
  result_ = {.time = state.time,
             .score = state.score,
             .pass_mark = pass_mark,
             .passed = !state.level_failed && state.score >= pass_mark,
             .level_failed = state.level_failed,
             .task = taskOutcome(),
             .served = restaurant.served,
             .lost = restaurant.lost};
  engine().emit(*result_);

  phase_ = Phase::Over;
  if (!result_->passed || !hasCutscene("finish")) return;
  level_started_ = false;
  beginCutscene(Phase::Finish, "finish");
}

void Course::prepare(std::string_view area, bool for_play) {
  const MapData* map = lookUp(engine().content.maps, area);
  if (!map) osprel::raiseFault("there is no map '" + std::string(area) + "'");
  level_started_ = prepared_for_play_ = for_play;
  if (for_play) engine().resetForPlay(phase_ != Phase::Play);
  if (for_play && phase_ == Phase::Tutorial) tempState().pending_tutorial = false;

  // Takes the name and leaves none behind. An unknown playlist counts as none, and then the music
  // stays as it is.
  auto playlist = std::exchange(tempState().next_map_playlist_name, std::nullopt);
  if (playlist && !engine().audio.playlists.contains(*playlist)) playlist.reset();
  if (playlist) engine().audio.music = playlist;
  engine().emit(event::Map{map->name, playlist});
  engine().replaceStage(*map);

  const bool at_home = map->name == level_->area;
  // Defaults run before inits, and in each round the map's unit runs before the level's. The
  // level's units and the menu belong to its own area only.
  for (const char* unit : {"/default", "/init"}) {
    if (at_home) engine().stage().restaurant.writeMenu();
    runUnitIfAny(map->name, std::string("scripts") + unit);
    if (at_home) runUnitIfAny(map->name, level_->name + unit);
  }
  // Written once more after the last unit, so that what the units changed is taken into account.
  if (at_home) engine().stage().restaurant.writeMenu();
  // When a unit is the origin of this call, nothing is removed here; during a cutscene advance()
  // does it after the director has run.
  if (!engine().dispatcher.origin()) engine().stage().removeQueued();
}

void Course::makePlaylistPending() { tempState().next_map_playlist_name = level_->area; }

}  // namespace headless
