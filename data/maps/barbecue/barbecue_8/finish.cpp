// Dusk. Steve paces with his phone while Kalira sits over her papers. They hardly get to talk
// before it rings again.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the evening scene as four lists run one after the other, with Kalira seated and Steve on
// his feet throughout. The lists share the prop "smartphone": firstCall creates and hides it, and
// secondCall rings it, so their order cannot be swapped. Figures also keep the pose that the
// previous list left them in.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY8_DAY_END_"};

StepList opening() {
  return {
      openAtDusk(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1391, 595}),
      pose(KALIRA, "reading_papers_pose", "neutral"),
      enter(STEVE, "Steve", "steve", {1131, 640}),
      pose(STEVE, "phone_gesturing", "serious"),
      pauseFor(1),
  };
}

StepList firstCall() {
  return {
      atEase(STEVE),
      gait(STEVE, "SteveWalkPhone"),
      walkAndWait(STEVE, {{831, 640}}),
      gait(STEVE, ""),
      pose(STEVE, "phone_gesturing", "serious"),
      line(STEVE, "0_steve"),
      pose(STEVE, "phone_arms_hip", "thinking"),
      line(STEVE, "1_steve"),

      gait(STEVE, "SteveWalkPhone"),
      walkAndWait(STEVE, {{831, 648}, {1121, 648}}),
      pose(KALIRA, "holding_papers_L", "worried_sad"),
      gait(STEVE, ""),
      pose(STEVE, "phone", "angry"),
      line(STEVE, "2_steve"),
      pose(STEVE, "phone_dejected", "annoyed"),
      line(STEVE, "3_steve"),

      // The phone goes into his pocket, where it is only heard.
      together({propBeside(STEVE, "smartphone", {0, 0}), depth("smartphone", 1000),
                hide("smartphone"), pose(STEVE, "confused", "confused"), pauseFor(1)}),
      pose(STEVE, "thoughtful", "serious"),
      pauseFor(1),
  };
}

StepList talk() {
  return {
      pose(KALIRA, "seated_holding_papers2"),
      line(KALIRA, "4_kalira", SEATED),
      pose(STEVE, "conserved", "fake_smile"),
      line(STEVE, "5_steve"),
      pose(KALIRA, "holding_papers_L"),
      line(KALIRA, "6_kalira", SEATED),
      pose(KALIRA, "seated_holding_papers_shy_L"),
      line(KALIRA, "7_kalira", SEATED),
      pose(STEVE, "arms_crossed", "smile"),
      line(STEVE, "8_steve"),
  };
}

// He takes it, and she throws up her arms.
StepList secondCall() {
  // Her reaction runs on a track of its own, so it comes one second in, while Steve is already
  // speaking. untilIdle then holds the scene until that track is done, in case his line is over
  // first.
  return {
      ring("smartphone"),
      pauseFor(1.7),
      hide("smartphone"),
      pose(STEVE, "phone_gesturing", "surprised"),
      newTrack(KALIRA, {pauseFor(1), pose(SELF, "seated_opening_arms_paper_L", "madsuspicious")}),
      line(STEVE, "9_steve"),
      sting("bumper_intrigue"),
      untilIdle(KALIRA),
      pauseFor(0.8),
  };
}

}  // namespace

// The map is switched first, since opening places the figures on it. The start scenes do it the
// other way round and switch at their end.
StepList day8Finish() {
  return {switchMap("barbecue"), opening(), firstCall(), talk(), secondCall()};
}

}  // namespace kalira::barbecue
