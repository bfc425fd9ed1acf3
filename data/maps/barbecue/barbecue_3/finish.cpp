// Dusk. Kalira and Steve taste a cooking experiment, and she leafs through his cookbook.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Two people at a counter share a dish and then a book, with a prop standing for each thing while
// it lies there and a pose showing it while it is held. Showing or hiding the prop therefore goes
// with a change of pose, or the thing would be seen twice or not at all.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY3_DAY_END_"};

// The dish starts hidden because Kalira's first pose already has her tasting it. The cookbook lies
// visible on the counter until she takes it.
StepList opening() {
  return {
      openAtDusk(),
      props("barbecue",
            {
                {.id = "cooking_experiment",
                 .item = "quiche",
                 .at = {1200, 705},
                 .offset_z = 150,
                 .hidden = true},
                {"cookbook", "cookbook_steve", {1140, 722}, 150},
            }),
      enter(KALIRA, "KaliraChef", "kalira", {1150, 787}),
      depth(KALIRA, -30),
      enter(STEVE, "Steve", "steve", {1260, 787}),
      depth(STEVE, -30),
      pose(STEVE, "arms_crossed", "smug"),
      pose(KALIRA, "tasting_experiment_R", "thinking"),
      pauseFor(1.5),
  };
}

// The dish is off the counter while one of them has it in hand.
StepList tasting() {
  // The dish changes hands through the counter: it is shown when Kalira has finished tasting,
  // hidden for Steve's taste, and shown again before he gives his view.
  return {
      line(STEVE, "0_steve"),
      show("cooking_experiment"),
      pose(KALIRA, "holding_spoon_thoughtful"),
      line(KALIRA, "1_kalira"),
      hide("cooking_experiment"),
      pose(STEVE, "tasting_experiment_L", "smile"),
      pauseFor(1),
      line(KALIRA, "2_kalira"),
      show("cooking_experiment"),
      pose(STEVE, "shrug_pose", "thinking"),
      line(STEVE, "3_steve"),

      pose(STEVE, "thoughtful", "serious"),
      line(STEVE, "4_steve"),
      pose(STEVE, "positive", "smile"),
      line(STEVE, "5_steve"),
      pose(KALIRA, "normal2", "smile_normal"),
      line(KALIRA, "6_kalira"),
  };
}

StepList theCookbook() {
  return {
      hide("cookbook"),
      pose(KALIRA, "holding_cookbook_reading", "shy_blush"),
      pauseFor(1),
      pose(KALIRA, "holding_open_cookbook_picture", "smile_normal"),
      line(KALIRA, "7_kalira"),
      line(STEVE, "8_steve"),
      pose(KALIRA, "holding_cookbook", "confused2"),
      line(STEVE, "9_steve"),

      // She eyes him, and puts the book down.
      fadeMusic(),
      pose(KALIRA, "holding_cookbook_normal", "suspicious"),
      pauseFor(1),
      sound("bumper_question_mark"),
      pauseFor(1),
      show("cookbook"),
      pose(KALIRA, "shy", "yawn"),
      pauseFor(1.5),
  };
}

}  // namespace

// The map and its playlist come first, so the music is already set when theCookbook fades it out
// for the closing sound.
StepList day3Finish() {
  return {
      switchMap("barbecue", PLAYLIST_BARBECUE_INTRIGUE_INTRO),
      opening(),
      tasting(),
      theCookbook(),
  };
}

}  // namespace kalira::barbecue
