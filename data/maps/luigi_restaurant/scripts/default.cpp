// Runs first at every preparation of the map: the cast and, for a day's play, Morey, the upgrades
// and the area's hook.
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/luigi_restaurant/scripts/area.h"
#include "data/maps/luigi_restaurant/scripts/delivery.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name COFFEE_MACHINE = "upgradable_7";
constexpr Name SHOES = "upgradable_6";
constexpr double UPGRADED_WALK_SPEED = 5.5;

// Shows the night layer and the outside props but at alpha 0, so that nightfall later needs only a
// change of alpha: init.cpp starts the fade on the layer, and keepHouse passes it on to the props.
void beginByDay() {
  for (const Name id : OUTSIDE_AT_NIGHT) {
    object(id)->visible = true;
    object(id)->alpha = 0;
  }
  MAP->getMapLayer(NIGHT_LAYER)->visible = true;
  MAP->getMapLayer(NIGHT_LAYER)->alpha = 0;
}

void applyUpgrades() {
  if (isBought(COFFEE_MACHINE)) {
    for (const Name id : {"coffee_0", "coffee_1"}) station(id)->current_overprocess_time = 0;
  }
  if (isBought(SHOES)) object("player")->force_move_speed = UPGRADED_WALK_SPEED;
}

// Hangs on _onSceneStartUpdate, while a level sets its own rules on _onSceneUpdateLogic, so the
// two do not replace each other.
void update(ProcessorCycle& pasta_pot) {
  entertainers::update();
  poseIdleViolinist(MOREY_HELPER_IDLE_POSE);
  pasta_pot.update();
  delivery::limitWaiting();
  for (const Customer& guest : MAP->customers) checkCustomerMoodSounds(guest);
  // The arrow is made only in init.cpp, after this hook has been set. Until it exists, neither the
  // arrow nor the takeout bags are touched.
  if (!object(PHONE_ARROW_ID)) return;
  delivery::blinkArrow();
  toggleCounterTakeoutBags(MAP->customers);
}

// The globals, the daylight and the cast are set up even when no level has started; what follows
// the return is for a day's play alone.
void prepare() {
  bindMapGlobals();
  beginByDay();
  bindCast({
      {KALIRA, "kalira"},
      {KALIRAD, "kalira_disguised"},
      {KALIRAO, "kalira_office"},
      {STEVE, "steve"},
      {TOPSY, "topsy"},
      {RICHARD, "richard"},
      {JENNIFER, "jennifer"},
      {MOREY, "morey"},
      {MOREYSR, "moreys_father"},
      {SOPHIE, "sophie"},
      {LUIGI, "luigi"},
      {TONY, "tony"},
      {DOROTHEA, "dorothea"},
      {PETER, "peter"},
      {PETERC, "peter_casual"},
      {JAMES, "james"},
      {QUIERNO, "quierno"},
      {MAN0, "man0"},
      {MAN1, "man1"},
      {MAN2, "man2"},
      {MAN3, "man3"},
      {WOMAN0, "woman0"},
      {WOMAN1, "woman1"},
      {WOMAN2, "woman2"},
      {TEEN0, "teen0"},
      {TEEN1, "teen1"},
      {TEEN2, "teen2"},
      {SPECIAL0, "special0"},
      {SPECIAL1, "special1"},
      {SPECIAL2, "special2"},
      {SPECIAL3, "special3"},
      {SPECIAL4, "special4"},
  });
  if (!gameState().isLevelStarted()) return;

  // Comes before the hook is set, because update reads these flags through limitWaiting.
  delivery::createVariables();
  ProcessorCycle pasta_pot{
      .processor = STOVE,
      .layers = {PASTA_POT_BOTTOM_ANIMATION_OBJECT, PASTA_POT_UP_ANIMATION_OBJECT}};
  // The layers are only created here. putPastaPotOn in init.cpp finds them by these ids, places
  // them and starts their animations.
  for (const PotLayer& layer : pasta_pot.layers) createGeneric(layer.id);
  prepareMoreyAsViolinist();
  gameState().createVariable<Bool>(OVERPROCESSING_TIMER);
  // The hook keeps its own copy of the cycle, since the local one ends with prepare. It is mutable
  // so that whatever update changes in that copy lasts until the next call.
  hooks()._onSceneStartUpdate = [pasta_pot]() mutable { update(pasta_pot); };
  applyUpgrades();
}

StepList walkIn() { return walkTo(SELF, {1152, 190}); }

StepList walkOut() { return walkTo(SELF, {1098, 214}); }

}  // namespace

// The limits add up, as each test stands alone. Day 5 hides bruschetti, mortadella, basil and
// pesche, and offers wine_1 but not yet coffee_1.
void stockKitchenOfDay(int day) {
  if (day < 2) hideAll({"pizza_pepperoni", "olive_green"});
  if (day < 3) hideAll({"wine_0"});
  if (day < 4) {
    hideAll({"tomato", "tomato_stacked", "tomato_upgrade_stacked", "LR_plant", "salad_green"});
  }
  if (day < 5) hideAll({"squid", "squid-processed_stacked"});
  if (day < 6) hideAll({"bruschetti", "mortadella"});
  if (day < 7) hideAll({"basil"});
  if (day < 8) hideAll({"pesche"});

  if (day >= 5) offerSecondStation("wine_1", "LR_WineRed");
  if (day >= 7) offerSecondStation("coffee_1", "LR_CoffeeLungo");
}

void keepHouse() {
  const double night = MAP->getMapLayer(NIGHT_LAYER)->alpha;
  for (const Name id : OUTSIDE_AT_NIGHT) object(id)->alpha = night;
  cleaners::update();
}

Units areaDefault() {
  return {
      {"scripts/default", prepare},
      {"scripts/customer_spawn", walkIn},
      {"scripts/customer_exit", walkOut},
  };
}

}  // namespace kalira::luigi_restaurant
