// Night. James has a word to say about his meal; Sophie tries the plate, and is furious.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Builds the closing cutscene of day 6, played on the restaurant map with a playlist of its own.
// James starts out seated with a dirty plate before him, gets up to complain, and Sophie goes to
// the table to taste for herself. Positions carry over from stretch to stretch, so moving an
// actor's first spot also shifts the walks written with OWN_X and OWN_Y.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY6_DAY_END_"};

StepList opening() {
  return {
      show("eiffel"),
      hide(PLAYER),
      byNight(),
      enter(KALIRA, "KaliraChef", "kalira", {875, 860}),
      enter(PETER, "Peter", "peter", {1110, 860}),
      enterSeated(JAMES, "James", "james", {790, 410}),
      pose(JAMES, "sitting_L", "neutral"),
      enter(SOPHIE, "AuntSophie", "sophie", {670, 820}),
      walk(SOPHIE, {{670, 490}}),
      props("game", "objects", {{"plate", "plate_dirty", {720, 370}, 50}}),
      scale("plate", 1.3, 1.3),
      pauseFor(1),
  };
}

// James came in through enterSeated and so without a shadow; he gets one as he stands up. The wait
// covers two walks, his own and the one Sophie began in opening.
StepList jamesGetsUp() {
  return {
      shadowOn(JAMES),
      pose(JAMES, "normal"),
      walk(JAMES, {{OWN_X, 490}}),
      untilAllStill({SOPHIE, JAMES}),
      pose(SOPHIE, "conserved", "neutral"),
      line(SOPHIE, "0_sophie"),
      pose(JAMES, "thoughtful", "thinking"),
      line(JAMES, "1_james"),
      pose(KALIRA, "arms_crossed", "annoyed"),
      pose(PETER, "dejected", "worried"),
      pose(SOPHIE, "shocked", "surprised"),
      line(SOPHIE, "2_sophie"),
  };
}

// From {670, 490} she goes to {670, 445} and {720, 445}, in line with the plate at x 720. Offsets
// count from where she stands when a walk begins, so the second walk mirrors the first and takes
// her back to {670, 490}.
StepList sophieTriesThePlate() {
  return {
      face(SOPHIE, "annoyed"),
      walkAndWait(SOPHIE, {{OWN_X, OWN_Y - 45}, {OWN_X + 50, OWN_Y - 45}}),
      atEase(SOPHIE),
      perform(SOPHIE, "AuntSophieWorkingU", 1.2),

      // She pulls a face, and steps back.
      face(SOPHIE, "yawn"),
      walkAndWait(SOPHIE, {{OWN_X - 50, OWN_Y}, {OWN_X - 50, OWN_Y + 45}}),
  };
}

StepList herVerdict() {
  return {
      pose(SOPHIE, "thoughtful", "surprised"),
      line(SOPHIE, "3_sophie"),
      pose(JAMES, "conserved", "grim_smile"),
      line(JAMES, "4_james"),
      pose(KALIRA, "shy", "worried"),
      line(KALIRA, "5_kalira"),
      pose(SOPHIE, "positive", "angry"),
      line(SOPHIE, "6_sophie"),
      pose(SOPHIE, "arms_crossed", "annoyed"),
      line(SOPHIE, "7_sophie"),
      pose(SOPHIE, "arms_mad", "angry"),
      line(SOPHIE, "8_sophie"),

      // Nobody dares to answer.
      pose(KALIRA, "arms_crossed", "embarrassed"),
      pose(JAMES, "welcoming", "surprised"),
      face(PETER, "sigh"),
      perform(PETER, "PeterShakeHead", 1.8),
      pose(PETER, "arms_crossed", "sigh"),
      pauseFor(1),
  };
}

}  // namespace

StepList day6Finish() {
  return {
      switchMap("sophie_restaurant", PLAYLIST_SOPHIE_RESTAURANT_QUESTION_MARK_INTRO),
      opening(),
      jamesGetsUp(),
      sophieTriesThePlate(),
      herVerdict(),
  };
}

}  // namespace kalira::sophie_restaurant
