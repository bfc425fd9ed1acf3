// The end of the party. Morey loses a tray, Jennifer sings, and Tony goes down on his knee.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Plays the scene after day 9. The guests run pose loops in the background from opening until
// tonyCriesOut freezes them, while the main list moves the principal figures from one incident to
// the next. Many walks are started without waiting, so that others can talk or move meanwhile, and
// a later untilStill gathers them in. Several targets are reckoned from where another figure
// stands, so moving one mark shifts the walks that lean on it.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY9_DAY_END_"};

// The caller passes whole pose names, because seated, standing, left and right guests each have
// their own. MAN3 has a loop written out in opening, since he drinks last instead of second and
// wears other faces. Nothing here ends the loop; freeze does that in tonyCriesOut.
StepList sipAndChat(const Who& guest, Name talking, Name drinking, Name listening) {
  return poseLoop(guest,
                  {
                      {String(talking), "happy", "neutral"},
                      {String(drinking), "neutral", "neutral"},
                      {String(listening), "happy", "neutral"},
                  },
                  {1.5, 3});
}

// Morey and Jennifer are on the map but hidden until their entrances, and Tony waits at the edge
// until moreyPicksItUp. enterGuests comes before the pose loops, which need the guests to be
// there. The eight guests given a loop here are the same eight that tonyCriesOut freezes, so a
// guest added to one list belongs in the other too.
StepList opening() {
  return {
      together({
          openByNight(),
          enter(KALIRA, "KaliraChef", "kalira", {1240, 680}),
          enterHidden(MOREY, "Morey", "morey", BACK_DOOR),
          enter(LUIGI, "Luigi", "luigi", {1200, 895}),
          enter(TONY, "Tony", "tony", {1850, 240}),
          enterHidden(JENNIFER, "Jennifer", "jennifer", {1450, 560}),
          enterSeated(DOROTHEA, "Dorothea", "dorothea", {525, 590}),
          pose(DOROTHEA, "sitting_L", "neutral"),
          pose(KALIRA, "arms_hip", "smile_normal"),
      }),

      together({
          enterGuests(),
          guestsRaiseTheirGlasses(),
          sipAndChat(MAN1, "pose1_R", "drinking_champagne_pose_R", "pose2_R"),
          sipAndChat(MAN2, "seated_pose1_R", "seated_drinking_champagne_pose_R", "seated_pose2_R"),
          poseLoop(MAN3,
                   {
                       {"seated_pose1_L", "neutral", "happy"},
                       {"seated_pose2_L", "neutral", "happy"},
                       {"seated_drinking_champagne_pose_L", "neutral", "neutral"},
                   },
                   {1.5, 3}),
          sipAndChat(WOMAN0, "seated_pose1_R", "seated_drinking_champagne_pose_R",
                     "seated_pose2_R"),
          sipAndChat(WOMAN2, "pose1_R", "drinking_champagne_pose_R", "pose2_R"),
          sipAndChat(WOMAN3, "pose1_L", "drinking_champagne_pose_L", "pose2_L"),
          sipAndChat(TEEN1, "seated_pose1", "seated_drinking_R_pose", "seated_pose2"),
          sipAndChat(TEEN2, "seated_pose1_L", "seated_drinking_L_pose", "seated_pose2_L"),
      }),
      pauseFor(2),
  };
}

// Morey comes in with a tray meanwhile.
StepList luigisSpeech() {
  // Morey walks in during Luigi's second line. With Kalira at x 1240 he stops at 1360, on her
  // right, and the list waits for him there because her pirouette has to find him beside her.
  return {
      pose(LUIGI, "welcoming", "ecstatic"),
      line(LUIGI, "0_luigi"),
      show(MOREY),
      gait(MOREY, "MoreyWalkTray"),
      fadeIn(MOREY, 3.5),
      walkThenPose(MOREY, {{1470, 640}, {xOf(KALIRA) + 120, 640}}, "carrying_plate", "happy"),
      pose(LUIGI, "gesturing", "ecstatic"),
      line(LUIGI, "1_luigi"),
      untilStill(MOREY),
  };
}

// Kalira's pirouette knocks it out of his hand, and he walks on without it.
StepList theTrayFlies() {
  // Morey passes from 120 right of Kalira to 120 left, from x 1360 to 1120. The tray becomes a
  // prop of its own 0.3 seconds after he sets off. It is squashed to half its height in flight,
  // and gets its full height back once it lies still and has made its noise. The hold lasts while
  // either the pirouette or Morey's walk goes on, so that neither is cut short by the next pose.
  return {
      pose(KALIRA, "positive", "happy"),
      animate(KALIRA, "KaliraChefPirouetteWelcoming"),
      pauseFor(0.8),
      gait(MOREY, "MoreyWalkMissingTray"),
      face(MOREY, "neutral"),
      walkThenPose(MOREY, {{xOf(KALIRA) - 120, 640}}, "carrying_missing_plate", "panic"),
      pauseFor(0.3),

      putDown("tray", "tray", {1265, 485}, 100),
      scale("tray", 1, 0.5),
      toss("tray", 50, 175, 80),
      spin("tray", -360, 0.75),
      untilStill("tray"),
      sound("tray_fall"),
      scale("tray", 1, 1),
      holdWhile([] { return KALIRA->isAnyFrameAnimationRunning() || MOREY->isMoving(); }),
      pose(KALIRA, "positive", "happy"),
      line(KALIRA, "2_kalira", -35),
  };
}

// Tony slips in unnoticed.
StepList moreyPicksItUp() {
  // Tony's long walk begins while Morey goes for the tray, and only Morey is waited for. The last
  // three steps get a track of their own, so that Dorothea can set off while he straightens up.
  return {
      pose(MOREY, "carrying_missing_plate", "panic"),
      pauseFor(1.6),
      pose(MOREY, "shocked", "worried"),
      pauseFor(1.6),
      gait(MOREY, "MoreyWalkScared"),
      [] {
        // The tray's place is read when this step runs, after the toss has moved it. Morey keeps
        // his own y and so walks level until he is in line with it. movePath does not wait, which
        // leaves room for Tony to start.
        MOREY->movePath({{object("tray")->map_position.x, MOREY->map_position.y}});
      },
      face(TONY, "sad"),
      walkThenPose(TONY, {{1050, 240}, {1050, 470}, {700, 470}, {700, 545}, {590, 545}}, "normal",
                   "sad"),
      untilStill(MOREY),

      pose(MOREY, "kneeling_pickup_R", "sad"),
      pauseFor(0.4),
      pose(LUIGI, "thoughtful", "surprised"),
      pauseFor(0.9),
      newTrack(MOREY, {gait(SELF, ""), pose(SELF, "carrying_plate", "happy"), hide("tray")}),
  };
}

// Dorothea has been seated since opening, so she is stood up before she walks. With Kalira at
// {1240, 680} her path is {715, 580}, {715, 680}, {1040, 680}, which ends 200 to Kalira's left.
// Her line goes through say with its whole key, because that key does not start with the prefix
// held in line.
StepList dorotheaComesOver() {
  return {
      stand(DOROTHEA, {540, 580}),
      atEase(DOROTHEA),
      walkAndWait(DOROTHEA, {{715, 580}, {715, yOf(KALIRA)}, {xOf(KALIRA) - 200, yOf(KALIRA)}}),
      pose(DOROTHEA, "conserved", "smug"),
      say(DOROTHEA, "luigi_restaurant.Cutscene_EP3_DAmY9_DAY_END_3_dorothea", -35),
      pose(KALIRA, "kind", "happy"),
      line(KALIRA, "4_kalira", -35),
      pose(LUIGI, "positive", "surprised"),
      pauseFor(0.9),
  };
}

// Morey swaps the tray for his violin, and brings Jennifer with him.
StepList theMusiciansEnter() {
  // Morey's gait changes from tray to violin only after he has faded out at the back door, so the
  // swap is not seen. Jennifer, hidden until now, follows half a second behind him. Both must be
  // still before theSong, which animates them where they stand.
  return {
      pose(LUIGI, "gesturing", "worried"),
      atEase(MOREY),
      gait(MOREY, "MoreyWalkTray"),
      walkAndWait(MOREY, {{1470, OWN_Y}, BACK_DOOR}),
      fadeOut(MOREY, 3.5),
      pauseFor(2),

      fadeIn(MOREY, 3.5),
      gait(MOREY, "MoreyWalkViolin"),
      walk(MOREY, {{1470, 620}, {1155, 620}, {1155, 320}}),
      pauseFor(0.5),
      show(JENNIFER),
      fadeIn(JENNIFER, 3.5),
      face(JENNIFER, "neutral"),
      walk(JENNIFER, {{1470, 620}, {1060, 630}, {1060, 470}}),
      pauseFor(0.8),
      pose(DOROTHEA, "arms_hip", "annoyed"),
      untilAllStill({JENNIFER, MOREY}),
  };
}

// Line by line it brings Tony to his knees.
StepList theSong() {
  // Tony's pose changes between the sung lines, from welcoming to tired, to crying, to kneeling.
  // Neither animation is stopped here: Jennifer's ends in tonyCriesOut, and Morey plays on until
  // theProposal.
  return {
      pose(MOREY, "playing_violin_pose", "eyes_closed"),
      animate(MOREY, "MoreyPlayingViolin"),
      face(JENNIFER, "singing"),
      animate(JENNIFER, "JenniferGesturing"),
      line(JENNIFER, "5_jenny"),
      pose(DOROTHEA, "thoughtful", "surprised"),
      pauseFor(1.4),
      pose(DOROTHEA, "arms_crossed", "annoyed"),

      pose(TONY, "welcoming", "surprised"),
      line(JENNIFER, "6_jenny"),
      pose(TONY, "tired", "sad"),
      line(JENNIFER, "7_jenny"),
      pose(TONY, "tired_crying", "sleeping"),
      line(JENNIFER, "8_jenny"),
      pose(TONY, "kneeling_winner", "surprised"),
  };
}

// The guests fall silent; one jumps out of his seat.
StepList tonyCriesOut() {
  // A guest who was not frozen would go back to sipping at the next turn of his loop. MAN2 gets up
  // 40 to the left of his place, and theProposal sits him down 40 to the right, back where he was;
  // the two numbers must match.
  return {
      freeze(MAN1, "normal", "happy"),
      stand(MAN2, {OWN_X - 40, OWN_Y}),
      freeze(MAN2, "scared", "surprised"),
      freeze(MAN3, "seated_scared_L", "surprised"),
      freeze(TEEN1, "seated_pose1", "happy"),
      freeze(TEEN2, "seated_pose2_L", "surprised"),
      freeze(WOMAN0, "seated_scared_R", "surprised"),
      freeze(WOMAN2, "pose2_R", "happy"),
      freeze(WOMAN3, "pose2_L", "happy"),

      stopAnimation(JENNIFER),
      pose(JENNIFER, "surprised", "surprised"),
      line(TONY, "9_tony", 40),
      pose(DOROTHEA, "scared", "surprised"),
  };
}

// Day 10 takes the scene up where it ends.
StepList theProposal() {
  // Tony kneels at {590, 545} and Jennifer stands at {1060, 470}, so his path is {690, 545}, {690,
  // 470}, {970, 470}, which leaves him 90 to her left. The bumper starts with the shock and plays
  // under the reactions. The last step waits for it to end, so that the scene does not break off
  // in the middle of the music.
  return {
      atEase(TONY),
      walkAndWait(
          TONY,
          {{OWN_X + 100, 545}, {OWN_X + 100, yOf(JENNIFER)}, {xOf(JENNIFER) - 90, yOf(JENNIFER)}}),
      pose(TONY, "kneeling_positive_R", "happy"),
      shadowOff(TONY),
      pose(JENNIFER, "dejected_kind", "ecstatic"),
      line(TONY, "10_tony", 15),

      sting("bumper_romantic"),
      pose(KALIRA, "shocked", "surprised"),
      stopAnimation(MOREY),
      pose(MOREY, "violin_shocked", "surprised"),
      pose(JENNIFER, "surprised"),
      pauseFor(1.2),
      pose(JENNIFER, "kind", "happy"),
      pose(MOREY, "violin_positive", "surprised"),
      together({
          sit(MAN2, {OWN_X + 40, OWN_Y}),
          guestsAreDivided(),
          pose(LUIGI, "arms_crossed", "surprised"),
          pauseFor(0.6),
      }),

      pose(KALIRA, "positive", "confused2"),
      line(KALIRA, "11_kalira"),
      pauseFor(1.5),
      untilSoundEnds("bumper_romantic"),
  };
}

}  // namespace

StepList day9Finish() {
  return {
      switchMap("luigi_restaurant", PLAYLIST_LUIGI_RESTAURANT_ECSTATIC_INTRO),
      opening(),
      luigisSpeech(),
      theTrayFlies(),
      moreyPicksItUp(),
      dorotheaComesOver(),
      theMusiciansEnter(),
      theSong(),
      tonyCriesOut(),
      theProposal(),
  };
}

}  // namespace kalira::luigi_restaurant
