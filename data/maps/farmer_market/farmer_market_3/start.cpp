// Morning. Richard brings Kalira three law books.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY3_DAY_START_"};

// Richard is entered out at x -100 with the books already in his arms, and waits there until
// richardArrives().
StepList opening() {
  return {
      hide(PLAYER),
      inTheMorning(),
      enter(KALIRA, "KaliraChef", "kalira", {925, 240}),
      enter(RICHARD, "Richard", "richard", {-100, 260}),
      pose(RICHARD, "law_books", "tired"),
  };
}

// She has hardly sat down when she sees him coming.
StepList richardArrives() {
  // Richard sets off 2.5 seconds after Kalira, so both may be walking at once. She must be still
  // before she sits, and she gets up again at {965, 615}, where her walk had ended. Once he stands
  // at {850, 630}, she steps down 15 to his row, which leaves them 115 apart. The hug is placed at
  // x 925, between the two, and lasts 1.3 seconds.
  return {
      pace(KALIRA, 1.2),
      walk(KALIRA, {{720, 240}, {720, 650}, {965, 650}, {965, 615}}),
      pauseFor(2.5),
      pose(RICHARD, "normal", "sad"),
      gait(RICHARD, "RichardWalkLawBooks"),
      walk(RICHARD, {{720, 260}, {720, 630}, {850, 630}}),
      untilStill(KALIRA),
      sit(KALIRA, {980, 590}),
      pose(KALIRA, "seated_L"),
      pauseFor(1.3),
      stand(KALIRA, {965, 615}),
      pose(KALIRA, "leaning_over_L", "surprised"),
      pauseFor(1.5),
      pose(KALIRA, "positive"),

      untilStill(RICHARD),
      pose(RICHARD, "law_books"),
      pose(KALIRA, "normal"),
      walk(KALIRA, {{OWN_X, yOf(RICHARD)}}),
      pauseFor(0.6),
      untilStill(KALIRA),
      pose(KALIRA, "kind", "ecstatic"),
      line(KALIRA, "0_kalira"),
      pose(RICHARD, "law_books_welcoming"),
      pauseFor(0.5),
      tableau(SPECIAL0, "kalira_chef_hug_richard-ecstatic", "special0", {925, 650}, KALIRA,
              RICHARD),
      pauseFor(1.3),
      endTableau(SPECIAL0, KALIRA, RICHARD),
  };
}

// Richard holds the books all through this talk, so each pose he takes is one with law books; they
// leave his arms in theBooks().
StepList talk() {
  return {
      pose(RICHARD, "law_books", "happy"),
      line(RICHARD, "1_richard"),
      pose(KALIRA, "thoughtful", "confused2"),
      line(KALIRA, "2_kalira"),
      face(RICHARD, "tired"),
      pauseFor(1.2),
      pose(RICHARD, "law_books_welcoming", "smile"),
      line(RICHARD, "3_richard"),
      pose(KALIRA, "insecure", "worried"),
      line(KALIRA, "4_kalira"),
      pose(RICHARD, "law_books", "strict"),
      line(RICHARD, "5_richard"),
  };
}

// He piles them on the table.
StepList theBooks() {
  // Three separate steps, 0.7 seconds apart, make the books land one after the other. Their
  // offsets of 70, 80 and 90 rise with the pile. From then on his poses are without books.
  return {
      pauseFor(0.4),
      pose(RICHARD, "carry_letgo_U"),
      props("farmer_market", {{"law_book1", "law_book_blue", {900, 545}, 70}}),
      pauseFor(0.7),
      props("farmer_market", {{"law_book2", "law_book_red", {905, 540}, 80}}),
      pauseFor(0.7),
      props("farmer_market", {{"law_book3", "law_book_blue", {890, 535}, 90}}),
      pauseFor(0.3),

      pose(RICHARD, "positive", "happy"),
      line(RICHARD, "6_richard"),
      pose(KALIRA, "shy", "nervous"),
      line(KALIRA, "7_kalira"),
      pose(RICHARD, "thoughtful", "thinking"),
      pauseFor(1.4),
      pose(RICHARD, "gesturing", "smile"),
      line(RICHARD, "8_richard"),
      pose(KALIRA, "conserved", "smile_normal"),
      line(KALIRA, "9_kalira"),
      pauseFor(1.2),
  };
}

StepList farewell() {
  return {
      tableau(SPECIAL1, "richard_kiss_kalira_forehead", "special1", {925, 650}, KALIRA, RICHARD),
      pauseFor(1.3),
      endTableau(SPECIAL1, KALIRA, RICHARD),
      pose(RICHARD, "conserved", "happy"),
      line(RICHARD, "10_richard"),
      pose(RICHARD, "normal"),
      gait(RICHARD, ""),
      walk(RICHARD, {{720, 650}, {720, 200}, {-72, 200}}),
      pauseFor(1.3),
      pose(KALIRA, "insecure", "embarrassed"),
      pauseFor(1.3),
  };
}

}  // namespace

// The books must be down before farewell(), which sends Richard off empty-handed.
StepList day3Start() {
  return {
      opening(), richardArrives(), talk(), theBooks(), farewell(), switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
