// Peter walks Kalira to work. She chats with Morey until Luigi calls her to the stove.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Builds the morning cutscene as one list of steps, which day2Start joins from five parts before
// it switches to the playable map. The parts share the actors and props that opening sets up, and
// each starts from the places and poses in which the one before left them, so they can't be
// reordered freely. A plain walk lets the next steps go on; a wait for stillness brings the action
// together again.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY2_DAY_START_"};

StepList opening() {
  return {
      openByDay(),
      hidePastaStations(),
      enter(KALIRA, "KaliraChef", "kalira", {1750, 233}),
      enter(PETERC, "PeterCasual", "peter_casual", {1850, 229}),
      enterSeated(MOREY, "Morey", "morey", {805, 625}),
      enterHidden(LUIGI, "Luigi", "luigi", {1450, 520}),
      putDown("violin", "violin", {880, 570}),
      pose(MOREY, "seated_taking_notes_thoughtful_R", "thinking"),
  };
}

StepList goodbyeKiss() {
  // Peter has the longer way, about 1066 units against Kalira's 892, so the kiss waits for both to
  // stand still. With him at 1085 the tableau is placed at x 1110, between him and Kalira at 1155.
  return {
      pace(KALIRA, 1.1),
      walk(KALIRA, {{1155, 233}, {1155, 530}}),
      walk(PETERC, {{1085, 229}, {1085, 530}}),
      untilAllStill({KALIRA, PETERC}),
      pauseFor(0.3),
      tableau(SPECIAL0, "kalira_chef_peter_casual_passionate_kiss_pose", "special0",
              {xOf(PETERC) + 25, yOf(PETERC)}, PETERC, KALIRA),
      pauseFor(2),
      endTableau(SPECIAL0, PETERC, KALIRA),
      walk(PETERC, {{1085, 230}, {1750, 230}}),
      pose(KALIRA, "insecure", "ecstatic"),
      pauseFor(1),
  };
}

// He puts his notes aside for her.
StepList atMoreysTable() {
  // The first line waits until Kalira has reached the table. The notepad becomes a prop just as
  // Morey leaves his note-taking pose, so that it stays in view.
  return {
      pose(MOREY, "seated_taking_notes_R", "surprised"),
      face(KALIRA, "neutral"),
      walkAndWait(KALIRA, {{1155, 560}, {1045, 560}}),
      putDown("notepad", "notepad", {840, 530}, 80),
      pose(MOREY, "seated_welcoming_R", "happy"),
      line(MOREY, "0_morey", -50),
      pose(KALIRA, "normal2", "smile_normal"),
      pose(MOREY, "seated_thoughtful_R", "thinking"),
      line(KALIRA, "1_kalira"),
      pose(KALIRA, "conserved"),
      line(KALIRA, "2_kalira"),
      pose(MOREY, "seated_thoughtful_R", "happy"),
      line(MOREY, "3_morey", 30),
      pose(MOREY, "seated_arms_hip_R", "proud"),
      line(MOREY, "4_morey", -50),
  };
}

// Morey tunes his violin.
StepList luigiComesIn() {
  // Luigi gets his pose before he is shown. He walks while Morey takes up the violin, whose prop
  // is hidden first so that it isn't seen twice; his first line waits until he has arrived.
  return {
      pose(LUIGI, "positive_cooking", "happy"),
      fadeIn(LUIGI, 2),
      show(LUIGI),
      gait(LUIGI, "LuigiWalkCooking"),
      walk(LUIGI, {{1450, 650}, {1200, 650}}),
      atEase(KALIRA),
      hide("violin"),
      pose(MOREY, "seated_tuning_violin_D", "proud"),
      animate(MOREY, "MoreySeatedTuningViolinD"),
      nudge(MOREY, -20, 0),
      depth(MOREY, 100),
      pauseFor(1),
      untilStill(LUIGI),

      line(LUIGI, "5_luigi", -75),
      stopAnimation(MOREY),
      pose(MOREY, "seated_welcoming_violin_D", "surprised"),
      pose(KALIRA, "shocked", "confused2"),
      line(MOREY, "6_morey", 30),
      pose(KALIRA, "thoughtful", "surprised"),
      pauseFor(2),
      pose(KALIRA, "arms_hip", "smile_normal"),
      face(LUIGI, "ecstatic"),
      line(LUIGI, "7_luigi", -75),
      pose(KALIRA, "kind", "happy"),
      face(LUIGI, "happy"),
      pose(MOREY, "seated_violin_insecure_D", "worried"),
      pauseFor(1),
  };
}

// The day begins whether or not they get there.
StepList offToWork() {
  // The waits for stillness sit on tracks of their own, so they don't hold up the scene: the main
  // list goes on to its pause of 3 seconds, and then to the map switch.
  return {
      pose(MOREY, "seated_violin_D", "smile"),
      walk(LUIGI, {{1200, 762}, {1575, 762}, {1575, 850}, {1200, 850}}),
      pauseFor(0.5),
      pose(KALIRA, "normal", "smile_normal"),
      walk(KALIRA, {{1045, 750}, {1550, 750}, {1550, 850}, {1300, 850}}),
      newTrack(KALIRA, {untilStill(SELF), animate(SELF, "KaliraChefWorkingU")}),
      newTrack(LUIGI, untilStill(SELF)),
      pauseFor(3),
  };
}

}  // namespace

StepList day2Start() {
  return {
      opening(),      goodbyeKiss(), atMoreysTable(),
      luigiComesIn(), offToWork(),   switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
