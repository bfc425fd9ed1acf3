// Runs after the level's default unit: the scenery, and for a day's play the pots, the champagne
// tower and the sky.
#include "data/lib/area/ambience.h"
#include "data/lib/area/restaurant.h"
#include "data/lib/area/sway.h"
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/rules/errands.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/steve_restaurant/scripts/area.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Name SAUCE_POT = "pot_sauce_white";
constexpr Name SOUP_POT = "pot_soup_brocoli";
constexpr Name CHAMPAGNE_TOWER = "champagne_tower";
constexpr Name CHAMPAGNE_TOWER_ANIMATION = "champagne_tower_animation";
// Its pouring is found by its id all the same.
Object champagne_tower_animation_object;

// Neighbouring plants differ a little in speed, such as 0.19, 0.2 and 0.21, so they drift out of
// step with each other.
void swayPlants() {
  startSways({
      // id, degrees, scale, its amplitude, speed
      {"branch_left", 1.2, 0.995, 0.01, 0.2},
      {"branch_right", 1.2, 0.99, 0.01, 0.2},
      {"elevator_left_d", 3, 0.99, 0.035, 0.19},
      {"elevator_left_l", 3, 0.99, 0.035, 0.2},
      {"elevator_right_d", 3, 0.99, 0.035, 0.21},
      {"elevator_right_l", 3, 0.99, 0.035, 0.21},
      {"upper_left_1", 1.5, 0.99, 0.035, 0.19},
      {"upper_left_2", 1.5, 0.99, 0.035, 0.2},
      {"upper_left_3", 1.5, 0.99, 0.035, 0.21},
      {"upper_left_4", 1.5, 0.99, 0.035, 0.2},
  });
}

void hideMouse() {
  createMouse({
      {{300, 615}},
      {{304, 421}, -90},
      {{661, 373}},
      {{1524, 920}},
      {{360, 900}},
      {{670, 750}, -90},
      {{250, 750}},
      {{1130, 260}},
      {{1280, 150}, -180},
  });
}

// From the station's centre and its depth. The object is made unless the default unit has.
Object layOver(Name station_id, Name id, Position2 offset, int offset_z) {
  Object animation = object(id) ? object(id) : createGeneric(id);
  animation->map_position = centerOf(object(station_id)) + offset;
  // The depth is taken relative to the station's, so a layer keeps its order to the station
  // whatever depth the map gives that. It is read once, here; a later change to the station does
  // not carry over.
  animation->offset_z = object(station_id)->offset_z + offset_z;
  return animation;
}

bool isShownWith(Name station_id, Name data_object) {
  return isShown(station_id) && object(station_id)->data_name == data_object;
}

// The sauce goes with the meat.
void startMeatAndSauce() {
  // The layers are made and placed whichever meat is on, and the branches below choose what runs.
  // The fillet goes with the white sauce and the rack with the red one.
  const Object beef = layOver(STOVE, BEEF_FILLET_ANIMATION_OBJECT, {0, 3}, -2);
  const Object lamb_bottom = layOver(STOVE, RACK_LAMB_BOTTOM_ANIMATION_OBJECT, {0, -25}, 26);
  const Object lamb_up = layOver(STOVE, RACK_LAMB_UP_ANIMATION_OBJECT, {0, 0}, 25);
  // The upper layer is centred on the bottom one, not on the stove, so this replaces the place
  // that layOver has just given it. The bottom layer has to be placed before this line.
  lamb_up->map_position = centerOf(lamb_bottom) + Position2{0, 1};
  const Object red = layOver(SAUCE_POT, "pot_sauce_red_animation", {-6, -24}, 76);
  const Object white = layOver(SAUCE_POT, "pot_sauce_white_animation", {-6, -20}, 80);
  // The sauce is started only if its pot is shown. The level's default unit has already hidden the
  // pot on days before 5, so on those days the meat runs alone.
  if (isShownWith(MEAT, "ST_BeefFillet")) {
    lamb_bottom->visible = lamb_up->visible = false;
    beef->startFrameAnimation("SRBeefFillet");
    if (isShown(SAUCE_POT)) white->startFrameAnimation("SRPotSauceWhite");
  } else if (isShownWith(MEAT, "ST_RackLamb")) {
    beef->visible = false;
    lamb_bottom->startFrameAnimation("SRRackLambBottom");
    lamb_up->startFrameAnimation("SRRackLambUp");
    if (isShown(SAUCE_POT)) red->startFrameAnimation("SRPotSauceRed");
  }
}

// Both soups lie at the same place and depth, so the one that is not cooking has to be hidden.
// While the pot itself is hidden, neither branch is taken and no soup is started.
void startSoup() {
  const Object broccoli = layOver(SOUP_POT, "pot_soup_broccoli_animation", {2, -32}, 68);
  const Object tomato = layOver(SOUP_POT, "pot_soup_tomato_animation", {2, -32}, 68);
  if (isShownWith(SOUP_POT, "ST_PotSoupBroccoli")) {
    broccoli->startFrameAnimation("SRPotSoupBroccoli");
    tomato->visible = false;
  } else if (isShownWith(SOUP_POT, "ST_PotSoupTomato")) {
    tomato->startFrameAnimation("SRPotSoupTomato");
    broccoli->visible = false;
  }
}

// The tower's animation is placed but not started; that is left to refillTower. The bottle gets an
// activation script of its own, so a click on it leads to pourChampagne.
void buildChampagneTower() {
  champagne_tower_animation_object =
      layOver(CHAMPAGNE_TOWER, CHAMPAGNE_TOWER_ANIMATION, {40, 5}, 6);
  const Station bottle = station("champagne");
  bottle->display_item_animation = false;
  bottle->activation_script = "scripts/champagne_animation_activation";
}

// The stove's fire burns in every level, the other two only under pots that are shown. Each fire
// is set lower than the centre of its station by the amount its depth is reduced: 23 and -23, 10
// and -10, 13 and -13.
void lightFires() {
  layOver(STOVE, "pot_sous_vide_fire_animation", {0, 23}, -23)
      ->startFrameAnimation("SRPotSousVideFire");
  if (isShown(SOUP_POT)) {
    layOver(SOUP_POT, "pot_soup_fire_animation", {0, 10}, -10)
        ->startFrameAnimation("SRPotSoupFire");
  }
  if (isShown(SAUCE_POT)) {
    layOver(SAUCE_POT, "pot_sauce_fire_animation", {-5, 13}, -13)
        ->startFrameAnimation("SRPotSauceFire");
  }
}

// The greatest y is an option of the whole call and not of a row, so each butterfly is installed
// by a call of its own. The initial delays run from 0 to 25 in steps of 5, which spreads out their
// first flights.
void fillTheSky() {
  constexpr struct {
    ButterflyRow row;
    int amplitude_max;
  } BUTTERFLIES[] = {
      // id, animation, reverse, points, initial delay, speed, least y, loop delay; greatest y
      {{"butterfly_0", "CR_Butterfly1", false, 15, 0, 0.25, 150, 2}, 300},
      {{"butterfly_1", "CR_Butterfly2", true, 20, 5, 0.25, 150, 1}, 450},
      {{"butterfly_2", "CR_Butterfly3", false, 15, 10, 0.3, 100, 2}, 250},
      {{"butterfly_3", "CR_Butterfly1", false, 20, 15, 0.2, 100, 1}, 200},
      {{"butterfly_4", "CR_Butterfly2", true, 15, 20, 0.2, 100, 2}, 300},
      {{"butterfly_5", "CR_Butterfly3", false, 20, 25, 0.35, 100, 1}, 350},
  };
  for (const auto& [row, amplitude_max] : BUTTERFLIES) {
    installButterflies({.offset_z = 200, .amplitude_max = amplitude_max}, {row});
  }
  // The zeppelin flies by the same means as the butterflies, but in the doors layer and at a very
  // low depth.
  installButterflies(
      {.offset_z = -100000, .amplitude_max = 160, .layer = "doors", .starting_y = 140},
      {{"zeppelin", "ST_Cepelin", true, 15, 0, 0.15, 130, 2}});
}

// The fountain, the window and the plants are set up for cutscenes too. The rest needs a started
// level, and the pots must already be shown or hidden for the day, since the steps below test
// that.
void init() {
  object("fountain")->startFrameAnimation("ST_Fountain");
  createAmbientProps({{"window", "ST_Window", {159, 699}, 150, "scripts/window_activate"}});
  swayPlants();
  if (!gameState().isLevelStarted()) return;

  if (paysBonuses()) hideMouse();
  object("sr_counter_interactable")->activation_script = MAIN_COUNTER_ACTIVATION;
  startDayFade(DUSK);
  disableCustomerBags();
  startMeatAndSauce();
  startSoup();
  buildChampagneTower();
  lightFires();
  updateMapsNewMapItems();
  fillTheSky();
}

// The stock is full at once, while the pouring animation still has to play.
void refillTower() {
  const Station tower = station(CHAMPAGNE_TOWER);
  tower->display_delay_time = 1.25;
  object(CHAMPAGNE_TOWER_ANIMATION)->startFrameAnimation("SRChampagne");
  tower->stock_count = tower->max_stock_count;
}

// The station's own work, and then she waits while the tower fills.
void pourChampagne() {
  // The bottle is read from the selection now and handed to the steps by value, because the
  // selection may have changed by the time she gets there.
  const Station bottle = tempState().selected.as<tabora::Station>();
  sendHeroine({
      walkUpToUnlessThere(bottle),
      turnAndRelease(bottle),
      [bottle] {
        // If the bottle cannot be used she plays the fail animation and there is no wait. With a
        // work time of 0 she neither plays the work animation nor waits.
        if (!bottle->prepareExecute()) {
          self()->startFrameAnimation(MAP->fail_frame_animation_name);
        } else if (bottle->work_time > 0) {
          self()->startFrameAnimation(MAP->work_frame_animation_name);
          startWaiting(bottle->work_time);
        }
      },
      [bottle] {
        if (!bottle->isContinuous() &&
            self()->isFrameAnimationRunning(MAP->work_frame_animation_name)) {
          self()->stopFrameAnimation();
        }
        // The tower is refilled only if the bottle's work succeeds. Otherwise its stock and its
        // animation are left as they were.
        if (bottle->execute()) refillTower();
      },
      untilAnimationEnds(CHAMPAGNE_TOWER_ANIMATION),
  });
}

}  // namespace

// The names must match the activation scripts set on the counter, the bottle and the window, as
// those refer to these units by string.
Units areaInit() {
  return {
      {"scripts/init", init},
      {MAIN_COUNTER_ACTIVATION, walkToMainCounter},
      {"scripts/champagne_animation_activation", pourChampagne},
      {"scripts/window_activate", [] { playOnClickedProp(sound("singing_shower")); }},
  };
}

}  // namespace kalira::steve_restaurant
