// Short forms of what every unit does. All of these act at once; the words of data/lib/staging are
// the ones that make steps.
#pragma once

#include <initializer_list>

#include "data/lib/globals.h"

namespace kalira {

// None when the map has no such object, or it is of another kind.
Object object(Name id);
Station station(Name id);
Customer customer(Name id);

// A node that the map lacks is a fault.
Position2 positionOf(Name node);
// The whole pixel nearest to the object's centre.
Position2 centerOf(const Object& object);
// The path of a unit in the current level's folder.
String unitOfLevel(Name file);

// False for an absent object.
bool isShown(Name id);
bool isBought(Name upgradable);
bool isStandingOn(const Object& who, Name node);

// An absent object is logged and skipped.
void setVisible(Name id, bool visible);
void showAll(std::initializer_list<Name> ids);
void hideAll(std::initializer_list<Name> ids);

void setPose(const Object& who, Name pose, Name expression);
void playSound(Name sound);

// The seconds of this update.
double timeDelta();
// A level with three or more score thresholds, a story day, pays for its task and has a mouse.
bool paysBonuses();
// None at an empty table.
Customer firstCustomerAt(const Table& table);
// The first such item on the tray; none without one.
Handle<tabora::TrayItem> trayItem(Name item_name);

// Each entry has the same chance. The list must not be empty.
template <class List>
const auto& pickFrom(const List& list) {
  const int count = static_cast<int>(std::size(list));
  if (count == 0) osprel::raiseFault("there is nothing to pick from");
  return list[qbind::rand(1, count + 1) - 1];
}

// The same, but the last of several entries is never taken.
template <class List>
const auto& pickFromAllButLast(const List& list) {
  const int count = static_cast<int>(std::size(list));
  return count > 1 ? list[qbind::rand(1, count) - 1] : pickFrom(list);
}

String textOf(Name text);
String textOf(double number);

// Texts and numbers, joined into one text.
template <class... Parts>
String concat(const Parts&... parts) {
  String text;
  ((text += textOf(parts)), ...);
  return text;
}

}  // namespace kalira
