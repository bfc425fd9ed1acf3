// The critic gives his verdict, two points for each step of mood that he has kept, and the four
// leave.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the end of the critic's visit: four guests are seated at one table, the critic speaks and
// gives a number, and they get up one after another. The number comes from a mood value in the
// game state, which has to be there before the scene starts. The departure runs on four tracks
// side by side, and the main list merely pauses beside them.
constexpr Dialogue line{"barbecue.TasksExtra_barbecue_x1_"};

StepList opening() {
  return {
      enterSeated(MAN0, "Philippe", "man0", {1222, 614}),
      enterSeated(MAN1, "Man1", "man1", {1412, 614}),
      enterSeated(WOMAN0, "Woman0", "woman0", {1412, 537}),
      enterSeated(WOMAN3, "Woman3", "woman3", {1222, 537}),
      pose(MAN0, "seated_legs_crossed_R", "neutral"),
      pose(MAN1, "seated_L", "neutral"),
      pose(WOMAN0, "seated_L", "neutral"),
      pose(WOMAN3, "seated_R", "neutral"),
      gait(WOMAN0, "Woman0WalkClipboard"),
      props("barbecue", {{"clipboard", "clipboard", {1320, 450}, 100}}),
      pauseFor(1),
  };
}

// A mood of 3 gives a rating of 6. The number has to be put into the text when the step runs, so
// the key is written out in full here and does not go through the line prefix.
void announceRating() {
  const int rating = 2 * gameState().valueOf<Int>("phillipe_finishing_mood");
  qbind::log::warn(concat("Scene mood: ", rating));
  tabora::actions::showMessage(
      MAN0, formattedMessage("barbecue.TasksExtra_barbecue_x1_critic_1_2_1", rating));
}

StepList verdict() {
  return {
      line(MAN0, "critic_1_2_0"),
      pose(MAN0, "seated_wave_R_pose", "neutral"),
      endingItsStep(announceRating),
  };
}

// Everyone rises to the same spot and takes the same route, so the delay is what keeps two guests
// from walking on top of each other. The steps in on_rising run between standing up and setting
// off; by default there are none.
StepList leaves(const Who& guest, double delay, const StepList& on_rising = {}) {
  return newTrack(guest,
                  {pauseFor(delay), face(SELF, "neutral"), stand(SELF, {1307, 442}), on_rising,
                   walkAndWait(SELF, {{1307, 384}, {970, 384}, {970, 222}, {200, 222}})});
}

// The clipboard vanishes from the table as Woman0 rises, and the gait set in opening has her carry
// it. The pauses add up to 2.5, which is 1 after the last guest's delay of 1.5, and the end does
// not wait for the walks.
StepList departure() {
  return {
      leaves(MAN0, 0),     leaves(MAN1, 0.5), leaves(WOMAN0, 1, hide("clipboard")),
      leaves(WOMAN3, 1.5), pauseFor(0.5),     pauseFor(2),
  };
}

}  // namespace

StepList extra1Finish() { return {switchMap("barbecue"), opening(), verdict(), departure()}; }

}  // namespace kalira::barbecue
