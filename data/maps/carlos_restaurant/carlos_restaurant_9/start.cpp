// The night of the fiesta. Jennifer brings Kalira's parents to the restaurant; Kalira runs, and
// comes back in disguise to wait on them.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Plays the day's opening scene as one list of steps, which day9Start() joins from seven parts.
// Talk and waits run in the main list, while the guests walk and idle on tracks of their own.
// Those tracks mostly end in pose loops, so the main list waits for the guests to stand still, not
// for a track to end. A part may leave walks and tracks running for the next one to await, cut or
// replace. Kalira is two actors: KALIRA in chef's clothes, and KALIRAD, hidden until she takes
// over in disguise.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY9_DAY_START_"};

// The three guests' pose loops. Each is the last step of a track of their own.
StepList jenniferStands() {
  // SELF is whoever runs the track that holds this list, so the track decides who poses, not the
  // function's name.
  return poseLoop(SELF, {{"arm_hip", "smile_looking_right"},
                         {"arms_hip", "satisfied"},
                         {"conserved", "smug"},
                         {"explaining", "normal"}});
}

StepList richardStands() {
  return poseLoop(SELF, {{"arms_crossed", "smile"},
                         {"conserved", "smug"},
                         {"thoughtful", "confused"},
                         {"positive", "happy"}});
}

StepList topsyStands() {
  return poseLoop(SELF, {{"arm_hip", "neutral"},
                         {"normal", "happy"},
                         {"arms_hip", "ecstatic"},
                         {"thoughtful", "smile_looking_right"}});
}

// Jennifer sits at x 385, left of the other two at 525 and 520, so her poses end in R and theirs
// in L.
StepList jenniferSits() {
  return poseLoop(SELF, {{"seated_arms_crossed_R", "confused"},
                         {"seated_explaining_R", "happy"},
                         {"seated_hip_explaining_R", "smile_normal"},
                         {"seated_thoughtful_R", "neutral"}});
}

StepList richardSits() {
  return poseLoop(SELF, {{"seated_looking_L", "neutral"},
                         {"seated_positive_L", "ecstatic"},
                         {"seated_thoughtful_L", "thinking"},
                         {"seated_gesturing_L", "annoyed"}});
}

StepList topsySits() {
  return poseLoop(SELF, {{"seated_thoughtful_L", "confused"},
                         {"sitting_L", "happy"},
                         {"seated_looking_L", "neutral"},
                         {"seated_arm_hip_L", "worried"}});
}

// The disguised Kalira enters hidden, so that backInDisguise() has only to place and show her.
// `prepareFiesta` is given without a call: it runs when the scene reaches that step, not while the
// list is built.
StepList opening() {
  return {
      hide(PLAYER),
      byNight(),
      prepareFiesta,
      enterPartyGuests(),
      enter(TOPSY, "Topsy", "topsy", {1900, 250}),
      enter(RICHARD, "Richard", "richard", {1855, 270}),
      enter(JENNIFER, "Jennifer", "jennifer", {1800, 270}),
      enter(CARLOS, "Carlos", "carlos", {760, 930}),
      turn(CARLOS, Direction::Down),
      animate(CARLOS, "CarlosWorking"),
      enterHidden(KALIRAD, "KaliraDisguised", "kalira_disguised"),
      enter(KALIRA, "KaliraChef", "kalira_chef", {1800, 270}),
      pace(KALIRA, 2),
      depth("fiesta_stand_right", 200),
      pauseFor(1),
  };
}

// While she talks with Carlos, the three gather outside.
StepList kaliraRushesIn() {
  // The pauses time the others against Kalira's walk: the doors open 1 second after she sets out,
  // and Carlos stops working 2.2 seconds later. Nothing checks where she is, so a new route or
  // pace needs new pauses.
  return {
      walk(KALIRA, {{1050, 270}, {1050, 540}, {940, 540}, {940, 690}, {650, 690}}),
      pauseFor(1),
      resetDoorsOpening,
      pauseFor(2.2),
      stopAnimation(CARLOS),
      walkToAndWait(CARLOS, {OWN_X, 690}),

      pose(CARLOS, "conserved", "surprised"),
      track(JENNIFER, {walkAndWait(SELF, {{1020, 270}}), jenniferStands()}),
      track(RICHARD, {walkAndWait(SELF, {{1130, 270}}), richardStands()}),
      track(TOPSY, {walkAndWait(SELF, {{1070, 250}}), topsyStands()}),
      line(CARLOS, "0_carlos"),
      pose(KALIRA, "positive", "smile_normal"),
      line(KALIRA, "1_kalira"),
      pose(CARLOS, "arms_crossed", "smug"),
      untilAllStill({JENNIFER, RICHARD, TOPSY}),
  };
}

// They come in, and she sneaks off.
StepList guestsEnter() {
  // Each new track takes the place of a guest's pose loop. Jennifer goes at once, Richard after
  // 0.5 seconds and Topsy after 1, and they stop 80 pixels apart, at x 720, 800 and 880. Kalira's
  // last walk is not waited for and may go on into welcome().
  return {
      resetDoorsOpening,
      newTrack(JENNIFER,
               {atEase(SELF), walkAndWait(SELF, {{1020, 540}, {720, 540}}), jenniferStands()}),
      newTrack(RICHARD, {atEase(SELF), pauseFor(0.5), walkAndWait(SELF, {{1130, 540}, {800, 540}}),
                         richardStands()}),
      newTrack(TOPSY, {atEase(SELF), pauseFor(1), walkAndWait(SELF, {{1070, 540}, {880, 540}}),
                       topsyStands()}),

      pose(KALIRA, "scared", "surprised"),
      pauseFor(1),
      face(KALIRA, "neutral"),
      walk(KALIRA, {{OWN_X, 910}, {910, 910}}),
      pauseFor(0.25),
      pose(CARLOS, "arms_hip", "neutral"),
      walk(CARLOS, {{620, OWN_Y}, {620, 630}}),
      untilStill(KALIRA),
      pose(KALIRA, "scared_pose", "worried"),
      pauseFor(0.25),
      pose(KALIRA, "scared_pose", "terrified"),
      line(KALIRA, "2_kalira", 35),
      pace(KALIRA, 1.5),
      pose(KALIRA, "insecure", "nervous"),
      gait(KALIRA, "KaliraChefSneaking"),
      walk(KALIRA, {{1350, OWN_Y}, {1350, 650}, {1870, 650}}),
  };
}

StepList welcome() {
  // The loops are cut once all three stand still, or they would go on changing the poses set for
  // the talk. Each seat lies within 7 pixels, on either axis, of where the level's init() puts the
  // same guest: Jennifer's is (385, 458) here and (378, 454) there.
  return {
      untilAllStill({JENNIFER, RICHARD, TOPSY}),
      cutTrack(JENNIFER),
      cutTrack(RICHARD),
      cutTrack(TOPSY),
      pose(RICHARD, "thoughtful", "happy"),
      atEase(TOPSY),
      pose(CARLOS, "thoughtful", "shy"),
      pose(JENNIFER, "arms_hip", "satisfied"),
      line(JENNIFER, "3_jennifer"),
      pose(JENNIFER, "conserved", "smug"),
      line(JENNIFER, "4_jennifer"),
      pose(RICHARD, "arms_crossed", "smile"),
      pose(TOPSY, "arm_hip", "happy"),
      pauseFor(1.5),
      pose(CARLOS, "welcoming", "ecstatic"),
      line(CARLOS, "5_carlos", -70),

      // To their table.
      newTrack(JENNIFER, {atEase(SELF), walkAndWait(SELF, {{370, 540}}), sit(SELF, {385, 458}),
                          jenniferSits()}),
      newTrack(RICHARD, {atEase(SELF), walkAndWait(SELF, {{450, 540}}), sit(SELF, {525, 400}),
                         richardSits()}),
      newTrack(TOPSY,
               {atEase(SELF), walkAndWait(SELF, {{450, 540}}), sit(SELF, {520, 455}), topsySits()}),
      pauseFor(1),
  };
}

StepList backInDisguise() {
  // KALIRAD goes back by x 1350, the way KALIRA sneaked out. She and Carlos walk at the same time,
  // and each is waited for just before their own first line.
  return {
      place(KALIRAD, spotOf(KALIRA)),
      show(KALIRAD),
      pace(KALIRAD, 1.5),
      walk(KALIRAD, {{1350, OWN_Y}, {1350, 850}, {670, 850}}),
      atEase(CARLOS),
      walk(CARLOS, {{OWN_X, OWN_Y + 25}, {750, OWN_Y + 25}, {750, 800}}),
      untilStill(KALIRAD),
      pose(KALIRAD, "normal2", "worried"),
      line(KALIRAD, "6_disguisedkalira"),

      untilStill(CARLOS),
      pose(CARLOS, "arms_hip", "annoyed"),
      line(CARLOS, "7_carlos"),
      pose(KALIRAD, "shy", "confused2"),
      line(KALIRAD, "8_disguisedkalira", -25),
      pose(CARLOS, "arms_crossed", "smug"),
      line(CARLOS, "9_carlos"),
  };
}

// Jennifer waves her over, and Carlos goes back to work.
StepList summoned() {
  // Jennifer's loop is cut first, or it would disturb the wave. Her new track lifts her by 3
  // pixels and takingTheirOrder() lowers her by the same 3, so change the two together.
  return {
      cutTrack(JENNIFER),
      pose(JENNIFER, "sitting_R", "neutral"),
      animate(JENNIFER, "JenniferSeatedWaveR"),
      pose(KALIRAD, "scared", "surprised"),
      pauseFor(0.75),
      pace(KALIRAD, 1),
      pose(KALIRAD, "normal_U", "neutral"),
      walk(KALIRAD, {{670, 670}, {610, 670}, {610, 550}, {610, 560}}),
      unitLoop(CARLOS, "scripts/carlos_loop"),
      newTrack(JENNIFER, {pauseFor(0.75), stopAnimation(SELF), nudge(SELF, 0, -3),
                          pose(SELF, "sitting_R", "neutral")}),
      untilStill(KALIRAD),
  };
}

StepList takingTheirOrder() {
  // Jennifer's last track has no loop, so just Richard's and Topsy's are cut. The final walk is
  // not waited for: 0.8 seconds after it begins, the map switches.
  return {
      pose(KALIRAD, "kind", "neutral"),
      line(KALIRAD, "10_disguisedkalira", -115),
      cutTrack(RICHARD),
      cutTrack(TOPSY),
      pose(RICHARD, "seated_thoughtful_L", "thinking"),
      pose(TOPSY, "seated_looking_L", "neutral"),
      nudge(JENNIFER, 0, 3),
      pose(JENNIFER, "seated_explaining_R", "smug"),
      line(JENNIFER, "11_jennifer", -15),
      pose(JENNIFER, "seated_hips_R", "satisfied"),
      line(JENNIFER, "12_jennifer", -15),
      pose(RICHARD, "seated_positive_L", "ecstatic"),
      line(RICHARD, "13_richard", 25),
      pose(TOPSY, "seated_gesturing_L", "surprised"),
      line(TOPSY, "14_topsy", -30),
      pauseFor(0.25),
      pose(RICHARD, "seated_gesturing_L", "annoyed"),
      pauseFor(0.25),
      pose(JENNIFER, "seated_thoughtful_R", "evil_smile"),
      line(JENNIFER, "15_jennifer", -15),
      pauseFor(0.25),
      pose(KALIRAD, "shy", "worried"),
      line(KALIRAD, "16_disguisedkalira", -115),
      pauseFor(0.25),

      pose(KALIRAD, "normal_U", "neutral"),
      animate(KALIRAD, "KaliraDisguisedWalk"),
      walk(KALIRAD, {{610, 550}, {610, 685}, {720, 685}, {720, 880}}),
      pauseFor(0.8),
  };
}

}  // namespace

// The order matters, as each part starts from the places and tracks that the one before has left:
// guestsEnter() sends Carlos to y 630, from which `OWN_Y + 25` in backInDisguise() first makes
// 655.
StepList day9Start() {
  return {
      opening(),        kaliraRushesIn(), guestsEnter(),      welcome(),
      backInDisguise(), summoned(),       takingTheirOrder(), switchMap("carlos_restaurant"),
  };
}

}  // namespace kalira::carlos_restaurant
