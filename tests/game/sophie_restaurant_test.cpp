/*
 * Plays the levels of the restaurant and checks their tasks, props and timing by the level clock.
 * A test creates a Play first, since gameState(), MAP, PLAYER and object() are read from the level
 * that it runs. It then steers with click and send, lets time pass with wait or until, and
 * compares the outcome. Many tests place an action just before or just after a limit, so their
 * waits belong to the durations that they check and have to change with them. Some run with one
 * step an update as well, where an order of steps that is otherwise hidden can become visible.
 */
#include <cmath>
#include <map>

#include "tests/support/levels.h"

namespace kalira {
namespace {

using testing::EndsWith;

Int taskCounter() { return gameState().valueOf<Int>("task_counter"); }

// Takes a time on the level clock and waits for the difference: at 12 s, a target of 30 waits 18
// s. The target has to lie ahead of the current time.
void waitUntil(Play& play, double time) { play.wait(time - gameState().time); }

// The guest comes alone and sits at table2queue, whose dirt shows as table2queue_cleaner_indicator
// and which is cleaned by a click on upgradable_3. Tests about cleaning rely on this pairing.
Customer bringGuest(const String& id, const StringArray& order = {}) {
  return invite({id}, "table2queue", order);
}

// The guests of days 6 and 9 order at 25 s and lose a mood step every 16.
INSTANTIATE_TEST_SUITE_P(
    Episode2, FailingTask,
    testing::Values(Failure{"sophie_restaurant_2", doNothing, 190.01, 190.02, false},
                    Failure{"sophie_restaurant_6", doNothing, 89, 89.2, false},
                    Failure{"sophie_restaurant_8", doNothing, 51, 52, false},
                    Failure{"sophie_restaurant_9", doNothing, 89, 89.2, false},
                    Failure{"sophie_restaurant_x1", doNothing, 190, 300, true},
                    Failure{"sophie_restaurant_x3", doNothing, 190, 300, false},
                    Failure{"sophie_restaurant_x4", doNothing, 180, 180, false},
                    Failure{"sophie_restaurant_x5", doNothing, 190, 300, true}),
    levelOf<Failure>);

TEST(SophieRestaurant, TheJukeboxShowsItsCooldownAndKeepsAnUpgradedOne) {
  for (const auto& [options, cooldown] : {std::pair{NO_STORY, 40}, {UPGRADED, 30}}) {
    Play play("sophie_restaurant_7", options);
    const String model = options.upgraded ? "_upgraded" : "";
    EXPECT_EQ(station("glass_smoothie_kiwi")->current_overprocess_time == 0, options.upgraded);
    keepOthersOut();
    const Customer guest = bringGuest("guest");
    ASSERT_TRUE(play.until(waitsForService(guest)));
    play.click("upgradable_6");
    // The change of mood marks the moment from which the cooldown is counted. The picture is then
    // looked at 0.1 s before and 0.1 s after the end, at 39.9 and 40.1 s for the plain jukebox.
    ASSERT_TRUE(play.until([&] { return guest->mood == 6; }, 6));
    play.wait(cooldown - 0.1);
    EXPECT_EQ(object("upgradable_6")->image_name, "game.jukebox/jukebox_cool_down" + model);
    play.wait(0.2);
    EXPECT_EQ(object("upgradable_6")->image_name, "game.jukebox/jukebox_ready" + model);
    // Beginning another restaurant's level must not reset the interval: an upgraded jukebox still
    // has 30 there.
    play.begin("carlos_restaurant_2");
    EXPECT_EQ(ENTERTAINERS_CYCLE_INTERVAL, cooldown);
  }
}

TEST(SophieRestaurant, PropsAnswerClicksAndNightFalls) {
  Play play("sophie_restaurant_3");
  // The bow has four pictures. The fourth click returns to 0 and the fifth shows 1 again, which
  // proves that the cycle wraps round.
  for (const char* frame : {"1", "2", "3", "0", "1"}) {
    play.click("curtain_bow_2");
    EXPECT_THAT(object("curtain_bow_2")->image_name, EndsWith(concat("/flip_bow.", frame)));
  }
  play.click("bookshelf");
  play.click("bookshelf");
  EXPECT_TRUE(object("paper_airplane_1")->isMoving() && object("paper_airplane_2"));
  play.wait(2);
  EXPECT_FALSE(object("paper_airplane_1") || object("paper_airplane_2"));
  EXPECT_EQ(play.bonuses("secret"), 1);
  EXPECT_EQ(object("peter_cleaner")->pose, "bucket");
  // At 70 percent of the time limit the night layer is half opaque, 127.5 of 255.
  waitUntil(play, 0.7 * gameState().level.time_limit);
  EXPECT_NEAR(MAP->getMapLayer("background_night")->alpha, 127.5, 0.1);
}

TEST(SophieRestaurant, BalloonsComeBackWithOnePopGone) {
  Play play("sophie_restaurant_9");
  const Object bunch = object("ballon_scene");
  // Two clicks make one pop, and the second after them lets its animation end, so that the picture
  // returned is a resting one.
  const auto imageAfterPop = [&] {
    play.click("ballon_scene");
    play.click("ballon_scene");
    play.wait(1);
    return bunch->image_name;
  };
  play.wait(10);
  EXPECT_FALSE(isShown("bastille_balloon_right"));
  // The third pop empties the bunch, so a fourth try leaves the picture at _3.2.
  for (const char* image : {"_1.4", "_2.2", "_3.2", "_3.2"}) {
    EXPECT_THAT(imageAfterPop(), EndsWith(image));
  }
  play.wait(2);
  EXPECT_THAT(bunch->image_name, EndsWith("_3.2"));
  play.wait(0.5);
  EXPECT_THAT(bunch->image_name, EndsWith("_1.0"));
  // After the return a single pop already gives _2.2, the picture that took two pops at first. The
  // bunch thus comes back full in looks but with one pop counted.
  EXPECT_THAT(imageAfterPop(), EndsWith("_2.2"));
}

// A pop that ends just after the bunch was due back is counted all the same, on either engine.
TEST(SophieRestaurant, APopThatEndsAsTheBunchIsDueBackCounts) {
  for (const bool one_step_an_update : {false, true}) {
    SCOPED_TRACE(one_step_an_update ? "one step an update" : "steps run on");
    Play play("sophie_restaurant_9", {.story = false, .one_step_an_update = one_step_an_update});
    const Object bunch = object("ballon_scene");
    play.wait(10);
    play.click("ballon_scene");
    play.click("ballon_scene");
    ASSERT_TRUE(play.until([&] { return !bunch->interpreter.running(); }, 5));
    const double popped = gameState().time;
    // The bunch is due 4 s after the first pop ended. Clicking at 3.9 s makes the second pop
    // straddle that moment.
    play.wait(3.9);
    play.click("ballon_scene");
    play.click("ballon_scene");
    ASSERT_TRUE(play.until([&] { return !bunch->interpreter.running(); }, 5));
    // Makes sure that the pop really ended past the due time; otherwise the checks below would
    // hold without having met the case.
    EXPECT_GT(gameState().time, popped + 4);
    EXPECT_THAT(bunch->image_name, EndsWith("_2.2"));
    EXPECT_EQ(bunch->valueOf<Int>("balloon_pop_counter"), 2);
  }
}

TEST(SophieRestaurant, HelpThatIsBrokenOffCountsForNothing) {
  Play play("sophie_restaurant_1");
  EXPECT_THAT(play.bubbles(), ElementsAre(EndsWith("_1_EntertainerTutorial")));
  ASSERT_TRUE(play.until(isCloudUp));
  // The errand for the croissant calls her away before the help is finished. The cloud has to stay
  // up, with the progress back at 0 and nothing counted, so that the help can be given anew.
  play.send("sophie_interactable");
  play.send("croissant");
  EXPECT_TRUE(isCloudUp());
  EXPECT_EQ(object("sophie_interactable")->progress, 0);
  EXPECT_EQ(taskCounter(), 0);

  ASSERT_TRUE(play.playUntil(isTaskOver));
  // The bound comes to 78 s. Help counted too early, or a cloud that returned too soon, would end
  // the task before it.
  EXPECT_GT(gameState().time, 3 * 25 + 3);
  EXPECT_EQ(taskCounter(), 2);
  EXPECT_EQ(gameGui("progress_task")->progress, TASK_PROGRESS_MAX);
  EXPECT_THAT(object("task_tray")->image_name, EndsWith("tray_glazed"));
}

TEST(SophieRestaurant, PeterIsATargetOnlyWhileHeHasNothingToClean) {
  Play play("sophie_restaurant_2");
  keepOthersOut();
  // Before the first cloud Peter can't be used, and she answers the click with the map's animation
  // for a failed action.
  play.send("peter_cleaner");
  EXPECT_TRUE(PLAYER->isFrameAnimationRunning(MAP->fail_frame_animation_name));
  ASSERT_TRUE(play.until(isCloudUp));
  EXPECT_EQ(gameState().time, 12);

  bringGuest("guest");
  ASSERT_TRUE(play.until(waitsForService(customer("guest"))));
  customer("guest")->completeOrder();
  ASSERT_TRUE(play.until([] { return isShown("table2queue_cleaner_indicator"); }));
  // A dirty table takes Peter's cloud away at once. It returns only after the table has been
  // cleaned and he stands at his starting node again.
  EXPECT_FALSE(isCloudUp());
  play.click("upgradable_3");
  ASSERT_TRUE(play.until(isCloudUp));
  EXPECT_TRUE(isStandingOn(object("peter_cleaner"), "cleaner_starting_node"));

  play.click("peter_cleaner");
  // The lock is set with the click, not on her arrival, so that Peter can't be sent off to a table
  // while she is on her way. It has to be released after the throw, or he would clean no more.
  EXPECT_TRUE(MAP->valueOf<Bool>("cleaner_interpreter_locked"));
  ASSERT_TRUE(play.until(app::isHeroineFree));
  EXPECT_EQ(taskCounter(), 1);
  EXPECT_EQ(object("task_popcorn")->map_position,
            (object("peter_cleaner")->map_position - Position2{0, 200}));
  EXPECT_FALSE(MAP->valueOf<Bool>("cleaner_interpreter_locked"));
}

TEST(SophieRestaurant, TheBubbleTakesNoClickDuringItsOwnScene) {
  Play play("sophie_restaurant_3");
  const Object cloud = object("bubble_interactable");
  // Kept from before the scene, because the scene shows its thinking pictures in the same object
  // and has to put this one back.
  const String own_image = cloud->image_name;
  ASSERT_TRUE(play.until([&] { return cloud->visible; }));
  play.click(cloud->id);
  ASSERT_TRUE(play.until([&] { return cloud->image_name == "gui.gui/thinking_1"; }));
  // Sent in the middle of the scene. A use accepted here would move the counter on beyond 2 and
  // the bubble beyond the second spot.
  play.send(cloud->id);
  EXPECT_EQ(gameState().valueOf<Int>("counter"), 2);
  EXPECT_EQ(cloud->image_name, own_image);
  EXPECT_EQ(cloud->activation_map_position, MAP->findNodePosition("task_plan_party_2"));

  // The interval runs from the showing, even one that falls in her walk to a use: the bubble
  // shown at 50 and used at 80 shows again at once, goes with the scene's end, and is next due at
  // 105.
  ASSERT_TRUE(play.until([&] { return cloud->visible; }));
  EXPECT_EQ(gameState().time, 50);
  play.wait(30);
  play.send(cloud->id);
  EXPECT_FALSE(cloud->visible);
  ASSERT_TRUE(play.until([&] { return cloud->visible; }));
  // The bubble shows again as she uses it at 80, and the 25 s to the next showing run from there,
  // which gives 105.
  EXPECT_NEAR(gameState().time, 105, 0.02);
}

// Also where each step takes an update: the bubble shows at once at the next spot, and never again
// at the spot that it leaves.
TEST(SophieRestaurant, ALateUseIsFollowedAtOnceByTheBubbleAtTheNextSpot) {
  Play play("sophie_restaurant_3", ONE_STEP);
  const Object cloud = object("bubble_interactable");
  ASSERT_TRUE(play.until([&] { return cloud->visible; }));
  // She stands at it, and the bubble is due again during her scene.
  PLAYER->map_position = positionOf("task_plan_party_1");
  // With 25 s between showings, 23 s leave 2 until the next one, which then falls into her scene.
  play.wait(23);
  play.click(cloud->id);
  ASSERT_TRUE(play.until([] { return gameState().valueOf<Int>("counter") == 2; }, 20));
  const Position2 next_spot = positionOf("task_plan_party_2") - Position2{0, 150};
  // Looks at three updates in a row, since a bubble that flickered or stood at the old spot for a
  // single update would be missed by one look.
  for (int update = 0; update < 3; ++update) {
    EXPECT_TRUE(cloud->visible);
    EXPECT_EQ(cloud->map_position, next_spot);
    play.update();
  }
}

// The click at 15 s starts the waiting time afresh: the board's cloud comes at 15 + 20 = 35 s, the
// delivery's at 15 + 30 + 2.4 = 47.4 s.
TEST(SophieRestaurant, AnEarlyClickPutsOffTheBoardAndTheDelivery) {
  const struct {
    Name level, id;
    double cloud_at;
  } cases[] = {
      {"sophie_restaurant_4", "mezzaluna_board", 15 + 20},
      {"sophie_restaurant_5", "delivery_guy", 15 + 30 + 2.4},  // with his walk in
  };
  for (const auto& [level, id, cloud_at] : cases) {
    Play play(level);
    play.wait(15);
    play.send(id);
    ASSERT_TRUE(play.until(isCloudUp));
    EXPECT_NEAR(gameState().time, cloud_at, 0.1);
    play.click(id);
    ASSERT_TRUE(play.until([] { return !PLAYER->interpreter.running(); }));
    const double scene_end = gameState().time;
    ASSERT_TRUE(play.until(isCloudUp));
    // The same delay applies after a use, counted from the end of her script: 20 s for the board
    // and 32.4 s for the delivery.
    EXPECT_NEAR(gameState().time, scene_end + cloud_at - 15, 0.1);
  }
}

// Each pause begins with the look before it, so the beats of play keep their seconds where each
// step takes an update. Counted in updates, from one look to the next.
TEST(SophieRestaurant, BeatsKeepTheirSecondsWhereEachStepTakesAnUpdate) {
  // Each function brings the level to the first update of its beat and returns how many updates
  // the beat lasts; the number after it is the length expected in seconds. The functions use
  // EXPECT_TRUE because the ASSERT macros can't be used where a value is returned.
  const TimedBeat beats[] = {
      {"the tart moves on after they set to work", "sophie_restaurant_1",
       [](Play& play) {
         EXPECT_TRUE(play.until(isCloudUp));
         play.click("sophie_interactable");
         EXPECT_TRUE(play.until(
             [] {
               return object("sophie_interactable")->isFrameAnimationRunning("AuntSophieWorking");
             },
             20));
         // Counts from the start of the work until the bowl shows the sliced apples.
         return updatesWhile(play, [] {
           return object("task_bowl")->image_name !=
                  "sophie_restaurant.sophie_restaurant/bowl_apple_sliced";
         });
       },
       0.6},
      {"the first thought", "sophie_restaurant_3",
       [](Play& play) {
         const Object cloud = object("bubble_interactable");
         EXPECT_TRUE(play.until([=] { return cloud->visible; }));
         play.click(cloud->id);
         EXPECT_TRUE(play.until([=] { return cloud->image_name == "gui.gui/thinking_0"; }, 20));
         return updatesWhile(play, [=] { return cloud->image_name == "gui.gui/thinking_0"; });
       },
       0.25},
      {"the last thought before the idea", "sophie_restaurant_3",
       [](Play& play) {
         const Object cloud = object("bubble_interactable");
         EXPECT_TRUE(play.until([=] { return cloud->visible; }));
         play.click(cloud->id);
         EXPECT_TRUE(play.until([=] { return cloud->image_name == "gui.gui/thinking_3"; }, 20));
         return updatesWhile(play, [=] { return cloud->image_name == "gui.gui/thinking_3"; });
       },
       0.45},
      {"she sets off with the box before he leaves", "sophie_restaurant_5",
       [](Play& play) {
         EXPECT_TRUE(play.until(isCloudUp));
         play.click("delivery_guy");
         EXPECT_TRUE(play.until(
             [] {
               return PLAYER->force_move_frame_animation_name == "KaliraChefWalkBox_Player" &&
                      PLAYER->isMoving();
             },
             20));
         // She is already walking with the box here, so the count is the time by which the
         // delivery guy's departure trails hers.
         return updatesWhile(play, [] { return !object("delivery_guy")->isMoving(); });
       },
       0.5},
      {"Peter's cloud lasts his glare", "sophie_restaurant_8",
       [](Play& play) {
         EXPECT_TRUE(play.until(isCloudUp));
         return updatesWhile(play, isCloudUp);
       },
       15},
      {"he thinks better of it", "sophie_restaurant_8",
       [](Play& play) {
         EXPECT_TRUE(play.until(isCloudUp));
         // One update passes before this click; the click in the very update of the cloud has a
         // test of its own further down.
         play.update();
         play.click("peter_cleaner");
         const Object peter = object("peter_cleaner");
         EXPECT_TRUE(play.until([=] { return peter->pose == "confused"; }, 20));
         return updatesWhile(play, [=] { return peter->pose == "confused"; });
       },
       1},
  };
  expectTheirSeconds(beats);
}

TEST(SophieRestaurant, JamesOrdersOnceHeHasEatenAndSophieAfterAPause) {
  const struct {
    Name level, id;
    double pause;
  } cases[] = {{"sophie_restaurant_6", "perma_james", 7},
               {"sophie_restaurant_9", "perma_sophie", 25}};
  for (const auto& [level, id, pause] : cases) {
    Play play(level);
    const Customer guest = customer(id);
    ASSERT_TRUE(play.until(waitsForService(guest)));
    guest->completeOrder();
    play.update();
    EXPECT_EQ(gameState().score, 5);
    // The pause is measured from the order that brings the counter to 2, so it is one between
    // orders in the middle of play, not the wait before the first.
    ASSERT_TRUE(play.playUntil([] { return taskCounter() == 2; }));
    const double served_at = gameState().time;
    ASSERT_TRUE(play.until(waitsForService(guest)));
    EXPECT_NEAR(gameState().time - served_at, pause, 0.1);
  }
}

TEST(SophieRestaurant, SophiesLastOrderIsTooLateAtTheTimeLimit) {
  Play play("sophie_restaurant_9");
  ASSERT_TRUE(play.until(waitsForService(customer("perma_sophie"))));
  gameState().variable<Int>("task_counter") = 5;
  // Moves the limit to the present moment, so that the last order and the end of time fall into
  // the same update. The order is still counted, from 5 to 6, but the task is failed.
  gameState().level.time_limit = gameState().time;
  customer("perma_sophie")->completeOrder();
  play.update();
  EXPECT_EQ(taskCounter(), 6);
  EXPECT_TRUE(tasks::isFailed());
}

TEST(SophieRestaurant, ABoxEmptiesOnlyWhileSheWorksAtIt) {
  Play play("sophie_restaurant_7");
  const Object box = object("task_box_1");
  play.send(box->id);
  play.wait(2);
  // Stopping her animation breaks off the work at half a box, after 2 of 4 s. The 5 idle seconds
  // must add nothing.
  PLAYER->stopFrameAnimation();
  play.wait(5);
  EXPECT_NEAR(box->progress, 0.5, 0.02);
  play.send(box->id);
  // Allows 2.1 s, enough for the second half but not for a whole box, so the progress made before
  // has to have been kept.
  ASSERT_TRUE(play.until([&] { return !box->visible; }, 2.1));
  EXPECT_TRUE(isShown("bastille_flag_2") && tasks::isOpen());
}

// As if the others had been filled in long updates.
TEST(SophieRestaurant, LastBoxAndLastStickerAreFinishedWhateverTheOthersOvershoot) {
  {
    // The inner block ends this Play before the one for day 10 is created. Three boxes at 1.05 add
    // up to 3.15, so a sum of 4 would be reached with the last box at only 0.85. It has to be
    // finished by its own progress, or its flag and shadow would be left wrong.
    Play play("sophie_restaurant_7");
    for (const Name id : {"task_box_0", "task_box_1", "task_box_2"}) object(id)->progress = 1.05;
    play.click("task_box_3");
    ASSERT_TRUE(play.until(isTaskOver, 10));
    EXPECT_TRUE(isShown("bastille_flag_0") && isShown("bastille_flag_5"));
    EXPECT_FALSE(isShown("bastille_flag_4") || isShown("task_box_closed_shadow3"));
  }
  Play play("sophie_restaurant_10");
  const Object sticker = object("muffin_interactable_1");
  object("muffin_interactable_0")->progress = 1.05;
  play.send(sticker->id);
  play.wait(2.6);
  play.send("croissant");
  EXPECT_THAT(sticker->image_name, EndsWith("sticker_3"));
  EXPECT_FALSE(isShown("exclamation_mark_1"));
  play.send(sticker->id);
  // The sticker was not done after the first 2.6 s, so finishing in at most 2.5 s more means that
  // the broken-off work counts.
  ASSERT_TRUE(play.until(isTaskOver, 2.5));
  EXPECT_THAT(sticker->image_name, EndsWith("sticker_1"));
  EXPECT_FALSE(sticker->display_progress || PLAYER->isAnyFrameAnimationRunning());
}

TEST(SophieRestaurant, PeterWaitsForACalmDownThatIsOnItsWay) {
  Play play("sophie_restaurant_8");
  const Object peter = object("peter_cleaner");
  ASSERT_TRUE(play.until(isCloudUp));
  play.wait(14.5);
  // His cloud lasts 15 s and 14.5 have passed. The three errands ahead of him delay her beyond the
  // end of his glare, while the click on him still comes in time.
  for (const Name errand : {"melon", "macarons_green", "melon"}) play.click(errand);
  play.click(peter->id);
  // His glare has run out before she comes, and he keeps it up for her.
  play.wait(1.5);
  EXPECT_EQ(taskCounter(), 0);
  EXPECT_EQ(peter->pose, "arms_mad");
  EXPECT_EQ(peter->expression, "angry");
  ASSERT_TRUE(play.until(app::isHeroineFree, 60));
  // The further 10 s show that the one calming counts once and that his anger doesn't go on to
  // fail the task afterwards.
  play.wait(10);
  EXPECT_EQ(taskCounter(), 1);
  EXPECT_TRUE(tasks::isOpen());
  EXPECT_TRUE(isStandingOn(peter, "cleaner_starting_node"));
  EXPECT_TRUE(play.until(isCloudUp, 23));
}

// As soon as his cloud shows, a click on him calms him down, also where each step takes an update.
TEST(SophieRestaurant, PeterCanBeCalmedFromTheFirstUpdateOfHisCloud) {
  Play play("sophie_restaurant_8", ONE_STEP);
  ASSERT_TRUE(play.until(isCloudUp));
  // No update lies between the cloud and the click, so his script for the click has to be in place
  // in the update that shows the cloud.
  play.click("peter_cleaner");
  EXPECT_TRUE(play.until([] { return taskCounter() == 1; }, 20));
}

TEST(SophieRestaurant, AnUnansweredPeterHasWordsWithJamesAndGoesBackToWork) {
  Play play("sophie_restaurant_8");
  const Object peter = object("peter_cleaner");
  ASSERT_TRUE(play.until(isTaskOver, 60));
  EXPECT_THAT(play.bubbles(), ElementsAre(EndsWith("_8_peter_0"), EndsWith("_8_james_0")));
  play.wait(2);
  EXPECT_TRUE(isStandingOn(peter, "cleaner_starting_node"));
  // Once the quarrel is over he must take no more clicks for it, and the lock must be off so that
  // he can clean again.
  EXPECT_EQ(peter->activation_script, "");
  EXPECT_FALSE(MAP->valueOf<Bool>("cleaner_interpreter_locked"));
}

TEST(SophieRestaurant, ATableClickedAsPeterFlaresUpCanBeCleanedLater) {
  Play play("sophie_restaurant_8");
  keepOthersOut();
  ASSERT_TRUE(play.until(waitsForService(bringGuest("guest"))));
  customer("guest")->completeOrder();
  waitUntil(play, 30);
  // This click comes just before his cloud. Peter flares up instead of cleaning, and the table has
  // to accept the second click once he is calm.
  play.click("upgradable_3");
  ASSERT_TRUE(play.until(isCloudUp));
  play.send("peter_cleaner");
  play.click("upgradable_3");
  EXPECT_TRUE(play.until([] { return !isShown("table2queue_cleaner_indicator"); }, 10));
}

// The table that turns dirty while Peter is held is clicked on every update that takes the click:
// the first click that sends him must get the table cleaned, also on an engine that runs one step
// an update. On day 2 the throw is the last one, so that the goal lets him go as well.
TEST(SophieRestaurant, ATableClickedAsPeterIsLetGoIsCleaned) {
  for (const auto& [level, counted] :
       {std::pair{"sophie_restaurant_2", 5}, {"sophie_restaurant_8", 0}}) {
    SCOPED_TRACE(level);
    Play play(level, ONE_STEP);
    keepOthersOut();
    gameState().variable<Int>("task_counter") = counted;
    ASSERT_TRUE(play.until(isCloudUp));
    const Customer guest = bringGuest("guest");
    ASSERT_TRUE(play.until(waitsForService(guest)));
    play.click("peter_cleaner");
    guest->completeOrder();
    const Object table = object("upgradable_3");
    const auto isDirty = [] { return isShown("table2queue_cleaner_indicator"); };
    ASSERT_TRUE(play.until(isDirty, 5));
    // The case needs a table that turns dirty while Peter is held; without the lock here the loop
    // below would end at once and prove nothing.
    ASSERT_TRUE(MAP->valueOf<Bool>("cleaner_interpreter_locked"));
    // The condition also acts: on each update it clicks the table if the table takes it, and then
    // looks at the lock. The click is therefore tried in the very update that lets him go.
    ASSERT_TRUE(play.until([&] {
      if (play.engine.input.takesClick(*table)) play.engine.input.click(table->id);
      return !MAP->valueOf<Bool>("cleaner_interpreter_locked");
    }));
    EXPECT_TRUE(play.until(std::not_fn(isDirty), 10));
  }
}

TEST(SophieRestaurant, AGuestChangesHisOrderOnce) {
  Play play("sophie_restaurant_x1");
  keepOthersOut();
  const Customer guest = bringGuest("guest", {"SO_Croissant"});
  ASSERT_TRUE(play.until(waitsForService(guest)));
  // The change is due about 4 s after he is ready to be served: at 3.9 s the order still stands,
  // at 4.4 s it is another. The 20 s after that would reveal a second change.
  play.wait(3.9);
  EXPECT_THAT(guest->order_names, ElementsAre("SO_Croissant"));
  play.wait(0.5);
  const StringArray second_order = guest->order_names;
  EXPECT_THAT(second_order, Not(ElementsAre("SO_Croissant")));
  play.wait(20);
  EXPECT_EQ(guest->order_names, second_order);
}

TEST(SophieRestaurant, TwoHitsCountedAtOnceStillEndTheHunt) {
  Play play("sophie_restaurant_x2");
  gameState().variable<Int>("task_counter") = 14;
  // Holds her for 4 s, past the showing of the mouse at 3 s, so that both orders for it are given
  // before she is free. The counter then goes from 14 to 16, and the task has to be completed
  // although it didn't stop at 15.
  PLAYER->interpreter.registerScript([] { startWaiting(4); });
  play.click("mouse");
  ASSERT_TRUE(play.until([] { return isShown("mouse"); }));
  EXPECT_EQ(gameState().time, 3);
  play.send("mouse");
  EXPECT_EQ(taskCounter(), 16);
  EXPECT_TRUE(tasks::isCompleted());
}

TEST(SophieRestaurant, AnItemFadesAndSpoilsAndLosesTheLevel) {
  Play play("sophie_restaurant_x4");
  play.send("croissant");
  const auto item = trayItem("SO_Croissant");
  ASSERT_TRUE(play.until([&] { return item->alpha < 255; }));
  EXPECT_THAT(item->time, testing::AllOf(testing::Ge(5), testing::Le(8.1)));
  // The item spoils 3 s after it begins to fade. At 2.9 s it is already invisible but the level is
  // still open; 0.2 s later it is gone from the items and the level is lost.
  play.wait(2.9);
  EXPECT_EQ(item->alpha, 0);
  EXPECT_TRUE(tasks::isOpen());
  play.wait(0.2);
  EXPECT_TRUE(tasks::isFailed() && gameState().level_failed);
  EXPECT_THAT(gameState().items, IsEmpty());
}

TEST(SophieRestaurant, AboutOnePartyInFourDoesNotPay) {
  int parties = 0;
  int free_riders = 0;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Play play("sophie_restaurant_x5", {.seed = seed, .story = false});
    // Keyed by guest and written again at each check, so a guest counts once, with the last score
    // seen, and stays counted after leaving the map. Followers are left out, which makes one entry
    // a party.
    std::map<String, bool> pays;
    ASSERT_TRUE(play.playUntil([&] {
      for (const Customer& guest : MAP->customers) {
        if (!guest->isFollower()) pays[guest->id] = guest->checkout_score > 0;
      }
      return isTaskOver();
    }));
    parties += static_cast<int>(pays.size());
    for (const auto& [id, does] : pays) free_riders += does ? 0 : 1;
  }
  // Accepts 16 to 32 percent over the ten fixed seeds. A change in how random numbers are drawn
  // can move the result within that range.
  EXPECT_NEAR(100.0 * free_riders / parties, 24, 8);
}

}  // namespace
}  // namespace kalira
