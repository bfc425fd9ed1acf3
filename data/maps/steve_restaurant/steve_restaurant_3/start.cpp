// The hospital. Kalira and Topsy wait beside the empty bed, until a message comes for Kalira.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Plays a seated conversation as one run of steps. day3Start() joins three lists and ends with a
// map switch, and each list builds on the poses and animations that the one before has left on
// stage. Steps follow one another, except where together() groups them. Speech goes through the
// line object, whose calls pass short keys numbered from 0 to 10 in playing order across the
// lists.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY3_DAY_START_"};

StepList opening() {
  return {
      hide(PLAYER),
      hide("sheet"),
      together({enterTopsyTyping({1000, 530}), pose(TOPSY, "seated_closed_laptop_D")}),
      together({enterSeated(KALIRA, "KaliraOffice", "kalira", {660, 625}),
                pose(KALIRA, "seated_arms_crossed_R", "sad")}),
  };
}

// Kalira frets until Topsy closes her laptop.
StepList waiting() {
  // Topsy's animation is stopped before her new poses begin. The laptop then closes through still
  // poses, with a pause of 0.5 after each, so 1.5 passes between the first of them and her line.
  return {
      pauseFor(1),
      line(KALIRA, "0_kalira", SEATED),
      pose(KALIRA, "seated_shy_R", "worried"),
      pauseFor(1),
      line(KALIRA, "1_kalira", SEATED),
      pose(KALIRA, "seated_explaining_R", "worried"),
      pauseFor(1),
      line(KALIRA, "2_kalira", SEATED),

      stopAnimation(TOPSY),
      pose(TOPSY, "seated_laptop_arms_hip_D", "strict"),
      pauseFor(0.5),
      pose(TOPSY, "seated_closing_laptop_D"),
      pauseFor(0.5),
      pose(TOPSY, "seated_closed_laptop_D"),
      pauseFor(0.5),
      line(TOPSY, "3_topsy", SEATED),
      pose(KALIRA, "seated_upset_R", "worried"),
      line(KALIRA, "4_kalira", SEATED),
      pose(TOPSY, "seated_laptop_closed_conserved_D", "neutral"),
      line(TOPSY, "5_topsy", SEATED),
      pose(KALIRA, "seated_down_R", "sad"),
      line(KALIRA, "6_kalira", SEATED),
      pose(TOPSY, "seated_closed_laptop_D", "sad"),
  };
}

// No pause follows the second beep, so the caller must space the pairs itself. With the pause of 1
// in theMessage(), the pattern is beep, 0.4, beep, 1, beep, 0.4, beep.
StepList twoBeeps() { return {sound("bip_device"), pauseFor(0.4), sound("bip_device")}; }

StepList theMessage() {
  return {
      twoBeeps(),
      pauseFor(1),
      twoBeeps(),
      pose(KALIRA, "seated_smartphone_look_R", "determined"),
      line(KALIRA, "7_kalira", SEATED),
      pose(KALIRA, "seated_smartphone_explaining_R", "annoyed"),
      pauseFor(1),
      line(KALIRA, "8_kalira", SEATED),
      pose(KALIRA, "seated_smartphone_R", "surprised"),
      pauseFor(1),
      line(KALIRA, "9_kalira", SEATED),

      pose(KALIRA, "seated_R", "wishful"),
      pauseFor(1),
      pose(TOPSY, "seated_laptop_closed_explaining_D", "neutral"),
      line(TOPSY, "10_topsy", SEATED),
      pose(KALIRA, "seated_arms_crossed_R", "sad"),
      pauseFor(1),
  };
}

}  // namespace

StepList day3Start() {
  // The switch comes last because the steps before it play on the map that is already up. Scenes
  // that close a day, such as day4Finish(), switch first instead.
  return {
      opening(),
      waiting(),
      theMessage(),
      switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
