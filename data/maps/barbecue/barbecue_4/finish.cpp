// Dusk. Kalira's phone rings, and she talks on while Morey cleans up around her.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// A phone call is played in the foreground while a second figure works in the background.
// Movements that must not hold up the talk run on tracks of their own, and the main list waits for
// such a track only where the next pose depends on it.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY4_DAY_END_"};

// Both are cleaning at first. Only Kalira's animation is stopped here, and Morey's runs on until
// theCall sends him elsewhere.
StepList opening() {
  return {
      openAtDusk(),
      enter(KALIRA, "KaliraChef", "kalira", {910, 640}),
      enter(MOREY, "Morey", "morey", {1310, 640}),
      props("barbecue", {{"smartphone0", "smartphone", {965, 560}, 75}}),
      scale("smartphone0", 0.75, 0.75),
      face(KALIRA, "neutral"),
      animate(KALIRA, "KaliraChefCleaningTableU"),
      face(MOREY, "neutral"),
      animate(MOREY, "MoreyWorkingU"),
      pauseFor(1.5),
      stopAnimation(KALIRA),
  };
}

// The prop disappears just before her pose with the phone in hand. She walks and speaks her first
// line at the same time, and untilIdle then lets her track finish, so that its last pose cannot
// overwrite the first one of theCall.
StepList thePhoneRings() {
  return {
      ring("smartphone0"),
      pauseFor(1.7),
      ring("smartphone0"),
      pauseFor(1.7),
      hide("smartphone0"),
      pose(KALIRA, "smartphone_look", "surprised"),
      pauseFor(1),

      // She strolls off with it.
      newTrack(KALIRA,
               {gait(SELF, "KaliraChefWalkTalkingSmartphone"), face(SELF, "smile_looking_right"),
                walkAndWait(SELF, {{750, 640}, {750, 700}}), pose(SELF, "phone_normal2", "happy")}),
      line(KALIRA, "0_kalira"),
      untilIdle(KALIRA),
  };
}

// Only his own track waits for the walk, so the cleaning starts on arrival while Kalira keeps
// talking.
StepList moreyCleansElsewhere(const Route& route) {
  return newTrack(MOREY, {walkAndWait(SELF, route), pose(SELF, "cleaning_table_D_pose", "neutral"),
                          animate(SELF, "MoreyWorkingU")});
}

// Morey's first route leads from {1310, 640} down to y 690, left to x 880, down to y 880 and back
// right to x 1110. Nothing here waits for him, so the lines set the tempo.
StepList theCall() {
  return {
      pose(KALIRA, "smartphone_shy"),
      line(KALIRA, "1_kalira"),
      pose(KALIRA, "smartphone"),
      line(KALIRA, "2_kalira"),

      stopAnimation(MOREY),
      moreyCleansElsewhere({{OWN_X, 690}, {880, 690}, {880, 880}, {1110, 880}}),
      pose(KALIRA, "smartphone_thoughtful"),
      line(KALIRA, "3_kalira"),
      pose(KALIRA, "smartphone_conserved"),
      line(KALIRA, "4_kalira"),
      pose(KALIRA, "smartphone_explaining"),
      line(KALIRA, "5_kalira"),
      pose(KALIRA, "smartphone_flirty"),
      line(KALIRA, "6_kalira"),
      pose(KALIRA, "smartphone"),
      line(KALIRA, "7_kalira"),

      moreyCleansElsewhere({{1300, 880}}),
      pose(KALIRA, "smartphone_conserved"),
      line(KALIRA, "8_kalira"),
      pose(KALIRA, "smartphone_normal2"),
      line(KALIRA, "9_kalira"),

      fadeMusic(),
      pauseFor(1),
      sound("bumper_happy"),
      pauseFor(1.5),
  };
}

}  // namespace

StepList day4Finish() { return {switchMap("barbecue"), opening(), thePhoneRings(), theCall()}; }

}  // namespace kalira::barbecue
