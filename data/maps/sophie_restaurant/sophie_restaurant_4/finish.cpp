// Night. Baking with Peter turns into a food fight, until a call from Richard leaves Kalira in
// tears.
#include "data/maps/sophie_restaurant/story.h"

namespace kalira::sophie_restaurant {
namespace {

// Plays the closing scene of day 4 as one list of steps, which day4Finish() joins from eight parts
// after switching the map. Props carry over from part to part: what opening() lays on the counter
// is later hidden, swapped or thrown by its id. Faces carry over too, gathering flour, egg and
// sugar in their names until towels() goes back to the plain ones. The phone call then moves to a
// split screen, and the last part gathers the others around Kalira where her walk with the phone
// ended.
constexpr Dialogue line{"sophie_restaurant.Cutscene_EP2_DAY4_DAY_END_"};

// richardOnTheLine() calls this anew for each move of the split screen, so the layer and side are
// set here once for all of them. The same layer name is given to moveToLayer() there, and the two
// must stay equal.
SplitScreen call() { return callTo("home_L", SplitScreen::FROM_LEFT); }

// Richard is created here but stays hidden until his call. Of the phone's pictures phone_on is
// shown first; phone_up takes its place when the call begins. Renaming a prop here breaks the
// later steps that refer to it by id.
StepList opening() {
  return {
      props("sophie_restaurant",
            {
                {"bowl_flour", "bowl_flour", {960, 725}, -110},
                {"mixer", "mixer", {955, 705}, 130},
                {"bowl_sugar_full", "bowl_sugar_full", {1055, 725}, 100},
                {"egg1", "egg", {1118, 685}, 150, 355},
                {"egg2", "egg", {1160, 720}, 150},
                {"egg3", "egg", {1095, 710}, 135, 5},
                {"egg4", "egg", {1163, 692}, 150, 3},
            }),
      hide(PLAYER),
      byNight(),
      enter(KALIRA, "KaliraChef", "kalira", {1120, 850}),
      enter(SOPHIE, "AuntSophie", "sophie", {350, 690}),
      enter(PETER, "Peter", "peter", {1000, 850}),
      enterHidden(RICHARD, "Richard", "richard", {650, 600}),
      raisePhone({"phone_off", "phone_on", "phone_up", "phone_shadow"}),
      hide("phone_off"),
      show("phone_on"),
      hide("phone_up"),
      hideNapkins(),

      // The two work side by side.
      pose(KALIRA, "kind_U"),
      animate(PETER, "PeterWorkingU"),
      pauseFor(0.3),
      walk(KALIRA, {{OWN_X, OWN_Y - 1}}),
      face(KALIRA, "smile_normal"),
      animate(KALIRA, "KaliraChefWork"),
      pauseFor(2),
  };
}

// He lets her smell the bowl, and blows.
StepList flour() {
  // The bowl on the counter is hidden while Peter's poses show one in his hands, and comes back
  // once he has blown. Sophie's shadow goes off with her seated pose and stays off until tears()
  // has her on her feet.
  return {
      pose(SOPHIE, "seated_arms_closed_R", "worried"),
      shadowOff(SOPHIE),
      stopAnimation(PETER),
      hide("bowl_flour"),
      pose(PETER, "holding_bowl_R", "smug"),
      stopAnimation(KALIRA),
      pauseFor(0.2),
      pose(KALIRA, "lean_smell_L", "eyes_closed"),
      pauseFor(0.2),
      pose(PETER, "holding_bowl_blow_R", "surprised"),
      pauseFor(0.2),
      face(KALIRA, "yawn_flour"),
      animate(KALIRA, "KaliraChefCrying"),
      pauseFor(1.2),

      show("bowl_flour"),
      pose(KALIRA, "arms_hip", "thinking_flour"),
      pose(PETER, "thoughtful", "happy"),
      face(KALIRA, "yawn_flour"),
      perform(KALIRA, "KaliraChefCrying", 1.5),
      pose(KALIRA, "arms_hip", "thinking_flour"),
      line(KALIRA, "0_kalira"),
  };
}

// She pays him back.
StepList egg() {
  // The egg leaves the counter as her throw begins. It is moved to 1090, 650 while still hidden,
  // so it is not seen jumping there from 1160, 720, and shown 1.2 seconds into the throw. The toss
  // takes it by -60, -10 to 1030, 640; the half second after it is its flight, and then it
  // vanishes on him.
  return {
      pose(PETER, "normal_L"),
      hide("egg2"),
      face(KALIRA, "smug_flour"),
      animate(KALIRA, "KaliraChefThrowEggL"),
      pauseFor(1.2),
      place("egg2", {1090, 650}),
      depth("egg2", 160),
      show("egg2"),
      spin("egg2", 360, 0.1),
      pace("egg2", 0.5),
      toss("egg2", -60, -10, 160),
      pauseFor(0.5),
      hide("egg2"),

      pose(PETER, "welcoming_L", "surprised_egg"),
      stopAnimation(KALIRA),
      pauseFor(0.6),
      pose(PETER, "arms_crossed_L", "annoyed_egg"),
      pose(KALIRA, "kind", "ecstatic_flour"),
      pauseFor(0.6),
      pose(KALIRA, "conserved", "happy_flour"),
      line(KALIRA, "1_kalira"),
  };
}

// She leans on the counter, and the bowl empties itself over him.
StepList sugar() {
  // The empty bowl takes the place of the full one at the same spot, 1055, 725, and is tossed by
  // -160, 145 to 895, 870. The thump is timed by the pause of 0.9 seconds, not by the landing, so
  // a change to the flight needs a change to the pause.
  return {
      pose(KALIRA, "lean_counter_hip_L", "smug_smile_flour"),
      hide("bowl_sugar_full"),
      putDown("bowl_sugar_empty", {1055, 725}, 180),
      spin("bowl_sugar_empty", 360, 1),
      toss("bowl_sugar_empty", -160, 145, 160),
      pauseFor(0.9),
      depth("bowl_sugar_empty", 50),
      sound("bowl_thump"),
      pauseFor(0.5),

      pose(KALIRA, "thoughtful", "surprised_flour"),
      pose(PETER, "shocked_L", "worried_egg_sugar"),
      pauseFor(0.6),
      pose(KALIRA, "arms_hip", "happy_flour"),
      pauseFor(0.6),
      pose(SOPHIE, "seated_thoughtful_R", "worried"),
      line(SOPHIE, "2_sophie", SEATED),
  };
}

// perform() holds the scene for Peter's 2 seconds with the towel, while Kalira's animation is left
// running until herPhoneRings() stops it.
StepList towels() {
  return {
      pose(KALIRA, "positive", "confused2_flour"),
      pauseFor(0.6),
      face(PETER, "sigh"),
      perform(PETER, "PeterCleanTowel", 2),
      pose(PETER, "conserved", "smug"),
      face(KALIRA, "eyes_closed"),
      animate(KALIRA, "KaliraChefCleanTowel"),
      pauseFor(0.6),
  };
}

// The closing pause is part of the signal: one call takes 1.4 seconds, and two calls in a row
// sound evenly grouped.
StepList beepTwice() {
  return {sound("bip_device"), pauseFor(0.4), sound("bip_device"), pauseFor(1)};
}

// She takes it aside, and kicks the bowl on her way.
StepList herPhoneRings() {
  // OWN_X takes her straight down to y 870 first, then left past the bowl lying at 895, 870. The
  // half second before the kick is matched to her pace of 1.5 and this route, so change them
  // together. The kick sends the bowl by -200, 50 to 695, 920. She speaks only after untilStill(),
  // at 1050, 600.
  return {
      beepTwice(),
      stopAnimation(KALIRA),
      pose(KALIRA, "smartphone_look", "surprised"),
      face(PETER, "annoyed"),
      pauseFor(0.6),
      beepTwice(),

      gait(KALIRA, "KaliraChefWalkSmartphone"),
      pace(KALIRA, 1.5),
      walk(KALIRA, {{OWN_X, 870}, {625, 870}, {625, 600}, {1050, 600}}),
      pauseFor(0.5),
      depth("bowl_sugar_empty", 0),
      pace("bowl_sugar_empty", 1.5),
      toss("bowl_sugar_empty", -200, 50, 0),
      sound("bowl_thump"),
      untilStill(KALIRA),

      pose(KALIRA, "smartphone", "nervous"),
      line(KALIRA, "3_kalira"),
      pose(SOPHIE, "seated_thoughtful2_R", "surprised"),
      pose(PETER, "positive", "embarrassed"),
      pauseFor(0.6),
      pose(SOPHIE, "seated_hips_R", "worried"),
      pose(KALIRA, "smartphone_normal2", "embarrassed"),
      line(KALIRA, "4_kalira"),
  };
}

// Richard was created on the map, so he is moved to the split screen's layer before he is shown.
// The home slides in first, and the map is pushed aside 0.65 seconds later.
StepList richardOnTheLine() {
  return {
      call().slideHomeIn(),
      moveToLayer(RICHARD, "home_L"),
      pose(RICHARD, "smartphone_arms_hip", "strict"),
      show(RICHARD),
      hide("phone_on"),
      hide("phone_off"),
      show("phone_up"),
      pauseFor(0.65),
      call().pushMapAside(),
      pauseFor(1),

      pose(KALIRA, "smartphone_explaining", "worried_sad"),
      line(KALIRA, "5_kalira"),
      pose(RICHARD, "smartphone", "normal"),
      line(RICHARD, "6_richard"),
      pose(RICHARD, "smartphone_hip", "annoyed"),
      pose(KALIRA, "smartphone_shy", "confused2"),
      line(RICHARD, "7_richard"),
      pose(KALIRA, "smartphone_conserved", "worried"),
      line(KALIRA, "8_kalira"),
      pose(KALIRA, "smartphone_explaining", "nervous"),
      pose(RICHARD, "smartphone_normal", "confused_2"),
      line(KALIRA, "9_kalira"),
      pose(RICHARD, "smartphone_gesturing", "surprised"),
      pauseFor(0.65),
      pose(RICHARD, "smartphone_thoughtful", "neutral"),
      line(RICHARD, "10_richard"),
      pose(RICHARD, "smartphone_conserved", "annoyed"),
      pose(KALIRA, "smartphone_shy", "sad"),
      line(RICHARD, "11_richard"),
      pose(KALIRA, "smartphone_dejected", "sleeping"),
      line(RICHARD, "12_richard"),

      pose(KALIRA, "smartphone_look", "sad"),
      call().slideBack(),
      pauseFor(2),
  };
}

// Both come to her, and it is Sophie who takes her in her arms.
StepList tears() {
  // The heights follow Kalira's: with her at y 600, Peter stops at 950, 630 and Sophie at 1025,
  // 600. Both walks are waited for, as the tableau joins the women at x 1040, between Sophie's
  // place and Kalira's 1050.
  return {
      pose(KALIRA, "insecure", "tired"),
      face(KALIRA, "yawn"),
      perform(KALIRA, "KaliraChefCrying", 1.5),
      pose(KALIRA, "insecure", "tired"),
      pose(SOPHIE, "seated_shocked_R"),
      face(PETER, "sad"),
      walkAndWait(PETER, {{650, 835}, {650, yOf(KALIRA) + 30}, {950, yOf(KALIRA) + 30}}),
      pose(PETER, "positive", "sad"),

      pose(SOPHIE, "normal"),
      shadowOn(SOPHIE),
      walkAndWait(SOPHIE, {{350, 720}, {650, 720}, {650, yOf(KALIRA)}, {1025, yOf(KALIRA)}}),
      tableau(SPECIAL0, "sophie_hug_kalira_chef-shy_blush", "special0", {1040, yOf(KALIRA)}, KALIRA,
              SOPHIE),
      pose(PETER, "arms_crossed", "embarrassed"),
      pauseFor(2),
  };
}

}  // namespace

// The order is fixed by the props and places: sugar() leaves the empty bowl where herPhoneRings()
// kicks it, and that walk ends where tears() expects Kalira.
StepList day4Finish() {
  return {
      switchMap("sophie_restaurant"),
      opening(),
      flour(),
      egg(),
      sugar(),
      towels(),
      herPhoneRings(),
      richardOnTheLine(),
      tears(),
  };
}

}  // namespace kalira::sophie_restaurant
