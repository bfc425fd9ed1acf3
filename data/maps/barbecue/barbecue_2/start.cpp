// Morey's father marches him to Steve, who lies in the sun and hardly takes the phone from his ear.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Two figures walk in together, the father lectures his son, and the son then puts his question to
// Steve before the map is switched. The spoken parts work in pairs, a pose first and then the line
// it belongs to, so each speaker has the right look before the words appear.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY2_DAY_START_"};

// Both walks start without waiting, so father and son come in side by side. Morey's pace is set
// before he sets off, and untilAllStill holds the dialogue until both have arrived.
StepList opening() {
  return {
      openByDay(),
      enterSeated(STEVES, "SteveSwimwear", "steve_swimwear", {705, 355}),
      depth(STEVES, 10),
      pose(STEVES, "laying_smartphone_talking", "ecstatic"),
      enter(MOREY, "Morey", "morey", {1500, 275}),
      face(MOREY, "worried"),
      enter(MOREYSR, "MoreysFather", "moreys_father", {1525, 255}),
      pose(MOREYSR, "conserved", "strict"),

      pace(MOREY, 1.1),
      walk(MOREY, {{935, OWN_Y}, {935, 455}}),
      walk(MOREYSR, {{990, OWN_Y}, {990, 440}, {1070, 440}}),
      untilAllStill({MOREY, MOREYSR}),
  };
}

StepList fatherAndSon() {
  return {
      pose(MOREYSR, "arms_mad", "strict"),  line(MOREYSR, "0_moreysr", 25),
      pose(MOREY, "insecure", "worried"),   line(MOREY, "1_morey"),
      pose(MOREYSR, "gesturing", "strict"), line(MOREYSR, "2_moreysr", 25),
      pose(MOREYSR, "conserved", "smug"),   line(MOREYSR, "3_moreysr", 25),
      pose(MOREYSR, "welcoming", "happy"),  line(MOREYSR, "4_moreysr", 25),
      pose(MOREYSR, "arms_mad", "strict"),  line(MOREYSR, "5_moreysr", 25),
      pose(MOREY, "shocked", "panic"),      line(MOREY, "6_morey", -70),
      pose(MOREYSR, "gesturing", "smug"),   line(MOREYSR, "7_moreysr", 25),
  };
}

// Steve holds the phone away just for his own two lines and goes back to talking into it between
// them. The last poses have no line, so the pause gives them time to be seen.
StepList moreyAsksSteve() {
  return {
      pose(MOREY, "insecure", "embarrassed"),
      line(MOREY, "8_morey"),
      pose(STEVES, "laying_smartphone_hold_away", "confused"),
      line(STEVES, "9_steve", 10),
      pose(STEVES, "laying_smartphone_talking", "smile"),
      pose(MOREY, "welcoming", "worried"),
      line(MOREY, "10_morey"),
      pose(STEVES, "laying_smartphone_hold_away", "fake_smile"),
      line(STEVES, "11_steve", 10),

      pose(MOREYSR, "conserved", "happy"),
      pose(MOREY, "confused", "ecstatic"),
      pauseFor(1.5),
  };
}

}  // namespace

StepList day2Start() {
  return {opening(), fatherAndSon(), moreyAsksSteve(), switchMap("barbecue")};
}

}  // namespace kalira::barbecue
