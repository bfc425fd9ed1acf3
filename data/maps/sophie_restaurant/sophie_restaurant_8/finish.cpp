// The party, at night. Peter picks a fight with James, misses him, and is thrown.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Builds the closing cutscene of day 8, the party. The main actors play through one sequence while
// the guests fidget in pose loops beside it. Those loops start in theCrowd, are changed for two of
// the women in sophieGreetsHerGuests, and are ended for everyone in thePunch. The walks lead up to
// the fight: service leaves Kalira beside James and Peter across the room, theQuarrel brings Peter
// up to James, and the last two stretches replace both men with drawn tableaux.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY8_DAY_END_"};

// Kalira and Peter begin beyond the left edge, at x -50 and -100, because service has them walk in
// with the dishes. The objects on the left get their new depth before that.
StepList opening() {
  return {
      decorateForParty,
      show("eiffel"),
      hide(PLAYER),
      byNight(),
      enter(KALIRA, "KaliraChef", "kalira", {-50, 860}),
      enter(JAMES, "James", "james", {870, 620}),
      enter(PETER, "Peter", "peter", {-100, 865}),
      enter(SOPHIE, "AuntSophieDress", "sophie", {1000, 640}),
      enter(LUIGI, "Luigi", "luigi", {1045, 360}),
      pace(PETER, 1),
      depth("objects_left", -350),
      hideNapkins(),
  };
}

struct Guest {
  // A reference, so that the steps act on the shared role that later stretches name, such as
  // WOMAN3, and not on a copy.
  Role& role;
  Name data_object;
  Name id;
  Position2 seat;
  // Each entry names a pose and then one or more faces to go with it.
  PoseList poses;
  PoseInterval interval;
};

// Nine guests fidget at random to Luigi's accordion. Even the two who stand have no shadow. The
// band strikes up as they take their places, and their fidgeting starts with it.
StepList theCrowd() {
  const Guest guests[] = {
      {WOMAN1,
       "Woman1",
       "woman1",
       {515, 645},
       {{"seated_L", "neutral", "angry"}, {"seated_pose1_L", "neutral"}},
       {0, 2}},
      {WOMAN2,
       "Woman2",
       "woman2",
       {1180, 530},
       {{"pose2_R", "happy", "neutral"}, {"pose1_R", "happy", "neutral"}},
       {0, 2}},
      {WOMAN3,
       "Woman3",
       "woman3",
       {1290, 530},
       {{"pose1_L", "happy", "neutral"}, {"pose2_L", "happy", "neutral"}},
       {0, 2}},
      {MAN2,
       "Man2",
       "man2",
       {345, 645},
       {{"seated_pose1_R", "happy", "neutral"},
        {"seated_pose2_R", "happy", "neutral"},
        {"seated_R", "neutral", "angry"}},
       {0, 2}},
      {MAN3,
       "Man3",
       "man3",
       {630, 410},
       {{"seated_scared_R", "worried"},
        {"seated_R", "angry", "neutral"},
        {"seated_sleeping_R", "neutral"}},
       {0, 2}},
      {MAN4,
       "Man4",
       "man4",
       {1450, 410},
       {{"seated_L", "angry", "neutral"}, {"seated_thinking_L_pose", "neutral"}},
       {0, 3}},
      {TEEN0, "Teen0", "teen0", {505, 685}, {{"seated_L", "angry", "neutral"}}, {0, 3}},
      {TEEN1,
       "Teen1",
       "teen1",
       {350, 685},
       {{"seated_pose1", "neutral", "happy"},
        {"seated_pose2", "neutral", "happy"},
        {"seated_R", "angry", "neutral"}},
       {0, 3}},
      {TEEN2,
       "Teen2",
       "teen2",
       {780, 400},
       {{"seated_pose1_L", "happy", "neutral"},
        {"seated_pose2_L", "surprised", "happy", "neutral"}},
       {0, 3}},
  };
  // Two lists are filled in one pass so that they can be played apart: first everybody is seated,
  // then Luigi starts to play, and the loops come last. A single list would have the first guests
  // fidgeting before the band is there.
  StepList entries;
  StepList fidgeting;
  for (const Guest& guest : guests) {
    entries += enterSeated(guest.role, guest.data_object, guest.id, guest.seat);
    fidgeting += poseLoop(guest.role, guest.poses, guest.interval);
  }
  return {
      entries,
      face(LUIGI, "happy"),
      animate(LUIGI, "LuigiPlayingAccordian"),
      atEase(JAMES),
      pose(SOPHIE, "positive", "happy"),
      fidgeting,
  };
}

// Both dishes go through here, so they share the same picture and the same depth of 150.
StepList leaveCloche(Name id, Spot spot) {
  return propAt("sophie_restaurant", id, "gloche", spot, 150);
}

// Kalira and Peter each bring a dish. She then joins James; he keeps his distance.
StepList service() {
  // Peter sets out half a second after Kalira and stops 100 to her left, at x 1000. She works
  // until he has arrived, and then both dishes appear: hers at {1125, 709} and his at {990, 709}.
  // After that he walks to {1440, 690}, while she goes to {700, 600}, a little above James's
  // height. Each first walk ends with a step from y 870 to 869, so that it finishes upward, toward
  // the work.
  return {
      gait(KALIRA, "KaliraChefWalkWaiter"),
      walk(KALIRA, {{1100, 870}, {1100, 869}}),
      pauseFor(0.5),
      gait(PETER, "PeterWalkWaiter"),
      walk(PETER, {{1000, 870}, {1000, 869}}),
      untilStill(KALIRA),
      animate(KALIRA, "KaliraChefWork"),
      untilStill(PETER),
      stopAnimation(KALIRA),
      leaveCloche("gloche0", {xOf(KALIRA) + 25, yOf(KALIRA) - 160}),
      perform(PETER, "PeterWorkingU", 1),
      leaveCloche("gloche1", {xOf(PETER) - 10, yOf(PETER) - 160}),

      gait(PETER, "PeterWalk"),
      walk(PETER, {{660, 870}, {660, 690}, {1440, 690}}),
      pauseFor(1),
      gait(KALIRA, "KaliraChefWalk"),
      walkAndWait(KALIRA, {{660, 870}, {660, yOf(JAMES) - 20}, {700, yOf(JAMES) - 20}}),
      pose(KALIRA, "arms_hip", "smile_normal"),
      untilStill(PETER),
      pose(PETER, "normal", "angry"),
  };
}

// One of the two women turns to her, and the other finds a seat.
StepList sophieGreetsHerGuests() {
  // Sophie stops at {1080, 530}, 100 to the left of WOMAN2. The loop of WOMAN3 has to be cut
  // before she walks, or it would go on changing her pose on the way. Her new loop has seated
  // poses and so waits until she has reached {1290, 410}.
  return {
      walkAndWait(SOPHIE, {{1000, yOf(WOMAN2)}, {1080, yOf(WOMAN2)}}),
      pose(SOPHIE, "welcoming", "ecstatic"),
      line(SOPHIE, "0_sophie"),

      cutTrack(WOMAN3),
      face(WOMAN3, "neutral"),
      walk(WOMAN3, {{1290, 410}}),
      poseLoop(WOMAN2, {{"pose1_L", "happy"}, {"pose2_L", "surprised"}}, {0, 1.5}),
      untilStill(WOMAN3),
      poseLoop(WOMAN3, {{"seated_pose1_R", "neutral"}, {"seated_R", "angry", "neutral"}}, {0, 2}),
  };
}

// Peter has watched Kalira and James long enough.
StepList theQuarrel() {
  // Peter keeps his height until he is 105 to the right of James, then goes up to him: from {1440,
  // 690} to {975, 690} and {975, 620}. The tableau in thePunch is placed from this spot, so a
  // change here moves the fight as well.
  return {
      pose(PETER, "arms_crossed", "annoyed"),
      pose(KALIRA, "conserved", "happy"),
      line(KALIRA, "1_kalira"),
      pose(JAMES, "thoughtful", "happy"),
      line(JAMES, "2_james", -65),
      pose(KALIRA, "shocked", "surprised"),
      pauseFor(0.5),
      pose(KALIRA, "thoughtful", "thinking"),

      walkAndWait(PETER, {{xOf(JAMES) + 105, OWN_Y}, {xOf(JAMES) + 105, yOf(JAMES)}}),
      pose(PETER, "conserved", "angry"),
      line(PETER, "3_peter", -65),
      pose(KALIRA, "insecure", "nervous"),
      pose(JAMES, "positive", "ecstatic"),
      pauseFor(1),
      pose(JAMES, "extend_hand_R", "neutral"),
      line(JAMES, "4_james"),

      // He does not take the hand.
      pose(PETER, "arms_crossed", "annoyed"),
      line(PETER, "5_peter", -65),
      pose(JAMES, "thoughtful", "confused"),
      line(JAMES, "6_james"),
      pose(PETER, "arms_hip", "angry"),
      line(PETER, "7_peter", -65),
      pose(KALIRA, "conserved", "worried"),
      line(KALIRA, "8_kalira"),
      pose(JAMES, "arms_crossed", "grim_smile"),
      line(JAMES, "9_james", -65),
      pose(PETER, "arms_mad", "angry"),
      line(PETER, "10_peter", -65),
  };
}

// The music stops, and the whole room with it.
StepList thePunch() {
  // The tableau stands in for both men and is set 45 to the left of Peter, at {930, 620}, between
  // the two. The blow plays for a second before the music stops, and 0.9 seconds more while the
  // room stares. Then the animation is halted on picture 19. All nine guests from theCrowd must be
  // frozen here; one left out would go on fidgeting in the silent room.
  return {
      tableau(SPECIAL0, "peter_missing_punch_james.0", "special0", {xOf(PETER) - 45, yOf(PETER)},
              PETER, JAMES),
      animate(SPECIAL0, "PeterMissingJames"),
      pauseFor(1),
      stopAnimation(LUIGI),
      pose(LUIGI, "accordian_pose", "surprised"),
      freeze(MAN2, "seated_pose2_R", "neutral"),
      freeze(WOMAN1, "seated_pose1_L", "neutral"),
      freeze(WOMAN3, "seated_pose1_R", "neutral"),
      freeze(WOMAN2, "panic", "surprised"),
      freeze(TEEN1, "seated_drinking_R_pose", "angry"),
      freeze(TEEN0, "seated_L", "neutral"),
      freeze(TEEN2, "seated_pose2_L", "surprised"),
      freeze(MAN3, "seated_scared_R", "worried"),
      freeze(MAN4, "seated_L", "annoyed"),
      pose(KALIRA, "scared", "surprised"),
      pose(SOPHIE, "shocked", "surprised"),
      pauseFor(0.9),

      stopAnimation(SPECIAL0),
      picture(SPECIAL0, "game.special/peter_missing_punch_james.19"),
      pauseFor(0.2),
      line(JAMES, "11_james"),
  };
}

StepList theThrow() {
  // The second tableau is put up at the spot of the first before that one is hidden, so the two
  // men do not vanish in between. The throw runs for 2.6 seconds and is then held on picture 26
  // for two more.
  return {
      tableau(SPECIAL1, "james_throwing_peter.0", "special1", spotOf(SPECIAL0), PETER, JAMES),
      hide(SPECIAL0),
      perform(SPECIAL1, "JamesThrowingPeter", 2.6),
      picture(SPECIAL1, "game.special/james_throwing_peter.26"),
      pauseFor(2),
  };
}

}  // namespace

// The order is fixed by what each stretch leaves behind: theCrowd starts the loops that the next
// ones cut or freeze, and theThrow takes its place from the tableau made in thePunch.
StepList day8Finish() {
  return {
      show("eiffel"), switchMap("sophie_restaurant", PLAYLIST_SOPHIE_RESTAURANT_HAPPY_INTRO),
      opening(),      theCrowd(),
      service(),      sophieGreetsHerGuests(),
      theQuarrel(),   thePunch(),
      theThrow(),
  };
}

}  // namespace kalira::sophie_restaurant
