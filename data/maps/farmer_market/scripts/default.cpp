// Runs first at every preparation of the map: the cast, the upgrades and the area's hook.
#include "data/lib/area/ambience.h"
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/rules/pickups.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/farmer_market/scripts/area.h"

namespace kalira::farmer_market {
namespace {

constexpr Name FISH_INTERACTABLE = "clickfish";
constexpr Name NET_INTERACTABLE = "clicknet";

// The upgrades. With the fish tank comes a grill that never burns.
constexpr Name FISH_TANK = "upgradable_2";
constexpr Name BETTER_FIREPLACE = "upgradable_4";
constexpr Name HONEY_STAND = "upgradable_5";
constexpr Name BETTER_JUICER = "upgradable_7";

// The glass is placed from the tank's own position and moves with it, while the net and the fish
// have fixed places of their own. Their script names must match the rows in areaDefault.
void installFishTank() {
  const Position2 at = object(FISH_TANK)->map_position;
  createPropItem({.levelName = "farmer_market", .itemName = "fish_glass", .itemId = "fish_glass"},
                 at.x + 11, at.y);
  createAmbientProps({
      {NET_INTERACTABLE, "FM_DropNet", {1650, 412}, 0, "scripts/net_activate"},
      {FISH_INTERACTABLE, "FM_CoolFish", {1505, 399}, 0, "scripts/fish_activate"},
  });
}

void teaseFish() { playOnClickedProp(perform(SELF, "FM_CoolFish", 0.7)); }

// It can be clicked while it falls, but it drops only once.
void dropNet() {
  const Object net = tempState().selected;
  if (!claimPickup(net)) return net->releaseActivationLock();
  playOnClickedProp({
      perform(SELF, "FM_Net", 0.7),
      // It lies on the ground as it leaves its hook.
      together({
          [] {
            createPropItem({.levelName = "farmer_market",
                            .itemName = "net.6",
                            .itemId = "dropped_net",
                            .texName = "scene_animations"},
                           1575, 512)
                ->offset_z = -50;
          },
          hide(SELF),
      }),
  });
}

// Called in the preparation and again in each update of a day's play, so whatever the grill
// gathers in between is wiped before it can add up.
void protectGrill() {
  if (isBought(FISH_TANK)) station("grill")->current_overprocess_time = 0;
}

void update(double burn_time) {
  entertainers::update();
  // Morey is tried as the violinist first; the cleaner's pose is set only when that call returns
  // false.
  if (!poseIdleViolinist(MOREY_ENTERTAINER_IDLE_POSE))
    poseIdleCleaner(MOREY_CLEANER_ID, MOREY_CLEANER_IDLE_POSE);
  chicken::blinkArrow();
  protectGrill();
  for (const Customer& guest : MAP->customers) checkCustomerMoodSounds(guest);
  // On the first day the fire is not timed, so it does not go out.
  if (gameState().level_name != "farmer_market_1") fire::update(burn_time);
  toggleCounterTakeoutBags(MAP->customers);
}

// What stands before the isLevelStarted check is done at every preparation, also when no play
// follows: the cast, the variables, the upgrades and the choice of the pot. The steam, Morey and
// the hook come after it and belong to play alone. The fire's variables must be there before the
// hook, which reads them in its updates.
void prepare() {
  bindMapGlobals();
  if (isBought(HONEY_STAND)) object("jar_honey")->map_position = {1356, 780};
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
      {PETER, "peter"},
      {PETERC, "peter_casual"},
      {JAMES, "james"},
      {SOPHIE, "sophie"},
      {QUIERNO, "quierno"},
      {LUIGI, "luigi"},
      {TONY, "tony"},
      {WOMAN0, "woman0"},
      {WOMAN1, "woman1"},
      {WOMAN2, "woman2"},
      {WOMAN3, "woman3"},
      {MAN0, "man0"},
      {MAN1, "man1"},
      {MAN2, "man2"},
      {MAN3, "man3"},
      {MAN4, "man4"},
      {TEEN1, "teen1"},
      {TEEN2, "teen2"},
      {SPECIAL0, "special0"},
      {SPECIAL1, "special1"},
      {SPECIAL2, "special2"},
      {SPECIAL3, "special3"},
      {SPECIAL4, "special4"},
  });
  fire::createVariables();
  gameState().createVariable<Bool>(CHIKEN_ARROW_ENABLE_VARIABLE_ID);

  if (isBought(BETTER_JUICER)) station("juice_apple")->current_overprocess_time = 0;
  if (isBought(FISH_TANK)) installFishTank();
  const String& level = gameState().level_name;
  // These two levels keep both pots as the map has them.
  if (level != "farmer_market_1" && level != "farmer_market_x1") fire::choosePot();
  protectGrill();
  if (!gameState().isLevelStarted()) return;

  fire::createPotAnimations();
  prepareMoreyAsViolinist(MOREY_LOC_KEYS);
  // A fire lasts a quarter of the level, or a third with the better fireplace: with a limit of 240
  // s, 60 s or 80 s.
  const double burn_time = gameState().level.time_limit / (isBought(BETTER_FIREPLACE) ? 3 : 4);
  // The burn time is copied into the hook, since the local is gone when the hook runs. Levels put
  // their own rules into _onSceneUpdateLogic, a different hook, so the two do not replace each
  // other.
  hooks()._onSceneStartUpdate = [burn_time] { update(burn_time); };
}

// Runs for a guest as the customer_spawn unit, so SELF is the guest and not the heroine.
StepList walkIn() { return walkTo(SELF, {740, 140}); }

StepList walkOut() { return walkTo(SELF, {680, 175}); }

}  // namespace

// The flag is cleared after Morey is prepared as a cleaner, so it has the last word over what that
// preparation sets.
void hireMoreyWithoutViolin() {
  prepareMoreyAsCleaner();
  silenceMorey();
}

// Clears a Bool of the map and leaves Morey himself where he is.
void silenceMorey() { MAP->variable<Bool>(ENTERTAINERS_VALID_VARIABLE_NAME) = false; }

Units areaDefault() {
  return {
      {"scripts/default", prepare},       {"scripts/fish_activate", teaseFish},
      {"scripts/net_activate", dropNet},  {"scripts/customer_spawn", walkIn},
      {"scripts/customer_exit", walkOut},
  };
}

}  // namespace kalira::farmer_market
