// Night. Everyone is dejected. Morey plays, Jennifer sings, and all three end in tears.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Plays the scene after day 8 with three figures who begin in their seats. After the map switch
// the lists run in order, from talk to breakdown, song and tears. What carries over between them
// is who still sits and which animation still runs: theSong gets Morey and Jennifer to their feet
// and starts both animations, and tears stops them.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY8_DAY_END_"};

// The first name is the prop's own id, the second the picture it shows, so later steps would have
// to say law_book_red0.
StepList opening() {
  return {
      openByNight(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {955, 625}),
      enterSeated(JENNIFER, "Jennifer", "jennifer", {795, 625}),
      enterSeated(MOREY, "Morey", "morey", {705, 430}),
      putDown("law_book_red0", "law_book_red", {885, 565}),
      pose(KALIRA, "seated_defeated_L", "sad"),
      pose(JENNIFER, "seated_lean_R", "determined"),
      pose(MOREY, "seated_violin_dejected_R", "sad"),
      pauseFor(1.4),
  };
}

// Jennifer puts a brave face on it.
StepList talk() {
  // Both sit throughout, so each line here passes SEATED. Jennifer's lines in theSong leave it out
  // because she is standing by then.
  return {
      pose(KALIRA, "seated_thoughtful_L", "yawn"),
      pose(JENNIFER, "seated_hips_R", "smug"),
      line(JENNIFER, "0_jenny", SEATED),
      pose(KALIRA, "seated_shy_L", "sad_tired"),
      line(KALIRA, "1_kalira", SEATED),
      pose(JENNIFER, "seated_hip_explaining_R", "fake_smile"),
      line(JENNIFER, "2_jenny", SEATED),
      pose(KALIRA, "seated_pointing_L", "confused"),
      line(KALIRA, "3_kalira", SEATED),
      pose(JENNIFER, "seated_defeated_R", "sad"),
      pose(KALIRA, "seated_letgo_L", "surprised"),
      pauseFor(1.4),
      line(KALIRA, "4_kalira", SEATED),
  };
}

// Kalira has the last two lines. Between them Jennifer answers with a change of pose alone.
StepList jenniferBreaksDown() {
  return {
      pose(JENNIFER, "seated_crying", "sleeping"),
      pauseFor(1.1),
      line(JENNIFER, "5_jenny", SEATED),
      pose(JENNIFER, "seated_explaining_R", "worried"),
      line(JENNIFER, "6_jenny", SEATED),
      pose(JENNIFER, "seated_arms_crossed_R", "sad"),
      line(JENNIFER, "7_jenny", SEATED),
      pose(KALIRA, "seated_thoughtful2_L", "thinking"),
      pauseFor(1.2),
      line(KALIRA, "8_kalira", SEATED),
      pose(JENNIFER, "seated_thoughtful2_R", "confused"),
      line(KALIRA, "9_kalira", SEATED),
  };
}

// Morey's playing is started first and runs on beneath all that follows. Jennifer goes round by
// the left, from {780, 650} to x 700, up to y 500, right to x 900 and up to y 465. Kalira's pose
// changes during that walk, and untilStill keeps the singing from starting before Jennifer has
// arrived.
StepList theSong() {
  return {
      stand(MOREY, {725, 460}),
      face(MOREY, "eyes_closed"),
      animate(MOREY, "MoreyPlayingViolin"),
      pose(JENNIFER, "seated_defeated_R", "sad"),
      pauseFor(1.4),
      stand(JENNIFER, {780, 650}),
      face(JENNIFER, "neutral"),
      walk(JENNIFER, {{700, 650}, {700, 500}, {900, 500}, {900, 465}}),
      pose(KALIRA, "seated_thoughtful_L", "worried"),
      untilStill(JENNIFER),

      face(JENNIFER, "singing"),
      animate(JENNIFER, "JenniferGesturing"),
      line(JENNIFER, "10_jenny"),
      pose(KALIRA, "seated_defeated_L", "tired"),
      line(JENNIFER, "11_jenny"),
  };
}

// Kalira is the first to dry hers, and falls to thinking.
StepList tears() {
  // Each animation is stopped before the crying pose replaces it. By the pauses, Kalira leaves off
  // crying after 1.3 seconds, changes her face at 2.6 and is thinking at 3.8, while the other two
  // keep their crying poses to the end.
  return {
      stopAnimation(JENNIFER),
      pose(JENNIFER, "crying", "sleeping"),
      pose(KALIRA, "seated_crying_L", "sleeping"),
      stopAnimation(MOREY),
      pose(MOREY, "crying_violin", "sleeping"),
      pauseFor(1.3),
      pose(KALIRA, "seated_conserved_L", "sleeping"),
      pauseFor(1.3),
      face(KALIRA, "confused2"),
      pauseFor(1.2),
      pose(KALIRA, "seated_thoughtful_L", "thinking"),
      pauseFor(1.5),
  };
}

}  // namespace

// The switch stands ahead of opening, so that the figures are entered on the map it brings in.
StepList day8Finish() {
  return {
      switchMap("luigi_restaurant", PLAYLIST_LUIGI_RESTAURANT_SAD_INTRO),
      opening(),
      talk(),
      jenniferBreaksDown(),
      theSong(),
      tears(),
  };
}

}  // namespace kalira::luigi_restaurant
