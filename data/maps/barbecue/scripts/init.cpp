// Runs after the level's default unit, and for a day's play brings the garden to life.
#include "data/lib/area/restaurant.h"
#include "data/lib/area/sway.h"
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/barbecue/scripts/area.h"

namespace kalira::barbecue {
namespace {

// Each part swings around the corner where it grows from its trunk.
void swayTrees() {
  for (const Name id : {"tree_left_crown", "tree_left_branch"})
    object(id)->pivot = {0, object(id)->h};
  for (const Name id : {"tree_right_crown", "tree_right_branches"})
    object(id)->pivot = {object(id)->w, 0};
  swayAngle("tree_left_crown", 0.7, 0.3);
  swayWidth("tree_left_crown", 0.99, 0.01, 0.3);
  swayAngle("tree_left_branch", 0.3, 0.32);
  swayAngle("tree_right_crown", 0.3, 0.2);
  swayWidth("tree_right_crown", 0.998, 0.002, 0.35);
  swayAngle("tree_right_branches", 0.2, 0.32);
  swayWidth("tree_right_branches", 0.998, 0.002, 0.25);
}

void hideMouse() {
  createMouse({
      {{260, 420}},
      {{246, 750}},
      {{750, 400}},
      {{1340, 334}},
      {{1500, 550}, 45},
      {{713, 748}},
      {{370, 890}, 90},
      {{1580, 900}},
      {{610, 901}, 90},
  });
}

// The oil fills the middle of the fryer, just above it.
void heatFryer() {
  createStationAnimation("fryer_oil_animation", "fryer", {0, 0}, object("fryer")->offset_z + 1)
      ->startFrameAnimation("BQFryerOil");
}

void init() {
  swayTrees();
  if (!gameState().isLevelStarted()) return;

  updateMapsNewMapItems();
  if (paysBonuses()) hideMouse();
  disableCustomerBags();
  object("bq_counter_interactable")->activation_script = MAIN_COUNTER_ACTIVATION;
  startDayFade(DUSK);
  if (isShown("fries")) heatFryer();
  releaseGardenButterflies(200);
}

}  // namespace

Units areaInit() { return {{"scripts/init", init}, {MAIN_COUNTER_ACTIVATION, walkToMainCounter}}; }

}  // namespace kalira::barbecue
