// Morey sits alone and mopes. Kalira comes over to see what is wrong.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays a short scene for two as one chain of steps: day7Start joins the three lists in playing
// order and ends with the switch to the barbecue map. The speakers' keys run on from 0 to 9 across
// the lists, so a line added or moved in one of them touches the numbering of the next. Morey
// keeps his seat to the end, which is why his lines pass SEATED and his poses are seated ones.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY7_DAY_START_"};

// Both are entered before the first pose or walk, because later steps address them by name. Kalira
// goes 365 to the left, from x 1425 to 1060, and her worried pose waits until she has arrived.
StepList opening() {
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1425, 640}),
      enterSeated(MOREY, "Morey", "morey", {845, 600}),
      pose(MOREY, "seated_D", "sad"),
      face(KALIRA, "neutral"),
      walkAndWait(KALIRA, {{1060, 640}}),
      pose(KALIRA, "normal_head_tilt", "worried"),
      pauseFor(1),
  };
}

StepList moreyOpensUp() {
  return {
      line(KALIRA, "0_kalira"),
      pose(MOREY, "seated_insecure_D"),
      line(MOREY, "1_morey", SEATED),
      pose(MOREY, "seated_shy_D"),
      pose(KALIRA, "conserved", "neutral"),
      line(MOREY, "2_morey", SEATED),
      pose(MOREY, "seated_thoughtful2_D"),
      line(MOREY, "3_morey", SEATED),
      pose(MOREY, "seated_welcoming_D"),
      pose(KALIRA, "normal", "surprised"),
      line(MOREY, "4_morey", SEATED),
      pose(MOREY, "seated_thoughtful_D"),
      line(MOREY, "5_morey", SEATED),
  };
}

StepList kaliraHasAnIdea() {
  return {
      pose(KALIRA, "thoughtful", "thinking"),
      line(KALIRA, "6_kalira"),
      pose(KALIRA, "positive", "happy"),
      line(KALIRA, "7_kalira"),
      pose(MOREY, "seated_insecure_D"),
      line(MOREY, "8_morey", SEATED),
      pose(KALIRA, "arms_hip", "smug"),
      line(KALIRA, "9_kalira"),
      pose(MOREY, "seated_dejected_D", "embarrassed"),
      pauseFor(1.5),
  };
}

}  // namespace

StepList day7Start() {
  return {opening(), moreyOpensUp(), kaliraHasAnIdea(), switchMap("barbecue")};
}

}  // namespace kalira::barbecue
