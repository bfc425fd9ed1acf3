// Night. Kalira is buried in her papers; Carlos brings coffee and sits down with her.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds the night cutscene that opens day 2. opening() starts Carlos on his way without waiting,
// coffee() picks him up when he comes to a halt and seats him, and talk() plays between the two
// seated actors. Things that appear on the table are created hidden at the start and shown by id
// at the step where they are put down.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY2_DAY_START_"};

// Carlos's walk does not hold up the list, so the night and the props are set while he is only
// starting out. His route swings out to y 640 and comes up to the table at x 1387, about midway
// between the seats at 1326 and 1452. Of the two cups, the mirrored one at x 1360 is on his side
// and the one at 1402 on hers.
StepList opening() {
  return {
      hide(PLAYER),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1452, 450}),
      pose(KALIRA, "reading_papers_L", "sad_tired"),
      animate(KALIRA, "KaliraChefReadingPapersL"),
      enter(CARLOS, "Carlos", "carlos", {840, 497}),
      gait(CARLOS, "CarlosWalkCoffee"),
      walk(CARLOS, {{OWN_X, 500}, {1150, 500}, {1150, 640}, {1387, 640}, {1387, 500}}),
      byNight(),
      disableTableMenuAndCondiments,
      props("carlos_restaurant",
            {
                {.id = "coffee_mug",
                 .item = "mug_coffee",
                 .at = {1394, 365},
                 .offset_z = 86,
                 .hidden = true},
                {"files_sorted", "files_sorted", {1382, 330}, 120},
            }),
      props("game", "objects",
            {
                {.id = "coffee_cup",
                 .item = "coffee_cup",
                 .at = {1360, 350},
                 .offset_z = 101,
                 .mirrored = true,
                 .hidden = true},
                {.id = "coffee_cup_right",
                 .item = "coffee_cup",
                 .at = {1402, 350},
                 .offset_z = 100,
                 .hidden = true},
            }),
  };
}

// Carlos sets the table, and they drink.
StepList coffee() {
  // The carrying gait from opening() is cleared with an empty name once he stands still, or he
  // would walk to his chair still carrying the coffee. The mug is shown after his second of work,
  // as if he had just set it down. His drinking is open-ended and spans the pause of 1 and
  // Kalira's 2.2, about 3.2 in all; the cups appear only when both have finished.
  return {
      untilStill(CARLOS),
      gait(CARLOS, ""),
      turn(CARLOS, Direction::Up),
      perform(CARLOS, "CarlosWorking", 1),
      show("coffee_mug"),
      walkToAndWait(CARLOS, {1330, 500}),

      stopAnimation(KALIRA),
      pose(KALIRA, "holding_papers_L"),
      sit(CARLOS, {1326, 456}),
      depth(CARLOS, -5),
      pose(CARLOS, "drinking_coffee_pose_R", "neutral"),
      animate(CARLOS, "CarlosDrinkingCoffeeR"),
      pauseFor(1),
      perform(KALIRA, "KaliraChefDrinkingCoffeeL", 2.2),
      stopAnimation(CARLOS),
      show("coffee_cup"),
      show("coffee_cup_right"),
  };
}

// Two animations are left running under the other's speech. Kalira goes back to reading after
// 1_kalira and reads through 2_carlos until she is stopped, and Carlos shakes his head through
// 10_kalira. Each needs its stopAnimation before that actor's next pose.
StepList talk() {
  return {
      pose(CARLOS, "seated_thoughtful_R", "smug"),
      line(CARLOS, "0_carlos", SEATED),
      pose(KALIRA, "holding_papers_L", "yawn"),
      line(KALIRA, "1_kalira", SEATED),
      animate(KALIRA, "KaliraChefReadingPapersL"),
      pauseFor(1),
      pose(CARLOS, "seated_gesturing_R", "thinking"),
      line(CARLOS, "2_carlos", SEATED),
      stopAnimation(KALIRA),
      pose(KALIRA, "holding_papers2", "sadtired"),
      line(KALIRA, "3_kalira", SEATED),
      pose(CARLOS, "seated_pointing_R", "annoyed"),
      line(CARLOS, "4_carlos", SEATED),
      pose(CARLOS, "seated_hips_R", "sad"),
      line(CARLOS, "5_carlos", SEATED),

      // She warms to her subject.
      pose(KALIRA, "holding_papers_thoughtful_L", "neutral"),
      line(KALIRA, "6_kalira", SEATED),
      pauseFor(1.5),
      pose(KALIRA, "holding_papers2", "smug"),
      line(KALIRA, "7_kalira", SEATED),
      pose(KALIRA, "seated_kind_holding_papers", "ecstatic"),
      line(KALIRA, "8_kalira", SEATED),
      pose(KALIRA, "holding_papers_shy_L", "smilelookingright"),
      line(KALIRA, "9_kalira", SEATED),
      pauseFor(1),
      animate(CARLOS, "CarlosSeatingShakingHeadR"),
      pauseFor(2),
      pose(KALIRA, "holding_papers_L", "happy"),
      line(KALIRA, "10_kalira", SEATED),
      stopAnimation(CARLOS),
      pose(CARLOS, "seated_hips_R", "suspicious"),
      line(CARLOS, "11_carlos", SEATED),
      pose(KALIRA, "holding_papers_shy_L", "sad_tired"),
      line(KALIRA, "12_kalira", SEATED),
  };
}

}  // namespace

// Carlos rises to (1330, 495), close to where he stood before sitting down. His last two lines
// therefore take -15 in place of SEATED, which goes with the lines spoken from a chair.
StepList day2Start() {
  return {
      opening(),
      coffee(),
      talk(),

      // Carlos gets up.
      stand(CARLOS, {1330, 495}),
      pose(CARLOS, "thoughtful", "thinking"),
      line(CARLOS, "13_carlos", -15),
      pose(CARLOS, "positive", "happy"),
      line(CARLOS, "14_carlos", -15),
      pose(KALIRA, "holding_papers_L", "worried_sad"),
      pauseFor(2),
      switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
