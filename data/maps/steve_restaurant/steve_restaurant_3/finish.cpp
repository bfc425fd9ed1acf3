// Dusk. Steve sits down with Kalira and opens up a little, until his phone takes him away.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Builds the evening scene from four pieces that follow the switch to the restaurant. Steve and
// Kalira talk standing, walk to the table, and play the rest seated until he leaves. The phone
// lies there from the first piece on, because the last one rings it and then hides it.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY3_DAY_END_"};

StepList opening() {
  return {
      hide(PLAYER),
      atDusk(),
      props("steve_restaurant", {{"smartphone", "smartphone", {665, 520}, 100}}),
      enter(STEVE, "Steve", "steve", {720, 745}),
      pose(STEVE, "positive", "confused"),
      enter(KALIRA, "KaliraChef", "kalira", {815, 745}),
      atEase(KALIRA),
      pauseFor(1),
  };
}

StepList invitation() {
  // Kalira sets off half a second after Steve, so their walks overlap. Each is waited for before
  // the seated pose, which would otherwise come in mid-walk. Steve ends at x 605 and Kalira at
  // 765, both on row 585.
  return {
      line(STEVE, "0_steve"),
      pose(KALIRA, "insecure", "sad"),
      line(KALIRA, "1_kalira"),
      pose(KALIRA, "arms_crossed", "worried"),
      line(KALIRA, "2_kalira"),
      pose(STEVE, "welcoming", "smile"),
      line(STEVE, "3_steve"),

      atEase(STEVE),
      walk(STEVE, {{720, 630}, {605, 630}, {605, 585}}),
      pauseFor(0.5),
      atEase(KALIRA),
      walk(KALIRA, {{815, 625}, {765, 625}, {765, 585}}),
      untilStill(STEVE),
      pose(STEVE, "seated_pointing_R", "thinking"),
      shadowOff(STEVE),
      untilStill(KALIRA),
      pose(KALIRA, "seated_L", "neutral"),
      shadowOff(KALIRA),
  };
}

StepList atTheTable() {
  return {
      line(STEVE, "4_steve", SEATED),
      pose(KALIRA, "seated_explaining_L", "sad"),
      line(KALIRA, "5_kalira", SEATED),
      pose(STEVE, "seated_confused_R", "confused"),
      line(STEVE, "6_steve", SEATED),
      pose(KALIRA, "seated_shy_L", "worried"),
      line(KALIRA, "7_kalira", SEATED),
      pose(STEVE, "seated_hips_R", "annoyed"),
      pauseFor(1.5),
      line(STEVE, "8_steve", SEATED),
      pose(STEVE, "seated_pointing_R", "thinking"),
      line(STEVE, "9_steve", SEATED),
      pose(STEVE, "seated_hips_R", "smug"),
      line(STEVE, "10_steve", SEATED),
      pose(STEVE, "seated_pointing_R", "smile"),
      line(STEVE, "11_steve", SEATED),
      pose(KALIRA, "seated_thoughtful_L", "smile_normal"),
      pauseFor(1),
  };
}

StepList calledAway() {
  // Steve's shadow, turned off when he sat down, comes back before he walks. His way to x 1900 is
  // not waited for: the scene ends three seconds after Kalira's last pose, wherever he has got to.
  return {
      smartphoneRings(),
      smartphoneRings(),
      pose(STEVE, "seated_confused_R", "annoyed"),
      line(STEVE, "12_steve", SEATED),
      hide("smartphone"),
      shadowOn(STEVE),
      atEase(STEVE),
      gait(STEVE, "SteveWalkPhone"),
      walk(STEVE, {{605, 630}, {1900, 630}}),
      pose(KALIRA, "seated_kind_L", "happy"),
      pauseFor(3),
  };
}

}  // namespace

StepList day3Finish() {
  return {
      switchMap("steve_restaurant", PLAYLIST_STEVE_RESTAURANT_INTRIGUE_INTRO),
      opening(),
      invitation(),
      atTheTable(),
      calledAway(),
  };
}

}  // namespace kalira::steve_restaurant
