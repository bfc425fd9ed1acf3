/*
 * Builds the step lists that the cutscenes of this area share and registers the twenty cutscenes
 * as units. Most helpers only return a list, so nothing happens on the map until an interpreter
 * runs it; lowerCabin is the exception and moves the elevator at once. A scene that uses
 * enterInCabin needs the cabin lowered as well, since the rider's place is worked out apart from
 * the cabin's.
 */
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {

void lowerCabin() {
  ELEVATOR_BOTTOM->map_position = belowFloor(ELEVATOR_BOTTOM_POSITION.get());
  ELEVATOR_TOP->map_position = belowFloor(ELEVATOR_TOP_POSITION);
  ELEVATOR_BOTTOM->visible = ELEVATOR_TOP->visible = true;
}

// The second step teleports the rider after the entrance. It reads the elevator's position when it
// runs, not when the list is built.
StepList enterInCabin(Role& role, Name data_object, Name id) {
  return {
      enterHidden(role, data_object, id),
      [rider = Who(role)] { rider->map_position = belowFloor(ELEVATOR_BOTTOM_POSITION.get()); },
  };
}

StepList moreyPlaysPiano() {
  return together({face(MOREY, "neutral"), animate(MOREY, "MoreySeatedPianoR")});
}

StepList smartphoneRings() { return {ring("smartphone"), pauseFor(RING_TIME)}; }

StepList enterRichardInBed(Spot spot) {
  return enterSeated(RICHARD, "RichardHospital", "richard_hospital", spot);
}

StepList enterTopsyTyping(Spot seat) {
  return together({
      enterSeated(TOPSY, "Topsy", "topsy", seat),
      face(TOPSY, "strict"),
      animate(TOPSY, "TopsySeatedTyping"),
  });
}

// From x 1800 she walks 500 pixels left to 1300, then 10 down to y 400. Nothing here waits for her
// arrival, so later steps can overlap the walk.
StepList kaliraSetsOffForTheDoors() {
  return together({
      enter(KALIRA, "KaliraOffice", "kalira", {1800, 390}),
      shadowOn(KALIRA),
      depth(KALIRA, 20),
      pace(KALIRA, 1.5),
      face(KALIRA, "neutral"),
      walk(KALIRA, {{1300, 390}, {1300, 400}}),
  });
}

StepList kaliraComesToTheDoors() { return {kaliraSetsOffForTheDoors(), untilStill(KALIRA)}; }

StepList putDown(Name id, Name item, Spot spot, int offset_z) {
  return propAt("steve_restaurant", id, item, spot, offset_z);
}

// Each key pairs a level with its start or finish.
Units story() {
  return {
      {"steve_restaurant_1/start", scene<day1Start>},
      {"steve_restaurant_1/finish", scene<day1Finish>},
      {"steve_restaurant_2/start", scene<day2Start>},
      {"steve_restaurant_2/finish", scene<day2Finish>},
      {"steve_restaurant_3/start", scene<day3Start>},
      {"steve_restaurant_3/finish", scene<day3Finish>},
      {"steve_restaurant_4/start", scene<day4Start>},
      {"steve_restaurant_4/finish", scene<day4Finish>},
      {"steve_restaurant_5/start", scene<day5Start>},
      {"steve_restaurant_5/finish", scene<day5Finish>},
      {"steve_restaurant_6/start", scene<day6Start>},
      {"steve_restaurant_6/finish", scene<day6Finish>},
      {"steve_restaurant_7/start", scene<day7Start>},
      {"steve_restaurant_7/finish", scene<day7Finish>},
      {"steve_restaurant_8/start", scene<day8Start>},
      {"steve_restaurant_8/finish", scene<day8Finish>},
      {"steve_restaurant_9/start", scene<day9Start>},
      {"steve_restaurant_9/finish", scene<day9Finish>},
      {"steve_restaurant_10/start", scene<day10Start>},
      {"steve_restaurant_10/finish", scene<day10Finish>},
  };
}

}  // namespace kalira::steve_restaurant
