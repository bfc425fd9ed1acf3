// The party. Morey and his father are reconciled; then Kalira's phone brings bad news.
#include "data/maps/farmer_market/story.h"

namespace kalira::farmer_market {
namespace {

// Plays the party that ends the tenth day as one chain of lists, each starting from the positions
// and states that the last one left. Guests chat in loops of their own throughout, while the main
// characters are moved step by step. Some things are begun in one list and finished in another:
// the second cake stays hidden until it is served, Morey's playing is stopped by his father's
// arrival, and the hug is broken off by the phone call.
constexpr Dialogue line{"farmer_market.Cutscene_EP4_DAY10_DAY_END_"};

// Kalira's walk uses this x as well, so moving the cake moves the place where she picks it up. She
// stops at y 715, 45 below it.
constexpr Position2 CAKE_ON_COUNTER{1325, 670};
// Place of the second, hidden cake. She sets it down from (905, 635), so her stop follows this x
// but not this y.
constexpr Position2 CAKE_ON_TABLE{905, 530};
// Shared by all the guests' loops, so that the whole party moves at the same sort of pace.
constexpr PoseInterval CHATTER{0.5, 2};

// The opening lists this by name, without calling it, so it runs as the first step of the scene.
void hangDecorations() {
  showAll({"deco_balloons_1", "deco_balloons_2", "deco_balloons_3", "deco_balloons_4", "fish_flag",
           "tree_flags_l", "tree_flags_r", "deco_flowers", "deco_1", "deco_2", "deco_3_l",
           "deco_3_r", "spiral_right", "spiral_left", "spiral_top"});
}

// He begins in the first of his poses.
StepList mingle(const Who& guest, const PoseList& poses) {
  // The list must hold at least one pose, since the first is read directly. Man1, for example,
  // begins in pose1_R with a happy face. Without this first pose, a guest's look at the start
  // would be left to the loop.
  return together({pose(guest, poses[0][0], poses[0][1]), poseLoop(guest, poses, CHATTER)});
}

// Two ways of chatting, with a sip between them.
PoseList chatAndSip(Name chatting, Name drinking, Name listening) {
  // The order of the arguments matters, as the faces go with the places: happy for the first and
  // third, neutral for the sip in the middle. Callers therefore pass the drinking pose second.
  return {
      {String(chatting), "happy", "neutral"},
      {String(drinking), "neutral", "neutral"},
      {String(listening), "happy", "neutral"},
  };
}

StepList partyGuests() {
  // Man2 and Woman0 both sit facing right and share this list. Man0 has a list of a single pose,
  // so his loop has nothing else to change to and he keeps still among the others.
  const PoseList seated_right =
      chatAndSip("seated_pose1_R", "seated_drinking_champagne_pose_R", "seated_pose2_R");
  return {
      enter(MAN1, "Man1", "man1", {930, 390}),
      mingle(MAN1, chatAndSip("pose1_R", "drinking_champagne_pose_R", "pose2_R")),
      enter(WOMAN3, "Woman3", "woman3", {1030, 390}),
      mingle(WOMAN3, chatAndSip("pose1_L", "drinking_champagne_pose_L", "pose2_L")),
      enterSeated(MAN2, "Man2", "man2", {1205, 470}),
      mingle(MAN2, seated_right),
      enterSeated(MAN0, "Man0", "man0", {1375, 470}),
      mingle(MAN0, {{"seated_L", "neutral", "angry"}}),
      enterSeated(WOMAN0, "Woman0", "woman0", {385, 515}),
      mingle(WOMAN0, seated_right),
      enterSeated(TEEN2, "Teen2", "teen2", {560, 515}),
      mingle(TEEN2, chatAndSip("seated_pose1_L", "seated_drinking_L_pose", "seated_pose2_L")),
  };
}

StepList opening() {
  // The decorations hang before the rest, which is set up in one step. There are two cakes, one
  // visible on the counter and one hidden on the table, because the cake is later moved by
  // swapping them. Morey's father waits at x -50, out of view.
  return {
      hangDecorations,
      together({
          hide(PLAYER),
          inDaylight(),
          props("farmer_market",
                {
                    {"cake", "cake", CAKE_ON_COUNTER, 500},
                    {.id = "cake2", .item = "cake", .at = CAKE_ON_TABLE, .hidden = true},
                }),
          partyGuests(),
          enter(KALIRA, "KaliraChef", "kalira", {1100, 645}),
          enter(JENNIFER, "Jennifer", "jennifer", {750, 295}),
          enter(TONY, "Tony", "tony", {675, 250}),
          enter(MOREY, "Morey", "morey", {475, 655}),
          enter(QUIERNO, "Quierno", "quierno", {790, 815}),
          enter(MOREYSR, "MoreysFather", "moreys_father", {-50, 230}),
      }),
  };
}

// Morey breaks off his playing for it.
StepList quiernosSpeech() {
  // Both guests walk to Kalira's row at y 645: Jennifer from (750, 295) down and along to x 1000,
  // Tony behind her to 900. They are awaited one by one, so Jennifer can take her pose while Tony
  // is still on his way. Morey plays again at the end, which gives his father something to
  // interrupt.
  return {
      animate(MOREY, "MoreyPlayingViolin"),
      gait(JENNIFER, "JenniferWalkGift"),
      walk(JENNIFER, {{OWN_X, yOf(KALIRA)}, {1000, yOf(KALIRA)}}),
      walk(TONY, {{OWN_X, yOf(KALIRA)}, {900, yOf(KALIRA)}}),
      untilStill(JENNIFER),
      pose(JENNIFER, "arms_hip_gift", "satisfied"),
      untilStill(TONY),
      pose(KALIRA, "kind", "happy"),
      line(KALIRA, "0_kalira"),
      pose(QUIERNO, "welcoming", "happy"),
      line(QUIERNO, "1_quierno", -150),
      stopAnimation(MOREY),
      pose(MOREY, "violin_dejected", "sad"),
      pauseFor(1),
      pose(QUIERNO, "gesturing", "serious"),
      line(QUIERNO, "2_quierno", -150),
      pose(QUIERNO, "positive", "smug"),
      line(QUIERNO, "3_quierno", -150),
      pauseFor(1),
      animate(MOREY, "MoreyPlayingViolin"),
  };
}

// Unnoticed, Morey's father appears at the gate.
StepList jennifersGift() {
  // The father's walk to the gate runs under Kalira's thanks. The wait at the end makes sure that
  // he stands at (715, 230) before the next list sends him on.
  return {
      pose(JENNIFER, "offer_gift_R", "ecstatic"),
      line(JENNIFER, "4_jenny"),
      pose(KALIRA, "normal2_gift", "ecstatic"),
      pose(JENNIFER, "arms_hip", "satisfied"),
      pace(MOREYSR, 1.2),
      walkThenPose(MOREYSR, {{715, OWN_Y}}, "arms_hip", "confused"),
      line(KALIRA, "5_kalira"),
      gait(JENNIFER, ""),
      pose(KALIRA, "phone_tuck", "happy"),
      pauseFor(1),
      pose(KALIRA, "conserved", "smile_normal"),
      line(KALIRA, "6_kalira"),
      untilStill(MOREYSR),
  };
}

// He comes straight down from the gate to Kalira's row, y 645. The music goes on through his first
// line, and only then does Morey stop and lower his head.
StepList fatherComesIn() {
  return {
      pace(MOREYSR, 1.5),
      pose(MOREYSR, "conserved", "strict"),
      walkThenPose(MOREYSR, {{OWN_X, yOf(KALIRA)}}, "arms_hip", "confused"),
      untilStill(MOREYSR),
      pauseFor(1),
      line(MOREYSR, "7_moreysr", 10),
      stopAnimation(MOREY),
      pose(MOREY, "violin_dejected", "sad"),
      pauseFor(1),
      pose(KALIRA, "positive", "determined"),
      line(KALIRA, "8_kalira"),
      pose(MOREYSR, "arms_crossed", "annoyed"),
      line(MOREYSR, "9_moreysr", 25),
  };
}

// He takes a seat, the others make room, and Kalira brings him the cake.
StepList theCake() {
  // Jennifer and Tony move on tracks of their own, where SELF is the one named; in the main list
  // their waits would hold up the father and Kalira. He goes from (715, 645) to (820, 620) and
  // sits down at (820, 580). The first cake is hidden before Kalira carries hers off, and the
  // second appears only when she has set it down, so there are never two in view. Her last walk is
  // on a track too, and Morey can begin while she is still going.
  return {
      walk(MOREYSR, {{820, OWN_Y}, {820, 620}}),
      pose(MOREYSR, "arms_crossed", "neutral"),
      pauseFor(0.6),
      walk(KALIRA, {{CAKE_ON_COUNTER.x, OWN_Y}, {CAKE_ON_COUNTER.x, 715}}),
      pauseFor(0.3),
      newTrack(JENNIFER, {face(SELF, "neutral"), walkAndWait(SELF, {{1290, OWN_Y}, {1290, 600}}),
                          pose(SELF, "arms_crossed", "suspicious")}),
      newTrack(TONY, {face(SELF, "neutral"), pace(SELF, 0.9),
                      walkAndWait(SELF, {{1200, OWN_Y}, {1200, 600}}),
                      pose(SELF, "thoughtful", "thinking")}),
      untilStill(MOREYSR),
      sit(MOREYSR, {OWN_X, 580}),
      pose(MOREYSR, "sitting_R", "smug"),

      untilStill(KALIRA),
      face(KALIRA, "smile_normal"),
      perform(KALIRA, "KaliraChefWork", 0.6),
      hide("cake"),
      gait(KALIRA, "KaliraChefWalkCake"),
      walkAndWait(KALIRA, {{OWN_X, 650}, {CAKE_ON_TABLE.x, 650}, {CAKE_ON_TABLE.x, 635}}),
      pose(MOREY, "violin_welcoming", "proud"),
      perform(KALIRA, "KaliraChefWork", 0.6),
      gait(KALIRA, ""),
      show("cake2"),
      newTrack(KALIRA, {face(SELF, "neutral"),
                        walkAndWait(SELF, {{OWN_X, 720}, {880, 720}, {880, yOf(QUIERNO)}}),
                        pose(SELF, "arms_hip", "determined")}),
      pauseFor(0.3),
  };
}

// Morey walks along his own row from x 475 to 1000. For the father's doubt only the face changes,
// which leaves him seated as the cake scene put him; his cheering pose is a seated one for the
// same reason.
StepList moreyPerforms() {
  return {
      face(MOREY, "smile"),
      pace(MOREY, 1.3),
      gait(MOREY, "MoreyWalkViolin"),
      walkAndWait(MOREY, {{1000, OWN_Y}}),
      pose(MOREY, "playing_violin_pose", "proud"),
      line(MOREY, "10_morey", -50),

      // A moment of doubt, and everyone cheers.
      pose(MOREY, "violin_positive", "worried"),
      face(MOREYSR, "confused"),
      pauseFor(1),
      face(MOREYSR, "surprised"),
      pose(KALIRA, "conserved", "smile_normal"),
      pauseFor(1),
      pose(TONY, "welcoming", "laughing"),
      pose(JENNIFER, "conserved", "ecstatic"),
      pose(KALIRA, "kind", "ecstatic"),
      pose(QUIERNO, "welcoming", "ecstatic"),
      pose(MOREYSR, "seated_gesturing_R", "ecstatic"),
      pauseFor(1),
      pose(MOREY, "violin_welcoming", "ecstatic"),
      line(MOREY, "11_morey", -50),
  };
}

// The father laughs until he pounds the table, and gets up to embrace his son.
StepList reconciled() {
  // Each burst of laughter runs for half a second before the line over it starts. His shadow
  // returns before he leaves the seat. With Morey at x 1000, he stops at 960 and the hug is shown
  // at 980, halfway between them. It is not ended here: the two stay in it until the phone has
  // rung.
  return {
      face(MOREYSR, "laughing"),
      animate(MOREYSR, "MoreysFatherSeatedRLaughingR"),
      pauseFor(0.5),
      line(MOREYSR, "12_moreysr", SEATED),
      pose(MOREY, "violin_positive", "happy"),
      line(MOREY, "13_morey", -50),
      animate(MOREYSR, "MoreysFatherSeatedLaughingPoundingR"),
      pauseFor(0.5),
      line(MOREYSR, "14_moreysr", SEATED),
      animate(MOREYSR, "MoreysFatherSeatedRLaughingR"),
      pauseFor(0.5),
      line(MOREYSR, "15_moreysr", SEATED),

      shadowOn(MOREYSR),
      face(MOREYSR, "neutral"),
      walkAndWait(MOREYSR, {{OWN_X, yOf(MOREY)}, {xOf(MOREY) - 40, yOf(MOREY)}}),
      pose(MOREY, "violin_welcoming", "happy"),
      pose(MOREYSR, "arms_crossed"),
      tableau(SPECIAL0, "morey_father_hug", "special0", {xOf(MOREY) - 20, yOf(MOREY)}, MOREY,
              MOREYSR),
      pauseFor(1),
  };
}

// Kalira steps aside to take it.
StepList theCall() {
  // The phone rings half a second before the hug ends, so it is heard while they still hold each
  // other. Ending it needs the id and the pair it was begun with. The father then steps back 70,
  // from x 960 to 890. Kalira walks off through (880, 720) to (500, 695), and the wait keeps her
  // from speaking into the phone on the way.
  return {
      sound("bip_device"),
      pauseFor(0.5),
      endTableau(SPECIAL0, MOREY, MOREYSR),
      walk(MOREYSR, {{OWN_X - 70, OWN_Y}}),
      pose(KALIRA, "smartphone_look", "confused"),
      pauseFor(2.5),
      pace(KALIRA, 1.6),
      walk(KALIRA, {{OWN_X, 720}, {500, 720}, {500, 695}}),
      stopAnimation(MOREYSR),
      pose(MOREYSR, "arms_crossed", "neutral"),
      untilStill(KALIRA),

      pose(KALIRA, "smartphone_normal2", "happy"),
      line(KALIRA, "16_kalira"),
      pose(KALIRA, "smartphone_explaining", "worried"),
      line(KALIRA, "17_kalira"),
      pose(KALIRA, "smartphone_scared", "terrified"),
      line(KALIRA, "18_kalira"),
      pose(KALIRA, "smartphone_dejected", "sleeping"),
      pauseFor(1.2),
      pose(KALIRA, "insecure", "nervous"),
      line(KALIRA, "19_kalira"),
  };
}

StepList badNews() {
  // The others react in two rounds: startled before she speaks, sad once she has. The father joins
  // only in the second. The sad sting comes just ahead of her tears, and the last picture is held
  // for three seconds.
  return {
      pose(MOREY, "violin_shocked", "surprised"),
      pose(QUIERNO, "arms_hip", "confused"),
      pose(JENNIFER, "thoughtful", "surprised"),
      pose(TONY, "confused", "surprised"),
      pauseFor(0.6),
      sting("bumper_sad"),
      pose(KALIRA, "crying", "sleeping"),
      line(KALIRA, "20_kalira"),
      pose(MOREY, "violin_dejected", "sad"),
      pose(MOREYSR, "conserved", "sad"),
      pose(QUIERNO, "arms_crossed", "sad"),
      pose(JENNIFER, "conserved", "sad"),
      pose(TONY, "arms_crossed", "sad"),
      pauseFor(3),
  };
}

}  // namespace

StepList day10Finish() {
  // The order is fixed by what carries over. The father has to be seated before he can laugh at
  // the table, Morey has to have come to x 1000 before the hug is placed by him, and the call ends
  // the hug that the reconciliation began.
  return {
      switchMap("farmer_market"),
      opening(),
      quiernosSpeech(),
      jennifersGift(),
      fatherComesIn(),
      theCake(),
      moreyPerforms(),
      reconciled(),
      theCall(),
      badNews(),
  };
}

}  // namespace kalira::farmer_market
