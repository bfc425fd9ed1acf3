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

void heatFryer() {
  createStationAnimation("fryer_oil_animation", "fryer", {0, 0}, object("fryer")->offset_z + 1)
      ->startFrameAnimation("BQFryerOil");
}

void releaseButterflies() {
  constexpr std::pair<ButterflyRow, int> FLIGHTS[] = {
      // id, animation, reverse, points, initial delay, speed, lowest y, loop delay; highest y
      {{"butterfly_0", "CR_Butterfly1", false, 15, 0, 0.25, 150, 2}, 300},
      {{"butterfly_1", "CR_Butterfly2", true, 20, 5, 0.25, 150, 1}, 450},
      {{"butterfly_2", "CR_Butterfly3", false, 15, 10, 0.3, 70, 2}, 250},
      {{"butterfly_3", "CR_Butterfly1", false, 20, 15, 0.2, 20, 1}, 200},
      {{"butterfly_4", "CR_Butterfly2", true, 15, 20, 0.2, 50, 2}, 300},
      {{"butterfly_5", "CR_Butterfly3", false, 20, 25, 0.35, 100, 1}, 350},
  };
  for (const auto& [row, highest_y] : FLIGHTS) {
    installButterflies({.offset_z = 200, .amplitude_max = highest_y}, {row});
  }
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
  releaseButterflies();
}

}  // namespace

Units areaInit() { return {{"scripts/init", init}, {MAIN_COUNTER_ACTIVATION, walkToMainCounter}}; }

}  // namespace kalira::barbecue
