// Day 5: bring Quierno the four things that he needs for his atemoya. He asks for each 10 seconds
// after he got the last. The task fails when his mood falls to 1.
#include "data/lib/rules/guests.h"
#include "data/lib/rules/supply_orders.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name QUIERNO_PERMANENT_ID = "quierno_permanent_id";
constexpr Name QUIERNO_QUEUE_ID = "quierno_queue";
constexpr Name QUIERNO_ORDERED = "steve_ordered";
constexpr Name ORDER_COUNTER = "order_counter";
constexpr Name DISH = "FM_5_prop";

struct Supply {
  Name item;
  Name station;
  Name dish_image;  // what his work looks like with it
};

// In the order in which he asks. The board brings the dish into being.
constexpr Supply SUPPLIES[] = {
    {"FM_Board", "board", "farmer_market.farmer_market/board"},
    {"FM_Atemoya", "atemoya", "farmer_market.farmer_market/atemoya1"},
    {"FM_Knife", "knife", "farmer_market.farmer_market/atemoya2"},
    {"FM_BowlEmpty", "bowl_empty", "farmer_market.farmer_market/atemoya3"},
};

void putToUse(const Supply& supply) {
  if (!object(DISH)) {
    createPropItem({.levelName = "farmer_market", .itemName = "board", .itemId = String(DISH)}, 585,
                   725)
        ->offset_z = 110;
  }
  object(DISH)->image_name = supply.dish_image;
  setVisible(supply.station, false);
}

void attendToQuierno(SupplyList& orders) {
  if (orders.servedCount() >= SUPPLY_GOAL) {
    tasks::complete();
  } else if (isOutOfPatience(QUIERNO_PERMANENT_ID)) {
    object(QUIERNO_PERMANENT_ID)->interpreter.reset();
    tasks::fail();
  }
  const std::optional<String> served = orders.update();
  for (const Supply& supply : SUPPLIES) {
    if (served == supply.item) putToUse(supply);
  }
}

void prepare() {
  hideAll({"juice_apple", "toast_flag", "walnut", "bacon", "baguette", "grill_plate", "salmon"});
  if (!gameState().isLevelStarted()) return;

  SupplyList orders{.worker = QUIERNO_PERMANENT_ID,
                    .interval = 10,
                    .order_open = QUIERNO_ORDERED,
                    .counter = ORDER_COUNTER};
  for (const Supply& supply : SUPPLIES) orders.items.emplace_back(supply.item);
  orders.create();
  tasks::setupGui();
  tasks::setupIndicatorGui(SUPPLY_GOAL);
  hireMoreyWithoutViolin();
  hooks()._onSceneUpdateLogic = [orders]() mutable {
    cleaners::update();
    if (tasks::isOpen()) attendToQuierno(orders);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  admitPermanentGuests(QUIERNO_QUEUE_ID, {{QUIERNO_PERMANENT_ID, "QuiernoWorking"}});
  qbind::log::warn(gameState().level_name);
  for (const Supply& supply : SUPPLIES) setVisible(supply.station, true);
}

}  // namespace

Units day5() {
  return {
      {"farmer_market_5/default", prepare},
      {"farmer_market_5/init", init},
  };
}

}  // namespace kalira::farmer_market
