// Richard has watched Kalira work all day. She sits down with him, and he leaves her with a kiss.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Builds an end-of-day cutscene, which day7Finish plays after switching the map with a playlist of
// its own. Richard sits at the table from the start; Kalira joins him, gets up for the kiss and is
// then put back in her seat, so each scene relies on where the one before left the two.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY7_DAY_END_"};

StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      enter(KALIRA, "KaliraChef", "kalira", {1100, 640}),
      enterSeated(RICHARD, "Richard", "richard", {825, 580}),
      pose(RICHARD, "seated_conserved_R", "ecstatic"),
      pose(KALIRA, "kind", "smile_normal"),
      pauseFor(1),
  };
}

// She walks up to the table first, and sit then moves her onto the chair, 5 to the left at y 590.
// The seated pose comes after that.
StepList kaliraSitsDown() {
  return {
      line(RICHARD, "0_richard", SEATED),
      pose(KALIRA, "positive", "smile_normal"),
      line(KALIRA, "1_kalira"),
      pose(RICHARD, "seated_thoughtful_R", "ecstatic"),
      atEase(KALIRA),
      walkAndWait(KALIRA, {{980, OWN_Y}, {980, 600}}),
      sit(KALIRA, {OWN_X - 5, 590}),
      pose(KALIRA, "seated_L", "neutral"),
      pauseFor(1),
  };
}

// Kalira has only the first line. Richard speaks the other five, and she answers with changes of
// pose.
StepList talk() {
  return {
      pose(KALIRA, "seated_shy_L", "shyblush"),
      line(KALIRA, "2_kalira", SEATED),
      pose(RICHARD, "seated_positive_R", "confused2"),
      pauseFor(1.2),
      pose(RICHARD, "seated_thoughtful_R", "thinking"),
      line(RICHARD, "3_richard", SEATED),
      pose(RICHARD, "seated_conserved_R", "ecstatic"),
      pose(KALIRA, "seated_arms_hip_L", "confused2"),
      line(RICHARD, "4_richard", SEATED),
      pose(RICHARD, "seated_positive_R", "embarrassed"),
      pose(KALIRA, "seated_thoughtful_L", "smug"),
      line(RICHARD, "5_richard", SEATED),
      pose(RICHARD, "seated_gesturing_R", "neutral"),
      line(RICHARD, "6_richard", SEATED),
      pose(RICHARD, "seated_thoughtful_R", "ecstatic"),
      pose(KALIRA, "seated_explaining_L", "surprised"),
      line(RICHARD, "7_richard", SEATED),
  };
}

// The places are worked out from Kalira's x. She sat down at 975, so Richard stops 40 short of her
// at 935, and the tableau stands between them at 955. His pace is lowered for the approach and set
// back to 1 afterwards. Both must be still before place returns her to the chair, or her walk
// could still be moving her.
StepList kissOnTheForehead() {
  return {
      atEase(RICHARD),
      stand(RICHARD, {OWN_X, OWN_Y + 10}),
      pace(RICHARD, 0.7),
      walk(RICHARD, {{OWN_X, OWN_Y + 30}, {xOf(KALIRA) - 40, OWN_Y + 30}}),
      pauseFor(0.5),
      shadowOn(KALIRA),
      atEase(KALIRA),
      walk(KALIRA, {{OWN_X, 620}}),
      untilStill(RICHARD),
      tableau(SPECIAL0, "richard_kiss_kalira_forehead", "special0", {xOf(KALIRA) - 20, yOf(KALIRA)},
              KALIRA, RICHARD),
      pauseFor(1),
      endTableau(SPECIAL0, KALIRA, RICHARD),

      atEase(KALIRA),
      pace(RICHARD, 1),
      walk(RICHARD, {{OWN_X - 40, OWN_Y}}),
      untilAllStill({KALIRA, RICHARD}),
      place(KALIRA, {OWN_X, 590}),
      pose(KALIRA, "seated_conserved_L", "shy_blush"),
      pose(RICHARD, "arms_crossed", "smug"),
      line(RICHARD, "8_richard", 20),
  };
}

// His phone calls him away.
StepList richardLeaves() {
  // Kalira keeps her seat. Richard's walk is not waited for, and the pause of 2 is what lets him
  // get away before the list ends.
  return {
      pose(RICHARD, "smartphone_check", "tired"), pauseFor(1.4),
      pose(RICHARD, "positive", "annoyed"),       line(RICHARD, "9_richard", 20),
      pose(KALIRA, "seated_L", "smile_normal"),   face(RICHARD, "neutral"),
      walk(RICHARD, {{700, OWN_Y}, {700, 245}}),  pauseFor(2),
  };
}

}  // namespace

StepList day7Finish() {
  return {
      switchMap("farmer_market", PLAYLIST_FARMER_MARKET_ECSTATIC_INTRO),
      opening(),
      kaliraSitsDown(),
      talk(),
      kissOnTheForehead(),
      richardLeaves(),
  };
}

}  // namespace kalira::farmer_market
