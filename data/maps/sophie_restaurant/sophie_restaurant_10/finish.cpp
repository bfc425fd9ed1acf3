// Night. A woman with a clipboard inspects the restaurant while Sophie tells Kalira and Peter her
// plans. The three walk out and forget her.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY10_DAY_END_"};

StepList opening() {
  return {
      show("eiffel"),
      hide(PLAYER),
      byNight(),
      enter(KALIRA, "KaliraOffice", "kalira", {1355, 425}),
      enter(PETERC, "PeterCasual", "peter", {900, 880}),
      enter(SOPHIE, "AuntSophie", "sophie", {150, 290}),
      enter(WOMAN0, "Woman0", "woman0", {50, 290}),
  };
}

StepList followSophieIn() {
  return {
      gait(SELF, "Woman0WalkClipboard"),
      walkAndWait(SELF, {{1055, OWN_Y}, {1055, 555}, {1110, 555}, {1110, 610}}),
      pose(SELF, "normal_clipboard", "happy"),
  };
}

StepList arrivals() {
  return {
      show("eiffel"),
      walk(KALIRA, {{1355, 540}, {925, 540}}),
      walk(PETERC, {{655, 880}, {655, 575}, {795, 575}}),
      walk(SOPHIE, {{1055, 290}, {1055, 555}, {1225, 555}, {1225, 610}}),
      pace(SOPHIE, 1.5),
      newTrack(WOMAN0, followSophieIn()),
      untilAllStill({KALIRA, PETERC}),
      pose(KALIRA, "arms_hip", "smile_normal"),
      pose(PETERC, "arms_crossed", "annoyed"),
      line(KALIRA, "0_kalira"),

      untilAllStill({SOPHIE, WOMAN0}),
      pose(WOMAN0, "normal_clipboard", "happy"),
      line(WOMAN0, "1_yuppie", -45),
      pose(KALIRA, "normal", "confused2"),
      pose(SOPHIE, "conserved", "neutral"),
      line(SOPHIE, "2_sophie"),
  };
}

// Four stops to take notes, and out at the left.
StepList tourOfTheRoom() {
  return {
      walkAndWait(SELF, {{OWN_X, 495}, {1350, 495}}), pauseFor(1.5),
      walkAndWait(SELF, {{OWN_X, 700}, {1060, 700}}), pauseFor(1),
      walkAndWait(SELF, {{640, OWN_Y}, {640, 500}}),  pauseFor(1),
      walkAndWait(SELF, {{OWN_X, 765}, {480, 765}}),  pauseFor(1),
      walk(SELF, {{OWN_X, 860}, {-50, 860}}),
  };
}

StepList theInspectionBegins() {
  return {
      pose(WOMAN0, "writing_clipboard_pose", "neutral"),
      newTrack(WOMAN0, tourOfTheRoom()),
      depth("objects_left", -350),
      depth("upgradable_7", 0),
      pauseFor(2),
      pose(PETERC, "conserved", "annoyed"),
      line(PETERC, "3_peter", -15),
      pose(KALIRA, "normal2", "surprised"),
      line(KALIRA, "4_kalira"),
      pauseFor(0.5),
  };
}

StepList sophiesPlans() {
  return {
      walkAndWait(SOPHIE, {{1030, OWN_Y}}),
      pose(SOPHIE, "arms_closed", "neutral"),
      line(SOPHIE, "5_sophie", -50),
      pose(PETERC, "explaining", "angry"),
      pose(SOPHIE, "arms_hip", "smug"),
      line(SOPHIE, "6_sophie", -50),
      pose(KALIRA, "shocked", "surprised"),
      pose(SOPHIE, "welcoming", "ecstatic"),
      line(SOPHIE, "7_sophie", -50),
      pose(PETERC, "looking_around_pose", "surprised"),
      pose(SOPHIE, "positive", "happy"),
      line(SOPHIE, "8_sophie", -50),
      pose(SOPHIE, "conserved", "sad_smile"),
      line(SOPHIE, "9_sophie", -50),

      // Kalira is won over; Peter is only embarrassed.
      pose(KALIRA, "kind", "happy"),
      line(KALIRA, "10_kalira"),
      pose(SOPHIE, "thoughtful", "smug"),
      line(SOPHIE, "11_sophie", -50),
      pose(PETERC, "confused", "embarrassed"),
      line(PETERC, "12_peter", -15),
      pose(SOPHIE, "positive", "happy"),
      line(SOPHIE, "13_sophie", -50),
      pose(SOPHIE, "welcoming", "ecstatic"),
      line(SOPHIE, "14_sophie", -50),
  };
}

StepList departure() {
  const Route way_out{{1055, OWN_Y}, {1055, 290}, {-50, 290}};
  return {
      pauseFor(0.5),
      walk(SOPHIE, way_out),
      pauseFor(1),

      // The other two follow her.
      pace(PETERC, 1),
      walk(KALIRA, way_out),
      walk(PETERC, way_out),
      pauseFor(5.5),
  };
}

// She comes back from wherever her tour has taken her, to an empty room.
StepList leftAlone() {
  return {
      cutTrack(WOMAN0),
      walkAndWait(WOMAN0, {{650, OWN_Y}, {650, 610}, {1030, 610}}),
      pose(WOMAN0, "writing_clipboard_pose", "neutral"),
      pauseFor(0.7),
      pose(WOMAN0, "looking_around_clipboard", "neutral"),
      perform(WOMAN0, "Woman0LookingAroundClipboard", 1.6),
      pose(WOMAN0, "normal_clipboard", "surprised"),
      line(WOMAN0, "15_yuppie"),
      pauseFor(1),
  };
}

}  // namespace

StepList day10Finish() {
  return {
      switchMap("sophie_restaurant", PLAYLIST_SOPHIE_RESTAURANT_QUESTION_MARK_INTRO),
      opening(),
      arrivals(),
      theInspectionBegins(),
      sophiesPlans(),
      departure(),
      leftAlone(),
  };
}

}  // namespace kalira::sophie_restaurant
