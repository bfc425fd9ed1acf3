// Night. Luigi is in despair and Morey dials in vain, until Peter and Kalira cheer him up.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// The tails run from "0_luigi" to "11_luigi" in the order of speech.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY7_DAY_END_"};

StepList opening() {
  // Kalira and Peter stay in their chairs for the whole scene, so they are given seated poses
  // throughout. The book lies between them, at x 849 with Peter at 800 and Kalira at 945.
  return {
      openByNight(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {945, 625}),
      enter(LUIGI, "Luigi", "luigi", {1250, 510}),
      enter(MOREY, "Morey", "morey", {1300, 650}),
      enterSeated(PETERC, "PeterCasual", "peter_casual", {800, 620}),
      putDown("law_book_blue", "law_book_blue", {849, 557}),
      pose(MOREY, "arms_crossed", "smug"),
      pose(PETERC, "seated_pointing_R", "happy"),
      pose(KALIRA, "seated_thoughtful2_L", "happy"),
  };
}

StepList luigiIsUpset() {
  // Luigi paces in a loop from {1250, 510} and stops at {1155, 510}. Nobody walks after this, so
  // the rest of the scene is played with poses and lines alone.
  return {
      pace(LUIGI, 1.2),
      walkAndWait(LUIGI, {{1250, 430}, {1030, 430}, {1030, 510}, {1155, 510}}),
      pose(LUIGI, "arms_crossed", "surprised"),
      line(LUIGI, "0_luigi"),
      pose(PETERC, "seated_shy_R", "smiling"),
      pose(MOREY, "arms_hip", "thinking"),
      pose(LUIGI, "crazy_pose", "angry"),
      line(LUIGI, "1_luigi"),
      pose(MOREY, "salute_handup", "strict"),
      pauseFor(1),
  };
}

// Starts an animation and returns at once, so the others can talk while he dials. It goes on until
// noAnswer() stops it, which is why the two are used in pairs.
StepList dial() {
  return {pose(MOREY, "taking_notes_writing", "determined"),
          animate(MOREY, "MoreySmartphoneDialing")};
}

// The animation has to stop before the new pose, or he would go on dialling over it.
StepList noAnswer(Name pose_name, Name expression) {
  return {stopAnimation(MOREY), pose(MOREY, pose_name, expression)};
}

// Three times over.
StepList moreyDials() {
  // The first two calls last as long as Kalira's lines "2_kalira" and "5_kalira". Nobody speaks
  // during the third, so a pause of 1.6 keeps it going; without it the animation would be stopped
  // as soon as it began. Luigi's outbursts fall between the calls, after Morey has lowered the
  // phone.
  return {
      dial(),
      pose(KALIRA, "seated_arms_hip_L", "confused2"),
      line(KALIRA, "2_kalira", SEATED),
      noAnswer("smartphone_low", "confused"),
      pose(LUIGI, "shocked"),
      pose(PETERC, "seated_R", "worried"),
      line(LUIGI, "3_luigi"),
      pose(KALIRA, "seated_L", "annoyed"),
      pose(LUIGI, "crying", "sleeping"),
      line(LUIGI, "4_luigi"),
      pose(PETERC, "seated_thoughtful_R"),
      pose(MOREY, "smartphone_thoughtful", "thinking"),
      pauseFor(1),

      dial(),
      pose(KALIRA, "seated_explaining_L", "surprised"),
      line(KALIRA, "5_kalira", SEATED),
      noAnswer("smartphone_thoughtful2", "thinking"),
      pauseFor(1),
      pose(MOREY, "smartphone_arms_hip", "annoyed"),
      pose(LUIGI, "welcoming", "sad"),
      line(LUIGI, "6_luigi"),

      dial(),
      pauseFor(1.6),
      noAnswer("smartphone_thoughtful2", "annoyed"),
  };
}

// Morey can put his phone away.
StepList luigiCheersUp() {
  // Morey keeps to smartphone poses until after "10_luigi", and the first without the phone comes
  // just before Luigi's last line. A new step for him ahead of that should still show it in his
  // hand.
  return {
      pose(PETERC, "seated_gesturing_R", "smile"),
      line(PETERC, "7_peter", SEATED),
      pose(KALIRA, "seated_kind_L", "smile_normal"),
      line(KALIRA, "8_kalira", -105),
      pose(KALIRA, "seated_opening_arms_L"),
      pose(LUIGI, "thoughtful", "thinking"),
      line(KALIRA, "9_kalira", -105),

      pose(PETERC, "seated_bored_R", "happy"),
      pose(KALIRA, "seated_confused_L", "smug"),
      pose(MOREY, "smartphone_low"),
      pose(LUIGI, "positive", "happy"),
      line(LUIGI, "10_luigi"),
      pose(MOREY, "smartphone_arms_hip", "embarrassed"),
      pauseFor(1),
      pose(MOREY, "normal2", "happy"),
      pose(LUIGI, "gesturing", "ecstatic"),
      pose(KALIRA, "seated_thoughtful_L", "ecstatic"),
      line(LUIGI, "11_luigi"),
      pauseFor(1),
  };
}

}  // namespace

// The map is switched first, so that the cast enters on it. moreyDials() ends with a phone pose,
// from which luigiCheersUp() carries on.
StepList day7Finish() {
  return {
      switchMap("luigi_restaurant"), opening(), luigiIsUpset(), moreyDials(), luigiCheersUp(),
  };
}

}  // namespace kalira::luigi_restaurant
