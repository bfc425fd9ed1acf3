// The fiesta goes on. James drops in on Jennifer's table; when he has left, she unmasks the
// waitress.
#include "data/maps/carlos_restaurant/story.h"

namespace kalira::carlos_restaurant {
namespace {

// Builds a party scene around one table, where a visitor comes and goes and a disguise is taken
// off. The waitress and Kalira are two actors, KALIRAD and KALIRA, and the second stays hidden
// until unmasking swaps them. James and Carlos move on tracks beside the main list, and holdWhile,
// untilStill and cutTrack bring them back in step with it. The lists have to keep their order,
// since they start from where the earlier ones left the actors and their tracks.
constexpr Dialogue line{"carlos_restaurant.Cutscene_EP1_DAY9_DAY_END_"};

// KALIRA gets no position here, because she takes over KALIRAD's spot later. The loop given to
// Carlos runs beside the scene until jenniferLosesFace cuts his track.
StepList opening() {
  return {
      prepareFiesta,
      byNight(),
      hide(PLAYER),
      enterSeated(RICHARD, "Richard", "richard", {525, 400}),
      depth(RICHARD, 15),
      pose(RICHARD, "seated_thoughtful_L", "happy"),
      enterSeated(TOPSY, "Topsy", "topsy", {520, 452}),
      pose(TOPSY, "sitting_L", "happy"),
      enterSeated(JENNIFER, "Jennifer", "jennifer", {385, 458}),
      pose(JENNIFER, "seated_explaining_R", "evil_smile"),
      enter(CARLOS, "Carlos", "carlos", {968, 827}),
      atEase(CARLOS),
      enterHidden(KALIRA, "KaliraChef", "kalira"),
      enter(KALIRAD, "KaliraDisguised", "kalira_disguised", {887, 827}),
      pose(KALIRAD, "normal2", "worried"),
      enter(JAMES, "James", "james", {47, 272}),
      enterPartyGuests(),
      unitLoop(CARLOS, "scripts/carlos_loop2"),
  };
}

// James's track starts once the waitress is at the table, and its 2 s pause lets the talk begin
// before he sets off. holdWhile looks at his y and not at his arrival: he comes down from 272 to
// 567 at x 1026, so at 560 he is about to turn towards the table, and the scene goes on while he
// crosses the room.
StepList summoned() {
  return {
      face(JENNIFER, "neutral"),
      animate(JENNIFER, "JenniferSeatedWaveR"),
      pauseFor(1),
      pose(KALIRAD, "normal", "confused2"),
      pauseFor(0.6),
      pose(KALIRAD, "normal_U", "neutral"),
      pace(KALIRAD, 1),
      stopAnimation(JENNIFER),
      walkAndWait(KALIRAD, {{673, 827}, {673, 654}, {609, 654}, {609, 590}, {470, 590}}),

      // Meanwhile James comes in.
      pace(JAMES, 1.3),
      track(JAMES, {pauseFor(2), walk(SELF, {{1026, 272}, {1026, 567}, {580, 567}}), pauseFor(2.7),
                    resetDoorsOpening}),
      pose(KALIRAD, "normal2", "worried"),
      pose(JENNIFER, "seated_thoughtful_R", "smug"),
      line(JENNIFER, "0_jennifer", -15),
      pauseFor(1),
      pose(KALIRAD, "kind", "smile_normal"),
      line(KALIRAD, "1_disguisedkalira", -145),
      pauseFor(1),
      holdWhile([] { return JAMES->map_position.y < 560; }),
  };
}

// Jennifer's first two lines cover the rest of James's walk from x 1026 to 580, before he is posed
// and speaks. Jennifer is the last to turn, 0.6 s after Topsy.
StepList james() {
  return {
      pose(JENNIFER, "seated_hips_R", "evil_smile"),
      pose(KALIRAD, "arms_hip", "confused2"),
      line(JENNIFER, "2_jennifer", 30),
      pose(JENNIFER, "seated_explaining_R", "surprised"),
      line(JENNIFER, "3_jennifer", -15),
      pose(JAMES, "arms_crossed", "neutral"),
      line(JAMES, "4_james", -125),

      // Heads turn, one after the other.
      pose(TOPSY, "seated_gesturing_L", "surprised"),
      pauseFor(0.2),
      pose(RICHARD, "seated_looking_L", "surprised"),
      pauseFor(0.2),
      pose(KALIRAD, "thoughtful", "surprised"),
      pauseFor(0.2),
      pose(JENNIFER, "seated_scared_R", "worried"),
      line(JENNIFER, "5_jennifer", -15),
      pose(JAMES, "conserved", "happy"),
      line(JAMES, "6_james", -125),
  };
}

// Carlos leaves his round to see what is going on.
StepList jenniferLosesFace() {
  // Carlos's track has to be cut before he is sent to {442, 806}, or the loop would go on steering
  // him. His walk is not waited for, but James's is, so 9_james is spoken from x 974, well away
  // from the table.
  return {
      atEase(CARLOS),
      stopAnimation(CARLOS),
      cutTrack(CARLOS),
      walkTo(CARLOS, {442, 806}),
      stand(JENNIFER, {385, 500}),
      pose(JENNIFER, "arms_hip", "terrified"),
      line(JENNIFER, "7_jennifer"),
      pose(JAMES, "welcoming", "ecstatic"),
      line(JAMES, "8_james", -125),

      atEase(JAMES),
      walkToAndWait(JAMES, {974, 567}),
      pose(JAMES, "confused", "grim_smile"),
      line(JAMES, "9_james"),
      face(JENNIFER, "worried"),
      line(JENNIFER, "10_jennifer"),
      pose(JAMES, "conserved", "happy"),
      line(JAMES, "11_james"),
      pose(JENNIFER, "arms_mad", "angry"),
      pose(KALIRAD, "scared", "surprised"),
      pose(TOPSY, "seated_looking_L", "confused"),
      pose(RICHARD, "seated_positive_L", "confused2"),
  };
}

// James walks out on his own track while the others go on. Carlos's new track begins with a wait,
// so that the walk started in jenniferLosesFace is over before he heads for {673, 654}.
StepList jamesLeaves() {
  return {
      pose(JAMES, "positive", "happy"),
      track(JAMES,
            {walk(SELF, {{1060, 567}, {1060, 250}, {48, 250}}), pauseFor(0.5), resetDoorsOpening}),
      atEase(CARLOS),
      newTrack(CARLOS, {untilStill(SELF), walkToAndWait(SELF, {673, 654})}),
      untilStill(CARLOS),
      cutTrack(CARLOS),
      line(JENNIFER, "12_jennifer", -55),
      face(TOPSY, "worried"),
      face(RICHARD, "sad"),
  };
}

// The swap comes 0.8 s into Jennifer's animation. Hiding one actor and placing and showing the
// other are one together step, so that it looks like a single change on the same spot. From there
// on poses have to go to KALIRA, since KALIRAD is hidden. Jennifer steps from x 385 to 435 for it
// and back again before her last line.
StepList unmasking() {
  return {
      pose(KALIRAD, "normal_U", "neutral"),
      walkToAndWait(JENNIFER, {435, 500}),
      animate(JENNIFER, "JenniferDisguiseTaken"),
      pauseFor(0.8),
      together({hide(KALIRAD), place(KALIRA, spotOf(KALIRAD)), show(KALIRA)}),
      pose(KALIRA, "normal_U", "neutral"),
      pauseFor(0.8),
      pose(KALIRA, "scared", "surprised"),
      pose(TOPSY, "seated_thoughtful_L", "surprised"),
      pose(RICHARD, "seated_gesturing_L", "surprised"),
      pose(CARLOS, "conserved", "surprised"),

      walkToAndWait(JENNIFER, {385, 500}),
      pose(JENNIFER, "arms_hip", "angry"),
      line(JENNIFER, "13_jennifer", -55),
      pauseFor(2),
  };
}

}  // namespace

// The scene ends on the 2 s pause in unmasking, with no map switch after it.
StepList day9Finish() {
  return {
      switchMap("carlos_restaurant"),
      opening(),
      summoned(),
      james(),
      jenniferLosesFace(),
      jamesLeaves(),
      unmasking(),
  };
}

}  // namespace kalira::carlos_restaurant
