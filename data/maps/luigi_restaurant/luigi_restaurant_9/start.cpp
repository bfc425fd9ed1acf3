// The party, at night. Dorothea looks Jennifer over, and Jennifer runs to Kalira for courage.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Plays the scene before day 9. opening sets the party going on tracks of their own for Luigi and
// Morey, and the main list then carries two talks, Dorothea with Jennifer and Jennifer with
// Kalira. A flag on Dorothea is raised in opening and lowered by walkOff when she has gone. The
// last step switches to the restaurant map.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY9_DAY_START_"};

// The track is cut before the loop is started on it. opening calls this twice, and so the second
// call begins the loop afresh instead of adding another.
StepList luigiMingles() {
  return {cutTrack("luigi_automation"), unitLoop("luigi_automation", "scripts/luigi_mingle")};
}

// Luigi mingles and Morey serves, for as long as the scene lasts.
StepList opening() {
  // Kalira works with her back to the room until jenniferAndKalira stops the animation.
  return {
      together({
          openByNight(),
          enterGuests(),
          guestsRaiseTheirGlasses(),
          guestsChat({1.5, 3}),
          enter(LUIGI, "Luigi", "luigi", {1305, 575}),
          luigiMingles(),
          enter(MOREY, "Morey", "morey", {1434, 843}),
          cutTrack(MOREY),
          unitTrack(MOREY, "scripts/morey_serving_champagne"),
      }),

      together({
          enter(DOROTHEA, "Dorothea", "dorothea", {932, 500}),
          [] { DOROTHEA->variable<Bool>(DOROTHEA_SPEAKING) = true; },
          pose(DOROTHEA, "normal", "happy"),
          enter(JENNIFER, "Jennifer", "jennifer", {1022, 500}),
          pose(JENNIFER, "arm_hip", "fake_smile"),
          enter(KALIRA, "KaliraChef", "kalira", {1172, 840}),
          turn(KALIRA, Direction::Up),
          animate(KALIRA, "KaliraChefWork"),
          luigiMingles(),
          pauseFor(1),
      }),
  };
}

// Runs on Dorothea's own track, so SELF and self() are Dorothea. The flag is cleared only after
// the walk has ended at x 572.
StepList walkOff() {
  return {
      face(SELF, "happy"),
      walkAndWait(SELF, {{572, 500}}),
      pose(SELF, "normal"),
      [] { self()->variable<Bool>(DOROTHEA_SPEAKING) = false; },
  };
}

// Her walk goes on beside the main list, so Jennifer can show her annoyance at once.
StepList dorotheaAndJennifer() {
  return {
      pose(DOROTHEA, "positive", "happy"),
      line(DOROTHEA, "0_dorothea"),
      pose(JENNIFER, "arms_hip", "confused"),
      line(JENNIFER, "1_jenny"),
      pose(DOROTHEA, "conserved", "smug"),
      line(DOROTHEA, "2_dorothea"),
      pose(DOROTHEA, "welcoming2", "ecstatic"),
      line(DOROTHEA, "3_dorothea"),
      newTrack(DOROTHEA, walkOff()),
      pose(JENNIFER, "arms_crossed", "annoyed"),
      pauseFor(2),
  };
}

// Jennifer goes right to x 1112 and then down to y 670, which brings her up beside Kalira at
// {1172, 840}. Kalira's work animation is stopped before she is posed to answer.
StepList jenniferAndKalira() {
  return {
      face(JENNIFER, "neutral"),
      walkAndWait(JENNIFER, {{1112, 500}, {1112, 670}}),
      pose(JENNIFER, "conserved", "worried"),
      line(JENNIFER, "4_jenny"),
      pose(JENNIFER, "surprised", "surprised"),
      line(JENNIFER, "5_jenny"),
      stopAnimation(KALIRA),
      pose(KALIRA, "normal2", "neutral"),
      line(KALIRA, "6_kalira", 10),
      pose(KALIRA, "craziest_pose", "ecstatic"),
      pose(JENNIFER, "normal_shy", "embarrassed"),
      line(KALIRA, "7_kalira", 10),
      pauseFor(0.8),
  };
}

}  // namespace

StepList day9Start() {
  return {
      opening(),
      dorotheaAndJennifer(),
      jenniferAndKalira(),
      switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
