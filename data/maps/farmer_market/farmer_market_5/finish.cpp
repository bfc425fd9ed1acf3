// A letter falls out of Kalira's law book. Peter comes by, and they part on bad terms.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Builds an end-of-day cutscene in four scenes, which day5Finish plays after switching to the
// market map with a playlist of its own. The shut book, the open book and the envelope are props
// that get shown and hidden by id, in step with the poses in which Kalira holds them. Peter is
// entered at the start but stays at x -100 until theLetter walks him in, and quarrel counts on his
// having arrived.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY5_DAY_END_"};

// The open book is created hidden at the same point as the shut one, 930, 500, so that later
// scenes can exchange them without moving anything.
StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {990, 590}),
      pose(KALIRA, "seated_defeated_L", "tired"),
      enter(PETER, "PeterCasual", "peter_casual", {-100, 250}),
      props("farmer_market",
            {
                {.id = "book_open_0", .item = "book_open_0", .at = {930, 500}, .hidden = true},
                {"book_shut", "law_book_red", {930, 500}},
            }),
      pauseFor(2.1),
  };
}

// A prop is hidden while Kalira's pose holds the thing: the shut book goes before she takes it up,
// the open one appears when she lays it down, and the envelope is away while she reads. Peter's
// walk runs during her last poses, and the final wait keeps quarrel from starting before he stands
// at 840, 640.
StepList theLetter() {
  return {
      hide("book_shut"),
      pose(KALIRA, "seated_law_book_L"),
      props("farmer_market", {{"envelope0", "envelope", {930, 500}}}),
      toss("envelope0", -20, 30, 80),
      pauseFor(2.1),
      pose(KALIRA, "seated_holding_law_book_L"),
      pauseFor(1.1),
      pose(KALIRA, "seated_law_book_thoughtful_L"),
      pauseFor(1.1),

      // She lays the book down and opens the envelope.
      pose(KALIRA, "seated_pickup_smartphone"),
      show("book_open_0"),
      hide("envelope0"),
      pose(KALIRA, "seated_law_book_thoughtful_L"),
      perform(KALIRA, "KaliraChefSeatedOpeningLetterL", 2.4),
      pose(KALIRA, "seated_reading_letter_L"),
      line(KALIRA, "0_kalira", SEATED),
      pose(KALIRA, "seated_holding_letter_L"),

      // It is back on the table before Peter is there.
      pace(PETER, 1.3),
      walk(PETER, {{665, 250}, {665, 640}, {840, 640}}),
      pose(KALIRA, "seated_pickup_smartphone"),
      show("envelope0"),
      nudge("envelope0", 10, -10),
      pauseFor(1.1),
      pose(KALIRA, "seated_letgo_L"),
      pauseFor(1.3),
      pose(KALIRA, "seated_kind_L"),
      untilStill(PETER),
  };
}

// The two speak in turn, Peter the odd keys and Kalira the even ones, each posed before the line.
// Her lines carry SEATED because she keeps her chair throughout; his do not.
StepList quarrel() {
  return {
      pose(PETER, "welcoming", "smile"),
      line(PETER, "1_peter"),
      pose(KALIRA, "seated_shy_L", "embarrassed"),
      pauseFor(1.1),
      line(KALIRA, "2_kalira", SEATED),
      pose(PETER, "confused", "confused"),
      line(PETER, "3_peter"),
      pose(KALIRA, "seated_thoughtful_L", "worried"),
      pauseFor(1.1),
      pose(KALIRA, "seated_explaining_L", "sad"),
      line(KALIRA, "4_kalira", SEATED),
      pose(PETER, "positive", "sad_smile"),
      line(PETER, "5_peter"),
      pose(KALIRA, "seated_conserved_L", "tired"),
      line(KALIRA, "6_kalira", SEATED),
      pose(PETER, "thoughtful", "annoyed"),
      line(PETER, "7_peter"),
      pose(KALIRA, "seated_explaining_L", "annoyed"),
      line(KALIRA, "8_kalira", SEATED),
      pose(PETER, "arms_crossed", "annoyed"),
      line(PETER, "9_peter"),
      pose(KALIRA, "seated_arms_hip_L", "angry"),
      line(KALIRA, "10_kalira", SEATED),
      pose(PETER, "dejected", "sigh"),
      line(PETER, "11_peter"),
      pose(KALIRA, "seated_explaining_L", "worried"),
      line(KALIRA, "12_kalira", SEATED),
      pose(PETER, "arms_crossed", "sad"),
      line(PETER, "13_peter"),
  };
}

// Kalira shuts the book while Peter is walking out. The open book is hidden before the slamming
// pose and the shut one shown after it, so that the table never has both. The two waits at the end
// let his walk and the sting finish.
StepList peterWalksOut() {
  return {
      sting("bumper_mad"),
      walk(PETER, {{665, 640}, {665, 210}, {-100, 210}}),
      pose(KALIRA, "seated_L"),
      pauseFor(1.6),
      pose(KALIRA, "seated_arms_hip_L"),
      pauseFor(1.2),
      hide("book_open_0"),
      pose(KALIRA, "seated_book_slam_shut_L"),
      pauseFor(1.4),
      show("book_shut"),
      pose(KALIRA, "seated_defeated_L", "tired"),
      untilStill(PETER),
      untilSoundEnds("bumper_mad"),
  };
}

}  // namespace

// The map switch has to come first here, since the actors and props are entered on the map it
// brings up.
StepList day5Finish() {
  return {
      switchMap("farmer_market", PLAYLIST_FARMER_MARKET_INTRIGUE_INTRO),
      opening(),
      theLetter(),
      quarrel(),
      peterWalksOut(),
  };
}

}  // namespace kalira::farmer_market
