/*
 * Finds the tactic for a level by name and supplies the small helpers that tactics are built from.
 * The queries read the live game through gameState() and engine(), and the move helpers turn their
 * answers into a Move. A Move only names what to click, so nothing here clicks by itself. An empty
 * Move hands the choice on, which is how the helpers chain.
 */
#include "app/tactic.h"

#include "app/tactics/tactics.h"
#include "headless/engine.h"

namespace app {

using headless::engine;
using osprel::gameState;

Tactic tacticFor(std::string_view level) {
  for (const auto area : AREA_TACTICS) {
    for (const LevelTactic& entry : area()) {
      // The first entry with this exact name wins, in the order of AREA_TACTICS, so a duplicate
      // further on would be ignored.
      if (entry.level == level) return entry.make();
    }
  }
  return {};
}

Handle<osprel::MapObject> look(std::string_view id) { return gameState().map->getMapObject(id); }

bool isShown(std::string_view id) {
  const auto object = look(id);
  return object && object->visible;
}

bool isSet(std::string_view variable) { return gameState().valueOf<bool>(variable); }

bool isTaskOpen() { return headless::taskOutcome() == headless::TaskOutcome::Open; }

bool isPastTimeLimit() { return engine().stage().restaurant.isPastTimeLimit(); }

bool holds(std::string_view item) { return bool(engine().tray.find(item)); }

bool hasRoomOnTray() { return engine().tray.hasRoom(); }

bool isTraySlot(const std::string& id) { return id.starts_with("bottom_button_item_"); }

bool isHeroineFree() {
  const auto& heroine = gameState().map->player;
  return !heroine->interpreter.running() && !heroine->isMoving();
}

bool standsAt(std::string_view id) {
  const auto object = look(id);
  return object && object->activation_map_position == gameState().map->player->map_position;
}

Move click(std::string_view id) {
  const auto object = look(id);
  // An id that no map object answers to is still put to the input by name.
  const bool taken = object ? engine().input.takesClick(*object) : engine().input.takesClick(id);
  return taken ? Move{std::string(id)} : Move{};
}

Move clickFirstOf(const StringArray& ids) {
  for (const std::string& id : ids) {
    if (Move move = click(id)) return move;
  }
  return {};
}

Move workAt(std::string_view id) {
  const bool at_work = standsAt(id) && gameState().map->player->isAnyFrameAnimationRunning();
  return at_work && isShown(id) ? Move::stay() : click(id);
}

Move clickUnder(std::string_view cloud, std::string_view id) {
  return isShown(cloud) ? click(id) : Move{};
}

std::function<Move()> either(std::function<Move()> one, std::function<Move()> other) {
  return [one = std::move(one), other = std::move(other)] {
    // `one` may be an unset function and is tested first; `other` is called untested, so it has to
    // be set.
    const Move move = one ? one() : Move{};
    return move ? move : other();
  };
}

Tactic answerCloudOf(const std::string& id) {
  return {.first = [id] { return isTaskOpen() ? clickUnder("exclamation_mark", id) : Move{}; }};
}

Tactic workOn(const StringArray& ids) {
  return {.spare = [ids]() -> Move {
    for (const std::string& id : ids) {
      // The first unfinished object in list order gets her: with progress 1, 0.4 and 0 that is the
      // second. The ids must exist on the map, since look() is dereferenced unchecked.
      if (isTaskOpen() && look(id)->progress < 1) return workAt(id);
    }
    return {};
  }};
}

}  // namespace app
