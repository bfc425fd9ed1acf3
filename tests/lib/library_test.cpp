/*
 * Checks the library's functions, each in a play of its own: making objects, poses, the task
 * panel, errands, the mouse, discoveries, butterflies, upkeep and playlists. A test passes its
 * setup to a Diner as units, or calls the library directly once the Diner has begun its level. It
 * then clicks, sends the heroine or waits, and compares objects, sounds, logs and score. Waits are
 * in game seconds, and many checks depend on the sum of the waits before them, so changing one
 * wait shifts the later checks.
 */
#include "data/lib/generic_lib/mouse.h"
#include "data/lib/load/playlists.h"
#include "data/lib/rules/errands.h"
#include "data/lib/util/progress_util.h"
#include "tests/support/diner.h"

namespace kalira {
namespace {

TEST(Factories, EachMeetsATakenIdInItsOwnWay) {
  Diner diner;
  diner.expects_trouble = true;
  const Object bell = object("bell");
  // Hidden first, to tell the two factories apart: both return the bell that has the id, but the
  // first leaves it hidden and the second shows it.
  bell->visible = false;
  EXPECT_EQ(createInteractable("Helper", "bell", 1, 2), bell);
  EXPECT_FALSE(bell->visible);
  EXPECT_THAT(diner.logs(), ElementsAre("Couldn't create interactable object!"));
  EXPECT_EQ(createCharacter("Helper", "bell", 1), bell);
  EXPECT_TRUE(bell->visible);
  EXPECT_EQ(bell->map_position, (Position2{800, 600}));

  EXPECT_TRUE(createSpecial("hug", "special0"));
  // A second special with a taken id gives nothing, and `special` is empty then too.
  EXPECT_FALSE(createSpecial("hug", "special0") || special);
  EXPECT_EQ(createPropItem({.levelName = "office", .itemName = "pen"})->image_name,
            "office.office/pen");
  // With the id left out, the same item meets the id of the first one and is refused; with an
  // itemId given it is made.
  EXPECT_FALSE(createPropItem({.levelName = "office", .itemName = "pen"}));
  EXPECT_EQ(createPropItem({.levelName = "office", .itemName = "pen", .itemId = ""})->id, "");
}

TEST(Poses, LoopPassesOverAnEntryWithoutExpressionAndThePhoneComesToRest) {
  Diner diner;
  randomizePoseAndExpression(object("till"), {{"bare"}, {"full", "glad"}}, {.max = 0});
  phoneRinging(object("bell"));
  // The bell is caught in mid-ring, 15 off its rest at 450. At 1.75 s (0.65 + 1.1) the ringing is
  // over and it is back in place.
  diner.wait(0.65);
  EXPECT_EQ(object("bell")->map_position.y, 435);
  diner.wait(1.1);
  EXPECT_EQ(object("till")->pose, "full");
  EXPECT_FALSE(object("bell")->interpreter.running());
  EXPECT_EQ(object("bell")->map_position.y, 450);
  EXPECT_EQ(object("bell")->offset_z, 200);
  EXPECT_THAT(diner.sounds(), ElementsAre("bip_device", "bip_device"));
}

TEST(TaskPanel, ShowsTicksAndTheOutcomeOfTheLaterCall) {
  // The first click on the bell completes the task, the second fails it.
  Diner diner({.init = tasks::setupGui, .activate = [] {
                 tasks::isCompleted() ? tasks::fail() : tasks::complete();
                 // Without the release the bell would not take the second click, since an
                 // activation keeps its lock.
                 tempState().selected->releaseActivationLock();
               }});
  tasks::setupIndicatorGui(4);
  tasks::setIndicators(3);
  // Three of four steps give 0.6875, not 0.75, for the bar does not run all the way from 0 to 1:
  // with no step done it stands at TASK_PROGRESS_MIN.
  EXPECT_EQ(gameGui("progress_task")->progress, 0.6875);
  EXPECT_EQ(gameGui("image_task_indicator_2")->angle, 22.5);
  EXPECT_FALSE(gameGui("image_task_indicator_3")->visible);

  object("bell")->activation_script = "scripts/activate";
  diner.click("bell");
  // Setting up the progress again after the task is completed must not bring the bar back.
  tasks::setupProgressGui();
  EXPECT_EQ(gameState().score, 200);
  EXPECT_EQ(gameGui("image_task")->image, "gui.gui/task_completed");
  EXPECT_FALSE(gameGui("progress_task")->visible);
  EXPECT_TRUE(gameGui("particle_task_completed")->enabled);

  diner.click("bell");
  EXPECT_EQ(gameGui("image_task")->image, "gui.gui/task_failed");
  EXPECT_TRUE(gameGui("particle_task_failed")->enabled &&
              gameGui("animator_task_scaler_x")->enabled);
  // The later call wins: the failure replaces the completion, but the 200 points already paid
  // stay.
  EXPECT_TRUE(tasks::isFailed() && !tasks::isCompleted());
  EXPECT_EQ(gameState().score, 200);
  EXPECT_THAT(diner.sounds(), ElementsAre("task_completed", "task_failed"));
  EXPECT_EQ(diner.idleOut().task, TaskOutcome::Failed);
}

TEST(TaskPanel, CopesWithOddUse) {
  Diner diner({}, "diner_busy");
  tasks::setupProgressGui();
  // A task of no steps must not upset the share of steps done: zero of zero gives the minimum.
  tasks::setupIndicatorGui(0);
  tasks::setIndicators(0);
  EXPECT_EQ(gameGui("progress_task")->progress, TASK_PROGRESS_MIN);
  tasks::setupIndicatorGui(40);
  // The whole log is compared, so the calls before the one with 40 must have logged nothing.
  EXPECT_THAT(
      diner.logs(),
      ElementsAre(
          "Cannot setup task indicators properly! Required 40, but only 30 are available!"));

  diner.begin("diner_busy");
  tasks::setIndicators(15);
  EXPECT_EQ(gameGui("progress_task")->progress, 0.5);
  tasks::complete();
  EXPECT_TRUE(tasks::isCompleted());
  // The completion pays nothing here, against 200 in the test above.
  EXPECT_EQ(gameState().score, 0);
  tasks::fail();
  EXPECT_TRUE(tasks::isFailed());
}

TEST(TaskPanel, SlidesItsLabelOnClicks) {
  Diner diner({.init = tasks::setupGui});
  // Waits first and then reads, so each call gives the place of the label that many seconds after
  // the click before it.
  const auto xAfter = [&](double seconds) {
    diner.wait(seconds);
    return gameGui("button_task_background")->x;
  };
  EXPECT_EQ(xAfter(4.2), 470);
  diner.click("button_task_details");
  EXPECT_EQ(xAfter(1), 0);
  diner.click("button_task_background");
  EXPECT_EQ(xAfter(0.2), 470);
}

TEST(ProgressActivation, StartsTheWorkAndKeepsTheLock) {
  Diner diner;
  object("bell")->activation_script = PROGRESS_INTERACTABLE_ACTIVATE_SCRIPT_PATH;
  diner.send("bell");
  EXPECT_TRUE(PLAYER->isFrameAnimationRunning("Work"));
  EXPECT_TRUE(object("bell")->display_progress);
  // The script does not release the lock, so the bell takes no click while the work goes on.
  EXPECT_FALSE(diner.engine.input.takesClick("bell"));
}

// She stands at the bell when she is sent on an errand and then to the bell: she walks back, and
// what she does only away from it is done, for where she stands is looked at as her turn comes,
// not as the list is built.
TEST(Errands, LookWhereSheStandsWhenHerTurnComes) {
  constexpr Position2 ERRAND{200, 500};
  Diner diner;
  const Object bell = object("bell");
  PLAYER->map_position = bell->activation_map_position;
  sendHeroine(walkToAndWait(SELF, ERRAND));
  // This list is built while she still stands at the bell. The pose is struck all the same,
  // because the errand has taken her away by the time its turn comes.
  sendHeroine({unlessThere(bell->activation_map_position, pose(SELF, "away", "neutral")),
               walkUpToUnlessThere(bell)});
  diner.wait(5);
  EXPECT_EQ(PLAYER->map_position, bell->activation_map_position);
  EXPECT_EQ(PLAYER->pose, "away");

  // The opposite case: she is at the bell when the turn comes, so the pose is passed over and
  // "away" stays.
  sendHeroine(unlessThere(bell->activation_map_position, pose(SELF, "again", "neutral")));
  diner.wait(1);
  EXPECT_EQ(PLAYER->pose, "away");
}

TEST(Mouse, PopsUpOnScheduleAndPaysOnceALevel) {
  // Init calls this twice, and the second call must not disturb the schedule of the first.
  const auto hideMouse = [] { createMouse({{{1, 1}, 90}, {{2, 2}}}); };
  Diner diner({.init = [&] {
    hideMouse();
    hideMouse();
  }});
  const auto isOut = [] { return isShown(MOUSE_ID); };
  ASSERT_TRUE(diner.until(isOut));
  EXPECT_NEAR(gameState().time, 90, 0.05);
  // Lets the first pop-up end, as the next wait would otherwise be over at once.
  diner.wait(10);
  ASSERT_TRUE(diner.until(isOut));
  // The mouse is out for about 5.9 s, frames included, and hidden for 15 s: 90 + 5.9 + 15 = 110.9.
  EXPECT_NEAR(gameState().time, 110.9, 0.1);
  EXPECT_EQ(object(MOUSE_ID)->map_position, (Position2{1, 1}));
  diner.click(MOUSE_ID);
  EXPECT_FALSE(diner.engine.input.takesClick(MOUSE_ID));

  // Preparing the map again brings the mouse back within the same level. After the second hit the
  // score is still that of one.
  gameState().prepareMap("diner");
  ASSERT_TRUE(diner.until(isOut));
  diner.click(MOUSE_ID);
  EXPECT_EQ(gameState().score, 100);
}

// Its times hold where each step takes an update too: 0.08 s a frame, 5.5 s fully out, 15 s between
// two pop-ups, and a hit hides it 0.4 s later.
TEST(Mouse, KeepsItsTimesWhereEachStepTakesAnUpdate) {
  using testing::Pair;
  for (const bool one_step_an_update : {false, true}) {
    SCOPED_TRACE(one_step_an_update ? "one step an update" : "steps run on");
    Play play("carlos_restaurant_2", {.story = false, .one_step_an_update = one_step_an_update});
    const auto isOut = [] { return isShown(MOUSE_ID); };
    // The condition is looked at before each update, so the result is the number of looks at which
    // it held.
    const auto updatesWhile = [&](const Condition& holds) {
      int updates = 0;
      for (; holds(); ++updates) play.update();
      return updates;
    };
    ASSERT_TRUE(play.until(isOut));
    std::vector<std::pair<String, int>> frames;
    const int out = updatesWhile([&] {
      const String& image = object(MOUSE_ID)->image_name;
      // Keeps one entry for each run of the same image, with the number of looks that saw it.
      if (frames.empty() || frames.back().first != image) frames.emplace_back(image, 0);
      ++frames.back().second;
      return isOut();
    });
    // At 60 updates a second, 0.08 s is 4.8 updates and takes 5, and 5.5 s takes 330: five short
    // frames and the long one make 5 * 5 + 330 = 355.
    EXPECT_EQ(out, 355);
    // The last frame counts 6, not 5, because the look that finds the mouse hidden is recorded
    // too. The counts add up to 356, one more than the updates.
    EXPECT_THAT(frames, ElementsAre(Pair(testing::_, 5), Pair(MOUSE_IMAGES[0], 5),
                                    Pair(MOUSE_IMAGES[1], 5), Pair(MOUSE_IMAGES[2], 330),
                                    Pair(MOUSE_IMAGES[1], 5), Pair(MOUSE_IMAGES[0], 6)));
    EXPECT_EQ(updatesWhile([&] { return !isOut(); }), 900);

    play.click(MOUSE_ID);
    EXPECT_EQ(updatesWhile(isOut), 25);  // five frames of 0.08 s, in whole updates
  }
}

TEST(Mouse, MakesDoWithOneSpot) {
  Diner diner({.init = [] { createMouse({{{7, 8}}}); }});
  ASSERT_TRUE(diner.until([] { return isShown(MOUSE_ID); }));
  EXPECT_EQ(object(MOUSE_ID)->map_position, (Position2{7, 8}));
}

TEST(Discoveries, AreKnownAfterTheProfileIsLoadedAgain) {
  const Scratch scratch;
  const auto visit = [&](bool has_cake) {
    // Each visit builds a new Diner on the same profile folder, so what the second one knows can
    // only come from what the first one saved.
    Diner diner({.init =
                     [has_cake] {
                       setVisible("cake", has_cake);
                       updateMapsNewMapItems();
                       object("bell")->activation_script = "scripts/activate";
                     },
                 .activate = [] { activateSecret(tempState().selected); }},
                "diner_quiet", headless::Profile(scratch / "profile"));
    diner.click("bell");
    const StringArray new_items = gameState().valueOf<StringArray>("new_items");
    // The first marker stands 20 from the first new item along y. A visit with nothing new would
    // throw at at(0).
    EXPECT_EQ(object("new_items_1")->map_position,
              object(new_items.at(0))->map_position + (Position2{0, 20}));
    return std::pair{new_items, diner.bonuses("secret")};
  };
  EXPECT_THAT(visit(false), testing::Pair(ElementsAre("soup", "egg", "ham"), 1));
  // The three items of the first visit are no longer new, and the secret pays no second bonus.
  EXPECT_THAT(visit(true), testing::Pair(ElementsAre("cake"), 0));
}

TEST(Butterflies, CrossToTheFarSideWhateverTheirPath) {
  const struct {
    Butterfly params;
    int last_x;
  } cases[] = {
      {{.path_points_limit = 15}, -253}, {{.path_points_limit = 20, .reverse = true}, 2105},
      {{.starting_x = 600}, -300},       {{.path_points_limit = 0}, -100},
      {{.starting_x = 0}, -100},
  };
  // Copied by value, since the parameters are filled in below while the cases are const.
  for (auto [params, last_x] : cases) {
    Diner diner;
    params.id = "moth";
    params.flying_frame_animation_name = "Flutter";
    // With no swing and no loop the butterfly's last x can be told beforehand.
    params.amplitude_max = 0;
    params.allow_loop = false;
    installSceneButterfly(params);
    int x = 0;
    ASSERT_TRUE(diner.until([&] {
      // It is removed at the end of its path, so the last x has to be noted while it is still
      // there.
      if (object("moth")) x = object("moth")->map_position.x;
      return !object("moth");
    }));
    EXPECT_NEAR(x, last_x, 2);
  }
}

TEST(Upkeep, BlinksSighsAndBagsFollowTheScene) {
  Diner diner({.init = [] {
    hooks()._onSceneUpdateLogic = [] {
      toggleVisibility(object("bell"));
      for (const Customer& guest : MAP->customers) checkCustomerMoodSounds(guest);
      toggleCounterTakeoutBags(MAP->customers);
    };
  }});
  // The hook calls the toggle at every update, yet the bell keeps a slower blink: hidden at 0.4 s,
  // shown again at 0.9 s.
  diner.wait(0.4);
  EXPECT_FALSE(isShown("bell"));
  diner.wait(0.5);
  EXPECT_TRUE(isShown("bell"));

  const Customer guest = diner.seat("guest", "default");
  // On the way down to this mood he makes both sounds, each once, though the hook checks him at
  // every update.
  ASSERT_TRUE(diner.until([&] { return guest->mood == 1; }));
  diner.send("soup");
  diner.send("guest");
  diner.wait(1);
  EXPECT_TRUE(isShown("takeout_1"));
  diner.send("till");
  EXPECT_FALSE(isShown("takeout_1"));
  EXPECT_THAT(diner.sounds(),
              ElementsAre("customer_becomes_annoyed", "customer_becomes_angry", "checkout"));
}

TEST(Playlists, AreFiftySixAndAHandOffNeedsOnePending) {
  Diner diner;
  EXPECT_EQ(diner.engine.audio.playlists.size(), 56U);
  EXPECT_THAT(diner.engine.audio.playlists.at("office_mad_intro"),
              ElementsAre("bumper_mad", "office"));
  // No next playlist is pending, so the hand-off must not set one.
  handOffPlaylist(PLAYLIST_OFFICE);
  EXPECT_FALSE(tempState().next_map_playlist_name);
}

}  // namespace
}  // namespace kalira
