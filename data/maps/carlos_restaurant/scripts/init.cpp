// Runs after the level's default unit, and for a day's play brings the room to life.
#include "data/lib/area/doors.h"
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/carlos_restaurant/scripts/area.h"

namespace kalira::carlos_restaurant {
namespace {

// Gives the room's props something to do when clicked. init attaches a script name to each prop,
// and areaInit pairs those names with the functions that answer, so a name has to be spelled alike
// in both places. The handlers pass their steps to playOnClickedProp, and SELF in those steps is
// the prop itself. The setup past the door positions runs only for a level that has started.
constexpr Name CEILING_FAN = "upgradable_6";

void hideMouse() {
  createMouse({
      {{400, 930}},
      {{922, 585}, -90},
      {{261, 672}},
      {{922, 431}},
      {{1570, 414}},
      {{1550, 700}},
      {{640, 574}, 90},
      {{1278, 493}},
      {{690, 275}},
      {{1255, 640}},
  });
}

// Both animations are created in every case, but a pan only starts to burn when its dish is shown.
// For the paella either the chicken leg or the mussel is enough.
void lightPans() {
  const Object empanada =
      createStationAnimation("empanada_animation", "mapitemprocessor_2", {0, 23}, 120);
  const Object paella =
      createStationAnimation("paella_animation", "mapitemprocessor_3", {0, 20}, 130);
  if (isShown("empanada")) empanada->startFrameAnimation("CRPanEmpanadaFire");
  if (isShown("chicken_leg") || isShown("mussel")) paella->startFrameAnimation("CRPanPaellaFire");
}

void init() {
  // Comes before the check, so the door positions are stored even when the level has not started.
  storeDoorPositions();
  if (!gameState().isLevelStarted()) return;

  // No mouse is hidden while a tutorial is pending, or on a day that pays no bonuses.
  if (paysBonuses() && !tempState().pending_tutorial) hideMouse();
  createAmbientProps({
      {"water_pipe", "CR_Sink", {1478, 903}, 500, "scripts/water_pipe_activate"},
      {"hand_fan", "CR_HandFan", {1219, 85}, 220, "scripts/hand_fan_activate"},
      {"guitar", "CR_Guitar", {605, 212}, 100, "scripts/guitar_activate"},
      {"board", "CR_BlackBoard", {934, 165}, 150, "scripts/board_activate"},
      {"ceiling_lamp", "CR_CeilingLamp", {933, 108}, 300, "scripts/ceiling_lamp_activate"},
      {"hat", "CR_Hat", {1705, 350}, 0, "scripts/hat_activate"},
  });
  // The offset applies whether or not the fan is bought; the click script below is for a bought
  // one.
  object(CEILING_FAN)->offset_z = 210;
  if (isBought(CEILING_FAN)) object(CEILING_FAN)->activation_script = "scripts/ceiling_fan";

  updateMapsNewMapItems();
  disableCustomerBags();
  object("cr_counter_interactable")->activation_script = MAIN_COUNTER_ACTIVATION;
  startDayFade(NIGHT_FADE);
  lightPans();
  releaseStreetButterflies(-100);
}

void runTap() { playOnClickedProp(animationWithSound("CR_WaterPipe", "faucet", 1.6)); }

void waveHandFan() {
  activateSecret(tempState().selected);
  playOnClickedProp(animationWithSound("CR_HandFan", "fan_on_wall", 2));
}

void tipHat() {
  // Only the ninth level shows the second hat animation. Both last 2.4 and play without a named
  // sound.
  const bool at_the_party = gameState().level_name == "carlos_restaurant_9";
  playOnClickedProp(animationWithSound(at_the_party ? "CR_Hat2" : "CR_Hat", "", 2.4));
}

void strumGuitar() {
  playOnClickedProp({sound("guitar_strum"), particles(SELF, "MusicNotesJukeBox")});
}

// The still fan gives way to its two spinning halves for 1.6 seconds: it hides as they start, and
// shows again as they both stop.
void spinCeilingFan() {
  playOnClickedProp({
      together({
          [] {
            // The right half answers for both, as they start and stop together. If it is already
            // turning, this step leaves everything as it is.
            if (object("fan_right")->isAnyFrameAnimationRunning()) return;
            self()->visible = false;
            object("fan_right")->startFrameAnimation("CR_CeilingFan");
            object("fan_left")->startFrameAnimation("CR_CeilingFan");
          },
          pauseFor(1.6),
      }),
      together({stopAnimation("fan_right"), stopAnimation("fan_left"), show(SELF)}),
  });
}

}  // namespace

Units areaInit() {
  return {
      {"scripts/init", init},
      {MAIN_COUNTER_ACTIVATION, walkToMainCounter},
      {"scripts/water_pipe_activate", runTap},
      {"scripts/hand_fan_activate", waveHandFan},
      {"scripts/hat_activate", tipHat},
      {"scripts/guitar_activate", strumGuitar},
      {"scripts/ceiling_fan", spinCeilingFan},
      {"scripts/board_activate", [] { playOnClickedProp(sound("black_board")); }},
      {"scripts/ceiling_lamp_activate", [] { playOnClickedProp(sound("ceiling_lamp")); }},
      {"scripts/fiesta_flowers_activate", [] { playOnClickedProp(sound("flowers")); }},
  };
}

}  // namespace kalira::carlos_restaurant
