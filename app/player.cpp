/*
 * Plays a level by clicking between updates: cutscenes and open lines are answered after a reading
 * time, and during play the first move found in a fixed order of priority is made.
 */
#include "app/player.h"

#include "app/service.h"

namespace app {
namespace {

constexpr int LOOKS_A_SECOND = 10;

}  // namespace

Player::Player(headless::Engine& engine, Tactic tactic, double reading_time)
    : engine_(engine), tactic_(std::move(tactic)), reading_time_(reading_time) {}

void Player::act() {
  if (engine_.course.isInCutscene() || engine_.input.openLine()) return followCutscene();
  if (engine_.course.phase() != headless::Phase::Play || engine_.updates() < next_look_) return;
  // At 60 updates a second this means a look every 6 updates; at 10, the lowest rate --fps allows,
  // every update.
  next_look_ = engine_.updates() + engine_.options.fps / LOOKS_A_SECOND;
  const Move move = chooseMove();
  if (!move.click.empty()) engine_.input.click(move.click);
}

void Player::followCutscene() {
  headless::Input& input = engine_.input;
  // The count falls back to 0 whenever the game is not waiting, so time from an earlier wait is
  // not carried over.
  time_needed_ = input.isPlayerNeeded() ? time_needed_ + engine_.scene_manager.time_delta : 0;
  if (time_needed_ <= reading_time_) return;
  time_needed_ = 0;
  const auto awaited = input.awaitedObject();
  if (awaited && !input.openLine()) {
    input.click(awaited->id);
  } else {
    input.next();
  }
}

Move Player::chooseMove() const {
  const auto ask = [](const std::function<Move()>& part) { return part ? part() : Move{}; };
  if (Move move = ask(tactic_.reflex)) return move;
  if (Move move = nextChore(tactic_)) return move;
  // The moves above do not need the heroine, so they are made even while she is busy.
  if (!isHeroineFree()) return {};
  if (Move move = ask(tactic_.first)) return move;
  if (Move move = nextErrand(tactic_)) return move;
  return ask(tactic_.spare);
}

}  // namespace app
