// Runs after the level's default unit, and for a day's play brings the market to life.
#include "data/lib/area/ambience.h"
#include "data/lib/area/restaurant.h"
#include "data/lib/area/sway.h"
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/farmer_market/scripts/area.h"

namespace kalira::farmer_market {
namespace {

// Called only where bonuses are paid.
void hideMouse() {
  createMouse({
      {{350, 900}},
      {{270, 600}},
      {{650, 875}},
      {{1580, 890}, -90},
      {{400, 900}},
      {{660, 290}, -90},
      {{848, 360}},
      {{1250, 330}},
      {{1560, 652}},
  });
}

// Works in three stages: the branches sway at every preparation, the counter, the chicken and the
// day's fade are for play, and the fire, the butterflies and the bee bush need soup on the menu as
// well.
void init() {
  startSways({
      // id, degrees, scale x, its amplitude, speed
      {"left_branch", 1.2, 0.995, 0.02, 0.15},
      {"right_branch", 1.2, 0.99, 0.02, 0.12},
  });
  swayWidth("bottom_branch", 0.99, 0.035, 0.2);
  if (!gameState().isLevelStarted()) return;

  updateMapsNewMapItems();
  object("fm_counter_interactable")->activation_script = MAIN_COUNTER_ACTIVATION;
  // The empty pot covers the soup station when the fire is out, so it has to look like the pot of
  // the soup being served.
  if (object(SOUP_BEANS_ITEM)->name == "FM_SoupPotato") {
    object(SOUP_BEANS_PROP)->image_name = "farmer_market.items/soup_potato_empty";
  }
  if (paysBonuses()) hideMouse();
  disableCustomerBags();
  startDayFade({.layer = "background_day", .to_alpha = 255, .begins = 0.15, .lasts = 0.4});
  chicken::create();
  // Whatever is added below this line is missing from levels without soup.
  if (!isShown(SOUP_BEANS_ITEM)) return;

  // Shows the steam that the area's default has made, so that unit must have run before.
  fire::light();
  releaseGardenButterflies(500);
  createAmbientProps(
      {{"bee_bush", "FM_BeeBush", {1305, 275}, 100, "scripts/bee_bush_interactable_activate"}});
}

// The counter is kept on the bush and raised before it is used, so each click names a new bee, as
// bee_4 after bee_3, and earlier bees keep their own ids.
void stirUpBee() {
  const Object bush = tempState().selected;
  installSceneButterfly({.id = concat("bee_", ++bush->variable<Int>("bee_counter")),
                         .flying_frame_animation_name = "FM_Bee",
                         .offset_z = 2500,
                         .move_speed = 3,
                         .path_points_limit = 6,
                         .amplitude_max = 700,
                         .allow_loop = false,
                         .starting_x = bush->map_position.x,
                         .starting_y = bush->map_position.y});
  playSound("pick_from_bush");
  activateSecret(bush);
  // Without this the bush could not be clicked again.
  bush->releaseActivationLock();
}

}  // namespace

Units areaInit() {
  return {
      {"scripts/init", init},
      {MAIN_COUNTER_ACTIVATION, walkToMainCounter},
      {"scripts/bee_bush_interactable_activate", stirUpBee},
  };
}

}  // namespace kalira::farmer_market
