// The stand-in engine: one running game, without pictures or sound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "headless/content.h"
#include "headless/course.h"
#include "headless/events.h"
#include "headless/input.h"
#include "headless/profile.h"
#include "headless/random.h"
#include "headless/restaurant/tray.h"
#include "headless/scene/animators.h"
#include "headless/scene/audio.h"
#include "headless/scene/dispatcher.h"
#include "headless/scene/screen.h"
#include "headless/scene/stage.h"

namespace headless {

struct Options {
  std::uint64_t seed = 1;
  int fps = 60;
  bool story = true;
  bool upgraded = false;      // everything is bought and unlocked
  StringArray upgrades = {};  // or only these upgradables and item sets
  // For tests, as another engine may have it: the game's clock stands still while a cutscene plays,
  // and a list runs one step an update, held or not.
  bool clock_stops_in_cutscenes = false;
  bool one_step_an_update = false;
  // For tests, the game's own test of the steps that it has made to run once: one of them that asks
  // to run again is a fault, where another engine would run it again, whole, on each update.
  bool (*runs_once)(const osprel::Step& step) = nullptr;
};

// The game reaches it through the free functions of engine/, so only one can exist at a time. The
// content, the game and the profile must outlive it.
class Engine {
 public:
  Engine(const Content& game_content, const osprel::Game& game, Profile& player_profile,
         Options engine_options, Listener listener = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Input; walks, animations, animators and sounds; the restaurant; the objects' interpreters; the
  // cutscene; the hooks; what was asked for the update's end. Nothing happens between levels.
  void update();
  // Counted from the game's beginning.
  std::int64_t updates() const { return updates_; }

  Stage& stage() const { return *stage_; }
  bool isUpgraded(std::string_view name) const {
    return options.upgraded || table::has(options.upgrades, name);
  }

  void emit(const Event& event) const;
  // Logs that the game has named something that is not there.
  void warnMissing(std::string_view kind, std::string_view name) const;

  // For the course.
  void resetFor(const LevelData& level);
  // `afresh`: what was earned and carried on the map before, in the tutorial, does not count.
  void resetForPlay(bool afresh);
  void replaceStage(const MapData& map);

  void atUpdateEnd(std::function<void()> action);

  // For tests of where the heroine stands as she acts: told when an object is clicked, starts a
  // walk, is let go of or starts a frame animation, with the object whose click queued the running
  // step on the heroine's interpreter (`errand`), if one did.
  enum class ErrandAct { Clicked, SetsOff, LetsGo, Animates };
  using ErrandWatch = std::function<void(ErrandAct act, const osprel::MapObject& object,
                                         const osprel::MapObject* errand)>;
  ErrandWatch errand_watch;
  // From the objects' own calls.
  void noteErrandAct(ErrandAct act, const osprel::MapObject& object) const;
  // Runs what was asked for the update's end, and what that asks in turn.
  void endUpdate();

  const Content& content;
  Profile& profile;
  const Options options;

  osprel::GameState state;
  osprel::TempState temp_state;
  vistal::SceneManager scene_manager;
  Random random;
  Dispatcher dispatcher;
  Animators animators;
  Audio audio;
  std::optional<Screen> screen;
  Tray tray{state};
  Input input;
  Course course;

 private:
  friend Engine& engine();
  static inline Engine* current_ = nullptr;

  void advance();

  Listener listener_;
  std::unique_ptr<Stage> stage_;
  std::vector<std::unique_ptr<Stage>> retired_stages_;
  struct Deferred {
    std::string unit;  // who asked, to answer for a fault
    std::function<void()> action;
  };
  std::vector<Deferred> at_update_end_;
  std::int64_t updates_ = 0;
  std::int64_t clock_ = 0;  // updates that moved the game time since it was 0
};

inline Engine& engine() { return *Engine::current_; }

}  // namespace headless
