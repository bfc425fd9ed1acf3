// The state of the running game, and the hooks that the engine calls.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map.h"

namespace osprel {

struct Level {
  std::string name;
  double time_limit = 0;
  std::vector<int> scores;  // the thresholds; the first is the pass mark
};

// Fresh with each level, variables included; it lasts until the finish cutscene has run.
class GameState : public VariableHolder {
 public:
  // True from the preparation for play until the finish cutscene.
  bool isLevelStarted() const;
  // Drops the map with its lists, hooks and button actions, builds the named one, runs its units
  // and starts the pending playlist.
  void prepareMap(std::string_view area);

  void addScore(int points);
  // A bubble that closes by itself and holds nothing.
  void showMessage(const Handle<MapObject>& object, std::string_view key, double seconds,
                   std::optional<int> dy = std::nullopt);
  // False when the tray is full.
  bool tryAddItemToInventory(std::string_view item_name, const Handle<MapObject>& source);
  void deleteInventoryItem(const Handle<tabora::TrayItem>& item);

  double time = 0;  // seconds; 0 at each preparation for play
  Level level;
  std::string level_name;
  Handle<Map> map;

  int score = 0;
  bool level_failed = false;  // ends the level at once

  std::vector<tabora::Item> final_items;  // what can be ordered
  std::vector<Handle<tabora::TrayItem>> items;
  int inventory_limit = 3;
  StringArray all_added_item_names;

  double customer_waiting_speed = 1;
  double item_processing_speed = 1;
  double item_overprocessing_speed = 1;

  // During a cutscene clicks are taken only while this is true...
  bool interpreter_input_allowed = false;
  // ...and with this one too, only on what the temp state's two select lists name.
  bool tutorial_active = false;
};

class TempState : public VariableHolder {
 public:
  void deselect();
  void addScoreAnimation(const Handle<MapObject>& object, int points,
                         std::string_view context = "");
  void addItemAnimation(std::string_view item_name, const Handle<MapObject>& from,
                        const Handle<MapObject>& to);

  Handle<MapObject> selected;  // the object clicked last
  StringArray select_object_data;
  StringArray select_gui_data;  // a menu's path and an object's id
  bool pending_tutorial = false;
  std::optional<std::string> next_map_playlist_name;
};

// Called on every update, in this order, for as long as the map lives.
struct Hooks {
  std::function<void()> _onSceneStartUpdate;
  std::function<void()> _onSceneUpdateInput;
  std::function<void()> _onSceneUpdateLogic;
  std::function<void()> _onSceneUpdateDisplay;
};

GameState& gameState();
TempState& tempState();
Hooks& hooks();

// Runs the action once, when the units, step lists and hooks of this update have all run and before
// the engine looks at the day's end; asked outside an update, at the end of the next. For what must
// see the update whole.
void atUpdateEnd(std::function<void()> action);

}  // namespace osprel

namespace tabora {

using osprel::gameState;
using osprel::tempState;

}  // namespace tabora
