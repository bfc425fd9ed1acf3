/*
 * Keeps the tray's items in a list that owns them and mirrors them as handles in the game state;
 * the names of added items stay on record until the tray is cleared.
 */
#include "headless/restaurant/tray.h"

namespace headless {

bool Tray::add(std::string_view item_name) {
  if (!hasRoom()) return false;
  tabora::TrayItem& item = items_.emplace_back();
  item.name = item.data_name = item_name;
  state_.items.emplace_back(item);
  state_.all_added_item_names.push_back(item.name);
  return true;
}

osprel::Handle<tabora::TrayItem> Tray::find(std::string_view item_name) {
  for (tabora::TrayItem& item : items_) {
    if (item.name == item_name) return item;
  }
  return {};
}

void Tray::remove(const osprel::Handle<tabora::TrayItem>& item) {
  const tabora::TrayItem* target = item.get();
  // Compared by address, so of two items with the same name only the given one goes.
  items_.remove_if([&](const tabora::TrayItem& held) { return &held == target; });
  // The handle of the erased item is empty by now, so this has to follow the removal.
  std::erase_if(state_.items, [](const auto& handle) { return !handle; });
}

void Tray::clear() {
  items_.clear();
  state_.items.clear();
  state_.all_added_item_names.clear();
}

void Tray::advance(double seconds) {
  for (tabora::TrayItem& item : items_) item.time += seconds;
}

}  // namespace headless
