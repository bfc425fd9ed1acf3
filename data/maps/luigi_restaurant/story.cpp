/*
 * Holds the staging shared by the Luigi restaurant's cutscenes and the table that names those
 * cutscenes as units. The helpers return step lists: calling one changes nothing on the map, and
 * the work is done when a scene reaches the step. A scene opens by day or by night, and a party
 * scene brings in the guests with enterGuests before any of the group poses, which address the
 * same eight ids. story() hands the table to the area.
 */
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// The step runs after this call has returned, so alpha is captured by value. Objects are made
// visible even for alpha 0: by day they are there but fully transparent.
StepList nightOutside(double alpha) {
  return [alpha] {
    for (const Name id : OUTSIDE_AT_NIGHT) {
      object(id)->visible = true;
      object(id)->alpha = alpha;
    }
  };
}

// Builds three alternatives for one guest, for poseLoop to choose from. The resting pose keeps
// "neutral" in its last field, while the talking and listening poses have "happy" there.
PoseList chatting(Name resting, Name talking, Name listening) {
  return {
      {String(resting), "neutral", "neutral"},
      {String(talking), "neutral", "happy"},
      {String(listening), "neutral", "happy"},
  };
}

}  // namespace

StepList openByDay() { return together({hide(PLAYER), hideLayer(NIGHT_LAYER), nightOutside(0)}); }

// The layer's alpha is set as well as its visibility, so the night is at full strength whatever
// alpha the layer had before.
StepList openByNight() {
  return together({
      hide(PLAYER),
      showLayer(NIGHT_LAYER),
      [] { MAP->getMapLayer(NIGHT_LAYER)->alpha = 255; },
      nightOutside(255),
  });
}

StepList putDown(Name id, Name item, Spot spot, int offset_z) {
  return propAt("luigi_restaurant", id, item, spot, offset_z);
}

// The target is relative to where he stands: from BACK_DOOR at {1470, 580} he moves to {1470,
// 575}. Walk and fade run together, so he must already be at the door.
StepList slipOut(const Who& who) {
  return together(
      {pace(who, 0.1), walk(who, {{OWN_X, OWN_Y - 5}}), turn(who, Direction::Up), fadeOut(who, 5)});
}

StepList hidePastaStations() {
  return [] { hideAll({"pasta", "locking_tongs", "bowl_empty", "prosciutto_plate"}); };
}

StepList enterGuests() {
  return together({
      enterSeated(MAN2, "Man2", "man2", {700, 390}),
      enterSeated(WOMAN0, "Woman0", "woman0", {700, 438}),
      enterSeated(MAN3, "Man3", "man3", {870, 390}),
      enterSeated(TEEN1, "Teen1", "teen1", {790, 615}),
      enterSeated(TEEN2, "Teen2", "teen2", {960, 620}),
      enter(MAN1, "Man1", "man1", {1225, 540}),
      enter(WOMAN2, "Woman2", "woman2", {1250, 480}),
      enter(WOMAN3, "Woman3", "woman3", {1340, 520}),
  });
}

// The _R and _L poses fit the places given in enterGuests: MAN2 and WOMAN0 at x 700 take _R, MAN3
// across from them at 870 takes _L. Move a guest to the other side and the pose must change too.
StepList guestsRaiseTheirGlasses() {
  return together({
      pose(MAN2, "seated_drinking_champagne_pose_R", "neutral"),
      pose(WOMAN0, "seated_drinking_champagne_pose_R", "neutral"),
      pose(MAN3, "seated_drinking_champagne_pose_L", "neutral"),
      pose(TEEN1, "seated_drinking_R_pose", "neutral"),
      pose(TEEN2, "seated_drinking_L_pose", "neutral"),
      pose(MAN1, "drinking_champagne_pose_R", "neutral"),
      pose(WOMAN2, "drinking_champagne_pose_R", "neutral"),
      pose(WOMAN3, "drinking_champagne_pose_L", "neutral"),
  });
}

// Uses the same sides as guestsRaiseTheirGlasses. WOMAN0 has one pose for both resting and
// talking, so she never lifts a glass here.
StepList guestsChat(PoseInterval interval) {
  return together({
      poseLoop(MAN2,
               chatting("seated_drinking_champagne_pose_R", "seated_pose1_R", "seated_pose2_R"),
               interval),
      poseLoop(WOMAN0, chatting("seated_pose1_R", "seated_pose1_R", "seated_pose2_R"), interval),
      poseLoop(MAN3,
               chatting("seated_drinking_champagne_pose_L", "seated_pose1_L", "seated_pose2_L"),
               interval),
      poseLoop(TEEN1, chatting("seated_drinking_R_pose", "seated_pose1", "seated_pose2"), interval),
      poseLoop(TEEN2, chatting("seated_drinking_L_pose", "seated_pose1_L", "seated_pose2_L"),
               interval),
      poseLoop(MAN1, chatting("drinking_champagne_pose_R", "pose1_R", "pose2_R"), interval),
      poseLoop(WOMAN2, chatting("drinking_champagne_pose_R", "pose1_R", "pose2_R"), interval),
      poseLoop(WOMAN3, chatting("drinking_champagne_pose_L", "pose1_L", "pose2_L"), interval),
  });
}

// Four are happy (MAN2, TEEN2, WOMAN0, WOMAN3) and four are not.
StepList guestsAreDivided() {
  return together({
      pose(MAN1, "arms_crossed", "annoyed"),
      pose(MAN2, "seated_pose1_R", "happy"),
      pose(MAN3, "seated_scared_L", "surprised"),
      pose(TEEN1, "seated_R", "angry"),
      pose(TEEN2, "seated_pose2_L", "happy"),
      pose(WOMAN0, "seated_pose2_R", "happy"),
      pose(WOMAN2, "panic", "surprised"),
      pose(WOMAN3, "pose1_L", "happy"),
  });
}

// A new day needs its two rows here and its two declarations in the header. The days go through
// scene<>, while the two background scripts are listed as they are.
Units story() {
  return {
      {"scripts/luigi_mingle", luigiMingle},
      {"scripts/morey_serving_champagne", moreyServingChampagne},
      {"luigi_restaurant_1/start", scene<day1Start>},
      {"luigi_restaurant_1/finish", scene<day1Finish>},
      {"luigi_restaurant_2/start", scene<day2Start>},
      {"luigi_restaurant_2/finish", scene<day2Finish>},
      {"luigi_restaurant_3/start", scene<day3Start>},
      {"luigi_restaurant_3/finish", scene<day3Finish>},
      {"luigi_restaurant_4/start", scene<day4Start>},
      {"luigi_restaurant_4/finish", scene<day4Finish>},
      {"luigi_restaurant_5/start", scene<day5Start>},
      {"luigi_restaurant_5/finish", scene<day5Finish>},
      {"luigi_restaurant_6/start", scene<day6Start>},
      {"luigi_restaurant_6/finish", scene<day6Finish>},
      {"luigi_restaurant_7/start", scene<day7Start>},
      {"luigi_restaurant_7/finish", scene<day7Finish>},
      {"luigi_restaurant_8/start", scene<day8Start>},
      {"luigi_restaurant_8/finish", scene<day8Finish>},
      {"luigi_restaurant_9/start", scene<day9Start>},
      {"luigi_restaurant_9/finish", scene<day9Finish>},
      {"luigi_restaurant_10/start", scene<day10Start>},
      {"luigi_restaurant_10/finish", scene<day10Finish>},
  };
}

}  // namespace kalira::luigi_restaurant
