// Day 2: Luigi makes pasta, and asks for four things, one each 15 seconds. The task fails when his
// mood falls to 1.
#include "data/lib/rules/guests.h"
#include "data/lib/rules/supply_orders.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

// Without a started level init does nothing, and prepare only stocks the kitchen and shows the
// door. With one, init admits Luigi and lays out the hidden pasta pictures, while prepare creates
// the orders and hooks supplyLuigi into the scene update, to run while the task is open. SUPPLIES
// is constexpr, so whatever changes is reached through its calls; its served count drives the
// pictures, the indicators and the completion of the task.
constexpr Name LUIGI_PERMANENT_ID = "luigi_permanent_id";
constexpr Name LUIGI_QUEUE_ID = "luigi_queue";
constexpr SupplyOrders SUPPLIES{.worker = LUIGI_PERMANENT_ID, .interval = 15};
// The picture of his work, which grows by one with each thing that he gets.
constexpr Name PASTA_PROPS[SUPPLY_GOAL] = {"task_pasta_1", "task_pasta_2", "task_pasta_3",
                                           "task_pasta_4"};

void listSupplies() {
  StringArray listed = SUPPLIES.items();
  for (const String& item : SUPPLIES.listItems()) {
    listed.push_back(item);
    qbind::log::warn("viable items: " + item);
    qbind::log::warn(table::inspect(listed));
  }
}

void supplyLuigi() {
  listSupplies();
  StringArray& needs = SUPPLIES.candidates();
  needs = {"LR_BowlEmpty", "LR_Pasta", "LR_ProsciuttoPlate", "LR_LockingTongs"};
  // The number of orders so far is the index of the next: after one order it is 1, which is
  // LR_Pasta. At 4 the bounds check ends the ordering.
  const std::size_t next = SUPPLIES.ordered().size();
  if (SUPPLIES.isOrderDue() && next < needs.size()) SUPPLIES.order(needs[next]);
  // Relies on noteServe having raised the count already: the first serve gives 1 - 1 = 0, which is
  // task_pasta_1.
  if (SUPPLIES.noteServe()) setVisible(PASTA_PROPS[SUPPLIES.servedCount() - 1], true);

  if (isOutOfPatience(LUIGI_PERMANENT_ID)) tasks::fail();
  if (SUPPLIES.servedCount() >= SUPPLY_GOAL) tasks::complete();
}

void prepare() {
  stockKitchenOfDay(2);
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  showAll({"pasta", "locking_tongs", "bowl_empty", "prosciutto_plate"});
  SUPPLIES.create();
  tasks::setupGui();
  tasks::setupIndicatorGui(SUPPLY_GOAL);
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) supplyLuigi();
    tasks::setIndicators(SUPPLIES.servedCount());
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  // The four share one position, so each gets an offset_z of its own, from 160 to 163.
  int offset_z = 160;
  for (const Name id : PASTA_PROPS) {
    const Object prop =
        createPropItem({.levelName = "luigi_restaurant", .itemName = String(id)}, 1535, 869);
    prop->visible = false;
    prop->offset_z = offset_z++;
  }
  admitPermanentGuests(LUIGI_QUEUE_ID, {{LUIGI_PERMANENT_ID, "LuigiWorking"}});
}

}  // namespace

Units day2() {
  return {
      {"luigi_restaurant_2/default", prepare},
      {"luigi_restaurant_2/init", init},
  };
}

}  // namespace kalira::luigi_restaurant
