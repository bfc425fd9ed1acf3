/*
 * Looks things up on the current map and in the game state, and changes them in place. The typed
 * lookups narrow what object() finds, and the visibility functions go through it as well. Absence
 * is handled by each function in its own way: positionOf raises a fault, the object lookups return
 * none, and isShown, isBought and isStandingOn return false.
 */
#include "data/lib/util/shorthand.h"

#include <charconv>
#include <cmath>

namespace kalira {

Object object(Name id) { return MAP->getMapObject(id); }

Station station(Name id) { return object(id).as<tabora::Station>(); }

Customer customer(Name id) { return object(id).as<tabora::Customer>(); }

Position2 positionOf(Name node) {
  const auto position = MAP->findNodePosition(node);
  if (!position) osprel::raiseFault(concat("the map has no node '", node, "'"));
  return *position;
}

Position2 centerOf(const Object& object) {
  const auto [x, y] = object->position_center();
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

String unitOfLevel(Name file) { return qbind::dir::joinPaths({gameState().level_name, file}); }

bool isShown(Name id) {
  const Object found = object(id);
  return found && found->visible;
}

bool isBought(Name upgradable) {
  const auto found = object(upgradable).as<tabora::Upgradable>();
  return found && found->level > 0;
}

bool isStandingOn(const Object& who, Name node) {
  // The position must match exactly. A missing node yields an empty optional, which equals no
  // position.
  return who->map_position == MAP->findNodePosition(node);
}

void setVisible(Name id, bool visible) {
  const Object found = object(id);
  if (!found) return qbind::log::error(concat("Map object '", id, "' is missing!"));
  found->visible = visible;
}

void showAll(std::initializer_list<Name> ids) {
  for (const Name id : ids) setVisible(id, true);
}

void hideAll(std::initializer_list<Name> ids) {
  for (const Name id : ids) setVisible(id, false);
}

void setPose(const Object& who, Name pose, Name expression) {
  who->pose = pose;
  who->expression = expression;
}

void playSound(Name sound) { sonra::manager().play(sound); }

double timeDelta() { return vistal::sceneManager().time_delta; }

bool paysBonuses() { return gameState().level.scores.size() >= 3; }

Customer firstCustomerAt(const Table& table) {
  return table->customers.empty() ? Customer() : table->customers.front();
}

Handle<tabora::TrayItem> trayItem(Name item_name) {
  for (const auto& item : gameState().items) {
    if (item->data_name == item_name) return item;
  }
  return {};
}

String textOf(Name text) { return String(text); }

String textOf(double number) {
  // Whole numbers lose their decimals, so 3.0 becomes 3; the bound keeps the cast within the range
  // of int.
  if (std::abs(number) < 1e9 && number == std::floor(number)) {
    return std::to_string(static_cast<int>(number));
  }
  char digits[32];
  // Fourteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3. to_chars adds no
  // terminator, so its end pointer marks where the text stops.
  return {digits,
          std::to_chars(digits, std::end(digits), number, std::chars_format::general, 14).ptr};
}

}  // namespace kalira
