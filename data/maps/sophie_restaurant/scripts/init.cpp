// Runs after the level's default unit, and for a day's play brings the room to life.
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/sophie_restaurant/scripts/area.h"

namespace kalira::sophie_restaurant {
namespace {

// The fade is over at 0.55 + 0.3 = 0.85, and the night layer then stays at full alpha.
constexpr DayFade NIGHTFALL{.layer = NIGHT_LAYER, .to_alpha = 255, .begins = 0.55, .lasts = 0.3};
// Frames are numbered 0 to 3, and the bow, flipped bow and flowerpot sheets must each have all
// four.
constexpr int PROP_FRAMES = 4;

// The script named here must have a row in areaInit, or the click has nothing to run.
void tieCurtainBow(Name id, Name activation_script) {
  object(id)->activation_script = activation_script;
  object(id)->offset_z = 70;
}

void hideMouse() {
  createMouse({
      {{400, 800}},
      {{912, 585}},
      {{252, 662}},
      {{525, 350}},
      {{950, 380}},
      {{1460, 450}},
      {{1550, 650}},
      {{650, 574}},
      {{1240, 530}},
      {{690, 440}},
      {{1255, 605}},
  });
}

// The flow is an object of its own, placed 70 pixels above its station, so the station's own image
// is left as it is.
void startChocolateFountain() {
  const Object flow =
      createStationAnimation("fountain_chocolate_animation", "fountain_chocolate", {0, -70}, 30);
  flow->use_border = true;
  flow->startFrameAnimation("SRChocolateFountain");
}

void releaseButterflies() {
  installButterflies(
      {.amplitude_max = 200},
      {
          // id, animation, reverse, points, initial delay, speed, lowest y, loop delay
          {"butterfly_0", "CR_Butterfly1", false, 15, 0, 0.25, 150, 2},
          {"butterfly_1", "CR_Butterfly2", true, 20, 5, 0.25, 150, 1},
          {"butterfly_2", "CR_Butterfly3", false, 15, 10, 0.3, 70, 2},
          {"butterfly_3", "CR_Butterfly1", false, 20, 15, 0.2, 20, 1},
          {"butterfly_4", "CR_Butterfly2", true, 15, 20, 0.2, 50, 2},
          {"butterfly_5", "CR_Butterfly3", false, 20, 25, 0.35, 100, 1},
      });
}

// The bows are tied before the check, so they are set up in cutscenes as well. Everything after it
// belongs to a level that has started.
void init() {
  tieCurtainBow("curtain_bow_1", "scripts/curtain_bow_activate");
  tieCurtainBow("curtain_bow_2", "scripts/curtain_bow_flipped_activate");
  if (!gameState().isLevelStarted()) return;

  updateMapsNewMapItems();
  if (paysBonuses()) hideMouse();
  // The counter gets its script here and areaInit registers it under the same constant, so the two
  // cannot drift apart.
  object("so_counter_interactable")->activation_script = MAIN_COUNTER_ACTIVATION;
  startDayFade(NIGHTFALL);
  // The nine sparkles share one script. It plays on whichever was clicked, so another needs only a
  // new row with its own id.
  createAmbientProps({
      {"flowerpot", "SO_FlowerPotOut", {1032, 160}, 20, "scripts/flower_pot_activate"},
      {"bookshelf", "SO_Bookshelf", {1568, 222}, 300, "scripts/bookshelf_activate"},
      {"sparkle_1", "SO_Sparkle1", {105, 418}, 670, "scripts/sparkle_activate"},
      {"sparkle_2", "SO_Sparkle1", {111, 492}, 670, "scripts/sparkle_activate"},
      {"sparkle_3", "SO_Sparkle1", {113, 579}, 670, "scripts/sparkle_activate"},
      {"sparkle_4", "SO_Sparkle1", {78, 438}, 670, "scripts/sparkle_activate"},
      {"sparkle_5", "SO_Sparkle1", {78, 515}, 670, "scripts/sparkle_activate"},
      {"sparkle_6", "SO_Sparkle1", {78, 580}, 670, "scripts/sparkle_activate"},
      {"sparkle_7", "SO_Sparkle1", {132, 407}, 670, "scripts/sparkle_activate"},
      {"sparkle_8", "SO_Sparkle1", {143, 488}, 670, "scripts/sparkle_activate"},
      {"sparkle_9", "SO_Sparkle1", {143, 573}, 670, "scripts/sparkle_activate"},
  });
  disableCustomerBags();
  startChocolateFountain();
  releaseButterflies();
}

// Shows the next image of a four-frame sheet at each click and wraps round: after frame 2 comes 3,
// then 4 is turned back to 0. The count lives on the prop itself, so each bow keeps its own.
void showNextFrame(Name sheet) {
  // This runs at every click, so the cycle relies on a count that is already there being kept.
  tempState().selected->createVariable<Int>("frame_count");
  // The step runs after this function has returned, so it takes its own copy of the sheet's name.
  playOnClickedProp([prefix = String(sheet)] {
    Int& frame = self()->variable<Int>("frame_count");
    if (++frame >= PROP_FRAMES) frame = 0;
    self()->image_name = concat(prefix, ".", frame);
  });
}

void turnBow() { showNextFrame("sophie_restaurant.scene_animations/curtain_bow"); }

void turnFlippedBow() { showNextFrame("sophie_restaurant.scene_animations/flip_bow"); }

void recolourFlowers() { showNextFrame("sophie_restaurant.scene_animations/flowerpot_color"); }

void sparkle() { playOnClickedProp(animationWithSound("SR_Sparkle1", "", 0.8)); }

// The bookshelf's secret: each click sends a paper airplane out over the top of the room.
void launchAirplane() {
  const Object shelf = tempState().selected;
  activateSecret(shelf);
  // Released at once and not when the airplane is gone, so the shelf can be clicked again while
  // one is still flying.
  shelf->releaseActivationLock();
  // The counter on the shelf gives each airplane its own id, paper_airplane_1, then
  // paper_airplane_2, so several can be in the air. It starts 20 pixels above the shelf's
  // position: from {1568, 222} that is {1568, 202}.
  const Object airplane =
      createPropItem({.levelName = "sophie_restaurant.scene_animations",
                      .itemName = "",
                      .itemId = concat("paper_airplane_", ++shelf->variable<Int>("plane_id"))},
                     shelf->map_position.x, shelf->map_position.y - 20);
  airplane->offset_z = 250;
  // The jump must begin in the first step: untilStill would otherwise pass at once and the
  // airplane would be destroyed before it flew. The last step keeps used airplanes from piling up
  // on the map.
  airplane->interpreter.registerScript({
      [] {
        self()->startFrameAnimation("SO_PaperAirplane");
        self()->force_move_speed = 3;
        self()->jumpTo(800, -10, -600, 4);
      },
      untilStill(SELF),
      destroy(SELF),
  });
}

}  // namespace

Units areaInit() {
  return {
      {"scripts/init", init},
      {MAIN_COUNTER_ACTIVATION, walkToMainCounterAndRelease},
      {"scripts/curtain_bow_activate", turnBow},
      {"scripts/curtain_bow_flipped_activate", turnFlippedBow},
      {"scripts/flower_pot_activate", recolourFlowers},
      {"scripts/sparkle_activate", sparkle},
      {"scripts/bookshelf_activate", launchAirplane},
  };
}

}  // namespace kalira::sophie_restaurant
