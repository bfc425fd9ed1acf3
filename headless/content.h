// The stand-in's data: maps, items, levels, animations and menus, read from a folder of JSON files.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/restaurant.h"

namespace headless {

using mesora::Position2;
using osprel::Handle;
using osprel::StringArray;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Null when the name is missing.
template <class T>
const T* lookUp(const ByName<T>& things, std::string_view name) {
  const auto found = things.find(name);
  return found == things.end() ? nullptr : &found->second;
}

// Content, a profile or an argument that cannot be used. The text names the file and the place.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using VariableValues = std::vector<std::pair<std::string, std::variant<bool, int, std::string>>>;

struct AnimationData : tabora::FrameAnimation {
  bool loops = false;
};

struct ItemData : tabora::Item {
  std::string processor;  // the station that makes it; "" for a plain item
};

// A station with an item gives it: at once, or after `process_time`, or into the processor it
// `feeds`. One without an item is a processor, and makes the items that name it.
struct StationData {
  std::string item;
  bool fixed_variant = false;  // else it follows the unlocked variant of the item's set
  std::string feeds;
  std::string refills;  // a station with a stock: using this one fills it up, and gives nothing
  int stock = 0;
  int max_stock = 0;
  double work_time = 0;
  double cooldown = 0;
  double process_time = 0;
  double overprocess_time = 0;
  bool continuous = false;
};

enum class ObjectClass {
  MapObject,
  Interactable,
  Upgradable,
  Checkout,
  MapItem,
  MapItemProcessor,
  MapItemGenerator,
};

struct ObjectData {
  bool isStation() const { return object_class >= ObjectClass::MapItem; }

  std::string id;
  ObjectClass object_class = ObjectClass::MapObject;
  std::string data_name;
  std::string layer;
  std::string image;
  Position2 at;
  Position2 stand;  // where the player uses it
  Position2 size;
  bool hidden = false;
  double speed = 1;
  int offset_z = 0;
  std::string covered_by;  // takes this one's clicks while it shows, unless it is drawn below
  VariableValues variables;
  StationData station;
};

struct QueueData {
  std::string name;
  mesora::Path positions;  // of a table: the seats, then the way in
  std::string object;      // a table's activation object
  mesora::Path stands;     // where the player serves a line's front positions
  bool reserved = false;   // for permanent customers
  StringArray menu;        // stations; when given, guests here order one item of theirs
  double consume_time = 0;
};

struct LayerData {
  std::string name;
  bool hidden = false;
};

struct MapData {
  const ObjectData* findObject(std::string_view id) const;

  std::string name;
  std::vector<LayerData> layers;
  std::vector<ObjectData> objects;  // the player first
  ByName<Position2> nodes;
  VariableValues variables;
  std::string work_animation, fail_animation, full_animation, serve_animation;

  // Only a restaurant has the rest.
  std::vector<QueueData> tables;
  std::vector<QueueData> lines;
  Position2 entrance;
  Position2 exit;
  bool arrive_hidden = false;
  StringArray guests;  // data objects
  StringArray menu;    // for the levels that have none of their own
};

struct LevelData {
  std::string name;
  std::string area;
  std::string first_map;
  bool extra = false;
  double time_limit = 0;
  std::vector<int> scores;

  int groups = 0;
  double table_share = 0;  // of the groups, those who would rather sit
  int largest_group = 0;
  int largest_order = 0;
  double patience = 0;   // seconds that a mood step lasts
  StringArray menu;      // stations; the hidden ones drop out
  StringArray specials;  // items of the category "tasks" that guests order while the task is open
  // Seconds between the orders of permanent customers. Without it they order only when told.
  std::optional<double> permanent_pause;
};

struct GuiData {
  std::string id;
  bool button = false;
  bool hidden = false;
  Position2 at;
  Position2 size;
  std::string image;
  std::string text;
};

struct Content {
  // Reads every ".json" file below the folder. Throws BadInput.
  static Content load(const std::filesystem::path& folder);

  const LevelData* findLevel(std::string_view name) const;
  const tabora::ItemSet* findItemSet(std::string_view item_name) const;

  ByName<double> data_objects;  // with their own speed factors
  ByName<AnimationData> animations;
  ByName<double> sounds;  // with their lengths
  ByName<StringArray> playlists;
  ByName<ItemData> items;
  ByName<tabora::ItemSet> item_sets;
  ByName<std::vector<GuiData>> menus;
  ByName<MapData> maps;
  std::vector<LevelData> levels;  // in play order
};

}  // namespace headless
