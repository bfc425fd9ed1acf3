// Runs after the level's default unit, and for a day's play brings the room to life.
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/luigi_restaurant/scripts/area.h"
#include "data/maps/luigi_restaurant/scripts/delivery.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name CEILING_LAMP = "upgradable_3";
constexpr double PROP_ANIMATION_TIME = 1.4;

void hideMouse() {
  createMouse({
      {{1460, 240}},
      {{306, 808}},
      {{1545, 635}},
      {{630, 340}},
      {{637, 910}, -90},
      {{370, 140}, -90},
      {{1060, 765}},
      {{350, 910}},
      {{1320, 680}},
      {{1550, 760}},
  });
}

// Relies on the layer objects that default.cpp has created. The fire goes 15 below the stove's
// offset_z, the pot's layers 26 and 27 above it.
void putPastaPotOn() {
  const Object stove = object(STOVE);
  // Hands the object back, so that the upper layer can be placed from the bottom one and then be
  // given its alpha.
  const auto lay = [&](const PotLayer& layer, Position2 at, int above_stove) {
    Object pot = object(layer.id);
    pot->map_position = at;
    pot->offset_z = stove->offset_z + above_stove;
    pot->startFrameAnimation(layer.animation);
    return pot;
  };
  const Object bottom =
      lay(PASTA_POT_BOTTOM_ANIMATION_OBJECT, centerOf(stove) + Position2{1, -25}, 26);
  // Placed from the centre of the bottom layer, which therefore has to be laid first.
  lay(PASTA_POT_UP_ANIMATION_OBJECT, centerOf(bottom) + Position2{1, -1}, 27)->alpha = 200;
  createStationAnimation("lr_pot_fire_animation", STOVE, {0, 15}, stove->offset_z - 15)
      ->startFrameAnimation("LRPotFire");
}

void init() {
  if (!gameState().isLevelStarted()) return;

  // The lamp gets its script only once it is bought; until then switchLamps is not tied to it.
  if (isBought(CEILING_LAMP)) object(CEILING_LAMP)->activation_script = "scripts/ceiling_lamp";
  updateMapsNewMapItems();
  delivery::createTruckAndPhone();
  createAmbientProps({
      {"curtain", "LR_Curtain", {1569, 336}, 1, "scripts/curtain_activate"},
      {"coat", "LR_Coat", {1254, 215}, 150, "scripts/coat_activate"},
  });
  delivery::createArrowAndGuy();
  if (paysBonuses()) hideMouse();
  object("lr_counter_interactable")->activation_script = MAIN_COUNTER_ACTIVATION;
  // Begins at 0.5 and is complete at 0.8, with the layer at full alpha. A level's hook has to call
  // keepHouse for the props outside to darken along with it.
  startDayFade({.layer = NIGHT_LAYER, .to_alpha = 255, .begins = 0.5, .lasts = 0.3});
  disableCustomerBags();
  putPastaPotOn();
  releaseStreetButterflies(0);
}

// Both lamps take their new state from the right one, so they end up alike even if they differed
// before.
void switchLamps() {
  playOnClickedProp([] {
    const bool on = !isShown("lamp_right");
    setVisible("lamp_right", on);
    setVisible("lamp_left", on);
  });
}

void swingCoat() {
  activateSecret(tempState().selected);
  playOnClickedProp(animationWithSound("LR_Coat", "coat_hanger", PROP_ANIMATION_TIME));
}

void stirCurtain() {
  playOnClickedProp(animationWithSound("LR_Curtain", "curtain", PROP_ANIMATION_TIME));
}

}  // namespace

// The names have to match the activation scripts that init gives to the counter, the lamp, the
// coat and the curtain.
Units areaInit() {
  return {
      {"scripts/init", init},
      {MAIN_COUNTER_ACTIVATION, walkToMainCounter},
      {"scripts/ceiling_lamp", switchLamps},
      {"scripts/coat_activate", swingCoat},
      {"scripts/curtain_activate", stirCurtain},
  };
}

}  // namespace kalira::luigi_restaurant
