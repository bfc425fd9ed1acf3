// Kalira tries to study. First Morey interrupts her, then Peter, with whom she leaves.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY3_DAY_END_"};

// The fourth book is put in place hidden, for moreyInterrupts() to show at the slam. Peter waits
// at x -100 until peterArrives(). Kalira's reading and Quierno's wiping both start here and run on
// into the next part.
StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      enter(MOREY, "Morey", "morey", {500, 640}),
      pose(MOREY, "conserved"),
      enterSeated(KALIRA, "KaliraChef", "kalira", {970, 595}),
      pose(KALIRA, "seated_L", "determined"),
      animate(KALIRA, "KaliraChefReadingLawbookL"),
      enter(QUIERNO, "Quierno", "quierno", {1220, 610}),
      pose(QUIERNO, "arms_hip"),
      quiernoWipesTable(),
      enter(PETER, "PeterCasual", "peter_casual", {-100, 250}),
      props("farmer_market",
            {
                {"law_book1", "law_book_blue", {983, 480}, 50},
                {"law_book3", "law_book_blue", {978, 470}, 65},
                {.id = "law_book4",
                 .item = "law_book_red",
                 .at = {923, 510},
                 .offset_z = 120,
                 .hidden = true},
            }),
  };
}

// He talks on until she slams her book shut.
StepList moreyInterrupts() {
  // Reading and wiping go on through Morey's first line and are stopped after it. At the slam, the
  // pose is held for a second, then the hidden book appears on the table, and in the next step she
  // changes to a pose without it; the book seems to pass from her hands to the table.
  return {
      walkAndWait(MOREY, {{850, 640}}),
      pose(MOREY, "welcoming", "happy"),
      line(MOREY, "0_morey"),
      stopAnimation(QUIERNO),
      stopAnimation(KALIRA),
      pose(KALIRA, "seated_law_book_L"),
      pose(MOREY, "conserved", "smile"),
      line(MOREY, "1_morey"),
      pose(KALIRA, "seated_holding_law_book_thoughtful_L"),
      pauseFor(1.7),
      pose(MOREY, "confused", "thinking"),
      line(MOREY, "2_morey"),
      face(KALIRA, "annoyed"),
      pauseFor(1.2),
      pose(MOREY, "welcoming", "ecstatic"),
      line(MOREY, "3_morey"),

      pose(KALIRA, "seated_book_slam_shut_L"),
      pauseFor(1),
      show("law_book4"),
      pose(KALIRA, "seated_explaining_L"),
      pauseFor(1),
      pose(MOREY, "scared", "worried"),
      line(MOREY, "4_morey"),
  };
}

// Morey retreats to a chair as Peter comes.
StepList peterArrives() {
  // The two walks overlap: Morey goes left and up to {380, 600} while Peter comes along y 250 and
  // down to {830, 640}. Morey must be still before he sits, because sitting puts him at a spot of
  // its own, {395, 545}. The closing wait makes sure that Peter stands at the table, 140 to the
  // left of Kalira, before talk() starts.
  return {
      pose(MOREY, "insecure", "worried"),
      walk(MOREY, {{380, 640}, {380, 600}}),
      pauseFor(1),
      pose(PETER, "arms_crossed", "sad"),
      pace(PETER, 1.2),
      walk(PETER, {{700, 250}, {700, 640}, {830, 640}}),
      untilStill(MOREY),
      pauseFor(1.1),
      sit(MOREY, {395, 545}),
      pose(MOREY, "seated_insecure_D", "sad"),
      pauseFor(1.5),
      quiernoWipesTable(),
      untilStill(PETER),
  };
}

// Kalira stays in her chair throughout, so her poses here are all seated ones; Morey remains
// seated in the background. Standing poses for her have to wait for the stand step in
// theBooksStayBehind().
StepList talk() {
  return {
      pose(KALIRA, "seated_arms_hip_L", "surprised"),
      line(KALIRA, "5_kalira", SEATED),
      pose(MOREY, "seated_D"),
      pose(PETER, "shy", "sad_smile"),
      line(PETER, "6_peter"),
      pose(KALIRA, "seated_thoughtful_L", "confused2"),
      pauseFor(1.4),
      pose(PETER, "welcoming", "smile"),
      line(PETER, "7_peter"),
      pose(KALIRA, "seated_explaining_L", "worried"),
      line(KALIRA, "8_kalira", 35),
      pose(PETER, "positive", "smile"),
      line(PETER, "9_peter"),
      pose(KALIRA, "seated_thoughtful_L", "thinking"),
      pauseFor(1.2),
      pose(KALIRA, "seated_kind_L", "smile_normal"),
      line(KALIRA, "10_kalira", 35),
      pauseFor(1.3),
  };
}

// Peter leaves along y 210 and Kalira along y 250, so their ways out run 40 apart. She has to
// stand up before she can walk, and her quicker pace is set for that walk. Nothing here hides the
// books, so they are left lying on the table.
StepList theBooksStayBehind() {
  return {
      sting("bumper_intrigue"),
      pose(PETER, "normal"),
      walk(PETER, {{700, 640}, {700, 210}, {-100, 210}}),
      stand(KALIRA, {970, 590}),
      pose(KALIRA, "normal"),
      pace(KALIRA, 1.3),
      walk(KALIRA, {{970, 640}, {700, 640}, {700, 250}, {-100, 250}}),
      pauseFor(3.5),
      untilSoundEnds("bumper_intrigue"),
  };
}

}  // namespace

// Chairs and books carry over between the parts: talk() counts on Morey having sat down in
// peterArrives(), and moreyInterrupts() on the hidden book from opening().
StepList day3Finish() {
  return {
      switchMap("farmer_market"), opening(), moreyInterrupts(), peterArrives(), talk(),
      theBooksStayBehind(),
  };
}

}  // namespace kalira::farmer_market
