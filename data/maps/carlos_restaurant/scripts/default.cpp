// Runs first at every preparation of the map: the cast, the upgrades and the area's hook.
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/carlos_restaurant/scripts/area.h"

namespace kalira::carlos_restaurant {
namespace {

// Prepares the restaurant whenever the map is prepared, and offers the levels and cutscenes the
// functions that equip it further. prepare() binds the cast, applies bought upgrades and sets
// update() as the display hook. The levels set the separate logic hook, so neither replaces the
// other. Stocking, hiring Carlos and the fiesta are left to the callers, since not every day needs
// them.
constexpr Name CARLOS_CLEANER_ID = "carlos_cleaner";
constexpr Name CARLOS_CLEANER_WORK_ANIMATION_NAME = "CarlosCleaningTableU";
constexpr Name CARLOS_CLEANER_FAIL_ANIMATION_NAME = "CarlosShakeHead";
constexpr Name CARLOS_CLEANER_IDLE_ANIMATION_NAME = "CarlosIdleAirGuitar";
constexpr Name CARLOS_CLEANER_WALK_ANIMATION_NAME = "CarlosWalkBucket";
constexpr Name CARLOS_HELPER_IDLE_POSE = "bucket";

constexpr Name PEPPER_POT = "upgradable_7";
constexpr Name PEPPER_1 = "pepper_red_0";
constexpr Name PEPPER_2 = "pepper_red_1";
constexpr double UPGRADED_PEPPER_COOLDOWN = 4.5;

// The better machine never burns its coffee. False when it is not in use.
bool installBetterCoffeeMachine() {
  // Run by prepare() and again by stockCoffee(), which needs the result. The second run changes
  // nothing more, as the values set are fixed.
  if (!isBought("upgradable_5") || !isShown("coffee_0")) return false;
  station("coffee_0")->current_overprocess_time = 0;
  station("coffee_0")->map_position = {880, 326};
  return true;
}

void keepPanEmpty(Name processor, Name image) {
  // A missing pan is passed over. update() repeats the call, so a picture set elsewhere lasts only
  // until the next one.
  const Object pan = object(processor);
  if (pan && pan->image_name != image) pan->image_name = image;
}

void update() {
  poseIdleCleaner(CARLOS_CLEANER_ID, CARLOS_HELPER_IDLE_POSE);
  if (!isShown("empanada")) {
    keepPanEmpty("mapitemprocessor_2", "carlos_restaurant.items/container_pan_empanada_empty");
  }
  // One missing ingredient is enough to keep this pan empty: extra level 1 hides the mussel, so
  // there it stays empty even with chicken on offer.
  if (!isShown("chicken_leg") || !isShown("mussel")) {
    keepPanEmpty("mapitemprocessor_3", "carlos_restaurant.items/container_pan_paella_empty");
  }
  attendToCustomers();
}

void prepare() {
  bindMapGlobals();
  bindCast({
      {KALIRA, "kalira"},     {KALIRAD, "kalira_disguised"},
      {CARLOS, "carlos"},     {EMILY, "emily"},
      {JENNIFER, "jennifer"}, {RICHARD, "richard"},
      {JAMES, "james"},       {TOPSY, "topsy"},
      {PHILIPPE, "philippe"}, {WOMAN0, "woman0"},
      {WOMAN1, "woman1"},     {WOMAN2, "woman2"},
      {WOMAN3, "woman3"},     {MAN0, "man0"},
      {MAN1, "man1"},         {MAN2, "man2"},
      {MAN3, "man3"},         {TEEN1, "teen1"},
      {TEEN2, "teen2"},       {SPECIAL0, "special0"},
      {SPECIAL1, "special1"}, {SPECIAL2, "special2"},
      {SPECIAL3, "special3"}, {SPECIAL4, "special4"},
  });

  for (const Name id : {PEPPER_1, PEPPER_2}) {
    const Station pepper = station(id);
    // Either pot may be absent from the map, so each is tested before its cooldown is set.
    if (pepper && isBought(PEPPER_POT)) pepper->current_cooldown_time = UPGRADED_PEPPER_COOLDOWN;
  }
  installBetterCoffeeMachine();
  disableCustomerBags();
  hooks()._onSceneUpdateDisplay = update;
}

}  // namespace

void stockCoffee() {
  // There are three cases. Without the better machine the second coffee is hidden; with the
  // machine and the second variant it is shown and does not burn; with the machine alone its
  // visibility stays as it was.
  if (!installBetterCoffeeMachine()) {
    setVisible("coffee_1", false);
  } else if (hasSecondVariant("CR_CoffeeRed")) {
    station("coffee_1")->current_overprocess_time = 0;
    setVisible("coffee_1", true);
  }
}

void stockStations() {
  offerSecondStation("soup_1", "CR_SoupAjoblanco");
  offerSecondStation("newspaper_1", "CR_NewspaperBlue");
  stockCoffee();
}

void hireCarlos() {
  // update() poses the cleaner by this same id, so the two must keep sharing the constant.
  prepareCleaner("Carlos", CARLOS_CLEANER_ID, CARLOS_CLEANER_WORK_ANIMATION_NAME,
                 CARLOS_CLEANER_FAIL_ANIMATION_NAME, CARLOS_CLEANER_IDLE_ANIMATION_NAME,
                 CARLOS_CLEANER_WALK_ANIMATION_NAME);
}

void disableTableMenuAndCondiments() { hideAll({"menu_table_2", "condiments_2"}); }

// Switches objects on and off and creates none, so the day 9 cutscene can run it as a step without
// the clickable pots.
void prepareFiesta() {
  hideAll({"flowers_entry_left", "flowers_entry_right"});
  showAll({"fiesta_top_left", "fiesta_top_right", "fiesta_bottom_left", "fiesta_bottom_right",
           "fiesta_stand_left", "fiesta_stand_right", "fiesta_flag_left", "fiesta_flag_right",
           "fiesta_doors", "fiesta_deco", "fiesta_deco_double", "fiesta_carpet",
           "fiesta_balloons_1", "fiesta_balloons_2", "fiesta_balloons_3", "fiesta_balloons_4",
           "fiesta_balloons_5", "fiesta_flowers_left", "fiesta_flowers_right"});
}

void createFiestaFlowers() {
  createAmbientProps({
      {"fiesta_flowers_1", "CR_Flowers", {950, 330}, 20, "scripts/fiesta_flowers_activate"},
      {"fiesta_flowers_2", "CR_Flowers", {1200, 330}, 20, "scripts/fiesta_flowers_activate"},
  });
}

void dressForFiesta() {
  prepareFiesta();
  createFiestaFlowers();
}

Units areaDefault() { return {{"scripts/default", prepare}}; }

}  // namespace kalira::carlos_restaurant
