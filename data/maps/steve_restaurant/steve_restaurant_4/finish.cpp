// Dusk. Steve tastes Kalira's salmon mousse. As ever, his phone has the last word.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Plays a closing scene on the restaurant map. day4Finish() switches to that map first and then
// runs the lists in order: the props and two characters are set out, they talk over the food, she
// works, and a ringing phone breaks in. The lists hand state to one another through object names
// and running animations, so what one starts or places another may stop or hide. Moving a list
// therefore means checking what it leaves behind.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY4_DAY_END_"};

// The props are placed under the names by which later lists refer to them: interrupted() hides
// "smartphone" by the name given here.
StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      props("steve_restaurant",
            {
                {"salmon_mousse", "salmon_mousse", {1160, 715}, 500},
                {"smartphone", "smartphone", {1080, 690}, 500},
            }),
      [] {
        // A lambda makes this a step, run when the scene gets here. Called directly, hideAll()
        // would run while day4Finish() is still building its list, before the map switch at its
        // head has played.
        hideAll({"napkin_1", "napkin_2", "napkin_3"});
      },
      enter(STEVE, "Steve", "steve", {1160, 755}),
      enter(KALIRA, "KaliraChef", "kalira", {1280, 755}),
  };
}

StepList theTasting() {
  return {
      pauseFor(1),
      pose(STEVE, "holding_spoon_R", "neutral"),
      pauseFor(0.9),
      pose(KALIRA, "kind", "ecstatic"),
      pauseFor(1),
      pose(STEVE, "conserved", "smug"),
      line(STEVE, "0_steve"),
      pose(KALIRA, "normal2", "confused2"),
      pauseFor(0.2),
      line(KALIRA, "1_kalira"),
      pose(STEVE, "thoughtful", "thinking"),
      pauseFor(1),
      line(STEVE, "2_steve"),
      pose(KALIRA, "thoughtful", "thinking"),
      pauseFor(0.5),
      line(KALIRA, "3_kalira"),
      pose(STEVE, "gesturing", "smile"),
      line(STEVE, "4_steve"),
  };
}

// She fetches herbs from under the counter and chops them.
StepList herbs() {
  // The herbs appear only after the squat, as if she had brought them up. The cutting animation is
  // left running at the end: Steve speaks his next line over it, and talk() stops it before
  // Kalira's next pose.
  return {
      pose(KALIRA, "arms_hip", "smile_normal"),
      pauseFor(1.6),
      atEase(KALIRA),
      perform(KALIRA, "KaliraChefSquatWorking", 1),
      props("steve_restaurant", {{"herbs", "herbs", {1280, 708}, 200}}),
      pose(KALIRA, "placing", "smile_normal"),
      pauseFor(0.5),
      pose(KALIRA, "normal2", "neutral"),
      animate(KALIRA, "KaliraChefCutting"),
      pauseFor(1.5),
  };
}

StepList talk() {
  return {
      pose(STEVE, "arms_crossed", "confused"),
      pauseFor(0.25),
      line(STEVE, "5_steve"),
      stopAnimation(KALIRA),
      pose(KALIRA, "shocked", "surprised"),
      line(KALIRA, "6_kalira"),
      pose(STEVE, "positive", "smug"),
      line(STEVE, "7_steve"),
      pose(KALIRA, "thoughtful", "thinking"),
      pauseFor(1.5),
      pose(KALIRA, "insecure", "embarrassed"),
      line(KALIRA, "8_kalira"),
      pose(KALIRA, "normal2", "confused2"),
      line(KALIRA, "9_kalira"),
      pose(STEVE, "gesturing", "smile"),
      line(STEVE, "10_steve"),
  };
}

StepList interrupted() {
  // The prop on the counter is hidden just before Steve takes his phone pose, so that the phone is
  // not seen in two places.
  return {
      smartphoneRings(),
      pose(KALIRA, "flirty", "confused2"),
      smartphoneRings(),
      hide("smartphone"),
      pose(STEVE, "phone_gesturing", "smug"),
      line(STEVE, "11_steve"),
      sting("bumper_question_mark"),
      pauseFor(1),
      pose(KALIRA, "arms_hip", "thinking"),
      pauseFor(1.9),
  };
}

}  // namespace

StepList day4Finish() {
  return {
      switchMap("steve_restaurant"), opening(), theTasting(), herbs(), talk(), interrupted(),
  };
}

}  // namespace kalira::steve_restaurant
