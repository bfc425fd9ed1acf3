// The staff are at work when Tony brings Dorothea in. She hugs Luigi and pinches his cheek.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY5_DAY_START_"};

// Morey wipes a table, and notes something down.
StepList seeToTable(Name notes_pose, Name expression) {
  // SELF is whoever owns the track these steps run on, so they belong inside a track. The last
  // step, one pixel down, undoes the pixel up that comes before the first table: y goes 650, 649,
  // 650. The other two tables have no pixel up, so he ends there at 651 and 476. This does not add
  // up from lap to lap, as the next walk goes to fixed points.
  return {
      atEase(SELF),
      perform(SELF, "MoreyWorkingU", 1.8),
      pose(SELF, notes_pose, expression),
      pauseFor(3),
      atEase(SELF),
      walkAndWait(SELF, {{OWN_X, OWN_Y + 1}}),
  };
}

StepList moreyToursTheTables() {
  // The loop runs beside the main list, which goes straight on. A lap ends near {800, 475}, where
  // opening() puts him, so the first walk of the next lap joins on without a jump.
  return {
      atEase(MOREY),
      loopTrack(MOREY,
                {
                    untilStill(SELF),
                    walkAndWait(SELF, {{325, 475}, {325, 650}, {450, 650}}),
                    walkAndWait(SELF, {{OWN_X, OWN_Y - 1}}),
                    seeToTable("taking_notes_thoughtful", "thinking"),
                    walkAndWait(SELF, {{675, 650}, {875, 650}}),
                    seeToTable("taking_notes_writing", "determined"),
                    walkAndWait(SELF, {{725, 650}, {725, 475}, {800, 475}}),
                    seeToTable("taking_notes_thoughtful", "thinking"),
                }),
  };
}

// A pixel up turns her to the station; a pixel down puts her back.
StepList workAt(Position2 station) {
  // For the station {1000, 850} her y goes 850, 849, 850, so she leaves from where she arrived
  // however often the loop repeats.
  return {
      walkAndWait(SELF, {station}),
      walkAndWait(SELF, {{OWN_X, OWN_Y - 1}}),
      perform(SELF, "KaliraChefWork", 1.8),
      walkAndWait(SELF, {{OWN_X, OWN_Y + 1}}),
  };
}

// Used twice: by opening(), and by talk() after kaliraLooksUp() has cut the first loop. The wait
// at the head lets a walk that is still under way finish before she heads for a station.
StepList kaliraCooks() {
  return {atEase(KALIRA),
          loopTrack(KALIRA, {untilStill(SELF), workAt({1000, 850}), workAt({1325, 850})})};
}

// A walk that is under way runs to its end.
StepList kaliraLooksUp() { return {cutTrack(KALIRA), stopAnimation(KALIRA), untilStill(KALIRA)}; }

StepList luigiPaces() {
  // Unlike the other two tracks this one runs once: right to 1300, back to 1050, then off to 1301.
  // The last walk is not waited for, so the track can be over while he is still moving. That is
  // why dorotheaArrives() waits for him to stand still even after cutting the track.
  return {
      pace(LUIGI, 0.9),
      pose(LUIGI, "conserved", "neutral"),
      newTrack(LUIGI,
               {
                   untilStill(SELF),
                   walkAndWait(SELF, {{1300, 630}}),
                   walkAndWait(SELF, {{1050, 630}}),
                   walk(SELF, {{1301, 630}}),
               }),
  };
}

StepList opening() {
  // The cast enters before the tracks are started, since these move actors who must be there
  // already. The tracks hold nothing up, so Dorothea and Tony set out while the staff are working.
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {980, 850}),
      enter(LUIGI, "Luigi", "luigi", {1000, 630}),
      enter(MOREY, "Morey", "morey", {800, 475}),
      enter(DOROTHEA, "Dorothea", "dorothea", {1870, 235}),
      enter(TONY, "Tony", "tony", {1870, 200}),
      moreyToursTheTables(),
      kaliraCooks(),
      luigiPaces(),
  };
}

// Only Morey works on.
StepList dorotheaArrives() {
  // Tony and Dorothea walk at the same time, but the waits come one after the other: if Dorothea
  // arrives first, nothing more happens until Tony has stopped and been posed. Luigi's track is
  // cut before the wait for him, or it could start him on another leg. He may stop at any point of
  // his pacing, so theHug() sends him by way of fixed points.
  return {
      face(TONY, "sad"),
      walk(TONY, {{1050, 200}, {1050, 460}}),
      face(DOROTHEA, "happy"),
      walk(DOROTHEA, {{1150, 235}, {1150, 560}}),
      untilStill(TONY),
      pose(TONY, "dejected"),
      untilStill(DOROTHEA),

      cutTrack(LUIGI),
      kaliraLooksUp(),
      pose(KALIRA, "arms_hip", "smile_normal"),
      untilStill(LUIGI),
      pose(LUIGI, "arms_crossed", "sigh"),
      pose(DOROTHEA, "positive", "ecstatic"),
      line(DOROTHEA, "0_dorothea", -75),
  };
}

StepList theHug() {
  // Luigi stops at {1250, 560}, on Dorothea's row and 100 to her right. The tableau is placed 15
  // right of her, at {1165, 560}. Neither moves until the end of the scene, so thePinch() can use
  // the same offset.
  return {
      pose(LUIGI, "welcoming", "ecstatic"),
      pauseFor(0.8),
      pose(LUIGI, "positive", "happy"),
      walkAndWait(LUIGI, {{1300, 630}, {1300, 560}, {1250, 560}}),
      pose(LUIGI, "welcoming", "ecstatic"),
      tableau(SPECIAL0, "dorothea_hug_luigi", "special0", {xOf(DOROTHEA) + 15, yOf(DOROTHEA)},
              DOROTHEA, LUIGI),
      pauseFor(0.8),
      endTableau(SPECIAL0, DOROTHEA, LUIGI),
      pose(LUIGI, "arms_hip", "happy"),
      pose(DOROTHEA, "conserved", "smug"),
      line(DOROTHEA, "1_dorothea", -75),
  };
}

// Kalira goes back to her stations and leaves them to it.
StepList talk() {
  // The talk waits until Kalira has reached {900, 850}; from there her loop runs on beside it.
  return {
      atEase(KALIRA),
      walkAndWait(KALIRA, {{900, 850}}),
      kaliraCooks(),
      pose(LUIGI, "thoughtful", "confused"),
      line(LUIGI, "2_luigi"),
      pose(LUIGI, "gesturing", "happy"),
      pose(DOROTHEA, "normal", "neutral"),
      line(LUIGI, "3_luigi", -75),
      pose(LUIGI, "conserved", "serious"),
      line(LUIGI, "4_luigi", -75),
      pose(DOROTHEA, "kind", "happy"),
      line(DOROTHEA, "5_dorothea", -75),

      pose(DOROTHEA, "arms_hip", "serious"),
      pauseFor(0.8),
      pose(LUIGI, "arms_mad", "annoyed"),
      line(DOROTHEA, "6_dorothea", -75),
      pose(LUIGI, "thoughtful", "surprised"),
      line(LUIGI, "7_luigi"),
  };
}

// She pinches his cheek, and that settles it.
StepList thePinch() {
  // The pinch animation needs the tableau to be up, and the new poses need it to be ended. talk()
  // has set Kalira cooking again, so her loop must be cut once more, or its next walk would break
  // her shocked pose. Cutting it waits for her to stand still, which also holds back Luigi's last
  // pose.
  return {
      tableau(SPECIAL1, "dorothea_pinch_luigi.0", "special1", {xOf(DOROTHEA) + 15, yOf(DOROTHEA)},
              DOROTHEA, LUIGI),
      perform(SPECIAL1, "DorotheaPinchLuigi", 2),
      endTableau(SPECIAL1, DOROTHEA, LUIGI),
      pose(LUIGI, "arms_crossed", "annoyed"),
      pose(DOROTHEA, "positive", "happy"),
      line(DOROTHEA, "8_dorothea", -75),
      pose(DOROTHEA, "welcoming2", "ecstatic"),
      line(DOROTHEA, "9_dorothea", -75),

      kaliraLooksUp(),
      pose(KALIRA, "shocked", "surprised"),
      pose(LUIGI, "confused", "confused"),
      pauseFor(1.5),
  };
}

}  // namespace

// Morey's loop is started in opening() and no part here cuts it, so he is still on his rounds when
// the map changes.
StepList day5Start() {
  return {
      opening(), dorotheaArrives(), theHug(), talk(), thePinch(), switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
