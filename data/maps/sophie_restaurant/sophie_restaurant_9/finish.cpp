// Night. Kalira and Peter finish their work, meet in the middle of the room, and kiss.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// The day's text keys all begin like this; the calls below add endings such as "0_kalira".
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY9_DAY_END_"};

// createDirector() belongs in this list because theKiss() later runs romanticCue() on the object
// it makes. The two work animations go on until theyMeet() stops them.
StepList opening() {
  return {
      hide(PLAYER),
      byNight(),
      enter(KALIRA, "KaliraChef", "kalira", {1370, 445}),
      enter(PETER, "Peter", "peter", {710, 450}),
      createDirector(),

      show("eiffel"),
      face(KALIRA, "neutral"),
      turn(KALIRA, Direction::Up),
      animate(KALIRA, "KaliraChefWork"),
      face(PETER, "neutral"),
      animate(PETER, "PeterWorkingU"),
      pauseFor(0.6),
  };
}

// Both come down to height 620 and stop 130 apart, Kalira at 1080 and Peter at 950. He starts a
// second after her, and each is posed only once still.
StepList theyMeet() {
  return {
      stopAnimation(KALIRA),
      walk(KALIRA, {{1370, 620}, {1080, 620}}),
      stopAnimation(PETER),
      pauseFor(1),
      stopAnimation(PETER),
      walk(PETER, {{710, 620}, {950, 620}}),
      untilStill(KALIRA),
      pose(KALIRA, "arms_crossed", "worried"),
      untilStill(PETER),
      pose(PETER, "shy", "sad_smile"),

      line(KALIRA, "0_kalira"),
      pose(PETER, "dejected", "sigh"),
      pauseFor(0.7),
      pose(PETER, "conserved", "worried"),
      line(PETER, "1_peter"),
  };
}

// Peter stands at 950, so she stops at 1030, and the tableau, 40 back from her, is at 990, midway
// between them. The cue is set apart because it waits for its own sound to end, which would
// otherwise hold up the kiss.
StepList theKiss() {
  return {
      atEase(KALIRA),
      walkAndWait(KALIRA, {{xOf(PETER) + 80, OWN_Y}}),
      apart(romanticCue()),
      tableau(SPECIAL0, "kalira_chef_peter_passionate_kiss.0", "special0",
              {xOf(KALIRA) - 40, yOf(KALIRA)}, PETER, KALIRA),
      animate(SPECIAL0, "KaliraChefPeterPassionateKiss"),
      pauseFor(3.4),
      endTableau(SPECIAL0, PETER, KALIRA),
      pose(KALIRA, "flirty", "smile_looking_right"),
      pose(PETER, "shy", "embarrassed"),
      pauseFor(1.5),
  };
}

}  // namespace

// The map switch comes first here, whereas day9Start() ends with it, since this scene follows the
// level.
StepList day9Finish() {
  return {
      switchMap("sophie_restaurant"),
      withTheSwitch(show("eiffel")),
      opening(),
      theyMeet(),
      theKiss(),
  };
}

}  // namespace kalira::sophie_restaurant
