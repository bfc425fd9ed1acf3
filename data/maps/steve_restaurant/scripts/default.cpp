// Runs first at every preparation of the map: the elevator, the cast, and for a day's play the
// area's hook.
#include "data/lib/area/activity_seats.h"
#include "data/lib/area/processor_cycle.h"
#include "data/lib/area/restaurant.h"
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"
#include "data/maps/steve_restaurant/scripts/area.h"
#include "data/maps/steve_restaurant/scripts/elevator.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Name MOREY_ENTERTAINER_FAIL_ANIMATION_NAME = "MoreySeatedPianoShakeHeadR";
constexpr Name MOREY_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME = "MoreySeatedPianoIdleR";
constexpr Name MOREY_ENTERTAINER_WORK_PARTICLE_ANIMATION_NAME = "MusicNotesMorey";
// The pianist neither walks nor shows anything when he refuses.
constexpr Name MOREY_ENTERTAINER_WALK_FRAME_ANIMATION_NAME = "";
constexpr Name MOREY_ENTERTAINER_FAIL_PARTICLE_ANIMATION_NAME = "";
constexpr Name MOREY_CLEANER_WALK_FRAME_ANIMATION_NAME = "MoreyWalkBucket";

struct Opening {
  Name station;
  int day;
};

// The rest are open from the first day.
constexpr Opening OPENINGS[] = {
    {"olive_green", 2},
    {"prosciutto_slices", 2},
    {"prosciutto_leg", 2},
    {"oyster", 3},
    {"cream", 3},
    {"biscuit", 3},
    {"ST_plant", 4},
    {"arugula_sprouts_stacked", 4},
    {"arugula_sprouts", 4},
    {"caviar_0", 4},
    {"pot_sauce_white", 5},
    {"sauce_white_stacked", 5},
    {"crem_brulee", 6},
    {"champagne", 7},
    {"champagne_tower", 7},
    {"orange_slice", 7},
    {"pot_soup_brocoli", 8},
};
constexpr int SECOND_CAVIAR_DAY = 8;

// The viewpoint is looked up when the step runs, and the second step holds the guest until he
// stands still.
StepList walkToViewpoint() {
  return {[] {
            const Position2 viewpoint = positionOf("viewpoint");
            self()->moveTo(viewpoint.x, viewpoint.y);
          },
          untilStill(SELF)};
}

constexpr ActivitySeats BINOCULARS{.queue = "binoculars_queue", .route = walkToViewpoint};

// The two meat cycles are members, so they live as long as the hook does and are not built anew at
// each update.
struct AreaHook {
  void operator()() {
    poseIdleCleaner(MOREY_CLEANER_ID, MOREY_CLEANER_IDLE_POSE);
    // The meat's data name picks the cycle, so at most one of the two is updated in a run. With
    // another name on the meat neither is.
    const String& meat = object(MEAT)->data_name;
    if (meat == "ST_BeefFillet") beef_fillet.update();
    if (meat == "ST_RackLamb") rack_of_lamb.update();
    for (const Customer& guest : MAP->customers) {
      checkCustomerMoodSounds(guest);
      BINOCULARS.attendTo(guest);
    }
    toggleCounterTakeoutBags(MAP->customers);
  }

  ProcessorCycle beef_fillet{.processor = STOVE,
                             .layers = {{BEEF_FILLET_ANIMATION_OBJECT, "SRBeefFillet"}},
                             .empty_restarts_when_any_stands = true};
  ProcessorCycle rack_of_lamb{.processor = STOVE,
                              .layers = {{RACK_LAMB_BOTTOM_ANIMATION_OBJECT, "SRRackLambBottom"},
                                         {RACK_LAMB_UP_ANIMATION_OBJECT, "SRRackLambUp"}},
                              .dims_after = 0.5,
                              .empty_restarts_when_any_stands = true};
};

void prepare() {
  bindMapGlobals();
  parkElevator();
  bindCast({
      {KALIRAO, "kalira_office"},
      {KALIRA, "kalira"},
      {STEVE, "steve"},
      {TOPSY, "topsy"},
      {RICHARD, "richard"},
      {JENNIFER, "jennifer"},
      {MOREY, "morey"},
      {PETERC, "peter_casual"},
      {ALLISON, "allison"},
      {SPECIAL0, "special0"},
      {SPECIAL1, "special1"},
      {SPECIAL2, "special2"},
      {SPECIAL3, "special3"},
  });
  // The plant shows picture 1 while the sprouts' data name is ST_Arugula and picture 0 otherwise.
  // It is set again at each preparation, so it follows a change made in between.
  object("ST_plant")->image_name = object("arugula_sprouts")->data_name == "ST_Arugula"
                                       ? "steve_restaurant.steve_restaurant/ST_plant_1"
                                       : "steve_restaurant.steve_restaurant/ST_plant_0";
  // Without a started level the unit stops here: the elevator, the cast and the plant are ready,
  // but there are no stove animations, timers or hook.
  if (!gameState().isLevelStarted()) return;

  // Made before the hook is set, because its cycles refer to the three by name. In the init unit
  // layOver finds them by the same ids and does not make them twice.
  createGeneric(BEEF_FILLET_ANIMATION_OBJECT);
  createGeneric(RACK_LAMB_BOTTOM_ANIMATION_OBJECT);
  createGeneric(RACK_LAMB_UP_ANIMATION_OBJECT);
  gameState().createVariable<Bool>(PROCESSING_TIMER);
  gameState().createVariable<Bool>(OVERPROCESSING_TIMER);
  // This is the display hook. Day 1 puts its own work into the logic hook, so the two do not
  // replace each other.
  hooks()._onSceneUpdateDisplay = AreaHook();
}

}  // namespace

// Hides what opens later than the given day and leaves the table's other stations as the map has
// them. On day 3 the oyster, with 3, is left alone and the plant, with 4, is hidden; from day 8 on
// the table hides nothing.
void stockStationsOfDay(int day) {
  for (const Opening& opening : OPENINGS) {
    if (day < opening.day) setVisible(opening.station, false);
  }
  setVisible("stand", true);
  if (day >= SECOND_CAVIAR_DAY) offerSecondStation("caviar_1", "ST_CaviarBlack");
}

// This sets him up and no more. The level's logic hook keeps him at work through cleaners::update,
// as on day 1.
void hireMoreyToClean() {
  prepareCleaner("Morey", MOREY_CLEANER_ID, MOREY_CLEANING_ANIMATION_NAME,
                 MOREY_FAIL_ANIMATION_NAME, MOREY_CLEANER_IDLE_FRAME_ANIMATION_NAME,
                 MOREY_CLEANER_WALK_FRAME_ANIMATION_NAME);
}

// Kalira takes over the cleaning, which leaves Morey to the piano. He may not move, so his walk
// animation can stay empty.
void hirePianist() {
  letKaliraClean();
  prepareEntertainer(
      "MoreyInteractable", MOREY_ENTERTAINER_ID,
      {.work_frame_animation_name = MOREY_ENTERTAINER_WORK_ANIMATION_NAME,
       .fail_frame_animation_name = MOREY_ENTERTAINER_FAIL_ANIMATION_NAME,
       .idle_frame_animation_name = MOREY_ENTERTAINER_IDLE_FRAME_ANIMATION_NAME,
       .move_frame_animation_name = MOREY_ENTERTAINER_WALK_FRAME_ANIMATION_NAME,
       .work_particle_animation_name = MOREY_ENTERTAINER_WORK_PARTICLE_ANIMATION_NAME,
       .fail_particle_animation_name = MOREY_ENTERTAINER_FAIL_PARTICLE_ANIMATION_NAME,
       .movement_allowed = false});
  const Object pianist = object(MOREY_ENTERTAINER_ID);
  setPose(pianist, MOREY_PIANO_POSE, "neutral");
  pianist->use_shadow = false;  // he sits at the piano all day
}

// For levels where a cleaner and an entertainer are both at work. Day 1 has Morey as cleaner and
// no entertainer, and calls cleaners::update alone.
void updateHelpers() {
  cleaners::update();
  entertainers::update();
}

Units areaDefault() { return {{"scripts/default", prepare}}; }

}  // namespace kalira::steve_restaurant
