// Day 6: carry as many different things as there are on the menu. The task cannot fail.
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

// The names of what she has carried, joined by tabs.
constexpr Name TASK_ITEMS_VARIABLE_ID = "collected_items";

void update() {
  cleaners::update();
  const int goal = static_cast<int>(gameState().final_items.size());
  tasks::setupIndicatorGui(goal);

  String& text = gameState().variable<String>(TASK_ITEMS_VARIABLE_ID);
  StringArray carried = text.empty() ? StringArray() : string::split(text, '\t');
  if (!tasks::isCompleted()) {
    for (const auto& item : gameState().items) {
      if (table::has(carried, item->data_name)) continue;
      text += (carried.empty() ? "" : "\t") + item->data_name;
      carried.push_back(item->data_name);
    }
    if (std::ssize(carried) >= goal) tasks::complete();
  }
  tasks::setIndicators(static_cast<double>(carried.size()));
}

void prepare() {
  stockStations();
  hideAll({"mussel"});
  showAll({"ice_cream"});
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<String>(TASK_ITEMS_VARIABLE_ID);
  tasks::setupGui();
  hireCarlos();
  hooks()._onSceneUpdateLogic = update;
}

void init() {
  if (gameState().isLevelStarted()) dressForFiesta();
}

}  // namespace

Units day6() {
  return {
      {"carlos_restaurant_6/default", prepare},
      {"carlos_restaurant_6/init", init},
  };
}

}  // namespace kalira::carlos_restaurant
