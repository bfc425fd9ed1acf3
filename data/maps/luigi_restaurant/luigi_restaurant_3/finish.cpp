// Night. Jennifer's dinner with Tony ends in tears, just as Luigi wheels in his cart.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Plays the evening as one list of steps that day3Finish joins from four parts, after a switch to
// the restaurant map with its music. Most of the cast is seated at the start, while Luigi, Morey
// and the cart are set up hidden and revealed by later parts. Some actions run beside the main
// list on an actor's own track, such as the guests' pose loops and Luigi's way with the cart, and
// the main list has to cut them or leave them enough time.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY3_DAY_END_"};

// Two other guests chat at the next table.
StepList opening() {
  // The pose loops go on until moreyBlundersIn cuts them. The cart is set 30 below the hidden
  // Luigi, at (1460, 610), ready for pushTheCart. Kalira's walk of two units must end before her
  // work animation starts, hence the wait.
  return {
      openByNight(),
      enterSeated(MAN3, "Man3", "man3", {860, 440}),
      pose(MAN3, "seated_pose1_L", "happy"),
      poseLoop(MAN3,
               {{"seated_pose1_L", "happy", "neutral"}, {"seated_pose2_L", "happy", "neutral"}},
               {2, 4}),
      enterSeated(WOMAN0, "Woman0", "woman0", {700, 440}),
      pose(WOMAN0, "seated_pose1_R", "happy"),
      poseLoop(WOMAN0,
               {{"seated_pose1_R", "happy", "neutral"}, {"seated_pose2_R", "happy", "neutral"}},
               {2, 4}),
      enter(KALIRA, "KaliraChef", "kalira", {870, 850}),
      atEase(KALIRA),
      walk(KALIRA, {{870, 848}}),
      enterSeated(JENNIFER, "Jennifer", "jennifer", {369, 598}),
      pose(JENNIFER, "sitting_R", "innocent_shy"),
      enterSeated(TONY, "Tony", "tony", {526, 597}),
      pose(TONY, "sitting_L", "sad"),
      enterHidden(LUIGI, "Luigi", "luigi", {1460, 580}),
      enterHidden(MOREY, "Morey", "morey", BACK_DOOR),
      putDown("cart", "cart_D", {xOf(LUIGI), yOf(LUIGI) + 30}),
      hide("cart"),
      putDown("purse0", "purse", {430, 490}),
      untilStill(KALIRA),
      animate(KALIRA, "KaliraChefWork"),
  };
}

// Kalira stops working to listen.
StepList tonyHasSomethingToSay() {
  // Kalira's work animation from opening is stopped before she gets her first listening pose.
  return {
      pose(TONY, "seated_pointing_L", "worried"),
      line(TONY, "0_tony", SEATED),
      pose(JENNIFER, "seated_hip_explaining_R", "satisfied"),
      line(JENNIFER, "1_jenny", SEATED),
      pose(TONY, "seated_hips_L", "sad"),
      pauseFor(1.5),

      stopAnimation(KALIRA),
      pose(KALIRA, "kind", "smile2"),
      pose(TONY, "seated_thoughtful_L"),
      line(TONY, "2_tony", SEATED),
      pose(KALIRA, "arms_crossed", "shy_blush"),
      pose(JENNIFER, "seated_kind_R", "happy"),
      line(JENNIFER, "3_jenny", SEATED),
      pose(TONY, "seated_confused_L", "worried"),
      line(TONY, "4_tony", SEATED),
      pose(JENNIFER, "seated_thoughtful_R", "surprised"),
      pose(TONY, "seated_L", "sad"),
      line(TONY, "5_tony", SEATED),
      pose(JENNIFER, "seated_scared_R", "worried"),
      pose(KALIRA, "shocked", "surprised"),
  };
}

// The stare lasts because moreyBlundersIn has cut both guests' tracks before the first use; a pose
// loop still running would soon replace it.
StepList guestsStare() {
  return {pose(MAN3, "seated_scared_L", "surprised"), pose(WOMAN0, "seated_scared_R", "surprised")};
}

// He has missed it all, and makes it worse with every word.
StepList moreyBlundersIn() {
  // Morey is shown, faded in and set walking in one step, so he is in motion as he appears. The
  // quicker pace is set once he is through the door, for the 775 units to the table.
  return {
      together({show(MOREY), fadeIn(MOREY, 3.5), walk(MOREY, {{1470, 650}})}),
      untilStill(MOREY),
      pace(MOREY, 1.4),
      walkAndWait(MOREY, {{1470, 665}, {695, 665}}),
      pose(MOREY, "welcoming", "happy"),
      line(MOREY, "6_morey", -20),
      cutTrack(MAN3),
      cutTrack(WOMAN0),
      pose(MAN3, "seated_pose2_L", "happy"),
      pose(WOMAN0, "seated_looking_R", "happy"),
      pauseFor(1.5),

      pose(TONY, "seated_dejected_L"),
      pose(JENNIFER, "seated_conserved_R", "embarrassed"),
      pose(KALIRA, "scared", "surprised"),
      line(KALIRA, "7_kalira"),
      pose(MOREY, "positive", "happy"),
      line(MOREY, "8_morey", -20),
      pose(JENNIFER, "seated_crying_R", "sleeping"),
      guestsStare(),
      pauseFor(1.5),

      pose(MOREY, "arms_crossed", "smug"),
      line(MOREY, "9_morey", -20),
      pose(KALIRA, "normal_shy", "embarrassed"),
      pose(MOREY, "shocked2", "happy"),
      line(MOREY, "10_morey"),
      pose(KALIRA, "insecure", "nervous"),
      pose(TONY, "seated_thoughtful_L"),
      pose(MOREY, "laughing_pose", "ecstatic"),
      pose(JENNIFER, "seated_crying_R", "sleeping"),
      pauseFor(1.5),
      pose(JENNIFER, "seated_lean_R", "worried"),
      line(JENNIFER, "11_jenny", SEATED),
  };
}

// At each corner the cart jumps ahead of Luigi and shows another side, one change a step.
StepList cartLeg(Position2 from, const StepList& new_look, Position2 to) {
  // The halt comes first, so that what is left of the last walk can't pull the cart away from its
  // new place. The final walk isn't waited for: the caller moves Luigi alongside.
  return {halt("cart"), place("cart", from), new_look, walk("cart", {to})};
}

StepList pushTheCart() {
  // SELF is Luigi, whose track this runs on. At first he and the cart both move 90 down, which
  // keeps it 30 ahead of him. After that his own waits set the beat: a new leg begins when he
  // arrives, wherever the cart is by then. The depth of -10 is for the leg upwards, and the next
  // leg puts it back to 0.
  return apart({
      fadeIn("cart", 1),
      show("cart"),
      walk("cart", {{1460, 700}}),
      pose(SELF, "positive_cooking", "happy"),
      fadeIn(SELF, 1),
      show(SELF),
      gait(SELF, "LuigiWalkPushing"),
      walkAndWait(SELF, {{1460, 670}}),

      cartLeg({1355, 650}, picture("cart", "luigi_restaurant.luigi_restaurant/cart_L"),
              {1190, 650}),
      pose(SELF, "positive_cooking", "happy"),
      walkAndWait(SELF, {{1300, 670}}),

      cartLeg({1300, 640},
              {picture("cart", "luigi_restaurant.luigi_restaurant/cart_U"), depth("cart", -10)},
              {1300, 470}),
      pose(SELF, "welcoming_spill", "happy"),
      walkAndWait(SELF, {{1300, 520}}),

      cartLeg({1190, 500},
              {depth("cart", 0), picture("cart", "luigi_restaurant.luigi_restaurant/cart_L")},
              {990, 500}),
      walkAndWait(SELF, {{1100, 520}}),
      pose(SELF, "welcoming", "ecstatic"),
  });
}

// It is the last straw: Jennifer walks out past him.
StepList luigiAndHisCart() {
  // Nothing here waits for Luigi's track. The pauses before his gait is cleared, 2 + 2 + 1 = 5
  // seconds, have to cover his whole way with the cart; with a longer route or shorter pauses,
  // both lists would be directing him at once.
  return {
      pose(TONY, "seated_dejected_L", "sad"),
      newTrack(LUIGI, pushTheCart()),
      pauseFor(2),
      stand(JENNIFER, {365, 610}),
      pose(JENNIFER, "surprised", "surprised"),
      pauseFor(2),
      pose(JENNIFER, "crying", "sleeping"),
      pauseFor(1),
      gait(LUIGI, ""),
      pose(LUIGI, "welcoming", "ecstatic"),
      pauseFor(1),

      pose(JENNIFER, "normal", "sad"),
      pace(JENNIFER, 1.5),
      walk(JENNIFER, {{365, 620}, {670, 620}, {670, 480}, {1100, 480}, {1100, 230}, {2000, 230}}),
      pose(LUIGI, "arms_crossed", "surprised"),
      pose(MOREY, "shocked", "surprised"),
      pose(KALIRA, "normal", "sad"),
      guestsStare(),
      pauseFor(4),
      pose(LUIGI, "arms_hip", "annoyed"),
      pauseFor(2),
  };
}

}  // namespace

// The map switch leads, so that opening sets its cast and props on the map that has just been
// loaded.
StepList day3Finish() {
  return {
      switchMap("luigi_restaurant", PLAYLIST_LUIGI_RESTAURANT_QUESTION_MARK_INTRO),
      opening(),
      tonyHasSomethingToSay(),
      moreyBlundersIn(),
      luigiAndHisCart(),
  };
}

}  // namespace kalira::luigi_restaurant
