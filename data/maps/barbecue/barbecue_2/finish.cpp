// James drops by. Kalira jumps up to hug him, and even Steve leaves his deck chair.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// A visit is played in four parts after the map is switched: the starting positions, a hug, Steve
// getting up, and a conversation among the three. Figures often move while something else goes on,
// so the parts use explicit waits where a later step needs somebody to have arrived.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY2_DAY_END_"};

// Kalira's change of look runs on a track of its own, so the list does not wait the 1.5 seconds
// and James can set off at once.
StepList opening() {
  return {
      openByDay(),
      enterSeated(STEVES, "SteveSwimwear", "steve_swimwear", {705, 355}),
      depth(STEVES, 10),
      pose(STEVES, "laying_smartphone_cocktail", "fake_smile"),
      enterSeated(KALIRA, "KaliraChef", "kalira", {843, 593}),
      enter(JAMES, "James", "james", {1150, 260}),
      newTrack(KALIRA, {pose(SELF, "seated_R", "thinking"), pauseFor(1.5),
                        pose(SELF, "seated_thoughtful_R", "smug")}),
  };
}

// James ends his walk at {1100, 635}. Kalira sat at {843, 593}, so she stands up at {843, 635},
// level with him, and walks to x 1020. The hug picture goes to 1020 + 40 = 1060, midway between
// them, and takes the place of both until endTableau.
StepList reunion() {
  return {
      face(JAMES, "happy"),
      walkAndWait(JAMES, {{965, OWN_Y}, {965, 400}, {1100, 400}, {1100, 635}}),
      pose(JAMES, "welcoming", "smile1"),
      pose(KALIRA, "seated_welcoming_D", "surprised"),
      line(KALIRA, "0_kalira", SEATED),

      // The hug.
      stand(KALIRA, {OWN_X, yOf(JAMES)}),
      atEase(KALIRA),
      walkAndWait(KALIRA, {{1020, OWN_Y}}),
      tableau(SPECIAL0, "kalira_chef_hug_james-smile_looking_right", "special0",
              {xOf(KALIRA) + 40, yOf(KALIRA)}, KALIRA, JAMES),
      scale(SPECIAL0, -1, 1),
      pauseFor(1.5),
      endTableau(SPECIAL0, KALIRA, JAMES),
      pose(KALIRA, "flirty", "smile_looking_right"),
      pose(JAMES, "normal", "happy"),
      line(KALIRA, "1_kalira"),
  };
}

// He leaves his drink and his phone by the chair.
StepList steveGetsUp() {
  // The props lie 40 to either side of x 695, where he stands up. He walks while James speaks, and
  // untilStill makes sure he has arrived before the talk begins.
  return {
      stand(STEVES, {695, 400}),
      props("barbecue",
            {
                {"cocktail0", "cocktail", {735, 400}},
                {"smartphone0", "smartphone", {655, 400}},
            }),
      pose(STEVES, "arms_crossed", "smile"),
      walk(STEVES, {{695, 630}, {830, 630}}),
      line(JAMES, "2_james"),
      untilStill(STEVES),
  };
}

StepList talk() {
  return {
      pose(STEVES, "welcoming", "happy"),          line(STEVES, "3_steve"),
      pose(JAMES, "arms_crossed", "grim_smile"),   line(JAMES, "4_james"),
      pose(JAMES, "thoughtful", "concerned"),      line(JAMES, "5_james"),
      pose(KALIRA, "thoughtful", "thinking"),      pauseFor(1.2),
      pose(KALIRA, "normal_head_tilt", "worried"), line(KALIRA, "6_kalira"),
      pose(KALIRA, "positive", "happy"),           line(KALIRA, "7_kalira"),
      pose(JAMES, "normal", "surprised"),          line(JAMES, "8_james"),
      pose(JAMES, "determined", "smile1"),         line(JAMES, "9_james"),
      pose(JAMES, "welcoming", "happy"),           line(JAMES, "10_james"),
      pose(STEVES, "confused", "ecstatic"),        line(STEVES, "11_steve"),
      pose(JAMES, "thoughtful", "happy"),          pauseFor(1.5),
      pose(KALIRA, "normal2", "smile_normal"),     line(KALIRA, "12_kalira"),
  };
}

}  // namespace

StepList day2Finish() {
  return {
      switchMap("barbecue", PLAYLIST_BARBECUE_HAPPY_INTRO),
      opening(),
      reunion(),
      steveGetsUp(),
      talk(),
  };
}

}  // namespace kalira::barbecue
