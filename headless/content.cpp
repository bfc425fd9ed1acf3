/*
 * Turns a folder of JSON files into one Content, or throws BadInput when something in them cannot
 * be used. Reader first loads the files in a fixed order, then walks the sections so that a name
 * can be checked against what is already stored, and at last moves the finished Content out. The
 * small helpers before it convert a single value and refuse it at its own place in the file. The
 * lookups at the end are plain linear searches, and the reader leans on two of them for its own
 * checks.
 */
#include "headless/content.h"

#include <algorithm>

#include "engine/lists.h"
#include "headless/json_reader.h"

namespace headless {
namespace {

constexpr double LONGEST_TIME = 3600;
// Bounds for a speed factor, both of a data object and of a single object. Zero and negative
// factors are shut out.
constexpr double SLOWEST = 0.05;
constexpr double FASTEST = 20;
// Bounds variables and offsets in both directions and scores from above, well within the range of
// an int.
constexpr int MOST = 1'000'000;

// The names stand in the order of ObjectClass, and a new class must be added at the same place in
// both. A missing "class" means "MapObject".
ObjectClass readClass(const JsonValue& object) {
  const StringArray names = {"MapObject", "Interactable",     "Upgradable",      "Checkout",
                             "MapItem",   "MapItemProcessor", "MapItemGenerator"};
  const auto place = table::keyOf(names, object.text("class", names.front()));
  if (!place) object["class"].refuse("must be one of " + table::inspect(names));
  // Keys count from 1 and the enum from 0: "Interactable" has key 2 and becomes 1. This line
  // relies on refuse not returning when there is no key.
  return static_cast<ObjectClass>(*place - 1);
}

// The JSON type picks the type of the variable: a flag gives a bool, a text a string, and anything
// else must be a whole number within MOST.
VariableValues readVariables(const JsonValue& holder) {
  VariableValues values;
  for (const JsonValue& value : holder.members("variables")) {
    if (value.isFlag()) {
      values.emplace_back(value.key(), value.flag());
    } else if (value.isText()) {
      values.emplace_back(value.key(), value.text());
    } else {
      values.emplace_back(value.key(), value.whole(-MOST, MOST));
    }
  }
  return values;
}

// The value's text, which must name one of the things.
template <class T>
std::string nameIn(const ByName<T>& things, const std::string& section, const JsonValue& value) {
  std::string name = value.text();
  if (!things.contains(name)) value.refuse("\"" + name + "\" is not among the " + section);
  return name;
}

// The id of a station that is already on the map. It can only find objects placed before the call,
// so whoever refers to stations must wait until the map's objects are read.
std::string stationOf(const MapData& map, const JsonValue& value) {
  const ObjectData* object = map.findObject(value.text());
  if (!object || !object->isStation()) {
    value.refuse("\"" + value.text() + "\" is no station of the map " + map.name);
  }
  return object->id;
}

StringArray readMenu(const MapData& map, const std::vector<JsonValue>& stations) {
  StringArray menu;
  for (const JsonValue& station : stations) menu.push_back(stationOf(map, station));
  return menu;
}

// Any file may hold any of the sections. They are read section by section, each after those that
// it refers to.
class Reader {
 public:
  // Only collects and parses the files and checks their top-level keys. What the sections hold is
  // looked at in read().
  explicit Reader(const std::filesystem::path& folder) : folder_(folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    // The error code overloads do not throw. A failure ends the loop and is reported once, below
    // it.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
         !error && entry != end; entry.increment(error)) {
      if (entry->path().extension() == ".json") paths.push_back(entry->path());
    }
    if (error) throw BadInput(folder.string() + ": cannot be read: " + error.message());
    // The order of a directory walk is unspecified. Sorting makes the order of episodes and
    // levels, and which of two faults is reported first, the same on every run.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
      files_.push_back(JsonValue::read(path));
      files_.back().allowOnly({"episodes", "data_objects", "looping_animations",
                               "ending_animations", "sounds", "playlists", "menus", "items",
                               "item_sets", "maps", "levels"});
    }
  }

  // May be called once, since it moves content_ out. Data objects, animations and items come
  // before the maps and levels that name them.
  Content read() {
    for (const JsonValue& value : section("data_objects")) {
      add(content_.data_objects, value, value.number(SLOWEST, FASTEST));
    }
    // Both kinds of animation go into one table, so a name may not appear in both sections.
    for (const JsonValue& value : section("looping_animations")) readAnimation(value, true);
    for (const JsonValue& value : section("ending_animations")) readAnimation(value, false);
    for (const JsonValue& value : section("sounds")) {
      add(content_.sounds, value, value.number(0, LONGEST_TIME));
    }
    for (const JsonValue& value : section("playlists")) {
      add(content_.playlists, value, value.texts());
    }
    for (const JsonValue& value : section("menus")) add(content_.menus, value, readGui(value));
    for (const JsonValue& value : section("items")) add(content_.items, value, readItem(value));
    for (const JsonValue& value : section("item_sets")) readItemSet(value);
    for (const JsonValue& value : section("maps")) add(content_.maps, value, readMap(value));
    // A second pass over the items. An ingredient may be defined after the item that needs it, and
    // the processor is a station, which is known only once the maps are read.
    for (const JsonValue& value : section("items")) checkRecipe(value);
    readLevels();
    return std::move(content_);
  }

 private:
  // The entries of one section from all files, file by file in path order.
  std::vector<JsonValue> section(const std::string& name) const {
    std::vector<JsonValue> entries;
    for (const JsonValue& file : files_) {
      for (JsonValue& entry : file.members(name)) entries.push_back(std::move(entry));
    }
    return entries;
  }

  template <class T>
  static void add(ByName<T>& things, const JsonValue& value, T thing) {
    // emplace leaves an existing entry alone, so a second definition is noticed instead of
    // replacing the first.
    if (!things.emplace(value.key(), std::move(thing)).second) {
      value.refuse("is defined twice; remove one");
    }
  }

  void readAnimation(const JsonValue& value, bool loops) {
    // The lower bound keeps an animation from having no length at all.
    add(content_.animations, value, AnimationData{{value.number(0.01, LONGEST_TIME)}, loops});
  }

  static std::vector<GuiData> readGui(const JsonValue& menu) {
    std::vector<GuiData> objects;
    for (const JsonValue& value : menu.members()) {
      value.allowOnly({"button", "hidden", "at", "size", "image", "text"});
      objects.push_back({value.key(), value.flag("button"), value.flag("hidden"),
                         value.point("at", {}), value.point("size", {}), value.text("image"),
                         value.text("text")});
    }
    return objects;
  }

  // Names in "from" and "in" are taken over unchecked here; checkRecipe looks them up later.
  static ItemData readItem(const JsonValue& value) {
    value.allowOnly({"categories", "from", "in"});
    ItemData item;
    item.name = value.key();
    item.categories = value["categories"].texts();
    // A plain item is its own only ingredient: "bread" gets the sequence {"bread"}.
    item.complete_combo_sequence = {item.name};
    // Either key alone makes the item a recipe, and then both are read.
    if (value.find("from") || value.find("in")) {
      item.complete_combo_sequence = value["from"].texts();
      item.processor = value["in"].text();
      if (item.complete_combo_sequence.empty()) value["from"].refuse("needs an ingredient");
    }
    return item;
  }

  void checkRecipe(const JsonValue& item) const {
    for (const JsonValue& part : item.elements("from")) nameIn(content_.items, "items", part);
    const auto processor = item.find("in");
    if (!processor) return;
    // One map with a station of that id is enough, as items do not belong to a map.
    for (const auto& [name, map] : content_.maps) {
      const ObjectData* object = map.findObject(processor->text());
      if (object && object->isStation()) return;
    }
    processor->refuse("\"" + processor->text() + "\" is no station of any map");
  }

  void readItemSet(const JsonValue& value) {
    value.allowOnly({"variants", "side_by_side"});
    tabora::ItemSet set{value.key(), {}, {}};
    for (const JsonValue& variant : value["variants"].elements()) {
      set.items.push_back(nameIn(content_.items, "items", variant));
    }
    if (set.items.empty()) value["variants"].refuse("needs a variant");
    // Side by side, all variants can stand in for each other. Otherwise the list of
    // interchangeables stays empty.
    if (value.flag("side_by_side")) set.interchangeables = set.items;
    add(content_.item_sets, value, std::move(set));
  }

  // The item is checked at once, but "feeds" and "refills" are only stored, because they may name
  // a station further down the map. readObjects checks them.
  StationData readStation(const JsonValue& value) const {
    StationData station;
    if (const auto item = value.find("item")) station.item = nameIn(content_.items, "items", *item);
    station.fixed_variant = value.flag("fixed_variant");
    station.feeds = value.text("feeds");
    station.refills = value.text("refills");
    station.max_stock = value.whole("max_stock", 0, 100, 0);
    // The maximum must be read first, as it is both the upper bound and the default. With
    // "max_stock" 5 and no "stock" the station starts with 5; without either key both are 0.
    station.stock = value.whole("stock", 0, station.max_stock, station.max_stock);
    station.work_time = value.number("work_time", 0, 60, 0.3);
    station.cooldown = value.number("cooldown", 0, 60, 0);
    station.process_time = value.number("process_time", 0, 60, 0);
    station.overprocess_time = value.number("overprocess_time", 0, LONGEST_TIME, 0);
    station.continuous = value.flag("continuous");
    return station;
  }

  // Needs the map's layers to be read already. Objects that are no stations keep a default
  // StationData.
  ObjectData readObject(const MapData& map, const JsonValue& value) const {
    value.allowOnly({"class",      "data",      "layer",         "image",        "at",
                     "stand",      "size",      "hidden",        "speed",        "covered_by",
                     "variables",  "item",      "fixed_variant", "feeds",        "stock",
                     "max_stock",  "work_time", "cooldown",      "process_time", "overprocess_time",
                     "continuous", "offset_z",  "refills"});
    ObjectData object;
    object.id = value.key();
    object.object_class = readClass(value);
    // An object without "data" uses its own id as the data name.
    object.data_name = value.text("data", object.id);
    object.layer = value.text("layer");
    const auto isItsLayer = [&](const LayerData& layer) { return layer.name == object.layer; };
    // An empty layer name means that none was given, and is not looked up.
    if (!object.layer.empty() && std::none_of(map.layers.begin(), map.layers.end(), isItsLayer)) {
      value["layer"].refuse("is not among the map's layers");
    }
    object.image = value.text("image");
    object.at = value["at"].point();
    // Without a "stand" the player uses the object from the object's own position.
    object.stand = value.point("stand", object.at);
    object.size = value.point("size", {100, 100});
    object.hidden = value.flag("hidden");
    object.speed = value.number("speed", SLOWEST, FASTEST, 1);
    object.offset_z = value.whole("offset_z", -MOST, MOST, 0);
    object.covered_by = value.text("covered_by");
    object.variables = readVariables(value);
    if (object.isStation()) object.station = readStation(value);
    return object;
  }

  // Must run before readObjects, so that the player becomes the first object of the map. The
  // reference into map.objects holds only until another object is added.
  void readPlayer(MapData& map, const JsonValue& value) const {
    value.allowOnly({"id", "data", "at", "hidden", "work", "fail", "full", "serve"});
    ObjectData& player = map.objects.emplace_back();
    player.id = value["id"].text();
    player.data_name = nameIn(content_.data_objects, "data_objects", value["data"]);
    // The player's speed comes from the data object, while other objects give theirs with "speed".
    player.speed = content_.data_objects.at(player.data_name);
    player.at = value["at"].point();
    player.hidden = value.flag("hidden");
    // An animation that is not given stays "", but one that is given must exist.
    const auto animation = [&](const std::string& key) {
      const auto name = value.find(key);
      return name ? nameIn(content_.animations, "animations", *name) : "";
    };
    map.work_animation = animation("work");
    map.fail_animation = animation("fail");
    map.full_animation = animation("full");
    map.serve_animation = animation("serve");
  }

  // Works in two passes: first everything is placed, then the links between stations are checked,
  // so a station may refer to one that is listed after it.
  void readObjects(MapData& map, const JsonValue& value) const {
    const auto place = [&](const JsonValue& entry, ObjectData object) {
      // The player is on the map already, so its id is taken too.
      if (map.findObject(object.id)) entry.refuse("is on the map twice; remove one");
      map.objects.push_back(std::move(object));
    };
    for (const JsonValue& entry : value.members("objects")) place(entry, readObject(map, entry));
    for (const bool hidden : {false, true}) {
      // Scenery is a short form: a name and a point. The name serves as id and data name, and the
      // class stays MapObject.
      for (const JsonValue& entry : value.members(hidden ? "hidden_scenery" : "scenery")) {
        ObjectData object;
        object.id = object.data_name = entry.key();
        object.at = object.stand = entry.point();
        object.size = {100, 100};
        object.hidden = hidden;
        place(entry, std::move(object));
      }
    }
    for (const JsonValue& entry : value.members("objects")) {
      const auto feeds = entry.find("feeds");
      // The target must be a processor, which is a station without an item. stationOf has made
      // sure that the object exists, so the result of findObject can be used directly.
      if (feeds && !map.findObject(stationOf(map, *feeds))->station.item.empty()) {
        feeds->refuse("must name a station without an item of its own");
      }
      const auto refills = entry.find("refills");
      // A "max_stock" of 0 means that the station keeps no stock, so there would be nothing to
      // fill up.
      if (refills && map.findObject(stationOf(map, *refills))->station.max_stock == 0) {
        refills->refuse("must name a station with a stock");
      }
    }
  }

  // What tables and lines have in common. The caller passes the default for the time to consume, 7
  // for a table and 0.5 for a line, and adds the positions itself.
  static QueueData readQueue(const MapData& map, const JsonValue& value, double consume_time) {
    QueueData queue;
    queue.name = value.key();
    queue.reserved = value.flag("reserved");
    queue.menu = readMenu(map, value.elements("menu"));
    queue.consume_time = value.number("consume_time", 0.1, 60, consume_time);
    return queue;
  }

  static QueueData readTable(const MapData& map, const JsonValue& value) {
    value.allowOnly({"object", "seats", "way_in", "reserved", "menu", "consume_time"});
    QueueData table = readQueue(map, value, 7);
    table.positions = value["seats"].points();
    // Has to be tested before the way in is appended, because after that the list is never empty.
    if (table.positions.empty()) value["seats"].refuse("needs a seat");
    // The way in is always the last position: a table with 4 seats has 5 positions.
    table.positions.push_back(value["way_in"].point());
    table.object = value.text("object");
    if (!table.object.empty() && !map.findObject(table.object)) {
      value["object"].refuse("\"" + table.object + "\" is not on the map");
    }
    return table;
  }

  static QueueData readLine(const MapData& map, const JsonValue& value) {
    value.allowOnly({"positions", "stands", "reserved", "menu", "consume_time"});
    QueueData line = readQueue(map, value, 0.5);
    line.positions = value["positions"].points();
    line.stands = value["stands"].points();
    // Stands belong to the front positions. A line with 3 positions may have 1 to 3 stands, but
    // not 4.
    if (line.stands.empty() || line.stands.size() > line.positions.size()) {
      value["stands"].refuse("needs a point for each front position, and at least one");
    }
    return line;
  }

  // The order matters: layers before the objects that name them, and objects before the tables,
  // lines and menu, which refer to them.
  MapData readMap(const JsonValue& value) const {
    value.allowOnly({"layers", "hidden_layers", "player", "objects", "scenery", "hidden_scenery",
                     "nodes", "variables", "tables", "lines", "entrance", "exit", "arrive_hidden",
                     "guests", "menu"});
    MapData map;
    map.name = value.key();
    for (const std::string& layer : value["layers"].texts()) map.layers.push_back({layer, false});
    for (const JsonValue& layer : value.elements("hidden_layers")) {
      map.layers.push_back({layer.text(), true});
    }
    readPlayer(map, value["player"]);
    readObjects(map, value);
    for (const JsonValue& node : value.members("nodes")) map.nodes[node.key()] = node.point();
    map.variables = readVariables(value);

    for (const JsonValue& table : value.members("tables")) {
      map.tables.push_back(readTable(map, table));
    }
    for (const JsonValue& line : value.members("lines")) map.lines.push_back(readLine(map, line));
    // Without tables and lines this is no restaurant. The remaining fields keep their defaults,
    // and their keys are not asked for.
    if (map.tables.empty() && map.lines.empty()) return map;

    if (value["lines"]["default"].flag("reserved")) {
      value["lines"]["default"].refuse("cannot be reserved: everybody pays here");
    }
    map.entrance = value["entrance"].point();
    map.exit = value["exit"].point();
    map.arrive_hidden = value.flag("arrive_hidden");
    for (const JsonValue& guest : value["guests"].elements()) {
      map.guests.push_back(nameIn(content_.data_objects, "data_objects", guest));
    }
    if (map.guests.empty()) value["guests"].refuse("needs a data object");
    map.menu = readMenu(map, value.elements("menu"));
    return map;
  }

  LevelData readLevel(const JsonValue& value) const {
    value.allowOnly({"area", "first_map", "extra", "time_limit", "scores", "groups", "table_share",
                     "largest_group", "largest_order", "patience", "menu", "specials",
                     "permanent_pause"});
    LevelData level;
    level.name = value.key();
    // The day starts on the area's own map unless "first_map" names another.
    level.area = level.first_map = nameIn(content_.maps, "maps", value["area"]);
    // Safe to keep as a reference, since all maps are stored by now and none is added any more.
    const MapData& map = content_.maps.at(level.area);
    if (map.lines.empty()) value["area"].refuse("is no restaurant: it has no lines");
    if (const auto first_map = value.find("first_map")) {
      level.first_map = nameIn(content_.maps, "maps", *first_map);
    }
    level.extra = value.flag("extra");
    level.time_limit = value["time_limit"].number(1, LONGEST_TIME);
    for (const JsonValue& score : value["scores"].elements()) {
      // Each score must be at least as high as the one before: 100, 250, 250 is accepted, but 100,
      // 90 is not. The first is the pass mark.
      level.scores.push_back(score.whole(level.scores.empty() ? 0 : level.scores.back(), MOST));
    }
    if (level.scores.empty()) value["scores"].refuse("needs a pass mark");

    level.groups = value["groups"].whole(0, 1000);
    level.table_share = value.number("table_share", 0, 1, 0.5);
    level.largest_group = value.whole("largest_group", 1, 4, 4);
    level.largest_order = value.whole("largest_order", 1, 3, 2);
    level.patience = value.number("patience", 1, 60, 16);
    // A menu of the level replaces the map's and is not added to it. An empty one is refused even
    // when the map has stations to offer.
    level.menu = value.find("menu") ? readMenu(map, value.elements("menu")) : map.menu;
    if (level.menu.empty()) value.refuse("needs a \"menu\" with a station, here or on its map");
    for (const JsonValue& item : value.elements("specials")) {
      level.specials.push_back(nameIn(content_.items, "items", item));
    }
    // Left without a value when the key is missing, which differs from a pause of 0.
    if (const auto pause = value.find("permanent_pause")) {
      level.permanent_pause = pause->number(0, LONGEST_TIME);
    }
    return level;
  }

  // Runs last, since levels refer to maps, items and data already stored.
  void readLevels() {
    StringArray episodes;
    for (const JsonValue& file : files_) {
      for (const JsonValue& area : file.elements("episodes")) {
        episodes.push_back(nameIn(content_.maps, "maps", area));
      }
    }
    for (const JsonValue& value : section("levels")) {
      // Levels are kept in a vector for their order, so add() cannot find duplicates for them.
      if (content_.findLevel(value.key())) value.refuse("is defined twice; remove one");
      content_.levels.push_back(readLevel(value));
      if (!table::has(episodes, content_.levels.back().area)) {
        value["area"].refuse("is not among the episodes");
      }
    }
    if (content_.levels.empty()) throw BadInput(folder_.string() + ": holds no levels");
    // Orders the levels by the place of their area among the episodes. With the episodes "diner",
    // "beach" all levels of "diner" come first, and the stable sort keeps the levels of one area
    // in the order they were read.
    std::stable_sort(content_.levels.begin(), content_.levels.end(),
                     [&](const LevelData& a, const LevelData& b) {
                       return table::keyOf(episodes, a.area) < table::keyOf(episodes, b.area);
                     });
  }

  std::filesystem::path folder_;
  std::vector<JsonValue> files_;
  Content content_;
};

}  // namespace

// The pointer leads into the vector of objects and does not outlive a change to it.
const ObjectData* MapData::findObject(std::string_view id) const {
  for (const ObjectData& object : objects) {
    if (object.id == id) return &object;
  }
  return nullptr;
}

Content Content::load(const std::filesystem::path& folder) { return Reader(folder).read(); }

const LevelData* Content::findLevel(std::string_view name) const {
  for (const LevelData& level : levels) {
    if (level.name == name) return &level;
  }
  return nullptr;
}

// Sets are searched in the order of their names, so an item that is in two sets belongs to the
// first of them.
const tabora::ItemSet* Content::findItemSet(std::string_view item_name) const {
  for (const auto& [name, set] : item_sets) {
    if (table::has(set.items, item_name)) return &set;
  }
  return nullptr;
}

}  // namespace headless
