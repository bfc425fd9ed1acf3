// Dusk. Peter turns up. He and Kalira sit down to have it out, and part with a handshake.
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the closing scene between Kalira and Peter: he walks in, they sit down at a table, talk,
// stand up, shake hands and part. Most places after the talk are worked out from where the two are
// sitting or standing, so a change to the seats carries through to the handshake. The talk itself
// moves nobody and is told in poses and lines.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY6_DAY_END_"};

// Her cleaning animation is left running while he walks in; sheSeesHim() is what stops it.
StepList opening() {
  return {
      openAtDusk(),
      enter(KALIRA, "KaliraChef", "kalira", {1315, 630}),
      atEase(KALIRA),
      animate(KALIRA, "KaliraChefCleaningTableU"),
      enter(PETERC, "PeterCasual", "peter_casual", {1520, 255}),
      face(PETERC, "neutral"),
      pace(PETERC, 0.85),
      walkAndWait(PETERC, {{970, 255}}),
  };
}

// Peter's walk is not waited for at first, so she breaks off and looks up while he is still
// coming. Her first words wait until he stands at (970, 410).
StepList sheSeesHim() {
  return {
      walk(PETERC, {{970, 410}}),
      stopAnimation(KALIRA),
      pose(KALIRA, "thoughtful", "surprised"),
      untilStill(PETERC),
      pose(KALIRA, "arms_hip", "annoyed"),
      line(KALIRA, "0_kalira"),
      pose(PETERC, "conserved", "embarrassed"),
      line(PETERC, "1_peter"),
      pose(KALIRA, "normal2", "suspicious"),
      line(KALIRA, "2_kalira"),
  };
}

// The two walk at the same time, and each is seated only after coming to a stop. Kalira goes by
// (1023, 630) to (1023, 593) and sits at (1017, 595). Peter goes round by x 730 to (851, 603) and
// sits at (851, 595).
StepList theySitDown() {
  return {
      pose(KALIRA, "arms_crossed", "annoyed"),
      walk(KALIRA, {{1023, OWN_Y}, {1023, 593}}),
      pauseFor(0.8),
      atEase(PETERC),
      walk(PETERC, {{730, OWN_Y}, {730, 603}, {851, 603}}),
      untilStill(KALIRA),
      pose(KALIRA, "seated_arms_crossed_L", "angry"),
      sit(KALIRA, {OWN_X - 6, 595}),
      depth(KALIRA, 0),
      untilStill(PETERC),
      pose(PETERC, "seated_conserved_R", "sad"),
      sit(PETERC, {OWN_X, 595}),
      pauseFor(2.5),
  };
}

// Peter sits to the left of Kalira, so his poses here end in R and hers in L, which turns them
// towards each other. The lines pass SEATED in the place where other scenes give a number.
StepList atTheTable() {
  return {
      // They have it out across the table, each with the face that he sat down with.
      pose(PETERC, "seated_pointing_R"),
      line(PETERC, "3_peter", SEATED),
      pose(KALIRA, "seated_letgo_L"),
      line(KALIRA, "4_kalira", SEATED),
      pose(PETERC, "seated_shy_R"),
      pose(KALIRA, "seated_L"),
      line(PETERC, "5_peter", SEATED),

      // She points at him, and he sits back.
      pose(KALIRA, "seated_pointing_L"),
      pose(PETERC, "seated_conserved_R"),
      line(KALIRA, "6_kalira", SEATED),
      pose(KALIRA, "seated_shy_L"),
      line(KALIRA, "7_kalira", SEATED),
      pose(PETERC, "seated_thoughtful_R"),
      pose(KALIRA, "seated_conserved_L"),
      line(PETERC, "8_peter", SEATED),
      pose(KALIRA, "seated_explaining_L"),
      line(KALIRA, "9_kalira", SEATED),
      pose(PETERC, "seated_shy_R"),
      line(PETERC, "10_peter", SEATED),
  };
}

// The picture falls midway between them. Peter stands up at (851, 640) and walks to x 917, 100
// short of Kalira at 1017; she stands up at his y, and the tableau is placed at (967, 640). Her
// position is read while she is still seated, so his walk has to come first.
StepList handshake() {
  return {
      stand(PETERC, {OWN_X, OWN_Y + 45}),
      pose(PETERC, "normal", "embarrassed"),
      walkAndWait(PETERC, {{xOf(KALIRA) - 100, OWN_Y}}),
      stand(KALIRA, {OWN_X, yOf(PETERC)}),
      atEase(KALIRA),
      depth(KALIRA, 0),
      tableau(SPECIAL0, "kalira_chef_handshake_peter_casual", "special0",
              {xOf(PETERC) + 50, yOf(PETERC)}, KALIRA, PETERC),
      pauseFor(2),
      endTableau(SPECIAL0, KALIRA, PETERC),
      pose(KALIRA, "conserved", "smug"),
      pose(PETERC, "normal", "embarrassed"),
  };
}

// Peter goes back round the table and leaves at (1520, 255), the point where he came in. His walk
// is not waited for: the two pauses give it four seconds, during which Kalira's pose softens.
StepList farewell() {
  return {
      line(KALIRA, "11_kalira"),
      line(PETERC, "12_peter"),
      line(KALIRA, "13_kalira"),
      pose(PETERC, "thoughtful", "thinking"),
      pauseFor(1.2),
      pose(PETERC, "gesturing", "smile"),
      line(PETERC, "14_peter"),
      atEase(KALIRA),
      perform(KALIRA, "KaliraChefNodding", 1.2),

      // She watches him go.
      pose(KALIRA, "arms_hip", "smilewishful"),
      face(PETERC, "embarrassed"),
      pace(PETERC, 1.2),
      walk(PETERC, {{730, OWN_Y}, {730, 425}, {984, 425}, {984, 255}, {1520, 255}}),
      pauseFor(2),
      pose(KALIRA, "normal", "smile_normal"),
      pauseFor(2),
      atEase(PETERC),
  };
}

}  // namespace

StepList day6Finish() {
  // The switch comes before the opening and names its own playlist, so the music is chosen before
  // anyone appears.
  return {
      switchMap("barbecue", PLAYLIST_BARBECUE_SAD_INTRO),
      opening(),
      sheSeesHim(),
      theySitDown(),
      atTheTable(),
      handshake(),
      farewell(),
  };
}

}  // namespace kalira::barbecue
