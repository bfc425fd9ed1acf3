// The built-in player. It reads the scene and clicks; it never writes the game's state.
#pragma once

#include <cstdint>

#include "app/tactic.h"
#include "headless/engine.h"

namespace app {

class Player {
 public:
  static constexpr double READING_TIME = 0.5;

  Player(headless::Engine& engine, Tactic tactic, double reading_time = READING_TIME);

  // Looks at the scene between two updates, and perhaps clicks.
  void act();

 private:
  void followCutscene();
  Move chooseMove() const;

  headless::Engine& engine_;
  Tactic tactic_;
  double reading_time_;
  double time_needed_ = 0;  // for how long the cutscene has waited for the player
  std::int64_t next_look_ = 0;
};

}  // namespace app
