// Quierno brings coffee and cookies, Morey offers advice, and Kalira falls asleep over her book.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY4_DAY_END_"};

// Morey's loop goes through three seated poses on its own while the other steps play. It keeps
// running through coffeeAndCookies() and is stopped at the start of moreyJoinsIn().
StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {980, 590}),
      pose(KALIRA, "seated_conserved_L", "sleeping"),
      enter(QUIERNO, "Quierno", "quierno", {600, 630}),
      enterSeated(MOREY, "Morey", "morey", {395, 585}),
      pose(MOREY, "seated_thoughtful_R", "thinking"),
      poseLoop(MOREY,
               {{"seated_thoughtful_R", "thinking"},
                {"seated_thoughtful2_D", "thinking"},
                {"seated_arms_hip_R", "proud"}},
               {1.5, 2.5}),
      props("farmer_market", {{"law_book", "law_book_red", {930, 550}, 70}}),
  };
}

// Quierno's last leg is a single unit upwards, from y 630 to 629, so he arrives heading up and not
// to the right. Cup and cookies appear after his 1.5 seconds of work, as if he had just put them
// down.
StepList coffeeAndCookies() {
  return {
      pose(QUIERNO, "thoughtful"),
      gait(QUIERNO, "QuiernoWalkCarafeCookies"),
      walkAndWait(QUIERNO, {{875, 630}, {875, 629}}),
      perform(QUIERNO, "QuiernoWork", 1.5),
      props("game", "objects", {{"coffee_cup", "coffee_cup", {930, 485}, 130}}),
      props("farmer_market", {{"cookies", "cookies", {923, 455}, 160}}),
      pose(QUIERNO, "arms_hip", "serious"),
      line(QUIERNO, "0_quierno"),
      pose(KALIRA, "seated_kind_L", "tired"),
      line(KALIRA, "1_kalira", SEATED),
      pose(KALIRA, "seated_explaining_L", "sad"),
      line(KALIRA, "2_kalira", SEATED),
  };
}

// The pose loop is cut first, or it would go on putting Morey into seated poses after he has stood
// up. He then walks to x 700 while the others speak, and is waited for before Quierno's next line.
// The cup is hidden while Kalira drinks, since her pose shows one. Its new depth and its shift by
// 10 are set while it is still hidden, so that it does not jump in view.
StepList moreyJoinsIn() {
  return {
      cutTrack(MOREY),
      stand(MOREY, {395, 595}),
      pose(MOREY, "normal"),
      walkThenPose(MOREY, {{OWN_X, 630}, {700, 630}}, "arm_hip_peace", "ecstatic"),
      pose(KALIRA, "seated_defeated_L", "tired"),
      line(KALIRA, "3_kalira", SEATED),
      pose(QUIERNO, "gesturing", "neutral"),
      line(QUIERNO, "4_quierno"),
      untilStill(MOREY),
      pose(QUIERNO, "arms_crossed", "confused"),
      line(QUIERNO, "5_quierno"),

      // She drinks while the two talk.
      hide("coffee_cup"),
      pose(KALIRA, "seated_drinking_coffee_thoughtful_L"),
      pose(QUIERNO, "arms_hip", "annoyed"),
      line(QUIERNO, "6_quierno"),
      pose(MOREY, "welcoming", "proud"),
      line(MOREY, "7_morey"),
      pose(MOREY, "conserved", "ecstatic"),
      line(MOREY, "8_morey"),
      pose(KALIRA, "seated_drinking_coffee_shy_L"),
      pauseFor(0.5),
      pose(MOREY, "arms_hip", "happy"),
      line(MOREY, "9_morey"),

      // A long silence answers him.
      depth("coffee_cup", 140),
      nudge("coffee_cup", 0, -10),
      show("coffee_cup"),
      pose(KALIRA, "seated_thoughtful_L"),
      pauseFor(3),
      pose(MOREY, "insecure", "embarrassed"),
      line(MOREY, "10_morey"),
  };
}

StepList leftAlone() {
  // Morey gets a track of his own, so he can slink back while Quierno speaks and leaves. When that
  // track is cut his walk may be unfinished, hence the halt before he sits. If he did get to {390,
  // 605}, he sits at {390, 595}. Quierno's gait is changed because he would otherwise leave with
  // the carafe and cookies he has already served.
  return {
      newTrack(MOREY, {face(SELF, "sad"), walkAndWait(SELF, {{390, 630}, {390, 605}}),
                       pose(SELF, "dejected", "sad")}),
      pauseFor(1),
      pose(QUIERNO, "arms_crossed", "annoyed"),
      line(QUIERNO, "11_quierno"),
      gait(QUIERNO, "QuiernoWalk"),
      face(QUIERNO, "angry"),
      walk(QUIERNO, {{700, 630}, {700, 230}, {-50, 230}}),
      // Not waited for: a quick reader sees him sit down where his walk back has got him to.
      together({cutTrack(MOREY), halt(MOREY), sit(MOREY, {OWN_X, OWN_Y - 10}),
                pose(MOREY, "seated_insecure_D", "worried")}),

      // She nods off.
      pose(KALIRA, "seated_shy_L"),
      pauseFor(2),
      pose(KALIRA, "seated_conserved_L"),
      pauseFor(1),
      pose(KALIRA, "seated_thoughtful2_L", "tired"),
      pauseFor(2),
      hide("coffee_cup"),
      hide("cookies"),
      face(KALIRA, "yawn"),
      animate(KALIRA, "KaliraChefSleepingFrustratedL"),
      pauseFor(3),
  };
}

}  // namespace

// The map is switched at both ends: first to set the scene up on it, and last to close the scene
// after Kalira has slept for three seconds.
StepList day4Finish() {
  return {
      switchMap("farmer_market"), opening(), coffeeAndCookies(), moreyJoinsIn(), leftAlone(),
      switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
