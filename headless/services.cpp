// The small parts of engine/ that only pass a call on.
#include <algorithm>

#include "headless/engine.h"

using headless::engine;
namespace event = headless::event;

namespace osprel {

GameState& gameState() { return engine().state; }
TempState& tempState() { return engine().temp_state; }
Hooks& hooks() { return engine().stage().hooks; }
void atUpdateEnd(std::function<void()> action) { engine().atUpdateEnd(std::move(action)); }

bool GameState::isLevelStarted() const { return engine().course.isLevelStarted(); }

void GameState::prepareMap(std::string_view area) { engine().course.prepareMap(area); }

void GameState::addScore(int points) { score += points; }

// The event takes the key as it is, with the object's id and the duration; the dy argument is
// dropped. The id is read through the handle here, so the object must still exist.
void GameState::showMessage(const Handle<MapObject>& object, std::string_view key, double seconds,
                            std::optional<int> /*dy*/) {
  engine().emit(event::Bubble{std::string(key), object->id, seconds});
}

// False has two causes: a name that is not among the items, which also leaves a warning, or a tray
// that did not take a known item. The result alone does not tell them apart.
bool GameState::tryAddItemToInventory(std::string_view item_name,
                                      const Handle<MapObject>& /*source*/) {
  if (engine().content.items.contains(item_name)) return engine().tray.add(item_name);
  engine().warnMissing("item", item_name);
  return false;
}

void GameState::deleteInventoryItem(const Handle<tabora::TrayItem>& item) {
  engine().tray.remove(item);
}

void TempState::deselect() { selected = {}; }

void TempState::addScoreAnimation(const Handle<MapObject>& object, int points,
                                  std::string_view context) {
  engine().emit(event::Points{object->id, points, std::string(context)});
}

// Only a picture, and there are none.
void TempState::addItemAnimation(std::string_view /*item_name*/, const Handle<MapObject>& /*from*/,
                                 const Handle<MapObject>& /*to*/) {}

}  // namespace osprel

namespace tabora {

// The value returned carries nothing that the methods below use. Each of them asks engine() anew,
// so callers need not keep one.
DataManager dataManager() { return {}; }

const Item* DataManager::findItem(std::string_view name) const {
  return headless::lookUp(engine().content.items, name);
}

const ItemSet* DataManager::findItemSetByItemName(std::string_view item_name) const {
  return engine().content.findItemSet(item_name);
}

// A null set gives a default count. A set that is not upgraded gives {1, 0}, while an upgraded set
// of three items gives {3, 1}.
DataManager::Unlocked DataManager::findItemSetUnlockedLevelCount(const ItemSet* set) const {
  if (!set) return {};
  if (!engine().isUpgraded(set->name)) return {1, 0};
  return {static_cast<int>(set->items.size()), 1};
}

const FrameAnimation* DataManager::findFrameAnimation(std::string_view name) const {
  return headless::lookUp(engine().content.animations, name);
}

}  // namespace tabora

const vistal::SceneManager& vistal::sceneManager() { return engine().scene_manager; }

namespace mesora {

Profile profile() { return {}; }

// A key that was never stored reads as an empty array. The caller gets a copy, so changes reach
// the profile through setArray.
osprel::StringArray Profile::getArray(std::string_view key) const {
  const auto* entries = headless::lookUp(engine().profile.arrays, key);
  return entries ? *entries : osprel::StringArray();
}

// Replaces the whole array in memory and adds the key if it is new. Writing the file is left to
// save().
void Profile::setArray(std::string_view key, const osprel::StringArray& entries) const {
  engine().profile.arrays[std::string(key)] = entries;
}

void Profile::save() const { engine().profile.save(); }

}  // namespace mesora

namespace qbind {

int rand(int min, int max) { return engine().random.whole(min, max); }

double randf(double min, double max) { return engine().random.real(min, max); }

// The flag tells the two kinds of log apart: false for a warning, true for an error.
void log::warn(std::string_view text) { engine().emit(event::Log{false, std::string(text)}); }

void log::error(std::string_view text) { engine().emit(event::Log{true, std::string(text)}); }

// A slash goes in once the path has some text, so {"a", "b"} gives "a/b" and {"", "b"} gives "b".
// An empty part further on still brings its slash: {"a", "", "b"} gives "a//b".
std::string dir::joinPaths(std::initializer_list<std::string_view> parts) {
  std::string path;
  for (const std::string_view part : parts) path.append(path.empty() ? "" : "/").append(part);
  return path;
}

}  // namespace qbind

void System::activatePreCredits() { engine().emit(event::Credits{}); }

namespace table {

bool has(const osprel::StringArray& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Positions count from 1: "b" in {"a", "b"} is at offset 1 and gives 2. A missing value gives
// nullopt, not 0.
std::optional<int> keyOf(const osprel::StringArray& list, std::string_view value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return std::nullopt;
  return static_cast<int>(found - list.begin()) + 1;
}

// Gives { "a", "b" } for two entries and {} for none. The blank before the first entry is part of
// the text, which is why the closing blank depends on it.
std::string inspect(const osprel::StringArray& list) {
  std::string text;
  for (const std::string& entry : list) text += (text.empty() ? " \"" : ", \"") + entry + "\"";
  return "{" + text + (text.empty() ? "}" : " }");
}

}  // namespace table

// Starts with one empty piece and opens another at each separator, so n separators give n + 1
// pieces: "a||b" gives "a", "", "b", and an empty text gives one empty piece.
osprel::StringArray string::split(std::string_view text, char separator) {
  osprel::StringArray pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}
