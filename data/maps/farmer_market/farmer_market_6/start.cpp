// Morey's father comes to the stand and drives two customers away. Kalira stands up to him.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Builds a morning cutscene in five scenes, which day6Start joins before it switches the map.
// Walks are often left running while others pose and speak, and a wait for the walker to stand
// still brings the action together again. The work at the tables begins in fatherArrives and lasts
// across scenes: Kalira stops when she speaks up, Quierno only when the father leaves.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY6_DAY_START_"};

StepList opening() {
  return {
      hide(PLAYER),
      inDaylight(),
      enter(KALIRA, "KaliraChef", "kalira", {890, 645}),
      enter(MOREY, "Morey", "morey", {965, 400}),
      pose(MOREY, "conserved", "happy"),
      enter(MOREYSR, "MoreysFather", "moreys_father", {1860, 270}),
      depth(MOREYSR, 20),
      enter(QUIERNO, "Quierno", "quierno", {445, 642}),
      enter(MAN3, "Man3", "man3", {820, 475}),
      atEase(MAN3),
      enter(MAN4, "Man4", "man4", {704, 515}),
      pose(MAN4, "normal", "happy"),
  };
}

// He passes behind the stand while everyone is at work.
StepList fatherArrives() {
  // The depth is set before the walk so that it holds for the whole way; customersLeave puts it
  // back to 20, the value from the opening. Morey's first line falls while his father is still
  // walking, the second waits until he has arrived.
  return {
      depth(MOREYSR, -200),
      pace(MOREYSR, 1.3),
      walk(MOREYSR, {{1055, OWN_Y}, {1051, 328}}),
      animate(KALIRA, "KaliraChefCleaningTableU"),
      pauseFor(0.2),
      quiernoWipesTable(),
      pauseFor(0.4),
      line(MOREY, "0_morey", -20),
      untilStill(MOREYSR),
      pose(MOREY, "welcoming", "ecstatic"),
      line(MOREY, "1_morey", -20),
  };
}

// Man4 goes first and Man3 follows after a pause, a little slower. Neither walk is waited for, so
// Morey and his father talk while the two are leaving. The father's last walk takes its height
// from Morey: he goes from 845, 380 to 845, 400, level with him.
StepList customersLeave() {
  return {
      pose(MAN3, "arms_crossed", "annoyed"),
      pose(MAN4, "arms_hip", "angry"),
      walk(MOREYSR, {{OWN_X, 280}, {735, 280}, {735, 380}, {845, 380}}),
      pauseFor(1),
      depth(MOREYSR, 20),
      pauseFor(1),
      untilStill(MOREYSR),

      pace(MAN4, 1.2),
      walk(MAN4, {{OWN_X, 230}, {-50, 230}}),
      pauseFor(1),
      pace(MAN3, 1.1),
      pose(MAN3, "arms_hip", "worried"),
      walk(MAN3, {{750, OWN_Y}, {750, 230}, {-50, 230}}),
      line(MOREY, "2_morey"),
      pose(MOREYSR, "arms_crossed", "annoyed"),
      pose(MOREY, "insecure", "sad"),
      line(MOREY, "3_morey"),
      pose(MOREYSR, "conserved", "strict"),
      walkAndWait(MOREYSR, {{OWN_X, yOf(MOREY)}}),
      line(MOREYSR, "4_moreysr", 15),
  };
}

StepList kaliraSpeaksUp() {
  return {
      stopAnimation(KALIRA),
      pose(KALIRA, "arms_crossed", "annoyed"),
      pauseFor(1),
      pose(KALIRA, "arms_hip", "annoyed"),
      line(KALIRA, "5_kalira"),
      pose(MOREYSR, "arms_hip", "confused"),
      line(MOREYSR, "6_moreysr", 15),
      pose(KALIRA, "normal2", "determined"),
      line(KALIRA, "7_kalira"),
      pose(MOREYSR, "arms_crossed", "annoyed"),
      line(MOREYSR, "8_moreysr", 15),
      pose(KALIRA, "arms_mad", "angry"),
      line(KALIRA, "9_kalira"),
      pose(KALIRA, "arms_hip", "determined"),
      line(KALIRA, "10_kalira"),
      pose(MOREYSR, "arms_mad", "angry"),
      line(MOREYSR, "11_moreysr", 25),
  };
}

// The father's walk out is not waited for. The pauses of 1.4 and 3 after it are the only time he
// has before the map switch.
StepList fatherLeaves() {
  return {
      pauseFor(0.5),
      pose(MOREYSR, "conserved", "strict"),
      walk(MOREYSR, {{730, OWN_Y}, {730, 230}, {-100, 230}}),
      stopAnimation(QUIERNO),
      pose(QUIERNO, "arms_hip", "annoyed"),
      pose(MOREY, "scared", "worried"),
      pose(KALIRA, "thoughtful", "surprised"),
      pauseFor(1.4),
      pose(KALIRA, "normal", "worried_sad"),
      pose(MOREY, "dejected", "sad"),
      pauseFor(3),
  };
}

}  // namespace

StepList day6Start() {
  return {
      opening(),        fatherArrives(), customersLeave(),
      kaliraSpeaksUp(), fatherLeaves(),  switchMap("farmer_market"),
  };
}

}  // namespace kalira::farmer_market
