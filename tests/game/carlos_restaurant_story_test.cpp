/*
 * Plays the ten days of an episode through the test engine and checks what the player sees: who
 * speaks, who stands where, in which pose, and which clicks the tutorial makes. The pattern is to
 * start a level as a Play, run it until a condition first holds, and compare the world at that
 * very update. Many cases set reading_time to 0, so that lines close at once and a scene that
 * relies on slow reading shows up. Others run one step an update and count updates, to catch
 * states that last only a moment.
 */
#include "data/lib/staging/rides.h"
#include "tests/support/levels.h"
#include "tests/support/scenes.h"

namespace kalira {
namespace {

class CarlosScenes : public testing::TestWithParam<DayScenes> {};

TEST_P(CarlosScenes, HaveTheirLinesAndMusic) { expectScenes(GetParam()); }

// Each row holds the level, the speakers of the opening scene, the speakers of the closing scene,
// and two names for the music. Neighbouring string literals join into one, so the blank before a
// closing quote keeps two speakers apart: without it, "kalira@40 " and "emily@40" would merge into
// a single entry.
const DayScenes DAYS[] = {
    {"carlos_restaurant_1",
     "kalira@40 kalira emily kalira emily emily emily emily emily kalira kalira emily kalira@40 "
     "emily@40 kalira@40 emily@40 kalira@40 emily@40",
     "topsy richard kalira_office kalira_office richard richard topsy richard richard "
     "kalira_office jennifer jennifer lawyer1@30 kalira_office",
     "office", "office"},
    {"carlos_restaurant_2",
     "carlos@40 kalira@40 carlos@40 kalira@40 carlos@40 carlos@40 kalira@40 kalira@40 kalira@40 "
     "kalira@40 kalira@40 carlos@40 kalira@40 carlos@-15 carlos@-15",
     "lawyer1 jennifer jennifer jennifer kalira_office@20 jennifer kalira_office@20 jennifer "
     "jennifer jennifer jennifer kalira_office@20 jennifer kalira_office@30 jennifer "
     "kalira_office@30 jennifer",
     "office", "office_mad_intro"},
    {"carlos_restaurant_3",
     "carlos@40 kalira@40 carlos@40 carlos@40 carlos@40 carlos@40 carlos@40 kalira@40 carlos@40 "
     "kalira@40 carlos@40 kalira",
     "jennifer jennifer kalira_office@20 jennifer kalira_office@-25 jennifer kalira_office "
     "kalira_office@-25 jennifer jennifer",
     "office", "office_question_mark_intro"},
    {"carlos_restaurant_4",
     "carlos@40 carlos@40 kalira@40 carlos@40 kalira kalira kalira kalira carlos",
     "jennifer jennifer kalira_office@20 jennifer kalira_office@20 jennifer kalira_office@20 "
     "jennifer jennifer jennifer kalira_office@20 jennifer jennifer",
     "office", "office"},
    {"carlos_restaurant_5", "kalira@40 carlos carlos@-15 carlos@-15 carlos@-15 kalira@40",
     "jennifer jennifer@-20 kalira_office kalira_office james james kalira_office jennifer@-100 "
     "james jennifer@-100 jennifer@-100",
     "office", "office_question_mark_intro"},
    {"carlos_restaurant_6",
     "carlos@40 kalira@40 carlos@40 carlos@40 carlos@40 kalira@40 kalira@40 carlos@40 carlos@40 "
     "kalira@40 kalira@40",
     "james kalira_office@40 kalira_office@40 james kalira_office@40 kalira_office@40 "
     "kalira_office@40 james james james@-30 james@-30 kalira_office@40 kalira_office@40 jennifer",
     "office", "office"},
    {"carlos_restaurant_7",
     "jennifer kalira_office@-40 kalira_office@-40 jennifer jennifer kalira_office@-40 jennifer "
     "jennifer jennifer",
     "carlos carlos carlos@40 carlos@40 kalira@40 carlos@40 kalira@40 carlos@40 kalira@40 "
     "carlos@40 kalira@40 carlos@40",
     "carlos_restaurant", ""},
    {"carlos_restaurant_8",
     "carlos@40 kalira@40 carlos@40 kalira@40 kalira@40 carlos@40 kalira@40 carlos@40 kalira@40",
     "kalira_office@40 jennifer kalira_office@-120 richard@-60 topsy@-120 jennifer "
     "kalira_office@-120 jennifer topsy@-120 jennifer jennifer richard@-60 jennifer jennifer",
     "office", "office"},
    {"carlos_restaurant_9",
     "carlos kalira_chef kalira_chef@35 jennifer jennifer carlos@-70 kalira_disguised carlos "
     "kalira_disguised@-25 carlos kalira_disguised@-115 jennifer@-15 jennifer@-15 richard@25 "
     "topsy@-30 jennifer@-15 kalira_disguised@-115",
     "jennifer@-15 kalira_disguised@-145 jennifer@30 jennifer@-15 james@-125 jennifer@-15 "
     "james@-125 jennifer james@-125 james jennifer james jennifer@-55 jennifer@-55",
     "carlos_restaurant", ""},
    {"carlos_restaurant_10",
     "topsy@-15 richard@30 jennifer jennifer@-50 kalira@-146 kalira@-146 jennifer@-50 jennifer "
     "topsy@-15 richard@30 carlos@-120 carlos@-120 carlos@-120 topsy@-55 carlos kalira@5",
     "- carlos@40 carlos@40 carlos@40 carlos@40 kalira@40 carlos@40 carlos@40 carlos@40 carlos@40 "
     "carlos@40 carlos@-15",
     "carlos_restaurant", "carlos_restaurant_intrigue_intro"},
};

// GoogleTest wants each case name to be unique and made of letters, digits and underscores, so
// levelOf has to give a different name for each row of DAYS.
INSTANTIATE_TEST_SUITE_P(Episode1, CarlosScenes, testing::ValuesIn(DAYS), levelOf<DayScenes>);

// Goes through the tutorial without stopping and then reads the recorded events, so one run checks
// the state before it, its clicks and the state it leaves behind.
TEST(Tutorial, LeadsThroughEveryGateToADayWithItsTask) {
  Play play("carlos_restaurant_1", WITH_STORY);
  ASSERT_TRUE(play.playUntil([&] { return play.phase() == Phase::Tutorial; }));
  // Negating the "or" demands both: the task container is hidden and there is no mouse on the map
  // yet. The opposite is expected once play begins.
  EXPECT_FALSE(gameGui("container_task")->visible || object("mouse"));
  ASSERT_TRUE(play.playUntil([&] { return play.phase() == Phase::Play; }));

  // The clicks are gathered from the whole run so far, which is why they are read only after the
  // phase has turned to Play.
  StringArray clicks;
  for (const event::Click& click : play.all<event::Click>()) clicks.push_back(click.object);
  // ElementsAre compares order and count as well as names, so a step that is added, dropped or
  // swapped in the tutorial has to be changed here too.
  EXPECT_THAT(clicks,
              ElementsAre("mouse_tutorial", "mouse_tutorial", "mouse_tutorial", "egg_shell",
                          "potato", "mapitemprocessor_1", "customer_1", "checkout1", "soup_0",
                          "newspaper_0", "upgradable_2", "checkout1", "upgradable_2", "newspaper_0",
                          "soup_0", "customer_4", "customer_5", "checkout1"));
  EXPECT_TRUE(gameGui("container_task")->visible && object("mouse"));
  // The tutorial serves guests and visits the checkout, yet the day must begin with nothing
  // earned.
  EXPECT_EQ(gameState().score, 0);
}

// The arrow blinks once a second where each step takes an update too: half a second hidden, half a
// second shown.
TEST(Tutorial, ArrowBlinksOnceASecondWhereEachStepTakesAnUpdate) {
  Play play("carlos_restaurant_1", {.one_step_an_update = true});
  ASSERT_TRUE(play.playUntil([&] { return play.phase() == Phase::Tutorial; }));
  ASSERT_TRUE(play.until([] { return object("tutorial_arrow").get() != nullptr; }, 5));
  // The handle is kept, so the loops below watch this one arrow rather than looking it up anew in
  // each update.
  const Object arrow = object("tutorial_arrow");
  // Waiting for hidden and then for shown brings the count to the start of a shown stretch.
  // Counting from the arrow's first appearance could catch a stretch already partly over and give
  // fewer than 30.
  ASSERT_TRUE(play.until([&] { return !arrow->visible; }, 5));
  ASSERT_TRUE(play.until([&] { return arrow->visible; }, 5));
  const int shown = updatesWhile(play, [&] { return arrow->visible; });
  const int hidden = updatesWhile(play, [&] { return !arrow->visible; });
  // One blink is 30 updates shown and 30 hidden, 60 in all, which makes an update a sixtieth of a
  // second.
  EXPECT_EQ(shown, 30);
  EXPECT_EQ(hidden, 30);
}

TEST(Tutorial, FirstGuestGetsTheDishOfThePlayersVariants) {
  // The two upgrades swap separate parts of the dish: CR_Eggs turns Egg into Bacon, CR_Sides turns
  // Potato into Avocado, and both together give Bacon-Avocado. The four rows cover each
  // combination.
  const std::pair<StringArray, Name> cases[] = {
      {{}, "CR_Egg-Potato-Processed"},
      {{"CR_Eggs"}, "CR_Bacon-Potato-Processed"},
      {{"CR_Sides"}, "CR_Egg-Avocado-Processed"},
      {{"CR_Eggs", "CR_Sides"}, "CR_Bacon-Avocado-Processed"},
  };
  for (const auto& [upgrades, dish] : cases) {
    Play play("carlos_restaurant_1", {.upgrades = upgrades});
    play.engine.input.skip();
    // The guest is looked up before he is asked about his order, because the condition already
    // runs in updates before he has come in.
    ASSERT_TRUE(play.playUntil(
        [] { return customer("customer_1") && customer("customer_1")->isOrderServedFull(); }));
    EXPECT_THAT(customer("customer_1")->order_names, ElementsAre(dish));
  }
}

// Renames an ingredient under the running tutorial. The day must still begin, and the log must
// mention the strange name, so that the problem is not passed over in silence.
TEST(Tutorial, GoesOnWithVariantsThatItDoesNotKnow) {
  Play play("carlos_restaurant_1", WITH_STORY);
  play.engine.input.skip();
  play.update();
  object("potato")->name = "CR_Turnip";
  // EXPECT instead of ASSERT lets the log be checked even when the tutorial gets stuck.
  EXPECT_TRUE(play.playUntil([&] { return play.phase() == Phase::Play; }));
  EXPECT_THAT(play.logs(), Contains(HasSubstr("CR_Turnip")));
}

TEST(Office, AQuickReaderStillSeesEveryoneArriveBeforeTheyAct) {
  // The place is where the rider must be in the first update that shows the pose. Day 5 has two
  // rows because two people ride up in it, and each is checked in a run of its own.
  const struct {
    Name level, rider, pose;
    Position2 place;
  } cases[] = {
      {"carlos_restaurant_1", "jennifer", "carry_papers_R", {662, 576}},
      {"carlos_restaurant_2", "jennifer", "positive", {662, 483}},
      {"carlos_restaurant_3", "jennifer", "thoughtful", {662, 483}},
      {"carlos_restaurant_5", "jennifer", "arms_hip", {510, 625}},
      {"carlos_restaurant_5", "james", "arms_crossed", {612, 609}},
      {"carlos_restaurant_6", "james", "positive", {750, 603}},
  };
  for (const auto& arrival : cases) {
    Play play(arrival.level, WITH_STORY);
    play.reading_time = 0;
    // The phase comes first in the condition, so a like pose struck before the closing scene does
    // not end the wait too early.
    ASSERT_TRUE(play.playUntil([&] {
      return play.phase() == Phase::Finish && object(arrival.rider) &&
             object(arrival.rider)->pose == arrival.pose;
    }));
    EXPECT_EQ(object(arrival.rider)->map_position, arrival.place) << arrival.level;
  }
}

// Stops when Kalira's lock is released, then waits for the cabin to move and checks that she is at
// the end of her walk by then. A cabin that left earlier would find her at some other position.
TEST(Office, TheEmptyCabinLeavesOnlyWhenTheRiderHasWalkedAway) {
  Play play("carlos_restaurant_6", WITH_STORY);
  ASSERT_TRUE(play.playUntil([&] {
    // hasVariable tells a lock that was set and then released from one that has not been set yet;
    // a value of false alone would not be enough to know that she has ridden.
    return play.phase() == Phase::Finish && KALIRA && KALIRA->hasVariable(ELEVATOR_LOCK) &&
           !KALIRA->valueOf<Bool>(ELEVATOR_LOCK);
  }));
  ASSERT_TRUE(play.until([] { return object("elevator_top")->isMoving(); }));
  EXPECT_EQ(KALIRA->map_position, (Position2{1501, 402}));
}

// Kalira's own track runs beside the first lines; a reader who closes them at once neither lets it
// run on over the next pose (day 4) nor cuts it short (day 6).
TEST(Office, AQuickReaderSeesKaliraDoneWithHerTrackBeforeTheNextLine) {
  // Each row names the line to stop at and what Kalira must look like there. The places are
  // compared exactly, although the two differ by just one pixel each way.
  const struct {
    Name level;
    std::size_t line;
    Name pose;
    Position2 place;
  } cases[] = {
      {"carlos_restaurant_4", 1, "seated_shy_L", {917, 575}},
      {"carlos_restaurant_6", 2, "seated_shy_L", {918, 576}},
  };
  for (const auto& scene : cases) {
    Play play(scene.level, WITH_STORY);
    play.reading_time = 0;
    ASSERT_TRUE(playUntilLine(play, Phase::Finish, scene.line)) << scene.level;
    EXPECT_EQ(KALIRA->pose, scene.pose) << scene.level;
    EXPECT_EQ(KALIRA->map_position, scene.place) << scene.level;
    EXPECT_FALSE(KALIRA->isAnyFrameAnimationRunning()) << scene.level;
    // The second look, a second later, catches a track that is still to change her pose after the
    // line has begun.
    play.wait(1);
    EXPECT_EQ(KALIRA->pose, scene.pose) << scene.level;
  }
}

// Follows two riders of one cabin by their separate locks. The first release must leave the doors
// open, and only the second may bring door_left back.
TEST(Office, AGroupRidesUpTogetherAndTheLastClosesTheDoors) {
  Play play("carlos_restaurant_8", WITH_STORY);
  ASSERT_TRUE(
      play.playUntil([&] { return play.phase() == Phase::Finish && TOPSY && TOPSY->visible; }));
  // The two stand 100 apart, with the cabin in the middle: (1172 + 1272) / 2 = 1222, the x
  // expected of elevator_top below.
  EXPECT_EQ(TOPSY->map_position, (Position2{1172, 831}));
  EXPECT_EQ(RICHARD->map_position, (Position2{1272, 831}));
  ASSERT_TRUE(play.until([] { return !TOPSY->valueOf<Bool>(ELEVATOR_LOCK); }));
  EXPECT_EQ(object("elevator_top")->map_position, (Position2{1222, 82}));
  EXPECT_FALSE(isShown("door_left"));
  ASSERT_TRUE(play.until([] { return !RICHARD->valueOf<Bool>(ELEVATOR_LOCK); }));
  EXPECT_TRUE(isShown("door_left"));
}

TEST(Office, TheCallSlidesBackAndJenniferRidesAway) {
  Play play("carlos_restaurant_1", WITH_STORY);
  // Stops at the first line of the closing scene, while the layers are still shifted for the call.
  ASSERT_TRUE(play.playUntil([&] { return play.linesOf(Phase::Finish).size() == 1; }));
  // Only the objects layer is moved, by 350, while LAYER_HOME stays at 0. By the end of the scene
  // the shift must be undone, or whatever follows would be drawn off its place.
  EXPECT_EQ(LAYER_OBJECTS->x, 350);
  EXPECT_EQ(LAYER_HOME->x, 0);
  play.playOut();
  EXPECT_EQ(LAYER_OBJECTS->x, 0);
  EXPECT_FALSE(JENNIFER);
}

TEST(Episode1Scenes, EveryoneIsInPlaceForAQuickAndASlowReader) {
  // A row gives the level, the phase, the line, the figure and the place expected there. The three
  // seats of day 9 appear again in SeatedFiguresCastNoShadow, where they are waited for, so a
  // moved seat has to be changed in both tests.
  expectArrivals({
      {"carlos_restaurant_7", Phase::Start, 0, "jennifer", {1200, 650}},
      {"carlos_restaurant_7", Phase::Start, 0, "kalira_office", {1022, 708}},
      {"carlos_restaurant_8", Phase::Finish, 1, "jennifer", {650, 550}},
      {"carlos_restaurant_8", Phase::Finish, 1, "kalira_office", {720, 680}},
      {"carlos_restaurant_8", Phase::Finish, 1, "richard", {580, 610}},
      {"carlos_restaurant_8", Phase::Finish, 1, "topsy", {510, 680}},
      // At the table where they sit as the day's guests.
      {"carlos_restaurant_9", Phase::Start, 16, "jennifer", {385, 458}},
      {"carlos_restaurant_9", Phase::Start, 16, "richard", {525, 400}},
      {"carlos_restaurant_9", Phase::Start, 16, "topsy", {520, 455}},
      // Carlos has left his round, and Kalira stands where her disguise stood.
      {"carlos_restaurant_9", Phase::Finish, 13, "carlos", {673, 654}},
      {"carlos_restaurant_9", Phase::Finish, 13, "kalira", {470, 590}},
  });
}

// Whoever sits at a table or a desk has no shadow, and gets it back on standing up.
TEST(Episode1Scenes, SeatedFiguresCastNoShadow) {
  // Makes a condition for one figure and one seat. Both are captured by copy, since the condition
  // is called long after sitsAt has returned, and the figure may not be on the map in the first
  // updates.
  const auto sitsAt = [](Name id, Position2 seat) {
    return [id, seat] { return object(id) && object(id)->map_position == seat; };
  };
  const struct {
    Name level;
    Condition reached;
    Name who;
    bool shadow;
  } cases[] = {
      {"carlos_restaurant_1", [] { return bool(LAWYER2); }, "lawyer2", false},
      {"carlos_restaurant_9", sitsAt("jennifer", {385, 458}), "jennifer", false},
      {"carlos_restaurant_9", sitsAt("richard", {525, 400}), "richard", false},
      {"carlos_restaurant_9", sitsAt("topsy", {520, 455}), "topsy", false},
      {"carlos_restaurant_10", sitsAt("philippe", {520, 460}), "philippe", false},
      // She rises from the table to hug Carlos.
      {"carlos_restaurant_10", [] { return bool(object("special0")); }, "kalira", true},
  };
  for (const auto& [level, reached, who, shadow] : cases) {
    SCOPED_TRACE(concat(level, " ", who));
    Play play(level, WITH_STORY);
    ASSERT_TRUE(play.playUntil(reached));
    // This is read in the update in which the condition first holds, so the shadow must be gone by
    // the time the figure reaches the seat, not some updates later.
    EXPECT_EQ(object(who)->use_shadow, shadow);
  }
}

// Who listens keeps the pose the scene gave last.
TEST(Episode1Scenes, ListenersKeepTheirPoseWhereTheSceneGivesNone) {
  {
    Play play("carlos_restaurant_8", WITH_STORY);
    // LAWYER3's new pose marks the moment to look: LAWYER2 must still hold the pose from before,
    // not fall back to a default one.
    ASSERT_TRUE(play.playUntil([] { return LAWYER3 && LAWYER3->pose == "whisper_L"; }));
    EXPECT_EQ(LAWYER2->pose, "whisper_R");
  }
  {
    Play play("carlos_restaurant_9", WITH_STORY);
    ASSERT_TRUE(playUntilLine(play, Phase::Start, 16));
    EXPECT_EQ(RICHARD->pose, "seated_gesturing_L");
  }
}

// A pose alone leaves the face as it was: James tastes a cookie still surprised, and Jennifer takes
// the plate still disappointed.
TEST(Episode1Scenes, APoseAloneKeepsTheFace) {
  Play play("carlos_restaurant_5", WITH_STORY);
  ASSERT_TRUE(play.playUntil([] { return JAMES && JAMES->pose == "takes_cookie"; }));
  EXPECT_EQ(JAMES->expression, "surprised");
  // Continues from the cookie in the same run, so the plate has to come after it. JENNIFER is read
  // without a check and must therefore be on the map by then.
  ASSERT_TRUE(play.playUntil([] { return JENNIFER->pose == "takes_plate"; }));
  EXPECT_EQ(JENNIFER->expression, "disappointed");
}

// On an engine that runs one step an update, nothing in the office is seen half done: a rider is
// below the floor from the update in which he shows, and the desk phone tilts just while it is up.
TEST(Office, ShowsNothingHalfDoneWhereEachStepTakesAnUpdate) {
  using Whole = bool (*)(const osprel::MapObject&);
  // A rider who is not visible counts as whole; only one who is shown is asked for ELEVATOR_LOCK.
  const Whole rides_once_shown = [](const osprel::MapObject& rider) {
    return !rider.visible || bool(rider.getVariable<Bool>(ELEVATOR_LOCK));
  };
  // The two sides must agree in both directions. At y 524 the phone is up and needs a tilt; at y
  // 525 it is down and any angle other than 0 counts as half done.
  const Whole tilts_while_up = [](const osprel::MapObject& phone) {
    return (phone.angle != 0) == (phone.map_position.y < 525);
  };
  const struct {
    Name level;
    Phase phase;
    Name id;
    Whole whole;
  } cases[] = {
      {"carlos_restaurant_1", Phase::Finish, "jennifer", rides_once_shown},
      {"carlos_restaurant_2", Phase::Finish, "jennifer", rides_once_shown},
      {"carlos_restaurant_5", Phase::Finish, "james", rides_once_shown},
      {"carlos_restaurant_6", Phase::Finish, "james", rides_once_shown},
      {"carlos_restaurant_6", Phase::Finish, "jennifer", rides_once_shown},
      {"carlos_restaurant_7", Phase::Start, "jennifer", rides_once_shown},
      {"carlos_restaurant_1", Phase::Finish, "earphone_office", tilts_while_up},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(concat(row.level, " ", row.id));
    Play play(row.level, {.one_step_an_update = true});
    int updates_seen = 0;
    int updates_half_done = 0;
    // The condition serves as an observer: it counts in each update of the wanted phase and
    // returns false, so play goes on. It ends the run once a later phase is reached, which relies
    // on the phases being declared in the order they are played.
    ASSERT_TRUE(play.playUntil([&] {
      if (play.phase() != row.phase) return play.phase() > row.phase;
      if (const Object seen = object(row.id)) {
        ++updates_seen;
        if (!row.whole(*seen)) ++updates_half_done;
      }
      return false;
    }));
    // Without this, a misspelt id or a figure who does not come would pass with zero faults
    // counted.
    EXPECT_GT(updates_seen, 0);
    EXPECT_EQ(updates_half_done, 0);
  }
}

}  // namespace
}  // namespace kalira
