// The party, a moment later. Tony stands up to Dorothea, she gives in, and he kisses Jennifer.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// The name in a suffix is part of the message's key, not of the speaker: JENNIFER says "9_jenny".
// The numbers run from 0 to 9.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY10_DAY_START_"};

// Shared by both calls of guestsChat(), in theKiss() and after it, so the guests keep the same
// rhythm.
constexpr PoseInterval LIVELY{0.5, 2};

// The same eight guests are posed here and in guestsCheer(), so each call fully replaces the mood
// set by the other. Whoever is added to one list belongs in the other too, or they would stay
// stuck in the old mood. Those who sit need a seated pose in both.
StepList guestsHoldTheirBreath() {
  return together({
      pose(MAN1, "positive", "annoyed"),
      pose(MAN2, "seated_pose2_R", "neutral"),
      pose(MAN3, "seated_pose1_L", "neutral"),
      pose(TEEN1, "seated_drinking_R_pose", "angry"),
      pose(TEEN2, "seated_pose2_L", "surprised"),
      pose(WOMAN0, "seated_scared_R", "surprised"),
      pose(WOMAN2, "panic", "surprised"),
      pose(WOMAN3, "drinking_champagne_pose_L", "neutral"),
  });
}

// Follows each time that the guests have held their breath: once after Tony's answer, once when
// Dorothea gives in.
StepList guestsCheer() {
  return together({
      pose(MAN1, "confused", "ecstatic"),
      pose(MAN2, "seated_pose1_R", "happy"),
      pose(MAN3, "seated_pose2_L", "happy"),
      pose(TEEN1, "seated_pose2", "happy"),
      pose(TEEN2, "seated_pose1_L", "happy"),
      pose(WOMAN0, "seated_pose1_R", "happy"),
      pose(WOMAN2, "arms_closed", "happy"),
      pose(WOMAN3, "pose1_L", "happy"),
  });
}

// Tony is still on his knee.
StepList opening() {
  // MAN2 and MAN3 are placed after enterGuests(), which brings them in, so that these positions
  // are the ones that hold. Tony's shadow is taken away while he kneels and has to be given back
  // when he gets up.
  return {
      together({
          openByNight(),
          enterGuests(),
          place(MAN2, {715, 385}),
          place(MAN3, {870, 385}),
          guestsAreDivided(),
          enter(LUIGI, "Luigi", "luigi", {1200, 830}),
          enter(KALIRA, "KaliraChef", "kalira", {1240, 680}),
          enter(DOROTHEA, "Dorothea", "dorothea", {1040, 680}),
          enter(JENNIFER, "Jennifer", "jennifer", {1090, 450}),
          enter(TONY, "Tony", "tony", {1005, 450}),
          enter(MOREY, "Morey", "morey", {1155, 320}),
      }),

      pose(TONY, "kneeling_positive_R", "happy"),
      shadowOff(TONY),
      pose(JENNIFER, "kind", "happy"),
      pose(KALIRA, "positive", "happy"),
      pose(LUIGI, "arms_hip", "annoyed"),
      pose(MOREY, "violin_positive", "ecstatic"),
  };
}

// The room turns twice: it freezes at Dorothea's objection and cheers after Tony's second line.
// Tony kneels throughout, so each pose he gets here is a kneeling one.
StepList dorotheaObjects() {
  return {
      pose(DOROTHEA, "arms_mad", "angry"),
      line(DOROTHEA, "0_dorothea"),
      guestsHoldTheirBreath(),
      pose(LUIGI, "crying", "sleeping"),
      pose(TONY, "kneeling_positive_R", "serious"),
      line(TONY, "1_tony", 40),
      pose(KALIRA, "thoughtful", "smug_smile"),
      pose(DOROTHEA, "normal", "surprised"),
      pose(TONY, "kneeling_positive_R", "happy"),
      line(TONY, "2_tony"),

      guestsCheer(),
      pose(MOREY, "violin_normal", "neutral"),
      pose(JENNIFER, "normal_shy", "embarrassed"),
      pose(DOROTHEA, "arms_hip", "confused"),
      line(DOROTHEA, "3_dorothea"),
      pose(LUIGI, "confused", "confused"),
  };
}

// The shadow comes back before his first standing pose. Without that step he would go without one
// for the rest of the scene.
StepList tonyStandsUp() {
  return {
      shadowOn(TONY),
      pose(TONY, "arms_crossed", "annoyed"),
      line(TONY, "4_tony"),
      pose(KALIRA, "arms_hip", "smilewishful"),
      pose(JENNIFER, "insecure", "embarrassed"),
      pose(KALIRA, "thoughtful", "smug_smile"),
      pose(LUIGI, "gesturing", "ecstatic"),
      pose(TONY, "conserved", "annoyed"),
      line(TONY, "5_tony"),
  };
}

// The guests' second round of suspense. It lasts through the pause of 1.5 seconds and both of
// Dorothea's lines, and the cheer must wait for the second, in which she gives in.
StepList dorotheaGivesIn() {
  return {
      guestsHoldTheirBreath(),
      pose(DOROTHEA, "thoughtful", "thinking"),
      pauseFor(1.5),
      pose(LUIGI, "arms_hip", "happy"),
      atEase(DOROTHEA),
      line(DOROTHEA, "6_dorothea"),
      pose(MOREY, "violin_insecure", "thinking"),
      pose(JENNIFER, "conserved", "worried"),
      pose(DOROTHEA, "positive", "happy"),
      line(DOROTHEA, "7_dorothea"),

      guestsCheer(),
      pose(MOREY, "violin_welcoming", "happy"),
      pose(KALIRA, "flirty", "ecstatic"),
      pose(JENNIFER, "surprised", "surprised"),
      pose(LUIGI, "welcoming", "ecstatic"),
      pauseFor(1.6),
  };
}

// The guests drink to it, and Morey strikes up.
StepList theKiss() {
  // Tony walks from x = 1005 to 1050, 40 short of Jennifer at 1090, and the tableau is set at
  // 1070, midway between them. It comes before animate(), which needs SPECIAL0 to be there. The
  // pause inside together() keeps the kiss up for 3.4 seconds while the guests drink and chat.
  // Afterwards Tony is moved 20 to the left, away from her.
  return {
      pose(JENNIFER, "welcoming", "ecstatic"),
      pose(MOREY, "violin_welcoming", "proud"),
      pose(TONY, "welcoming", "ecstatic"),
      atEase(TONY),
      walkAndWait(TONY, {{xOf(JENNIFER) - 40, OWN_Y}}),
      together({
          tableau(SPECIAL0, "tony_jennifer_passionate_kiss.0", "special0",
                  {xOf(JENNIFER) - 20, yOf(JENNIFER)}, TONY, JENNIFER),
          animate(SPECIAL0, "TonyJenniferPassionateKiss"),
          guestsRaiseTheirGlasses(),
          guestsChat(LIVELY),
          pauseFor(3.4),
      }),

      animate(MOREY, "MoreyPlayingViolin"),
      endTableau(SPECIAL0, TONY, JENNIFER),
      nudge(TONY, -20, 0),
      pose(TONY, "welcoming", "ecstatic"),
      pose(DOROTHEA, "welcoming2", "confused"),
      line(DOROTHEA, "8_dorothea"),
      pose(KALIRA, "insecure", "happy"),
      pauseFor(0.6),
  };
}

// Her path follows Kalira's place: from {1090, 450} down to y = 630, across to x = 1240 - 90 =
// 1150, then down to Kalira's own 680. Move Kalira in opening(), and both this walk and the hug
// move with her, but the 630 stays.
StepList jenniferThanksKalira() {
  // No step ends the hug: it stands for two seconds, and then day10Start() switches the map.
  return {
      guestsChat(LIVELY),
      pose(TONY, "confused", "laughing"),
      atEase(DOROTHEA),
      atEase(JENNIFER),
      walkAndWait(JENNIFER,
                  {{OWN_X, 630}, {xOf(KALIRA) - 90, 630}, {xOf(KALIRA) - 90, yOf(KALIRA)}}),
      pose(JENNIFER, "crying", "sleeping"),
      line(JENNIFER, "9_jenny"),
      pose(LUIGI, "arms_crossed", "happy"),
      atEase(JENNIFER),

      sting("bumper_ecstatic"),
      tableau(SPECIAL1, "kalira_hug_jennifer", "special1", {xOf(KALIRA) - 15, yOf(KALIRA)}, KALIRA,
              JENNIFER),
      pauseFor(2),
  };
}

}  // namespace

// No map is switched at the start, so the scene plays on the map that is already there. Each part
// relies on the poses and places left by the one before, such as Tony on his knee until
// tonyStandsUp().
StepList day10Start() {
  return {
      opening(),
      dorotheaObjects(),
      tonyStandsUp(),
      dorotheaGivesIn(),
      theKiss(),
      jenniferThanksKalira(),
      switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
