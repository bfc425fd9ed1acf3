// Dusk. Two guests ask Morey for his autograph, and Kalira for a photo, which the player takes.
#include "data/lib/staging/gate.h"
#include "data/maps/barbecue/story.h"

namespace kalira::barbecue {
namespace {

// Plays the closing scene: two guests come to Morey, he signs a paper, Kalira is handed a phone,
// and the scene stops until the player clicks. After the flash the guests leave and Kalira and
// Morey are left to enjoy it. The parts lean on the places where the actors stopped before, and
// what is opened for the click is closed again straight after it.
constexpr Dialogue line{"barbecue.Cutscene_EP6_DAY7_DAY_END_"};

// Morey's working animation runs on until twoFans() stops it, after the first guest has spoken to
// him.
StepList opening() {
  return {
      openAtDusk(),
      enterSeated(KALIRA, "KaliraChef", "kalira", {1400, 600}),
      pose(KALIRA, "reading_papers_pose", "sad_tired"),
      enter(MOREY, "Morey", "morey", {935, 655}),
      enter(MAN0, "Man0", "man0", {925, 270}),
      enter(MAN1, "Man1", "man1", {990, 280}),
      face(MOREY, "neutral"),
      animate(MOREY, "MoreyWorkingU"),
  };
}

// The second guest sets off first, and only the first one's walk is waited for, as he is the one
// who speaks. His gait and poses with the blank paper belong together: the paper is drawn into
// them and is no separate object.
StepList twoFans() {
  return {
      pace(MAN1, 1.1),
      face(MAN1, "neutral"),
      walk(MAN1, {{990, 420}, {1125, 420}, {1125, 655}, {1215, 655}}),
      gait(MAN0, "Man0WalkBlankAutograph"),
      face(MAN0, "neutral"),
      walkAndWait(MAN0, {{935, 420}, {1140, 420}, {1140, 645}, {1030, 645}}),
      pose(MAN0, "gesturing_blank_autograph"),
      line(MAN0, "0_customer1"),
      stopAnimation(MOREY),
      line(MOREY, "1_morey"),
      pose(MAN0, "welcoming_blank_autograph", "happy"),
      line(MAN0, "2_customer1"),
      pose(MAN0, "normal_blank_autograph", "neutral"),
      pose(MAN1, "positive", "happy"),
      line(MAN1, "3_customer2"),

      // Kalira looks up from her papers.
      pose(KALIRA, "holding_papers_thoughtful_L", "surprised"),
      pose(MAN0, "thoughtful_blank_autograph", "happy"),
      line(MAN0, "4_customer1"),
      pose(MAN1, "arms_hip", "smile"),
      line(MAN1, "5_customer2"),
      pose(KALIRA, "seated_kind_holding_papers", "happy"),
      shadowOff(KALIRA),
      pose(MOREY, "insecure", "embarrassed"),
      line(MOREY, "6_morey"),
      pose(MAN0, "welcoming_blank_autograph", "happy"),
      line(MAN0, "7_customer1"),
      pose(KALIRA, "holding_papers_shy_L", "smile_normal"),
      pose(MOREY, "welcoming", "ecstatic"),
      line(MOREY, "8_morey"),
  };
}

// The handing over is told by poses alone. The blank paper leaves the guest's pose before Morey
// begins to write, and the signed one shows up in the guest's hands a second later.
StepList autograph() {
  return {
      pose(MAN0, "giving_autograph_shy_L"),
      pauseFor(0.6),
      pose(MAN0, "kind"),
      pose(MAN1, "normal"),
      pose(MOREY, "autograph_look_writing"),
      pauseFor(1),
      pose(MAN0, "holding_autograph"),
      pose(MOREY, "positive"),
  };
}

// Kalira is handed the phone, and the three line up.
StepList groupPose() {
  // With Kalira at x 1400, the second guest walks to (1300, 630) to hand over the phone. He then
  // goes back to x 1130 at the first guest's y, 645, and the photo poses wait until he is there.
  // Kalira is stood up 40 below her seat, which sets the y that the next walk to her uses.
  return {
      walkAndWait(MAN1, {{xOf(KALIRA) - 100, OWN_Y}, {xOf(KALIRA) - 100, 630}}),
      pose(MAN1, "giving_smartphone_R"),
      line(MAN1, "9_customer2"),
      pose(KALIRA, "seated_pickup_smartphone", "neutral"),
      pauseFor(0.7),
      walk(MAN1, {{1130, OWN_Y}, {1130, yOf(MAN0)}}),
      stand(KALIRA, {1400, 640}),
      pose(KALIRA, "smartphone_photographing_pose_L", "smug"),
      untilStill(MAN1),
      pose(MOREY, "arm_hip_peace", "ecstatic"),
      pose(MAN0, "welcoming_autograph", "happy"),
      pose(MAN1, "positive", "smile"),
      pauseFor(0.5),
  };
}

// The button, which the day's rules make, only invites the click: one anywhere will do.
StepList photo() {
  // Input has to be allowed before the wait, or the click could not arrive and the scene would
  // hang. After the click each thing is undone: the particles stop, the gate closes, the skip
  // button is dropped and the button is hidden, all before the flash.
  return {
      show("camera_button"),
      particles(MAN0, "CameraButton"),
      allowInput(),
      keepSkipButton(),
      untilClick(),

      [] { MAN0->stopParticleAnimation(); },
      sound("camera_shutter"),
      closeGate(),
      dropSkipButton(),
      hide("camera_button"),
      cameraFlash(),
  };
}

// The first guest leaves while the second is on his way to Kalira at (1300, 640) for the phone.
// Their ways out run 10 apart, along y 400 and 390 and then 260 and 270, and both lead to x 2000.
// Neither exit is waited for: the closing pauses add up to 5.9 seconds. The music is faded before
// the closing sound, so that the sound stands alone.
StepList theFansLeave() {
  return {
      pose(MAN1, "confused"),
      pose(MOREY, "arms_hip"),
      pose(MAN0, "normal_autograph"),
      pose(KALIRA, "normal2"),
      line(MAN1, "10_customer2"),
      pose(MAN0, "gesturing_autograph"),
      line(MAN0, "11_customer1"),

      // One of them fetches his phone first.
      pose(MAN1, "arms_crossed", "happy"),
      walk(MAN1, {{OWN_X, yOf(KALIRA)}, {xOf(KALIRA) - 100, yOf(KALIRA)}}),
      pauseFor(0.7),
      gait(MAN0, "Man0WalkAutograph"),
      pose(MAN0, "arms_hip", "happy"),
      walk(MAN0, {{1125, OWN_Y}, {1125, 400}, {990, 400}, {990, 260}, {2000, 260}}),
      untilStill(MAN1),
      pose(MAN1, "giving_smartphone_R", "smile"),
      pose(KALIRA, "lean_poking_L", "annoyed"),
      pauseFor(0.7),
      pose(MAN1, "arms_crossed", "happy"),
      walk(MAN1, {{1125, OWN_Y}, {1125, 390}, {990, 390}, {990, 270}, {2000, 270}}),
      pose(KALIRA, "arms_hip_D", "smug"),
      pose(MOREY, "insecure", "smile"),

      // It sinks in.
      fadeMusic(),
      pauseFor(1),
      sound("bumper_happy"),
      pauseFor(1.9),
      pose(KALIRA, "thoughtful", "smile_normal"),
      pose(MOREY, "shocked", "ecstatic"),
      pauseFor(3),
  };
}

}  // namespace

StepList day7Finish() {
  // The photo needs the line-up from groupPose(), and that in turn needs the first guest to be
  // standing where twoFans() stopped him.
  return {
      switchMap("barbecue"), opening(), twoFans(),      autograph(),
      groupPose(),           photo(),   theFansLeave(),
  };
}

}  // namespace kalira::barbecue
