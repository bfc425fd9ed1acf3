#include "app/tactics/tactics.h"

namespace app {
namespace {

using osprel::gameState;

// The chicken needs a few seconds to get to her nest, and every further click starts her over.
class EggKeeper {
 public:
  Move operator()() {
    const auto eggs = look("egg").as<tabora::Station>();
    if (!eggs->visible || eggs->stock_count > 1 || gameState().time < next_click_) return {};
    next_click_ = gameState().time + 6;
    return click("chicken");
  }

 private:
  double next_click_ = 0;
};

Move feedFire() {
  const bool needs_wood = !isSet("wood_picked_up");
  return needs_wood ? click("firewood_interactable") : Move{};
}

// The day's tactic, and beside it the market's own chores.
Tactic withChores(Tactic tactic = {}) {
  tactic.reflex = either(tactic.reflex, EggKeeper());
  tactic.first = either(tactic.first, feedFire);
  return tactic;
}

// One hit is enough: it stops the mouse's list.
Tactic guardCheese() {
  return withChores({.reflex = [] {
    return look("mouse_interactable")->interpreter.running() ? click("mouse_interactable") : Move{};
  }});
}

Tactic takeBoxes() { return withChores(answerCloudOf("delivery_guy")); }

Tactic clearBooks() {
  return withChores({.spare = [] {
    if (!isTaskOpen()) return Move{};
    return clickFirstOf({"law_book1_id", "law_book2_id", "law_book3_id", "task_barrel"});
  }});
}

Tactic gatherOranges() {
  return withChores({.spare = [] {
    return clickFirstOf({"task_orange_7", "task_orange_5", "task_orange_0", "task_orange_6",
                         "task_orange_4", "task_orange_3", "task_orange_2", "task_orange_1"});
  }});
}

Tactic dictate() {
  return withChores(
      {.first = [] { return clickUnder("ExclamationMarkID", "MoreyInteractableID"); }});
}

// The golden egg stands in the way of the ordinary ones until it is clicked.
Tactic letFireRest() {
  return {
      .reflex = either([] { return click("egg_golden"); }, EggKeeper()),
      .first = [] { return isTaskOpen() ? Move{} : feedFire(); },
  };
}

Tactic unpackBoxes() { return withChores(workOn({"task_box_0", "task_box_1", "task_box_2"})); }

Tactic wasteNothing() { return withChores({.forbids = isTraySlot}); }

Tactic serveWholeOrders() { return withChores({.whole_orders = true}); }

// No egg cracks from the click on, so she is sent at the last moment.
Tactic saveEggs() {
  return withChores({.reflex = []() -> Move {
    if (!isTaskOpen() || gameState().map->player->valueOf<bool>("is_egg_pickup_locked")) return {};
    for (const auto& thing : gameState().map->getMapObjects()) {
      if (thing->data_name == "FM_EggWhole" && thing->interpreter.waiting_time < 1)
        return click(thing->id);
    }
    return {};
  }});
}

Tactic repairRegister() {
  return withChores(
      {.spare = [] { return isPastTimeLimit() ? Move{} : workAt("task_broken_cash_register"); }});
}

Tactic onlyChores() { return withChores(); }

}  // namespace

Tactics farmerMarketTactics() {
  return {
      {"farmer_market_1", guardCheese},     {"farmer_market_2", takeBoxes},
      {"farmer_market_3", clearBooks},      {"farmer_market_4", gatherOranges},
      {"farmer_market_5", onlyChores},      {"farmer_market_6", onlyChores},
      {"farmer_market_7", onlyChores},      {"farmer_market_8", dictate},
      {"farmer_market_9", letFireRest},     {"farmer_market_10", unpackBoxes},
      {"farmer_market_x1", wasteNothing},   {"farmer_market_x2", serveWholeOrders},
      {"farmer_market_x3", onlyChores},     {"farmer_market_x4", saveEggs},
      {"farmer_market_x5", repairRegister},
  };
}

}  // namespace app
