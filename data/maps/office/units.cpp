/*
 * Sets up the office map: its cast, the third lawyer's round, the ringing phone and the elevator
 * scripts. The scripts are registered by name in officeArea, and startAnimationLawyer3 loads one
 * of them by that name.
 */
#include "data/lib/scripts/phone_ringing.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"
#include "data/maps/office/scripts/office.h"

namespace kalira {
namespace office {
namespace {

void prepare() {
  bindMapGlobals();
  bindCast({
      {PLAYER, "player"},
      {KALIRA, "kalira_office"},
      {JENNIFER, "jennifer"},
      {JAMES, "james"},
      {RICHARD, "richard"},
      {TOPSY, "topsy"},
      {LAWYER1, "lawyer1"},
      {LAWYER2, "lawyer2"},
      {LAWYER3, "lawyer3"},
      {SPECIAL0, "special0"},
      {SPECIAL1, "special1"},
      {SPECIAL2, "special2"},
      {SPECIAL3, "special4"},
  });
}

// He walks 275 to the right and 275 back, so the list ends where it began and can be run again
// without drifting.
StepList lawyer3Auto() {
  return {
      // At the copier.
      together({face(SELF, "worried"), animate(SELF, "Man2FranticCopyMachineU")}),
      pauseFor(5.6),
      together(
          {stopAnimation(SELF), face(SELF, "neutral"), walkStraight(SELF, Direction::Right, 275)}),
      untilStill(SELF),

      // At the printer, whose lamp is on meanwhile.
      together({show("scanner_on"), hide("scanner_off"), face(SELF, "worried"),
                animate(SELF, "Man2FranticPrintingMachineU"), pauseFor(5.6)}),
      together({hide("scanner_on"), show("scanner_off"), stopAnimation(SELF), face(SELF, "neutral"),
                walkStraight(SELF, Direction::Left, 275)}),
      untilStill(SELF),
  };
}

// The phone shakes between two places 15 pixels apart in height.
StepList phoneOfficeRinging() {
  return ringBetween(place(SELF, {877, 510}), place(SELF, {877, 525}));
}

}  // namespace

// The reset drops whatever list the lawyer was still running, so that the old steps do not mix
// with the new round. The script name must match the row in officeArea.
void startAnimationLawyer3() {
  const Object lawyer = object("lawyer3");
  lawyer->interpreter.reset();
  lawyer->interpreter.loadScript("scripts/lawyer3_auto", true);
}

}  // namespace office

osprel::Area officeArea() {
  using namespace office;
  const Units scripts = {
      {"scripts/default", prepare},
      {"scripts/elevator_up", elevatorUp},
      {"scripts/elevator_down", elevatorDown},
      {"scripts/lawyer3_auto", lawyer3Auto},
      {"scripts/phone_office_ringing", phoneOfficeRinging},
  };
  return {"office", {scripts}};
}

}  // namespace kalira
