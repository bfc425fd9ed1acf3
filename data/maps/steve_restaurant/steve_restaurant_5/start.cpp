// Jennifer and Kalira talk over coffee, while Morey plays the piano.
#include "data/maps/steve_restaurant/story.h"

namespace kalira::steve_restaurant {
namespace {

// Plays a conversation at a table, with music behind it. day5Start() runs three lists and then
// switches the map. The coffee cups exist twice over, once in the drinking animations and once as
// props on the table, and the lists show or hide each prop to match what its owner is doing. The
// music is started in the first list and is not stopped by any of the others.
constexpr Dialogue line{"steve_restaurant.Cutscene_EP5_DAY5_DAY_START_"};

StepList opening() {
  // Everything in the group starts together, and its pause of 2 lets the drinking and the music be
  // seen before the talk. Both cups are created hidden, since the women begin with cups in their
  // hands.
  return {
      hide(PLAYER),
      beforeDusk(),
      together({
          enterSeated(JENNIFER, "Jennifer", "jennifer", {980, 582}),
          animate(JENNIFER, "JenniferDrinkingCoffeeR"),
          enterSeated(KALIRA, "KaliraChef", "kalira", {1140, 580}),
          animate(KALIRA, "KaliraChefDrinkingCoffeeL"),
          enterSeated(MOREY, "Morey", "morey", {830, 300}),
          moreyPlaysPiano(),
          props("game", "objects",
                {
                    {.id = "coffee_cup_left",
                     .item = "coffee_cup",
                     .at = {1030, 500},
                     .offset_z = 200,
                     .mirrored = true,
                     .hidden = true},
                    {.id = "coffee_cup_right",
                     .item = "coffee_cup",
                     .at = {1095, 485},
                     .offset_z = 200,
                     .hidden = true},
                }),
          pauseFor(2),
      }),
  };
}

// Each puts her cup down to speak.
StepList overCoffee() {
  // Both animations stop at once, but the cups come down separately. Jennifer's is shown straight
  // away. Kalira holds a drinking pose through Jennifer's first line, so hers is shown only when
  // she changes to a pose without a cup.
  return {
      stopAnimation(JENNIFER),
      stopAnimation(KALIRA),
      show("coffee_cup_left"),
      pose(JENNIFER, "seated_explaining_R", "satisfied"),
      pose(KALIRA, "drinking_coffee_pose_L", "sadtired"),
      line(JENNIFER, "0_jenny", SEATED),
      show("coffee_cup_right"),
      pose(KALIRA, "seated_shy_L", "worried"),
      line(KALIRA, "1_kalira", SEATED),
      pose(JENNIFER, "seated_hips_R", "smug"),
      line(JENNIFER, "2_jenny", SEATED),
      pose(KALIRA, "seated_thoughtful_L", "ecstatic"),
      pauseFor(1.2),
      pose(JENNIFER, "seated_hip_explaining_R", "annoyed"),
      line(JENNIFER, "3_jenny", SEATED),
      pose(KALIRA, "seated_L", "sad"),
      line(KALIRA, "4_kalira", SEATED),
  };
}

// A long sip gives Jennifer an idea.
StepList jennifersIdea() {
  // The left cup is hidden for as long as Jennifer drinks from it and shown again afterwards.
  // Leave out either step and there would be two cups, or none. The right cup stays on the table
  // throughout.
  return {
      hide("coffee_cup_left"),
      face(JENNIFER, "neutral"),
      perform(JENNIFER, "JenniferDrinkingCoffeeR", 2),
      show("coffee_cup_left"),
      pose(JENNIFER, "seated_thoughtful_R", "evil_smile"),
      line(JENNIFER, "5_jenny", SEATED),
      pose(KALIRA, "seated_explaining_L", "surprised"),
      line(KALIRA, "6_kalira", SEATED),
      pose(JENNIFER, "seated_hips_R", "satisfied"),
      line(JENNIFER, "7_jenny", SEATED),
      pose(JENNIFER, "seated_explaining_R", "smug"),
      line(JENNIFER, "8_jenny", SEATED),
      pose(KALIRA, "seated_defeated_L", "tired"),
      line(KALIRA, "9_kalira", SEATED),

      sting("bumper_intrigue"),
      pose(JENNIFER, "seated_hip_explaining_R", "evil_smile"),
      pose(KALIRA, "seated_conserved_L", "worried"),
      line(JENNIFER, "10_jenny", SEATED),
      pauseFor(1.3),
  };
}

}  // namespace

StepList day5Start() {
  // The order matters for the cups: opening() creates them, overCoffee() shows them, and
  // jennifersIdea() expects the left one to be on the table already.
  return {
      opening(),
      overCoffee(),
      jennifersIdea(),
      switchMap("steve_restaurant"),
  };
}

}  // namespace kalira::steve_restaurant
