// Day 3: Steve tries out a recipe, and asks for a pot, a knife, a salmon and a potato in turn. The
// task fails when his mood falls to 1.
#include "data/lib/rules/guests.h"
#include "data/lib/rules/supply_orders.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

// Steve is a permanent guest who orders supplies one after another, and each one served is taken
// off its station. The supply list keeps track of the orders, while the update hook checks for the
// end of the task before it lets the list move on.
constexpr Name STEVE_PERMANENT_ID = "steve_permanent_id";
constexpr Name STEVE_QUEUE_ID = "steve_queue";
constexpr Name STEVE_ORDERED = "steve_ordered";
constexpr Name ORDER_COUNTER = "order_counter";
constexpr Name STEVE_POT_RECEIVED = "steve_pot_received";
constexpr double ORDER_INTERVAL = 10;

// The served item is reported by its item name, while objects are hidden by id, so each of the
// four stations is asked which item it holds.
void putAway(Name item_name) {
  for (const Name id : {"pot", "knife", "salmon_solo", "potato"}) {
    if (station(id)->item_name == item_name) setVisible(id, false);
  }
}

void setPotDownBySteve() {
  const Object pot = object("pot");
  pot->map_position = {655, 750};
  pot->offset_z = 100;
  pot->visible = true;
}

// The pot is the first item on the list, so one served order means he has it. putAway hides it on
// the update that serves it, and the next update shows it again beside him, once only thanks to
// the flag. The goal is tested before his patience, so a finished list wins if both hold.
void supplySteve(SupplyList& supplies) {
  const Customer steve = customer(STEVE_PERMANENT_ID);
  Bool& has_pot = steve->variable<Bool>(STEVE_POT_RECEIVED);
  if (supplies.servedCount() >= 1 && !has_pot) {
    setPotDownBySteve();
    has_pot = true;
  }

  if (supplies.servedCount() >= SUPPLY_GOAL) {
    tasks::_showDescription();
    tasks::complete();
  } else if (isOutOfPatience(STEVE_PERMANENT_ID)) {
    steve->completeOrder();
    steve->interpreter.reset();
    tasks::fail();
  } else if (const auto served = supplies.update()) {
    putAway(*served);
  }
}

void prepare() {
  hideAll({"towel_stacked", "towel", "necklace_green", "gear_snorkelling", "skewer_zucchini",
           "beer", "fries", "bucket", "jello_red", "sauce_hamby"});
  if (!gameState().isLevelStarted()) return;

  showAll({"pot", "salmon_solo", "knife", "potato"});
  SupplyList supplies{.worker = STEVE_PERMANENT_ID,
                      .items = {"BQ_Pot", "BQ_Knife", "BQ_SalmonSolo", "BQ_Potato"},
                      .interval = ORDER_INTERVAL,
                      .order_open = STEVE_ORDERED,
                      .counter = ORDER_COUNTER};
  supplies.create();
  tasks::setupGui();
  tasks::setupIndicatorGui(SUPPLY_GOAL);
  hireMoreyAndDj();
  // The hook keeps its own copy of the list and is mutable so that the copy can change from one
  // update to the next.
  hooks()._onSceneUpdateLogic = [supplies]() mutable {
    updateStaff();
    if (tasks::isOpen()) supplySteve(supplies);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  // The guest's id has to be the one given to the supply list as its worker.
  admitPermanentGuests(STEVE_QUEUE_ID, {{STEVE_PERMANENT_ID, "Steve"}});
  MAP->queueDestroyMapObject(object("grill_right"));
}

}  // namespace

Units day3() {
  return {
      {"barbecue_3/default", prepare},
      {"barbecue_3/init", init},
  };
}

}  // namespace kalira::barbecue
