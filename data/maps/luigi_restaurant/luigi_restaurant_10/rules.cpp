// Day 10, by night: serve five guests who order Luigi's gloche. He brings each one up himself when
// somebody waits for it. The task fails when time runs out.
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name GLOCHE = "LR_TaskGloche";
constexpr Name GLOCHE_STATION = "task_gloche";
constexpr Name LUIGI_INTERACTABLE = "luigi_interactable";
constexpr Name GLOCHE_EXCLAMATION_MARK = "gloche_exclamation_mark";
constexpr Name LUIGI_ACTIVATED = "luigi_activated";
constexpr Name ORDER_COUNTER = "order_counter";
// A Bool that only those customers have for whom Luigi was called.
constexpr Name CUSTOMER_ORDER_COUNTED = "customer_order_counted";
constexpr int GOAL = 5;

constexpr Position2 KITCHEN{1467, 590};
constexpr Position2 KITCHEN_DOOR{1467, 638};

Bool& isLuigiCalled() { return gameState().variable<Bool>(LUIGI_ACTIVATED); }

Int& ordersServed() { return gameState().variable<Int>(ORDER_COUNTER); }

bool isGlocheInTray() { return bool(trayItem(GLOCHE)); }

bool hasOrderedGloche(const Customer& guest) { return table::has(guest->order_names, GLOCHE); }

void callLuigi() {
  for (const Customer& guest : MAP->customers) {
    if (guest->getCurrentState() != State::WaitingForServe || !hasOrderedGloche(guest)) continue;
    object(LUIGI_INTERACTABLE)
        ->interpreter.loadScript("luigi_restaurant_10/luigi_interactable_walk");
    isLuigiCalled() = true;
    guest->createVariable<Bool>(CUSTOMER_ORDER_COUNTED);
    return;
  }
}

void countOrders() {
  for (const Customer& guest : MAP->customers) {
    const auto counted = guest->getVariable<Bool>(CUSTOMER_ORDER_COUNTED);
    if (!counted || counted->value || !hasOrderedGloche(guest) || !guest->isOrderServed()) continue;
    tasks::setIndicators(++ordersServed());
    counted->value = true;
  }
}

void serveGloches() {
  if (isPastTimeLimit() && ordersServed() < GOAL) tasks::fail();
  if (!MAP->customers.empty()) {
    if (isGlocheInTray()) {
      isLuigiCalled() = false;
    } else if (!isLuigiCalled()) {
      callLuigi();
    }
    countOrders();
  }
  if (ordersServed() >= GOAL) tasks::complete();
}

void prepare() {
  stockKitchenOfDay(10);
  if (const auto* coffees = tabora::dataManager().findItemSetByItemName("LR_CoffeeLungo")) {
    qbind::log::warn(table::inspect(coffees->items));
  }
  showAll({GLOCHE_STATION});
  if (!gameState().isLevelStarted()) return;

  isLuigiCalled() = false;
  ordersServed() = 0;
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) serveGloches();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  holdDayFade(NIGHT_LAYER, 255);
  const Object luigi =
      createTaskObject({.id = LUIGI_INTERACTABLE,
                        .data_object = "LuigiInteractable",
                        .at = KITCHEN,
                        .stand = Position2{1552, 670},
                        .activation_script = "luigi_restaurant_10/luigi_interactable_activate",
                        .hidden = true});
  createCloud(luigi, {.id = GLOCHE_EXCLAMATION_MARK, .offset_z = 84, .hidden = true})
      ->map_position = {0, 0};
  // The station is there to put the gloche on the menu, and goes out of reach.
  object(GLOCHE_STATION)->map_position.y += 500;
}

StepList bringGloche() {
  return {
      // He comes out of the kitchen.
      together({
          [] { self()->releaseActivationLock(); },
          face(SELF, "happy"),
          gait(SELF, "LuigiWalkCooking"),
          walk(SELF, {KITCHEN_DOOR, {1548, 638}}),
          pauseFor(0.07),
      }),
      together({
          show(SELF),
          [] {
            self()->alpha = 0;
            self()->animateAlpha({0, 255, 3.5});
          },
      }),

      // He waits under the cloud until she has it. It comes 0.5 seconds after he stops.
      scene({untilStill(SELF), together({face(SELF, "ecstatic"), gait(SELF, ""), pauseFor(0.5)})}),
      together({
          [] {
            object(GLOCHE_EXCLAMATION_MARK)->map_position =
                self()->map_position - Position2{0, 260};
          },
          show(GLOCHE_EXCLAMATION_MARK),
          pauseFor(1),
      }),
      holdWhile(isLuigiCalled),

      // And back.
      together({
          hide(GLOCHE_EXCLAMATION_MARK),
          face(SELF, "happy"),
          walk(SELF, {KITCHEN_DOOR, KITCHEN}),
          pauseFor(0.3),
      }),
      [] {
        self()->animateAlpha({255, -255, 3.5});
      },
      together({[] { self()->alpha = 0; }, hide(SELF)}),
      untilStill(SELF),
  };
}

// Any click on him gives a gloche; without the cloud, as her turn comes, she does not even walk
// over.
void takeGloche() {
  const Object luigi = tempState().selected;
  const Position2 spot = luigi->activation_map_position;
  sendHeroine({
      unlessThere(spot,
                  [spot] {
                    if (isShown(GLOCHE_EXCLAMATION_MARK)) self()->moveTo(spot.x, spot.y);
                  }),
      untilStill(SELF),
      turnAndRelease(luigi),
      perform(SELF, "KaliraChefWork", 1),
      [luigi] {
        isLuigiCalled() = false;
        gameState().tryAddItemToInventory(GLOCHE, luigi);
      },
  });
}

}  // namespace

Units day10() {
  return {
      {"luigi_restaurant_10/default", prepare},
      {"luigi_restaurant_10/init", init},
      {"luigi_restaurant_10/luigi_interactable_walk", bringGloche},
      {"luigi_restaurant_10/luigi_interactable_activate", takeGloche},
  };
}

}  // namespace kalira::luigi_restaurant
