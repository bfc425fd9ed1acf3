#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {

void lowerCabin() {
  ELEVATOR_BOTTOM->map_position = belowFloor(ELEVATOR_BOTTOM_POSITION.get());
  ELEVATOR_TOP->map_position = belowFloor(ELEVATOR_TOP_POSITION);
  ELEVATOR_BOTTOM->visible = ELEVATOR_TOP->visible = true;
}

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

Units story() {
  return {
      {"steve_restaurant_1/start", day1Start},   {"steve_restaurant_1/finish", day1Finish},
      {"steve_restaurant_2/start", day2Start},   {"steve_restaurant_2/finish", day2Finish},
      {"steve_restaurant_3/start", day3Start},   {"steve_restaurant_3/finish", day3Finish},
      {"steve_restaurant_4/start", day4Start},   {"steve_restaurant_4/finish", day4Finish},
      {"steve_restaurant_5/start", day5Start},   {"steve_restaurant_5/finish", day5Finish},
      {"steve_restaurant_6/start", day6Start},   {"steve_restaurant_6/finish", day6Finish},
      {"steve_restaurant_7/start", day7Start},   {"steve_restaurant_7/finish", day7Finish},
      {"steve_restaurant_8/start", day8Start},   {"steve_restaurant_8/finish", day8Finish},
      {"steve_restaurant_9/start", day9Start},   {"steve_restaurant_9/finish", day9Finish},
      {"steve_restaurant_10/start", day10Start}, {"steve_restaurant_10/finish", day10Finish},
  };
}

}  // namespace kalira::steve_restaurant
