// The last day. Everybody is here, and Steve gets the party going: three stills show it, each for
// as long as the player cares to look.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// The cast is brought on, a short exchange between Kalira and Steve is played, the guests change
// their poses, and three arranged pictures follow before the map is switched. Each function only
// builds a list of steps, and day10Start fixes their order. The lists share the figures on the
// stage, so a later one relies on what an earlier one entered, hid or moved. The stills go
// furthest in this: each rearranges the same figures behind a black screen and lists only what has
// to differ from the one before.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY10_DAY_START_"};

// Steve has two figures, STEVE in his clothes and STEVES in swimwear, and only the first is
// visible from the start. STEVES and PETERC wait hidden at {100, 100} until the second still shows
// them. The cookbook prop also starts hidden and appears in the third still.
StepList opening() {
  return {
      openByDay(),
      enter(MAN0, "Man0", "man0", {695, 390}),
      enter(MAN2, "Man2", "man2", {610, 395}),
      enter(WOMAN0, "Woman0", "woman0", {545, 410}),
      enter(KALIRA, "KaliraChef", "kalira", {755, 865}),
      enter(RICHARD, "Richard", "richard", {745, 535}),
      enter(TOPSY, "Topsy", "topsy", {660, 570}),
      enterHidden(PETERC, "PeterCasual", "peter_casual", {100, 100}),
      enter(STEVE, "Steve", "steve", {875, 815}),
      enterHidden(STEVES, "SteveSwimwear", "steve_swimwear", {100, 100}),
      enter(MOREY, "Morey", "morey", {1015, 305}),
      enter(MOREYSR, "MoreysFather", "moreys_father", {1230, 635}),
      enter(JENNIFER, "Jennifer", "jennifer", {950, 635}),
      enter(DOROTHEA, "Dorothea", "dorothea", {1120, 645}),
      enter(TONY, "Tony", "tony", {1035, 635}),
      enter(JAMES, "James", "james", {845, 635}),
      enter(DJ, "DJ", "dj_cut_scene", {1515, 365}),
      props("barbecue", {{.id = "cookbook",
                          .item = "cookbook",
                          .at = {950, 530},
                          .offset_z = 150,
                          .hidden = true}}),
  };
}

// STEVES and PETERC are posed here while still hidden, so nothing of it shows yet. All the poses
// come before the one second pause, which gives the player time to take in the crowd before Kalira
// speaks. Steve changes his pose before each of his two lines.
StepList aSourMood() {
  return {
      pose(STEVES, "laying_cocktail", "eyes_closed_smug"),
      pose(PETERC, "feet_table_gesturing_L", "worried"),
      depth(TOPSY, 1000),
      depth(MOREY, 100),
      pose(DJ, "idle_flip_cd_pose", "neutral"),
      pose(KALIRA, "arms_mad", "angry"),
      pose(STEVE, "confused", "smile"),
      pose(RICHARD, "arms_crossed", "annoyed"),
      pose(TOPSY, "arms_hip", "strict"),
      pose(MOREYSR, "arms_mad", "smug"),
      pose(MOREY, "welcoming", "panic"),
      pose(JENNIFER, "arm_hip", "annoyed"),
      pose(TONY, "normal", "worried"),
      pose(DOROTHEA, "normal", "evil_smile"),
      pose(JAMES, "thoughtful", "grim_smile"),
      pose(MAN0, "pose1_L", "annoyed"),
      pose(MAN2, "normal", "surprised"),
      pose(WOMAN0, "point", "surprised"),
      pauseFor(1),

      line(KALIRA, "0_kalira"),
      pose(STEVE, "conserved", "fake_smile"),
      line(STEVE, "1_steve"),
      pose(STEVE, "crazy_pose", "ecstatic"),
      line(STEVE, "2_steve"),
      pauseFor(0.5),
  };
}

// Steve is left out on purpose of the sequence: he holds the ecstatic pose from his last line
// while the others turn to new ones. The closing second keeps the reaction on the screen before
// the first still fades it out.
StepList theGuestsReact() {
  return {
      pose(DJ, "entertaining_fail_pose", "neutral"),
      pose(KALIRA, "conserved", "annoyed"),
      pose(RICHARD, "conserved", "confused"),
      pose(TOPSY, "thoughtful", "confused"),
      pose(MOREYSR, "gesturing", "ecstatic"),
      pose(MOREY, "confused", "ecstatic"),
      pose(JENNIFER, "arms_crossed", "suspicious"),
      pose(TONY, "welcoming", "laughing"),
      pose(DOROTHEA, "kind", "neutral"),
      pose(JAMES, "determined", "annoyed"),
      pauseFor(1),
  };
}

// It is arranged in the dark, all at once.
StepList still(const StepList& arrangement) {
  // The wait for a click is the last step, so the fade to black of the next still starts only when
  // the player moves on. The arrangement has to sit between the two fades, or the figures would be
  // seen jumping to their new places.
  return {fadeToBlack(), together(arrangement), fadeBack(), untilClick()};
}

// Place and pose are bundled because a still moves a figure to a new spot and changes its look at
// the same moment. The result is a step list itself, so it nests in the larger arrangement.
StepList figure(const Who& who, Spot spot, Name pose_name, Name expression) {
  return together({place(who, spot), pose(who, pose_name, expression)});
}

// The counterpart of figure for someone on a seat: it uses sit instead of place, and the pose name
// has to be a seated or lying one to match.
StepList seatedFigure(const Who& who, Spot seat, Name pose_name, Name expression) {
  return together({sit(who, seat), pose(who, pose_name, expression)});
}

// Peter and Steve carry Dorothea off.
StepList firstStill() {
  // One picture, SPECIAL0, shows Peter, Steve and Dorothea together at {1080, 405}. The separate
  // figures of Steve and Dorothea are sent to the corner, to {50, 50} and {100, 100}, and no later
  // still uses them again. Topsy's depth was 1000 in the opening scene and goes back to 0 for her
  // seat here.
  return still({
      pose(DJ, "mixing_pose", "neutral"),
      tableau(SPECIAL0, "peter_casual_steve_carrying_dorothea_L", "special0", {1080, 405}, STEVE,
              DOROTHEA),
      place(STEVE, {50, 50}),
      place(DOROTHEA, {100, 100}),
      figure(JAMES, {955, 315}, "positive", "happy"),
      depth(JAMES, 100),
      figure(MOREY, {1385, 415}, "insecure", "ecstatic"),
      figure(MOREYSR, {1500, 460}, "gesturing", "happy"),
      figure(JENNIFER, {665, 575}, "arms_hip", "satisfied"),
      figure(TONY, {750, 630}, "welcoming", "surprised"),
      figure(KALIRA, {890, 645}, "dramatic", "smug"),
      figure(RICHARD, {1130, 600}, "arms_crossed", "smile"),
      seatedFigure(TOPSY, {1220, 592}, "seated_looking_R", "ecstatic"),
      depth(TOPSY, 0),
      figure(MAN0, {606, 410}, "confused", "happy"),
      figure(MAN2, {540, 405}, "dejected", "worried"),
      figure(WOMAN0, {825, 375}, "kind_R", "happy"),
      shadowOff(WOMAN0),
  });
}

// Steve is back in his deck chair, and Peter has his feet on the table.
StepList secondStill() {
  // SPECIAL0 has to be hidden here, because the first still leaves it standing. From now on STEVES
  // takes the place of STEVE, and PETERC stands in for the Peter of the picture. Topsy sat in the
  // first still and stands in this one, so her shadow is turned on again.
  return still({
      figure(DJ, {1125, 480}, "entertaining_fail_pose", "neutral"),
      hide(SPECIAL0),
      show(PETERC),
      show(STEVES),
      seatedFigure(PETERC, {1385, 595}, "feet_table_gesturing_L", "worried"),
      depth(PETERC, 1000),
      seatedFigure(STEVES, {695, 360}, "laying_cocktail", "eyes_closed_smug"),
      depth(STEVES, 10),
      seatedFigure(JAMES, {1025, 600}, "seated_thoughtful_L", "surprised"),
      seatedFigure(MOREY, {845, 615}, "seated_welcoming_D", "happy"),
      figure(MOREYSR, {740, 580}, "gesturing_R", "ecstatic"),
      figure(JENNIFER, {1125, 380}, "explaining", "normal"),
      figure(TONY, {1060, 415}, "positive", "happy"),
      seatedFigure(KALIRA, {1015, 550}, "seated_shy_L", "smug"),
      figure(RICHARD, {1250, 370}, "thoughtful", "thinking"),
      figure(TOPSY, {1330, 410}, "arm_hip", "happy"),
      shadowOn(TOPSY),
      figure(MAN0, {835, 755}, "pose1_U", "neutral"),
      figure(MAN2, {735, 735}, "pose2_U", "neutral"),
      seatedFigure(WOMAN0, {1220, 595}, "seated_looking_R", "happy"),
  });
}

// Everybody has a copy of Steve's cookbook.
StepList thirdStill() {
  // James, PETERC, STEVES and WOMAN0 were seated in the second still and stand here, so each gets
  // a shadow again. Depths are set afresh for the new places: PETERC drops from 1000 to 0 and
  // STEVES from 10 to 0, while Kalira and Topsy go to 1000 on their seats.
  return still({
      figure(DJ, {1250, 980}, "arms_hip", "neutral"),
      figure(JAMES, {945, 445}, "cookbook_steve_positive", "grim_smile"),
      depth(JAMES, -100),
      shadowOn(JAMES),
      figure(PETERC, {1125, 595}, "cookbook_steve_welcoming", "smug"),
      depth(PETERC, 0),
      shadowOn(PETERC),
      figure(STEVES, {820, 690}, "crazier_pose_U", "ecstatic"),
      depth(STEVES, 0),
      shadowOn(STEVES),
      seatedFigure(MOREY, {845, 535}, "seated_welcoming_D", "happy"),
      depth(MOREY, -5),
      seatedFigure(MOREYSR, {1235, 530}, "cookbook_steve_seated_gesturing_R", "smug"),
      depth(MOREYSR, 0),
      seatedFigure(JENNIFER, {1015, 600}, "seated_scared_L", "disappointed"),
      show("cookbook"),
      seatedFigure(TONY, {1025, 530}, "cookbook_steve_seated_confused_L", "confused"),
      depth(TONY, 0),
      seatedFigure(KALIRA, {630, 660}, "seated_holding_cookbook_steve_thoughtful_L",
                   "smilewishful"),
      depth(KALIRA, 1000),
      seatedFigure(RICHARD, {1400, 530}, "cookbook_steve_seated_positive_L", "smile"),
      depth(RICHARD, 0),
      seatedFigure(TOPSY, {592, 605}, "seated_cookbook_steve_explaining_D", "smile_looking_right"),
      depth(TOPSY, 1000),
      seatedFigure(MAN0, {725, 382}, "cookbook_steve_seated_pose2_R", "happy"),
      seatedFigure(MAN2, {795, 345}, "cookbook_steve_seated_pose1_L", "neutral"),
      depth(MAN2, 35),
      figure(WOMAN0, {530, 425}, "cookbook_steve_scared_pose", "happy"),
      shadowOn(WOMAN0),
  });
}

}  // namespace

// The second still depends on the first, whose picture it hides, and the third on the second,
// which made PETERC and STEVES visible. The map is switched after the click that ends the third
// still.
StepList day10Start() {
  return {
      opening(),     aSourMood(),  theGuestsReact(),      firstStill(),
      secondStill(), thirdStill(), switchMap("barbecue"),
  };
}

}  // namespace kalira::barbecue
