// Runs first at every preparation of the map: the cast, the staff, the pool and the area's hook.
#include "data/lib/area/activity_seats.h"
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/barbecue/scripts/area.h"

namespace kalira::barbecue {
namespace {

constexpr Name DJ_ENTERTAINER_WORK_FRAME_ANIMATION_NAME = "DJEntertaining";
constexpr Name DJ_ENTERTAINER_FAIL_FRAME_ANIMATION_NAME = "DJEntertainingFail";
constexpr Name DJ_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME = "DJIdle_Looped";
constexpr Name DJ_ENTERTAINER_WALK_FRAME_ANIMATION_NAME = "";
constexpr Name DJ_ENTERTAINER_WORK_PARTICLE_ANIMATION_NAME = "MusicNotesDj";
constexpr Name DJ_ENTERTAINER_FAIL_PARTICLE_ANIMATION_NAME = "";
// He never stands still for long.
constexpr double DJ_IDLING_INTERVAL = 0.25;

constexpr Name NO_BURN_UPGRADE = "upgradable_8";

// The lap starts and ends at the foot of the ladder, {379, 679}: out to x 550, back along y 725 as
// far as x 265, and in again. The shadow goes off before the water and on again after it; the two
// steps belong together, or the guest would walk on without one.
StepList swimLap() {
  return {
      // Down the ladder.
      walkToAndWait(SELF, {379, 598}),
      shadowOff(SELF),
      walkToAndWait(SELF, {379, 679}),

      // Each guest's swimming look is the animation named after him.
      [] { self()->force_move_frame_animation_name = self()->data_name; },
      pace(SELF, 0.5),
      walkToAndWait(SELF, {550, 725}),
      walkToAndWait(SELF, {472, 725}),
      walkToAndWait(SELF, {379, 725}),
      walkToAndWait(SELF, {265, 725}),
      walkToAndWait(SELF, {379, 679}),

      // Out to dry.
      gait(SELF, ""),
      pace(SELF, 1.4),
      shadowOn(SELF),
      walkToAndWait(SELF, {341, 420}),
  };
}

// The function is passed uncalled, so a fresh list can be made for each guest.
constexpr ActivitySeats POOL{.queue = "pool_queue", .route = swimLap};

// Called at every update, it puts the time back to zero before it can add up. The beer is not
// among these stations, so the upgrade does not keep it from going flat, which extra level 4 also
// watches for.
void keepFromBurning() {
  for (const Name id : {"grill_left", "grill_right", "fryer"}) {
    // The map need not have all three stations, hence the test.
    if (const Station stove = station(id)) stove->current_overprocess_time = 0;
  }
}

void update() {
  if (gameState().level.name != "barbecue_7") {
    poseIdleCleaner(MOREY_CLEANER_ID, MOREY_CLEANER_IDLE_POSE);
  }
  for (const Customer& guest : MAP->customers) {
    checkCustomerMoodSounds(guest);
    POOL.attendTo(guest);
  }
  // Nothing reports an order or a departure at the massage place, so both are looked for at every
  // update.
  armMassagePlace();
  if (isBought(NO_BURN_UPGRADE)) keepFromBurning();
  toggleCounterTakeoutBags(MAP->customers);
}

// The cast and the doors are set before the early return, so they are also there when no level has
// been started. What follows it is for play alone.
void prepare() {
  bindMapGlobals();
  bindCast({
      {KALIRA, "kalira"},
      {KALIRAD, "kalira_disguised"},
      {KALIRAO, "kalira_office"},
      {STEVE, "steve"},
      {STEVES, "steve_swimwear"},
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
      {DOROTHEA, "dorothea"},
      {EMILY, "emily"},
      {SPECIAL0, "special0"},
      {SPECIAL1, "special1"},
      {SPECIAL2, "special2"},
      {SPECIAL3, "special3"},
      {SPECIAL4, "special4"},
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
  });

  // A box or the counter is opened by hiding its door.
  if (isShown("necklace_seashell")) setVisible("necklace_box_door_1", false);
  const String& level = gameState().level_name;
  if (level != "barbecue_1" && level != "barbecue_x1") setVisible("counter_door", false);
  if (!gameState().isLevelStarted()) return;

  // It creates the variable that armMassagePlace reads in update, so it comes before the hook is
  // set.
  openMassagePlace();
  // The area uses _onSceneStartUpdate and the extra levels set _onSceneUpdateLogic, so their hooks
  // do not replace this one.
  hooks()._onSceneStartUpdate = update;
}

StepList walkIn() {
  return {walkTo(SELF, {970, 222}), [] {}};
}

StepList walkOut() {
  return {walkTo(SELF, {992, 253}), [] {}};
}

}  // namespace

// Hiding a station also switches off what hangs on it, since other units ask isShown: without the
// fries heatFryer is not called, and without the massage oil armMassagePlace returns at once. The
// init unit runs later and so sees the result.
void stockBareEssentials() {
  hideAll({"towel_stacked", "towel", "necklace_green", "gear_snorkelling", "skewer_zucchini",
           "beer", "fries", "bucket", "crate_bun", "oil_massage", "jello_red", "bun_bottom_stacked",
           "cabbage_leaf", "patty", "tomato_slice", "bun_top_stacked", "sauce_hamby"});
}

// The necklaces are looked at when this is called, so a level that hides them has to do so first.
void openGreenNecklaceBox() {
  if (isShown("necklace_green")) setVisible("necklace_box_door_2", false);
}

void hireMoreyAndDj() {
  hireMorey();
  hireDj();
}

void hireMorey() {
  prepareCleaner("Morey", MOREY_CLEANER_ID, MOREY_CLEANING_ANIMATION_NAME,
                 MOREY_FAIL_ANIMATION_NAME, MOREY_CLEANER_IDLE_ANIMATION_NAME,
                 MOREY_CLEANER_WALK_ANIMATION_NAME);
}

// The DJ is not allowed to move, so he entertains from where he stands.
void hireDj() {
  prepareEntertainer("BQ_DJInteractable", DJ_ENTERTAINER_ID,
                     {.work_frame_animation_name = DJ_ENTERTAINER_WORK_FRAME_ANIMATION_NAME,
                      .fail_frame_animation_name = DJ_ENTERTAINER_FAIL_FRAME_ANIMATION_NAME,
                      .idle_frame_animation_name = DJ_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME,
                      .move_frame_animation_name = DJ_ENTERTAINER_WALK_FRAME_ANIMATION_NAME,
                      .work_particle_animation_name = DJ_ENTERTAINER_WORK_PARTICLE_ANIMATION_NAME,
                      .fail_particle_animation_name = DJ_ENTERTAINER_FAIL_PARTICLE_ANIMATION_NAME,
                      .movement_allowed = false});
  // The interval is a variable of the map and not of the DJ, so it is not tied to him alone.
  MAP->variable<Float>(ENTERTAINERS_IDLING_ANIMATION_INTERVAL_VARIABLE_NAME) = DJ_IDLING_INTERVAL;
}

// Hiring is done once, but the staff need this at every update. The extra levels call it outside
// the test for an open task, so the work goes on when the task is closed.
void updateStaff() {
  entertainers::update();
  cleaners::update();
}

Units areaDefault() {
  return {
      {"scripts/default", prepare},
      {"scripts/customer_spawn", walkIn},
      {"scripts/customer_exit", walkOut},
  };
}

}  // namespace kalira::barbecue
