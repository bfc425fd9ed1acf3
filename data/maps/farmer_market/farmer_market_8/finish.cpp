// Jennifer and Tony drop by. She gives the men their orders, and sits down to coach Kalira.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Plays the closing scene of the day in four parts, run in order by day8Finish(). The visitors
// walk in while Kalira reads and Morey tunes, then Jennifer gives her orders, and at last she sits
// down beside Kalira. The red law book links the parts: it is placed hidden, shown when Kalira
// puts it down and hidden again once Jennifer teaches from it.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY8_DAY_END_"};

StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {980, 595}),
      enter(JENNIFER, "Jennifer", "jennifer", {-80, 245}),
      enter(TONY, "Tony", "tony", {-55, 210}),
      enterSeated(MOREY, "Morey", "morey", {385, 540}),
      pose(MOREY, "seated_violin_D", "smile"),
      props("farmer_market", {{.id = "law_book_red",
                               .item = "law_book_red",
                               .at = {930, 475},
                               .offset_z = 150,
                               .hidden = true}}),
  };
}

StepList visitors() {
  // Reading and tuning fill the time of the two walks. Jennifer speaks only after both visitors
  // have stopped, at (675, 665) and (800, 660).
  return {
      walk(TONY, {{760, OWN_Y}, {760, 660}, {800, 660}}),
      walk(JENNIFER, {{675, OWN_Y}, {675, 665}}),
      pace(TONY, 1.3),
      pace(JENNIFER, 1.3),
      pose(KALIRA, "seated_L", "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      pauseFor(1),
      face(MOREY, "neutral"),
      perform(MOREY, "MoreySeatedTuningViolinD", 1.8),
      pose(MOREY, "seated_violin_D", "smile"),
      pauseFor(0.7),

      // Kalira drops her book to greet them.
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_opening_arms_L", "smile_normal"),
      show("law_book_red"),
      toss("law_book_red", -30, 65, 35),
      line(KALIRA, "0_kalira", SEATED),
      untilAllStill({JENNIFER, TONY}),
      pose(JENNIFER, "arms_hip", "smug"),
      line(JENNIFER, "1_jenny"),
  };
}

// Tony salutes and goes; Morey salutes and plays.
StepList orders() {
  // Tony's way out is not waited for, so the scene goes on behind him. Morey stands up 10 lower
  // than he sat, at y 550, and his playing is left running to the end.
  return {
      pose(TONY, "normal", "smile"),
      pose(KALIRA, "seated_kind_L", "determined"),
      pose(JENNIFER, "hanging_up", "annoyed"),
      line(JENNIFER, "2_jenny", -55),
      pose(TONY, "salute_handup", "ecstatic"),
      pauseFor(0.9),
      pose(TONY, "salute_handdown", "ecstatic"),
      line(TONY, "3_tony"),
      atEase(TONY),
      walk(TONY, {{740, OWN_Y}, {740, 245}, {-60, 245}}),
      pose(JENNIFER, "conserved", "confused"),
      pose(KALIRA, "seated_thoughtful_L", "ecstatic"),
      pauseFor(1.2),

      pose(JENNIFER, "pointing_L", "evil_smile"),
      line(JENNIFER, "4_jenny", -55),
      stand(MOREY, {OWN_X, OWN_Y + 10}),
      pose(MOREY, "salute_violin_D", "ecstatic"),
      pose(KALIRA, "seated_L", "smile_normal"),
      pauseFor(1),
      face(MOREY, "proud"),
      animate(MOREY, "MoreyPlayingViolin"),
  };
}

// Jennifer walks from (675, 665) to (815, 620) and sits at (815, 590). The prop goes as she takes
// a pose that has a law book in it, or two would be seen. The last step lets the jingle play out.
StepList theLessonBegins() {
  return {
      face(JENNIFER, "neutral"),
      walkAndWait(JENNIFER, {{815, OWN_Y}, {815, 620}}),
      sting("bumper_happy"),
      pose(KALIRA, "seated_arms_hip_L", "smile"),
      sit(JENNIFER, {OWN_X, 590}),
      pose(JENNIFER, "seated_law_book_explaining_R", "satisfied"),
      hide("law_book_red"),
      line(JENNIFER, "5_jenny", SEATED),
      pauseFor(1),
      untilSoundEnds("bumper_happy"),
  };
}

}  // namespace

// The switch comes first, so that opening() places its actors on the map where the scene plays.
StepList day8Finish() {
  return {
      switchMap("farmer_market"), opening(), visitors(), orders(), theLessonBegins(),
  };
}

}  // namespace kalira::farmer_market
