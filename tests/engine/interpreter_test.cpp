/*
 * Drives a small diner update by update and checks the machinery under the game's scripts. The
 * first group gives step lists to objects' interpreters and reads from a text of letters which
 * steps ran, when and in what order; faults are read from the events. The later groups cover
 * clicks and the lock they put on an object, walks and throws, and animators. Sixty updates make a
 * second, so half a second of waiting is 30 updates. Input such as next() or skip() is followed by
 * an update before its effect is checked.
 */
#include "data/lib/staging/cutscene.h"
#include "data/lib/staging/gate.h"
#include "tests/support/diner.h"

namespace kalira {
namespace {

// Steps that leave a letter, so that a text tells which ran and in what order.
class Interpreters : public testing::Test {
 protected:
  // The step keeps a pointer to the fixture, so it must not run after the test has ended.
  StepList mark(char letter) {
    return [this, letter] { ran += letter; };
  }
  static osprel::Interpreter& bell() { return object("bell")->interpreter; }

  String ran;
};

// Pauses of 0 and -1 hold nothing, so "a" and "b" come in the first update. The half second then
// lasts through update 30, and update 31 ends the list and starts the next one, which adds "c".
TEST_F(Interpreters, RunStepsAndListsOnUntilAHold) {
  Diner diner;
  bell().registerScript({mark('a'), pauseFor(0), pauseFor(-1), mark('b'), pauseFor(0.5)});
  bell().registerScript(mark('c'));
  EXPECT_TRUE(bell().running());
  diner.update(30);
  EXPECT_EQ(ran, "ab");
  diner.update();
  EXPECT_EQ(ran, "abc");
  EXPECT_FALSE(bell().running());
}

TEST_F(Interpreters, LoopOnceAnUpdateAndRepeatAWait) {
  Diner diner;
  bell().registerScript(mark('a'), true);
  // The till's list runs before the bell's. The first three updates add "wa" each, as the hold
  // sees 1, 3 and 5 letters. In the fourth it sees 7 and lets go, so "w" and "z" come in one
  // update, before the bell's "a".
  object("till")->interpreter.registerScript(
      {together({mark('w'), holdWhile([&] { return ran.size() < 6; })}), mark('z')});
  diner.update(4);
  EXPECT_EQ(ran, "wawawawza");
}

TEST_F(Interpreters, HoldForTheLastPauseAndForTheLineToo) {
  Diner diner;
  // The later pause of a group replaces the earlier, so the first group holds for 1 second, not 9.
  // After 2 seconds just the open line still holds it.
  bell().registerScript({together({pauseFor(9), pauseFor(1), say(SELF, "one")}), mark('a'),
                         together({pauseFor(1), say(SELF, "two")}), mark('b')});
  diner.wait(2);
  EXPECT_EQ(ran, "");
  diner.engine.input.next();
  diner.update();
  // The second line is closed early, so from here the pause alone holds: "b" is missing after 0.9
  // seconds and there after 1.1.
  diner.engine.input.next();
  diner.wait(0.9);
  EXPECT_EQ(ran, "a");
  diner.wait(0.2);
  EXPECT_EQ(ran, "ab");
}

TEST_F(Interpreters, LetAStepResetItsListAndRemoveItsObject) {
  Diner diner;
  const Object ringer = object("bell");
  // newTrack drops the list it is called from, so the last "x" never runs. The step after destroy
  // still runs, because the object leaves the map later; the pause then holds until it is gone,
  // and the other "x" is lost with it.
  bell().registerScript(
      {walkTo(SELF, {0, 0}),
       newTrack(SELF, {mark('b'), pauseFor(0.1), destroy(SELF), mark('c'), pauseFor(1), mark('x')}),
       mark('x')});
  diner.update();
  EXPECT_TRUE(ringer->isMoving());
  diner.wait(2);
  EXPECT_EQ(ran, "bc");
  EXPECT_FALSE(ringer);
  // The id must be free again once the object is off the map.
  EXPECT_TRUE(createGeneric("bell"));
}

TEST_F(Interpreters, LetAStepReplaceTheMapItRunsOn) {
  int hook_calls = 0;
  bool first_map = true;
  // init runs for each map, but the hook is set for the first alone. Its 30 calls cover the half
  // second before the switch; one more would mean that the old map was still being updated.
  Diner diner({.init = [&] {
    if (std::exchange(first_map, false)) hooks()._onSceneUpdateLogic = [&] { ++hook_calls; };
  }});
  const Object old_bell = object("bell");
  bell().registerScript({pauseFor(0.5), switchMap("diner"), mark('x')});
  diner.wait(1);
  EXPECT_EQ(ran, "");
  EXPECT_EQ(hook_calls, 30);
  EXPECT_FALSE(old_bell);
  EXPECT_TRUE(object("bell"));
}

TEST_F(Interpreters, CountDownWithoutAList) {
  Diner diner;
  bell().waiting_time = 2;
  diner.wait(0.5);
  EXPECT_NEAR(bell().waiting_time, 1.5, 1e-6);
}

TEST_F(Interpreters, StartATrackBeforeTheCutscenesNextStep) {
  // The track's "a" comes before the next step's "b". The till's walk outlasts the one-second
  // pause, so "c" comes before the pose, which is read once the till stands still. The map switch
  // then ends the cutscene.
  Diner diner({.start = [&] {
    return StepList{track("bell", {mark('a'), pauseFor(1), mark('c')}),
                    mark('b'),
                    walkThenPose("till", {{0, 500}}, "there", "glad"),
                    untilStill("till"),
                    [&] { ran += object("till")->pose; },
                    switchMap("diner")};
  }});
  EXPECT_FALSE(gameState().isLevelStarted());
  ASSERT_TRUE(diner.until([&] { return diner.phase() == Phase::Play; }));
  EXPECT_EQ(ran, "abcthere");
  EXPECT_TRUE(gameState().isLevelStarted());
  EXPECT_EQ(gameState().time, 0);
}

TEST_F(Interpreters, StopAFaultyListAndFreeItsLock) {
  Diner diner({.activate = [&] {
    // The fault in the second step costs the first list its "x", but the list queued behind it
    // still runs. The click's lock must go too, although the unit never came to release it.
    PLAYER->interpreter.registerScript({mark('a'), show("nobody"), mark('x')});
    PLAYER->interpreter.registerScript(mark('b'));
  }});
  diner.expects_trouble = true;
  object("bell")->activation_script = "/scripts/activate";
  diner.click("bell");
  EXPECT_EQ(ran, "ab");
  EXPECT_TRUE(diner.engine.input.takesClick("bell"));
  const auto faults = diner.all<event::Fault>();
  ASSERT_EQ(faults.size(), 1U);
  EXPECT_EQ(faults[0].unit, "scripts/activate");
  EXPECT_THAT(faults[0].text, HasSubstr("step 2"));
}

// A step written by hand that waits is grouped with the words around it, which would then run again
// on each update; so asking to run again is a fault but for a wait's own step.
TEST_F(Interpreters, MakeAFaultOfAGroupedStepThatAsksToRunAgain) {
  const auto byHand = [] { waitWhile(true); };
  const auto forTwoUpdates = [] {
    // Holds on two calls and lets go on the third. The count lives in the step, so each call of
    // forTwoUpdates starts from 0.
    return holdWhile([count = 0]() mutable { return ++count < 3; });
  };
  // The words between two waits form one step, and a fault shows after the whole step has run:
  // hence "ab" in the first row. together() repeats its words along with the wait, so "w" comes on
  // three updates.
  const struct {
    StepList words;
    Name ran;  // the fault stops the list
    bool faults;
  } cases[] = {
      {{mark('a'), byHand, mark('b')}, "ab", true},
      {{pauseFor(0.1), mark('a'), byHand}, "a", true},
      {{forTwoUpdates(), mark('a'), byHand, mark('b')}, "ab", true},
      {{mark('a'), forTwoUpdates(), mark('b')}, "ab", false},
      {{together({mark('w'), forTwoUpdates()}), mark('b')}, "wwwb", false},
      {{apart({mark('a'), forTwoUpdates(), mark('b')})}, "ab", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.ran);
    ran = "";
    Diner diner;
    diner.expects_trouble = row.faults;
    bell().registerScript(scene(row.words));
    diner.update(10);
    EXPECT_EQ(ran, row.ran);
    const auto faults = diner.all<event::Fault>();
    ASSERT_EQ(faults.size(), row.faults ? 1U : 0U);
    for (const event::Fault& fault : faults)
      EXPECT_THAT(fault.text, HasSubstr("asks to run again"));
  }
}

// Each run queues the next, so the lists never run out within one update.
void queueItselfAgain() { self()->interpreter.registerScript(queueItselfAgain); }

TEST_F(Interpreters, ReportARunawayListAndAStall) {
  Diner diner({.start = [] {
    return StepList{track("bell", queueItselfAgain), holdWhile([] { return true; })};
  }});
  diner.expects_trouble = true;
  // The condition is never met, so the diner runs until it gives up. The bell's endless track is
  // the first fault; the opening, stuck at its second step, is the other.
  EXPECT_FALSE(diner.until([] { return false; }));
  const auto faults = diner.all<event::Fault>();
  ASSERT_EQ(faults.size(), 2U);
  EXPECT_THAT(faults[0].text, HasSubstr("for ever"));
  EXPECT_EQ(faults[1].unit, "diner_quiet/start");
  EXPECT_THAT(faults[1].text, HasSubstr("waits at step 2"));
}

TEST(Clicks, LockAnObjectUntilItsUnitReleasesIt) {
  // The unit does nothing, so the lock set by the click stays until the test releases it.
  Diner diner({.activate = [] {}});
  diner.expects_trouble = true;
  const Object bell = object("bell");
  bell->activation_script = "scripts/activate";
  diner.click("bell");
  EXPECT_EQ(tempState().selected, bell);
  EXPECT_FALSE(diner.engine.input.takesClick("bell"));

  bell->releaseActivationLock();
  // No unit has this name, so nobody could release a lock later. The click leaves a log and the
  // object stays open to clicks.
  bell->activation_script = "scripts/nothing";
  diner.click("bell");
  EXPECT_THAT(diner.logs(), ElementsAre(HasSubstr("scripts/nothing")));
  EXPECT_TRUE(diner.engine.input.takesClick("bell"));
  bell->visible = false;
  EXPECT_FALSE(diner.engine.input.takesClick("bell"));
}

TEST(Clicks, OnNothingOrOnAButtonEndTheSelection) {
  Diner diner;
  diner.click("soup");
  diner.wait(5);
  EXPECT_EQ(tempState().selected, object("soup"));
  diner.click("bottom_button_item_0");
  EXPECT_FALSE(tempState().selected);

  diner.click("soup");
  diner.engine.input.next();
  diner.update();
  EXPECT_FALSE(tempState().selected);
}

TEST(Clicks, PassOnlyTheGateInACutsceneAndSkippingShutsIt) {
  const auto overlay = [] { return vistal::sceneManager().scene.getObject("overlay"); };
  Diner diner({.start = [&] {
    // The opening dims the screen and then waits for a click on the soup that never comes, so
    // skipping has to undo both the dimming and the gate.
    return StepList{say("bell", "hello"), [&] { overlay()->animateAlpha({.amplitude = 255}); },
                    openGate("soup"),     untilSelected("soup"),
                    closeGate(),          switchMap("diner")};
  }});
  diner.update();
  EXPECT_FALSE(diner.engine.input.takesClick("soup"));
  diner.engine.input.next();
  diner.wait(0.5);
  EXPECT_TRUE(diner.engine.input.takesClick("soup"));
  EXPECT_FALSE(diner.engine.input.takesClick("cake"));

  diner.engine.input.skip();
  diner.update(2);
  EXPECT_EQ(diner.phase(), Phase::Play);
  EXPECT_FALSE(gameState().tutorial_active);
  EXPECT_EQ(overlay()->alpha, 0);
  EXPECT_TRUE(diner.engine.input.takesClick("cake"));
}

TEST(Walks, PassTheirPointsAndEndExactly) {
  Diner diner;
  const Object walker = createCharacter("Helper", "walker", 0, 0);
  walker->startFrameAnimation("Work");
  // The path has a leg of length 0 and a last one of a single unit downwards, which decides the
  // final direction. The walker does 175 a second at first. The remaining 87.5 + 219.8 + 1, about
  // 308, fit into the second half second because of the higher speed.
  walker->movePath({{175, 0}, {175, 0}, {-33, -71}, {-33, -70}});
  EXPECT_TRUE(walker->isMoving());
  diner.wait(0.5);
  EXPECT_EQ(walker->map_position.y, 0);
  EXPECT_NEAR(walker->map_position.x, 87.5, 1);
  walker->force_move_speed = 4;
  diner.wait(0.5);
  EXPECT_FALSE(walker->isMoving());
  EXPECT_EQ(walker->position_center(), (Position2{-33, -70}.toMvec2f()));
  EXPECT_EQ(walker->direction, Direction::Down);
}

// A walk with a walk animation takes the figure over from a frame animation: the heroine's always,
// another's when one is set for it and he is not carried. A butterfly flutters on as it flies.
TEST(Walks, EndTheFrameAnimationWhenTheyShowAWalk) {
  Diner diner;
  const Object walker = createCharacter("Helper", "walker", 0, 0);
  walker->force_move_frame_animation_name = "Wipe";
  for (const Object& figure : {walker, Object(PLAYER)}) {
    figure->startFrameAnimation("Work");
    figure->moveTo(10, 0);
    EXPECT_FALSE(figure->isFrameAnimationRunning("Work")) << figure->id;
  }
  const Object butterfly = createCharacter("Generic", "butterfly", 0, 0);
  // The animation's name is still set, but with this off he moves without a walk of his own and
  // keeps fluttering.
  walker->move_animation_enabled = false;
  for (const Object& figure : {walker, butterfly}) {
    figure->startFrameAnimation("Flutter");
    figure->moveTo(20, 0);
  }
  diner.wait(0.5);
  EXPECT_TRUE(walker->isFrameAnimationRunning("Flutter"));
  EXPECT_TRUE(butterfly->isFrameAnimationRunning("Flutter"));
}

// A throw given in mid-throw counts from where the first would land.
TEST(Walks, TwoThrowsThatCancelOutEndWhereTheyBegan) {
  Diner diner;
  const Object ball = object("till");
  const Position2 start = ball->map_position;
  ball->jumpFor(10, 0, 50);
  diner.wait(0.1);
  // The ball is still in the air here. Counted from that place, the second throw would land left
  // of the start.
  ball->jumpFor(-10, 0, 50);
  diner.wait(3);
  EXPECT_EQ(ball->map_position, start);
}

TEST(Walks, OutlastATeleportButAThrowDoesNot) {
  Diner diner;
  const Object walker = object("bell");
  const Object ball = object("till");
  walker->moveTo(0, 0);
  ball->jumpFor(300, 0, 100);
  diner.wait(0.5);
  EXPECT_LT(ball->map_position.y, 500);
  // Both are put at the same place in mid-course: the walk goes on to its goal from there, while
  // the throw is dropped.
  walker->map_position = ball->map_position = {50, 50};
  diner.wait(3);
  EXPECT_EQ(walker->map_position, (Position2{0, 0}));
  EXPECT_EQ(ball->map_position, (Position2{50, 50}));
}

TEST(Animators, WaitRunClampAndEndOnTheirLastValue) {
  Diner diner;
  const Object bell = object("bell");
  // After 1.25 seconds the alpha has run for 0.25: 200 - 400 * 0.25 = 100. After 2 it would be
  // -200 and is clamped to 0. The angle stops after a quarter of a sine, at its peak of 90, which
  // takes 0.25 / 0.7, about 0.36 seconds.
  bell->animateAlpha({.offset = 200, .amplitude = -400, .speed = 1, .delay = 1});
  bell->animateAngle({.amplitude = 90, .speed = 0.7, .function = Sine, .length = 0.25});
  diner.wait(0.9);
  EXPECT_EQ(bell->alpha, 255);
  EXPECT_EQ(bell->angle, 90);
  diner.wait(0.35);
  EXPECT_NEAR(bell->alpha, 100, 1e-6);
  diner.wait(0.75);
  EXPECT_EQ(bell->alpha, 0);
  EXPECT_FALSE(bell->isAnimated());
}

}  // namespace
}  // namespace kalira
