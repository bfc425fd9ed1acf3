/*
 * Plays a cleaner and an entertainer in the small diner and checks what they do to its tables and
 * guests. Two functions make the units for a Diner: their init prepares the helper and puts his
 * update into the scene's update hook, so he acts from then on while the test lets time pass. The
 * tests seat guests, click, wait, and then look at objects, moods and logged lines.
 */
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "tests/support/diner.h"

namespace kalira {
namespace {

// The id is copied into the lambda, which runs when the Diner begins its level, after this
// function has returned.
DinerUnits cleanedBy(Name id) {
  return {.init = [id] {
    prepareCleaner("Helper", id, "Wipe", "Fail", "Idle");
    hooks()._onSceneUpdateLogic = cleaners::update;
  }};
}

// A table that waits to be cleaned is known by the lock on its queue, which also keeps new guests
// from it.
bool isDirty(Name table) { return MAP->findCustomerMultiQueue(table)->locked; }

// Counts over the whole play so far, so a later count includes the earlier runs.
int timesPlayed(const Play& play, Name animation) {
  return static_cast<int>(
      std::ranges::count(play.all<event::Animation>(), animation, &event::Animation::name));
}

TEST(Cleaner, HeroineOrHelperCleansATableThatWasEatenAt) {
  for (const Name id : {"player", "helper"}) {
    Diner diner(cleanedBy(id));
    diner.dineAt("left");
    EXPECT_TRUE(isDirty("left"));
    EXPECT_TRUE(isShown("left_cleaner_indicator"));
    EXPECT_EQ(object("left_dish_1")->image_name, CLEANERS_DISH_DIRTY_IMAGE_PATH);
    EXPECT_FALSE(isShown("left_dish_1"));

    diner.click("left_top");
    ASSERT_TRUE(diner.until([id] { return object(id)->isFrameAnimationRunning("Wipe"); }, 5));
    // The table must not be free as soon as the wiping starts: 1.4 s into it the lock still holds.
    diner.wait(1.4);
    EXPECT_TRUE(isDirty("left"));
    diner.wait(5);
    EXPECT_FALSE(isDirty("left") || isShown("left_dish_0") || isShown("left_cleaner_indicator"));
    EXPECT_EQ(object("left_top")->activation_script, "");
    // The helper goes back to his starting node, the heroine does not.
    EXPECT_EQ(isStandingOn(object(id), CLEANERS_STARTING_NODE_ID), id == "helper");
  }
}

TEST(Cleaner, TakesTwoTablesThatAreClickedWhileHeIdles) {
  Diner diner(cleanedBy("helper"));
  diner.dineAt("left");
  diner.dineAt("right");
  // He must be idling before the clicks come, or the check that they end the animation would prove
  // nothing.
  ASSERT_TRUE(diner.until([] { return object("helper")->isFrameAnimationRunning("Idle"); }, 25));
  diner.engine.input.click("left_top");
  diner.click("right_top");
  EXPECT_FALSE(object("helper")->isFrameAnimationRunning("Idle"));
  diner.wait(10);
  EXPECT_FALSE(isDirty("left"));
  EXPECT_FALSE(isDirty("right"));
}

TEST(Cleaner, HasNothingToDoAfterAGuestWhoGotNoFood) {
  Diner diner(cleanedBy("helper"));
  const Customer guest = diner.seat("guest", "left");
  EXPECT_TRUE(isShown("left_dish_0"));
  guest->completeInteraction();
  diner.update();
  EXPECT_FALSE(isShown("left_dish_0") || isDirty("left"));

  // Waits until a fixed game time, three intervals and a second, however long the seating took, so
  // that three idle animations fit in.
  diner.wait(3 * CLEANERS_IDLING_ANIMATION_INTERVAL + 1 - gameState().time);
  EXPECT_EQ(timesPlayed(diner, "Idle"), 3);
}

TEST(Cleaner, RefusesWhileLockedOrInvalid) {
  Diner diner(cleanedBy("helper"));
  diner.dineAt("left");
  MAP->variable<Bool>(CLEANERS_INTERPRETER_LOCKED_VARIABLE_NAME) = true;
  diner.click("left_top");
  EXPECT_EQ(diner.logs().back(), "Cleaner interpreter locked, cleaning disabled!");

  // The removal is only queued, so an update has to pass before the setup can find the dish
  // missing.
  MAP->queueDestroyMapObject(object("right_dish_0"));
  diner.update();
  cleaners::setup();
  EXPECT_EQ(
      diner.logs().back(),
      "Cannot setup cleaners in 'diner_quiet': Queue 'right' does not have dish 'right_dish_0'!");
  // One table without its dish stops the setup for all: the left one gets no script either, though
  // nothing was taken from it.
  diner.click("left_top");
  EXPECT_EQ(object("left_top")->activation_script, "");
}

// The act is copied into the lambda, since the caller's temporary is gone by the time init runs.
DinerUnits entertainedBy(const EntertainerAct& act) {
  return {.init = [act] {
    prepareEntertainer("Helper", "artist", act);
    hooks()._onSceneUpdateLogic = entertainers::update;
  }};
}

TEST(Entertainer, StaticOneLiftsEveryWaitingTableAndThenRests) {
  Diner diner(entertainedBy({"Show", "Fail", "Idle", "", "", "", false}));
  diner.click("artist");
  EXPECT_EQ(timesPlayed(diner, "Show"), 0);

  const Customer left = diner.seat("one", "left");
  const Customer right = diner.seat("two", "right");
  // Moods no longer fall with waiting, so the rise from 2 to 3 can come only from the act.
  gameState().customer_waiting_speed = 0;
  left->mood = right->mood = 2;
  diner.click("artist");
  diner.wait(5);
  EXPECT_EQ(left->mood, 3);
  EXPECT_EQ(right->mood, 3);

  // About 43 s after the click that started the act (5 + 38) he still refuses; at about 45.1 s he
  // performs again.
  diner.wait(38);
  diner.click("artist");
  EXPECT_THAT(diner.logs().back(), HasSubstr("on cooldown"));
  diner.wait(2.1);
  diner.click("artist");
  EXPECT_EQ(timesPlayed(diner, "Show"), 2);
}

TEST(Entertainer, WalkingOneVisitsThePickedTable) {
  Diner diner(entertainedBy({.work_frame_animation_name = "Show",
                             .idle_frame_animation_name = "Idle",
                             .text_keys_table = {"hello"}}));
  const Customer guest = diner.seat("one", "left");
  diner.seat("two", "right");
  gameState().customer_waiting_speed = 0;
  guest->mood = 2;

  // The right table has no place for him, and a click elsewhere takes the offer back.
  diner.click("artist");
  EXPECT_EQ(object("right_top")->activation_script, "");
  diner.click("bell");
  EXPECT_EQ(diner.logs().back(), "Reseted activation script for activation object: left_top");

  diner.click("artist");
  diner.click("left_top");
  // A click on him during the act starts no second one, hence the single "hello" below.
  diner.click("artist");
  EXPECT_EQ(diner.logs().back(), "Entertainer artist interpreter is running already!");
  diner.wait(7);
  EXPECT_EQ(guest->mood, 3);
  EXPECT_THAT(diner.bubbles(), ElementsAre("hello"));
  EXPECT_TRUE(isStandingOn(object("artist"), ENTERTAINERS_STARTING_NODE_ID));
}

TEST(Helpers, ComplainOnceWhenTheyWereNotSetUp) {
  Diner diner({.init = [] {
    hooks()._onSceneUpdateLogic = [] {
      cleaners::update();
      entertainers::update();
    };
  }});
  // The hook runs at each of the three updates, yet each complaint is in the log once.
  diner.update(3);
  EXPECT_THAT(diner.logs(),
              ElementsAre("cleaners.setup() has not been called in 'diner_quiet'!",
                          "entertainers.setup() has not been called in 'diner_quiet'!"));
}

}  // namespace
}  // namespace kalira
