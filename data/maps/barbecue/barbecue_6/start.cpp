// Steve works on his tan, and nothing that Kalira says makes him lower the reflector.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the opening scene: Kalira walks up to Steve on his lounger and argues with him. He stays
// where he is throughout, and the talk is carried by changes of face and pose between the lines.
// The map switch at the end leads over to the day.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY6_DAY_START_"};

// Kalira goes up to y 420 and then across to (900, 420). The scene waits for this walk, so that
// she is standing before him when the talk begins.
StepList opening() {
  return {
      openByDay(),
      enterSeated(STEVES, "SteveSwimwear", "steve_swimwear", {695, 380}),
      depth(STEVES, 10),
      pose(STEVES, "laying_reflector_holding", "eyes_closed"),
      enter(KALIRA, "KaliraChef", "kalira", {1115, 510}),
      face(KALIRA, "annoyed"),
      walkAndWait(KALIRA, {{1115, 420}, {900, 420}}),
      pose(KALIRA, "arms_crossed", "worried"),
  };
}

// For most of the talk Steve changes only his face, which leaves the reflector pose from opening()
// in place. Where he points, the whole pose is swapped, and it has to be set back afterwards.
StepList talk() {
  return {
      line(KALIRA, "0_kalira", -15),
      pose(KALIRA, "arms_hip", "annoyed"),
      line(KALIRA, "1_kalira", -15),
      face(STEVES, "eyes_closed_smug"),
      line(STEVES, "2_steve"),
      pose(KALIRA, "normal2", "confused"),
      line(KALIRA, "3_kalira", -15),
      face(STEVES, "bored"),
      line(STEVES, "4_steve"),
      pose(KALIRA, "arms_mad", "angry"),
      line(KALIRA, "5_kalira", -15),
      face(STEVES, "thinking"),
      line(STEVES, "6_steve"),
      pose(KALIRA, "arms_crossed", "determined"),
      line(KALIRA, "7_kalira", -15),

      // He spares one hand to point.
      pose(STEVES, "laying_reflector_holding_pointing", "serious"),
      line(STEVES, "8_steve"),
      pose(STEVES, "laying_reflector_holding", "smile"),
      line(STEVES, "9_steve", 15),
      face(STEVES, "eyes_closed"),
      line(STEVES, "10_steve", 15),
      pose(KALIRA, "normal", "confused"),
      pauseFor(0.7),
  };
}

}  // namespace

StepList day6Start() { return {opening(), talk(), switchMap("barbecue")}; }

}  // namespace kalira::barbecue
