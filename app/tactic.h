// What the built-in player does about a day's task, besides running the restaurant.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace app {

using osprel::Handle;
using osprel::StringArray;

// One decision of the player. The empty one leaves the choice to whoever is asked next.
struct Move {
  // Do nothing for now: the heroine is where she should be.
  static Move stay() { return {"", true}; }

  explicit operator bool() const { return stays || !click.empty(); }

  std::string click;
  bool stays = false;
};

// Every part may be left out. They only read the scene.
struct Tactic {
  // Asked even while the heroine is busy: for clicks that cannot wait, or do not need her.
  std::function<Move()> reflex = {};
  // Asked when she is free, ahead of the customers.
  std::function<Move()> first = {};
  // Asked when she is free and the customers need nothing.
  std::function<Move()> spare = {};
  // Forbids clicks that serving would make.
  std::function<bool(const std::string& id)> forbids = {};
  // Forbids working on a customer's order for now.
  std::function<bool(const tabora::Customer& customer)> neglects = {};
  // An item that the task is after just now, so that serving does not tip it out half made.
  std::function<std::string()> cooks = {};
  // Items to keep on the tray though nobody has ordered them.
  StringArray keeps = {};
  // No order is delivered in parts.
  bool whole_orders = false;
};

struct LevelTactic {
  std::string_view level;
  Tactic (*make)();
};

using Tactics = std::vector<LevelTactic>;

// The empty tactic for a level that needs nothing but good service.
Tactic tacticFor(std::string_view level);

// The words that tactics are written in.

Handle<osprel::MapObject> look(std::string_view id);
bool isShown(std::string_view id);
// A Bool of the game state.
bool isSet(std::string_view variable);
bool isTaskOpen();
bool isPastTimeLimit();
bool holds(std::string_view item);
bool hasRoomOnTray();
// A click on it throws an item away.
bool isTraySlot(const std::string& id);
// The heroine has nothing left to do of what she was sent to.
bool isHeroineFree();
// She is on the object's activation position.
bool standsAt(std::string_view id);

// These give the empty move when the object takes no click now.
Move click(std::string_view id);
Move clickFirstOf(const StringArray& ids);
// Sends the heroine to the object, and keeps her there.
Move workAt(std::string_view id);
// Uses the object whenever its cloud shows.
Move clickUnder(std::string_view cloud, std::string_view id);

// The next click toward having the item on the tray.
Move fetch(const std::string& item);

// Asks `other` when `one` is left out, or has no move.
std::function<Move()> either(std::function<Move()> one, std::function<Move()> other);

// Whole tactics.
// While the task is open, uses the object ahead of the customers whenever "exclamation_mark" shows.
Tactic answerCloudOf(const std::string& id);
// Fills these progress objects whenever the customers leave her the time.
Tactic workOn(const StringArray& ids);

}  // namespace app
