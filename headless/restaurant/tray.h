// The heroine's tray. The game state's `items` are handles to what it holds.
#pragma once

#include <list>
#include <string_view>

#include "engine/state.h"

namespace headless {

class Tray {
 public:
  explicit Tray(osprel::GameState& state) : state_(state) {}

  bool hasRoom() const { return std::ssize(items_) < state_.inventory_limit; }
  bool add(std::string_view item_name);
  // The first item of that name; none without one.
  osprel::Handle<tabora::TrayItem> find(std::string_view item_name);
  void remove(const osprel::Handle<tabora::TrayItem>& item);
  void clear();
  void advance(double seconds);

 private:
  osprel::GameState& state_;
  std::list<tabora::TrayItem> items_;
};

}  // namespace headless
