// The day of the party. James lends a hand and flirts with Kalira; Sophie sets out the champagne.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Each call to line() supplies the end of a text key, such as "0_james", and this is the beginning
// they share.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY8_DAY_START_"};

// The whole cast enters here, even Sophie and Peter, who have nothing to do until
// sophieAndPeterArrive(). The later lists only move and pose actors that already stand on the map,
// so this one has to run first.
StepList opening() {
  return {
      show("eiffel"),
      hide(PLAYER),
      byDay(),
      enter(KALIRA, "KaliraChef", "kalira", {760, 845}),
      enter(SOPHIE, "AuntSophieDress", "sophie", {170, 310}),
      enter(JAMES, "James", "james", {1380, 460}),
      enter(PETER, "Peter", "peter", {130, 290}),
      pace(PETER, 1.1),
      pace(SOPHIE, 1.1),
      hideNapkins(),
  };
}

// Each finishes a chore, and they meet in the middle of the room.
StepList kaliraAndJames() {
  // A plain walk() does not hold up the scene, so James does his chore while Kalira is still
  // crossing the room. The two untilStill() steps then gather them before anyone speaks. Both end
  // at height 530, she at 930 and he at 1130, which leaves 200 between them.
  return {
      pace(KALIRA, 1.2),
      walk(KALIRA, {{760, 844}}),
      perform(KALIRA, "KaliraChefWork", 1),
      pose(KALIRA, "normal"),
      walk(KALIRA, {{645, OWN_Y}, {645, 530}, {930, 530}}),
      perform(JAMES, "JamesWorkingU", 1.7),
      pace(JAMES, 0.8),
      walk(JAMES, {{1380, 530}, {1130, 530}}),
      untilStill(KALIRA),
      pose(KALIRA, "flirty", "smile_looking_right"),
      untilStill(JAMES),

      pose(JAMES, "positive", "ecstatic"),
      line(JAMES, "0_james"),
      pose(KALIRA, "kind", "smile_normal"),
      line(KALIRA, "1_kalira"),
      pose(KALIRA, "conserved", "happy"),
      pose(JAMES, "welcoming", "grim_smile"),
      line(KALIRA, "2_kalira"),
      pose(KALIRA, "arms_crossed", "shy_blush"),
      pauseFor(0.3),
  };
}

// Peter stops in the doorway at the sight of them. The scene has no line 3.
StepList sophieAndPeterArrive() {
  // Sophie sets off first without being waited for, and the scene waits on Peter's walk. At the
  // same pace his way is the shorter, about 1000 against her 1125, so the couple can start at the
  // sight of him while she is still walking. She must be still before her line.
  return {
      pace(SOPHIE, 1.2),
      face(SOPHIE, "happy"),
      walk(SOPHIE, {{1015, 310}, {1015, 590}}),
      pace(PETER, 1.2),
      walkAndWait(PETER, {{1060, 300}, {1060, 370}}),
      pose(KALIRA, "shocked", "surprised"),
      pose(JAMES, "thoughtful", "surprised"),
      pauseFor(0.2),
      pose(PETER, "arms_crossed", "annoyed"),
      untilStill(SOPHIE),

      pose(SOPHIE, "welcoming", "ecstatic"),
      line(SOPHIE, "4_sophie", -40),
      pose(JAMES, "positive", "happy"),
      pose(KALIRA, "arms_hip", "smile_normal"),
  };
}

// The id has to differ from glass to glass, because scale() finds its prop by it.
StepList glass(Name id, Position2 at) {
  return together(
      {props("sophie_restaurant", {{id, "champagne_glass", at, 140}}), scale(id, 2, 2)});
}

// Her route begins where sophieAndPeterArrive() left her, at {1015, 590}. The outer together()
// makes one step of the four glasses, so they appear at once when her work is done.
StepList champagne() {
  return {
      pace(SOPHIE, 1),
      face(SOPHIE, "happy"),
      walkAndWait(SOPHIE, {{635, 590}, {635, 850}, {865, 850}}),
      perform(SOPHIE, "AuntSophieDressWorkingU", 1.2),
      together({
          glass("champagne_glass1", {930, 710}),
          glass("champagne_glass2", {950, 690}),
          glass("champagne_glass3", {970, 710}),
          glass("champagne_glass4", {990, 690}),
      }),
      pose(SOPHIE, "positive", "happy"),
      line(SOPHIE, "5_sophie"),
  };
}

}  // namespace

StepList day8Start() {
  return {
      opening(),
      kaliraAndJames(),
      sophieAndPeterArrive(),
      champagne(),
      switchMap("sophie_restaurant"),
  };
}

}  // namespace kalira::sophie_restaurant
