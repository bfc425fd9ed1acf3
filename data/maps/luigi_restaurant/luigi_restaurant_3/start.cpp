// Tony brings Jennifer to the restaurant. Kalira hides from her, until a tray gives her away.
#include "data/maps/luigi_restaurant/story.h"

namespace kalira::luigi_restaurant {
namespace {

// Plays the morning as one list of steps, joined by day3Start from nine parts and closed by the
// switch to the playable map. The parts hand on more than positions: the tray from opening is
// thrown in theTrayFalls, and the cup made in aQuietMorning is shown again there. Walks mostly run
// on while others pose or speak, and a wait for stillness comes before the steps that need the
// walker in place.
constexpr Dialogue line{"luigi_restaurant.Cutscene_EP3_DAY3_DAY_START_"};

// Shared by both times she sits down, so that she returns to exactly the same spot.
constexpr Position2 JENNIFERS_SEAT{369, 598};

// Luigi broods at a table of his own.
StepList opening() {
  // Jennifer and Tony wait at negative x until tonyAndJenniferArrive walks them in.
  return {
      openByDay(),
      enter(KALIRA, "KaliraChef", "kalira", {1150, 420}),
      enter(PETERC, "PeterCasual", "peter_casual", {1080, 420}),
      enterSeated(MOREY, "Morey", "morey", {800, 625}),
      enter(JENNIFER, "Jennifer", "jennifer", {-60, 242}),
      enter(TONY, "Tony", "tony", {-40, 223}),
      enterSeated(LUIGI, "Luigi", "luigi", {698, 429}),
      putDown("tray", "tray", {895, 575}),
      pose(LUIGI, "seated_thoughtful_R", "sad"),
      pose(MOREY, "drinking_coffee_pose_R", "neutral"),
      animate(MOREY, "MoreySeatedDrinkingCoffeeR"),
  };
}

// She kisses Peter goodbye, and sits down with Morey.
StepList aQuietMorning() {
  // The tableau is centred on the pair: Kalira at 1150 less 35 is 1115, halfway to Peter at 1080.
  // The cup on the table stands in for the one in Morey's drinking animation, so it is in view
  // while the animation is stopped and hidden when it starts again.
  return {
      tableau(SPECIAL0, "kalira_chef_peter_casual_passionate_kiss_pose", "special0",
              {xOf(KALIRA) - 35, yOf(KALIRA)}, KALIRA, PETERC),
      pauseFor(1.3),
      endTableau(SPECIAL0, KALIRA, PETERC),
      pace(PETERC, 1.1),
      face(PETERC, "neutral"),
      walk(PETERC, {{1080, 230}, {1900, 230}}),
      face(KALIRA, "neutral"),
      walkAndWait(KALIRA, {{1150, 650}, {940, 650}, {940, 635}}),

      sit(KALIRA, {950, 625}),
      pose(KALIRA, "seated_thoughtful2_L", "thinking"),
      pauseFor(1.5),
      pose(KALIRA, "seated_thoughtful_L", "worried"),
      line(KALIRA, "0_kalira", SEATED),
      props("game", "objects",
            {{.id = "cup_coffee_left0",
              .item = "coffee_cup",
              .at = {855, 525},
              .offset_z = 140,
              .mirrored = true}}),
      stopAnimation(MOREY),
      pose(MOREY, "seated_thoughtful_R", "thinking"),
      line(MOREY, "1_morey", SEATED),
      pose(KALIRA, "seated_L", "sad"),
      hide("cup_coffee_left0"),
      face(MOREY, "neutral"),
      animate(MOREY, "MoreySeatedDrinkingCoffeeR"),
  };
}

// Kalira ducks as Jennifer nears the door.
StepList tonyAndJenniferArrive() {
  // The hold is released when Jennifer, who starts at -60, passes x 1000 on her way to 1150. It
  // must begin before she turns back, since her route ends at 360: a check begun after she is
  // below 1000 again would never let go. Kalira then rises to a spot relative to her seat, from
  // (950, 625) to (960, 650). Jennifer's purse gait is dropped as she sits, and the purse becomes
  // a prop on the table.
  return {
      face(TONY, "neutral"),
      pace(TONY, 1.3),
      walk(TONY, {{1080, 223}, {1080, 520}, {715, 520}, {715, 560}}),
      face(JENNIFER, "neutral"),
      pace(JENNIFER, 1.2),
      gait(JENNIFER, "JenniferWalkPurse"),
      walk(JENNIFER, {{1150, 242}, {1150, 475}, {625, 475}, {625, 625}, {360, 625}, {360, 600}}),
      pauseFor(1.5),
      pose(KALIRA, "seated_welcoming_L", "surprised"),
      holdWhile([] { return JENNIFER->map_position.x < 1000; }),
      stand(KALIRA, {OWN_X + 10, OWN_Y + 25}),
      pose(KALIRA, "scared_pose", "terrified"),

      untilStill(TONY),
      pose(TONY, "positive", "worried"),
      untilStill(JENNIFER),
      gait(JENNIFER, ""),
      sit(JENNIFER, JENNIFERS_SEAT),
      pose(JENNIFER, "sitting_R", "ecstatic"),
      putDown("purse0", "purse", {430, 490}),
  };
}

StepList tonyExcusesHimself() {
  // Tony's long walk to the back door isn't waited for at once, which leaves time for the two
  // women to react. The last wait makes sure that he is at the door before theTrayFalls lets him
  // slip out.
  return {
      face(TONY, "neutral"),
      walkAndWait(TONY, {{715, 615}, {515, 615}}),
      pose(TONY, "insecure", "sad"),
      pauseFor(1),
      pose(TONY, "confused", "shy"),
      line(TONY, "2_tony"),

      pose(JENNIFER, "seated_explaining_R", "happy"),
      pace(TONY, 1.4),
      pose(TONY, "normal", "sad"),
      walk(TONY,
           {{515, 625}, {690, 625}, {690, 495}, {1300, 495}, {1300, 700}, {1470, 700}, BACK_DOOR}),
      pauseFor(0.5),
      pose(KALIRA, "scared_pose", "worried"),
      pauseFor(0.5),
      pose(JENNIFER, "seated_thoughtful2_R", "smile"),
      untilStill(TONY),
  };
}

// As he slips out, Kalira creeps under the table and knocks it off.
StepList theTrayFalls() {
  // His exit, her ducking and the tray's flight start in one step. The tray's second scale factor
  // is 0.5 in flight and goes back to 1 with the sound, once the tray is still. Morey's animation
  // stops here, so his cup has to be on the table again.
  return {
      together({
          slipOut(TONY),
          nudge(KALIRA, -20, 0),
          pose(KALIRA, "kneeling_hiding_L", "nervous"),
          toss("tray", 150, 85, 150),
          scale("tray", 1, 0.5),
          spin("tray", -360, 1.5),
      }),
      untilStill("tray"),
      together({sound("tray_fall"), scale("tray", 1, 1), pauseFor(0.2)}),

      show("cup_coffee_left0"),
      stopAnimation(MOREY),
      pose(KALIRA, "kneeling_hiding_L", "surprised"),
      pose(MOREY, "seated_welcoming_R", "surprised"),
      pose(JENNIFER, "seated_thoughtful_R", "surprised"),
      pauseFor(1.5),
      pose(JENNIFER, "seated_lean_R", "annoyed"),
      pauseFor(1.2),
  };
}

StepList jenniferComesToLook() {
  // Jennifer has to stand up before she can walk. The others change their poses during her 405
  // units, but her line waits until she is there.
  return {
      stand(JENNIFER, {380, 600}),
      pace(JENNIFER, 0.9),
      face(JENNIFER, "smug"),
      walkThenPose(JENNIFER, {{380, 620}, {715, 620}, {715, 670}}, "arms_hip", "evil_smile"),
      pauseFor(1.5),
      pose(KALIRA, "leaning_over_L", "confused2"),
      pose(MOREY, "seated_D", "worried"),
      untilStill(JENNIFER),

      pose(MOREY, "seated_shocked_D", "surprised"),
      pose(JENNIFER, "arms_hip", "evil_smile"),
      line(JENNIFER, "3_jenny"),
      pose(KALIRA, "normal_shy", "embarrassed"),
      pose(MOREY, "seated_thoughtful2_D", "thinking"),
      pauseFor(1.2),
      pose(KALIRA, "normal_head_tilt", "annoyed"),
      pose(MOREY, "seated_D", "worried"),
  };
}

// He goes straight to his seat while she gloats.
StepList tonyComesBack() {
  // Only the first stretch, out of the door, is waited for; Jennifer speaks during the rest. The
  // shadow step is queued on Tony's own track behind the walk, so it doesn't take effect while he
  // is still on his way. He is walked onto the chair at (526, 595) instead of being put there by
  // sit.
  return {
      pace(TONY, 1.4),
      fadeIn(TONY, 3.5),
      walkAndWait(TONY, {{1470, 650}}),
      walkThenPose(TONY, {{1150, 650}, {1150, 495}, {690, 495}, {690, 610}, {530, 610}, {526, 595}},
                   "sitting_L", "sad"),
      track(TONY, shadowOff(SELF)),  // as he sits down
      pauseFor(1.5),
      line(JENNIFER, "4_jenny", -20),
      pose(JENNIFER, "arms_hip", "smug"),
      untilStill(TONY),
      pose(JENNIFER, "conserved", "satisfied"),
      line(JENNIFER, "5_jenny", -20),
  };
}

StepList kaliraHoldsHerOwn() {
  // Nobody walks in this part, so its timing comes from the lines and pauses alone. Reactions are
  // posed ahead of the line that follows, to be seen while it is spoken.
  return {
      pose(KALIRA, "conserved", "suspicious"),
      line(KALIRA, "6_kalira"),
      pose(JENNIFER, "arms_crossed", "dissapointed"),
      pose(MOREY, "seated_insecure_D", "worried"),
      pauseFor(1.2),
      pose(JENNIFER, "explaining", "ecstatic"),
      line(JENNIFER, "7_jenny", -20),
      pose(KALIRA, "arms_crossed", "confused"),
      pauseFor(1.2),
      pose(KALIRA, "kind", "smile_normal"),
      line(KALIRA, "8_kalira"),
      pose(MOREY, "seated_thoughtful_R", "ecstatic"),
      pose(JENNIFER, "arm_hip", "smug"),
      pauseFor(1),
      line(JENNIFER, "9_jenny", -20),
      pose(KALIRA, "conserved", "annoyed"),
      pose(MOREY, "seated_dejected_D", "embarrassed"),
      line(KALIRA, "10_kalira"),
  };
}

StepList jenniferSitsDownAgain() {
  // She walks to a point just below her chair first, so that sit moves her by only about 12 units.
  return {
      pose(JENNIFER, "arms_crossed", "angry"),
      pauseFor(1.1),
      walkAndWait(JENNIFER, {{715, 625}, {370, 625}, {370, 610}}),
      sit(JENNIFER, JENNIFERS_SEAT),
      pose(JENNIFER, "seated_hips_R", "smug"),
      shadowOff(TONY),
      pose(TONY, "seated_L", "sad"),

      depth(MOREY, 200),
      pose(MOREY, "seated_welcoming_D", "surprised"),
      line(MOREY, "11_morey", SEATED),
      pose(KALIRA, "arms_crossed", "confused"),
      pauseFor(1.2),
  };
}

}  // namespace

StepList day3Start() {
  // opening has to come first, as it brings in all six actors and the tray. The map switch stays
  // last, since it ends the scene.
  return {
      opening(),
      aQuietMorning(),
      tonyAndJenniferArrive(),
      tonyExcusesHimself(),
      theTrayFalls(),
      jenniferComesToLook(),
      tonyComesBack(),
      kaliraHoldsHerOwn(),
      jenniferSitsDownAgain(),
      switchMap("luigi_restaurant"),
  };
}

}  // namespace kalira::luigi_restaurant
