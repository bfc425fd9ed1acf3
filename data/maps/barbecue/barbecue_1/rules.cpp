// Day 1: family and friends have both tables all evening. The task fails as soon as Tony's or
// Topsy's mood falls below 2.
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/rules/guests.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

constexpr Name RICHARD_PERMANENT_ID = "richard_perma";
constexpr Name TOPSY_PERMANENT_ID = "topsy_perma";
constexpr Name TONY_PERMANENT_ID = "tony_perma";
constexpr Name JENNIFER_PERMANENT_ID = "jennifer_perma";
constexpr Name MOREY_PERMANENT_ID = "morey_perma";
constexpr int LOWEST_MOOD = 2;

// The customer is used without a check, so he must be seated already; init() seats both guests
// asked about here. A mood of 2 still passes, and 1 does not.
bool isUpset(Name id) { return customer(id)->mood < LOWEST_MOOD; }

void prepare() {
  // Stocked before the check below, so this happens even when the level has not started.
  stockBareEssentials();
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  // Nothing in this day's rule calls complete(): holding out until the end of the day is enough.
  tasks::enableDefaultCompletedOnFinish();
  letKaliraClean();
  hireDj();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    entertainers::update();
    // isOpen() is asked first because fail() does not look at the task's state itself.
    if (tasks::isOpen() && (isUpset(TONY_PERMANENT_ID) || isUpset(TOPSY_PERMANENT_ID)))
      tasks::fail();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  // The dusk layer is held at 255 from the start, with no slow fade as the day goes on.
  holdDayFade(DUSK_LAYER, 255);
  seatPermanentGuests(TABLE_LEFT_QUEUE, {{TOPSY_PERMANENT_ID, "TopsySeated"},
                                         {RICHARD_PERMANENT_ID, "RichardSeated"},
                                         {MOREY_PERMANENT_ID, "MoreySeated"}});
  seatPermanentGuests(TABLE_RIGHT_QUEUE, {{TONY_PERMANENT_ID, "TonySeated"},
                                          {JENNIFER_PERMANENT_ID, "JenniferSeated"}});
  gameState().showMessage(object(DJ_ENTERTAINER_ID),
                          "barbecue.TasksExtra_barbecue_1_EntertainerTutorial", 10);
}

}  // namespace

Units day1() {
  return {
      {"barbecue_1/default", prepare},
      {"barbecue_1/init", init},
  };
}

}  // namespace kalira::barbecue
