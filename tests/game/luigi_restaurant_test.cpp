/*
 * Plays the restaurant days and checks their rules, tasks and timings. Helpers bring guests, call
 * for a crate or stage a mishap; the tests then read the outcome from global state such as
 * gameState(), PLAYER, MAP and the stations, so a Play must be started before any of these is
 * touched. The tests rely on play.send having carried an errand through when it returns, while
 * play.click only gives the errand and time must then be run on. Many checks look just before and
 * just after a moment to pin when something happens.
 */
#include <cmath>
#include <functional>

#include "tests/support/levels.h"

namespace kalira {
namespace {

using testing::Each;

bool isGuyWaiting() { return isSet("delivery_guy_waiting"); }

// A guest who waits for that order, at the table or else at the counter.
Customer bringGuest(Play& play, const String& id, const StringArray& order,
                    Name queue = "default") {
  // The guest does not come at once: time runs until he waits for service, and only then is he
  // handed back.
  invite({id}, queue, order);
  // An EXPECT, since googletest's ASSERT macros return without a value and do not compile in a
  // function that returns one.
  EXPECT_TRUE(play.until(waitsForService(customer(id))));
  return customer(id);
}

// A failed ASSERT in here leaves this helper only; the calling test goes on.
void callForCrate(Play& play) {
  play.send("phone");
  ASSERT_TRUE(play.until(isGuyWaiting, 20));
}

// Two tiramisu with a pesche between them leave the task open. It is the further tiramisu, taken
// after the click on the first slot, that is to fail it.
void takeTwoAlike(Play& play) {
  for (const Name id : {"tiramisu", "pesche", "tiramisu"}) play.send(id);
  EXPECT_TRUE(tasks::isOpen());
  play.click("bottom_button_item_0");
  play.send("tiramisu");
}

// The order is completed and nobody is sent to clean, so the countdown for a dirty table can run
// out.
void leaveTableDirty(Play& play) {
  keepOthersOut();
  bringGuest(play, "guest", {"LR_Tiramisu"}, "table_left")->completeOrder();
}

// The second guest is served while the first, who came before him, still waits.
void serveOutOfTurn(Play& play) {
  keepOthersOut();
  bringGuest(play, "first", {"LR_Pesche"});
  bringGuest(play, "second", {"LR_Tiramisu"});
  play.send("tiramisu");
  play.click("second");
}

// Day 1 fails by itself at 47 seconds. With the day cut to 10, a failure between 10 and 10.1 must
// come from the end of the day.
void endTheDayAtTen(Play& /*play*/) { gameState().level.time_limit = 10; }

// A step of mood lasts 16 seconds.
INSTANTIATE_TEST_SUITE_P(
    Episode3, FailingTask,
    testing::Values(Failure{"luigi_restaurant_1", doNothing, 47, 47.1, false},
                    Failure{"luigi_restaurant_2", doNothing, 79, 79.1, false},
                    Failure{"luigi_restaurant_3", doNothing, 62, 62.1, false},
                    Failure{"luigi_restaurant_4", doNothing, 180.01, 180.02, false},
                    Failure{"luigi_restaurant_5", doNothing, 190, 190, false},
                    Failure{"luigi_restaurant_7", doNothing, 190.01, 190.02, false},
                    Failure{"luigi_restaurant_10", doNothing, 240.01, 240.02, false},
                    Failure{"luigi_restaurant_x1", doNothing, 190, 300, false},
                    Failure{"luigi_restaurant_x2", doNothing, 190, 300, true},
                    Failure{"luigi_restaurant_x3", doNothing, 190, 300, true},
                    Failure{"luigi_restaurant_x5", doNothing, 85, 100, true},
                    Failure{"luigi_restaurant_1", endTheDayAtTen, 10, 10.1, false},
                    Failure{"luigi_restaurant_8", takeTwoAlike, 2.2, 2.25, false},
                    Failure{"luigi_restaurant_x3", leaveTableDirty, 19.2, 19.4, true},
                    Failure{"luigi_restaurant_x5", serveOutOfTurn, 21.3, 21.5, true}),
    levelOf<Failure>);

TEST(LuigiRestaurant, ScoreGoalsAtAndBelowTheMark) {
  // from_mark is added to the level's first score goal: with a goal of 500, -1 means a score of
  // 499. completed_by_rule is what holds just after the time limit, outcome what is left when the
  // day has idled out. The two differ for luigi_restaurant_x4: at the mark itself the rule does
  // not complete the task, yet its outcome is Completed.
  const struct {
    Name level;
    int from_mark;
    bool completed_by_rule;
    TaskOutcome outcome;
  } cases[] = {
      {"luigi_restaurant_8", 0, true, TaskOutcome::Completed},
      {"luigi_restaurant_8", -1, false, TaskOutcome::Open},
      {"luigi_restaurant_x1", 0, true, TaskOutcome::Completed},
      {"luigi_restaurant_x4", 1, true, TaskOutcome::Completed},
      {"luigi_restaurant_x4", 0, false, TaskOutcome::Completed},
  };
  for (const auto& [level, from_mark, completed_by_rule, outcome] : cases) {
    SCOPED_TRACE(concat(level, " ", from_mark));
    Play play(level);
    gameState().score = gameState().level.scores[0] + from_mark;
    // The two waits stand 0.1 seconds either side of the time limit, which shows that the goal is
    // judged at the limit and not as soon as the score is reached.
    play.wait(gameState().level.time_limit - 0.1);
    EXPECT_TRUE(tasks::isOpen());
    play.wait(0.2);
    EXPECT_EQ(tasks::isCompleted(), completed_by_rule);
    EXPECT_EQ(play.idleOut().task, outcome);
  }
}

TEST(LuigiRestaurant, UpgradesPropsAndNightTakeEffect) {
  Play play("luigi_restaurant_7", UPGRADED);
  EXPECT_EQ(PLAYER->force_move_speed, 5.5);
  EXPECT_EQ(station("coffee_1")->current_overprocess_time, 0);
  EXPECT_TRUE(isShown("coffee_1") && isShown("wine_1"));
  // The same click lights the lamps and puts them out again, so the first pass expects them shown
  // and the second hidden.
  for (const bool lit : {true, false}) {
    play.click("upgradable_3");
    EXPECT_EQ(isShown("lamp_left") && isShown("lamp_right"), lit);
    play.click("coat");
  }
  // Waits until 65% of the day has passed, less the time already played. The night tree is then
  // half faded in: 127.5 of 255.
  play.wait(0.65 * gameState().level.time_limit - gameState().time);
  EXPECT_EQ(std::ranges::count(play.sounds(), "coat_hanger"), 2);
  // The coat was clicked twice and sounded twice, but its secret pays once.
  EXPECT_EQ(play.bonuses("secret"), 1);
  EXPECT_NEAR(object("tree_outside_night")->alpha, 127.5, 0.1);

  // On day 9 night falls earlier: at 60% of the day the tree is already at full alpha, where day 7
  // is only halfway at 65%.
  play.begin("luigi_restaurant_9");
  play.wait(0.6 * gameState().level.time_limit);
  EXPECT_EQ(object("tree_outside_night")->alpha, 255);
}

TEST(LuigiRestaurant, MoreyHasAHomeForEachJob) {
  Play play("luigi_restaurant_6");
  keepOthersOut();
  const Object morey = object("morey_cleaner");
  // He must both stand on the node and hold the violin pose; passing over the node on his way does
  // not count.
  const auto restsOn = [&](Name node) {
    return play.until([&] { return isStandingOn(morey, node) && morey->pose == "violin_normal"; },
                      15);
  };
  const Customer guest = bringGuest(play, "guest", {"LR_Tiramisu"}, "table_top");
  // The mood has to have dropped to 4 first, so that the 5 below is a rise brought about while he
  // plays. His script must be idle too, so that he is free to be sent.
  ASSERT_TRUE(play.until([&] { return guest->mood == 4 && !morey->interpreter.running(); }));
  play.click("morey_cleaner");
  play.click("upgradable_4");
  EXPECT_TRUE(restsOn("entertainer_starting_node"));
  EXPECT_EQ(guest->mood, 5);
  EXPECT_THAT(play.logs(), Contains("Text .loc key: \"\" doesnt exist!"));

  guest->completeOrder();
  play.wait(1);
  // The same table means another job now: with the order done it is to be cleaned, and he goes
  // home to the cleaner's node instead of the entertainer's.
  play.click("upgradable_4");
  EXPECT_TRUE(restsOn("cleaner_starting_node"));
  EXPECT_FALSE(isShown("table_top_cleaner_indicator"));
}

TEST(LuigiRestaurant, ThePotRestsWhileThePastaIsDone) {
  Play play("luigi_restaurant_6");
  const Station stove = station("stove");
  const Object lid = object("pasta_pot_up_animation");
  EXPECT_EQ(lid->alpha, 200);
  play.send("spaghetti");
  play.send("tomato");
  EXPECT_EQ(lid->alpha, 150);
  EXPECT_TRUE(lid->isFrameAnimationRunning("LRPastaPotUp"));
  ASSERT_TRUE(play.until([&] { return stove->isOverprocessed(); }));
  // The lid rests for about half a second: still at 0.45 seconds after the pasta is done, moving
  // again by 0.55.
  play.wait(0.45);
  EXPECT_FALSE(lid->isAnyFrameAnimationRunning());
  play.wait(0.1);
  EXPECT_TRUE(lid->isAnyFrameAnimationRunning());
}

TEST(LuigiDelivery, RefillsTheShownStations) {
  Play play("luigi_restaurant_6");
  play.send("salad_green");
  // One salad gone is not enough for the arrow. The wait has to run out its 2 seconds, the same
  // time in which the arrow does appear after two glasses of wine.
  EXPECT_FALSE(play.until([] { return isShown("phone_arrow"); }, 2));
  play.send("wine_0");
  play.send("wine_0");
  EXPECT_TRUE(play.until([] { return isShown("phone_arrow"); }, 2));

  // wine_1 is not shown on this day. Its stock is set to 1 so that a refill by mistake would be
  // seen below.
  station("wine_1")->stock_count = 1;
  callForCrate(play);
  EXPECT_FALSE(isShown("phone_arrow"));
  EXPECT_EQ(object("delivery_guy")->map_position, (Position2{1300, 500}));
  play.send("delivery_guy");
  EXPECT_EQ(station("wine_0")->stock_count, station("wine_0")->max_stock_count);
  EXPECT_EQ(station("salad_green")->stock_count, station("salad_green")->max_stock_count);
  EXPECT_EQ(station("wine_1")->stock_count, 1);
  // He leaves with empty hands; if nobody takes the crate he walks off with the
  // DeliveryGuyWalkCrate animation instead.
  EXPECT_EQ(object("delivery_guy")->force_move_frame_animation_name, "DeliveryGuyWalk");
  EXPECT_TRUE(play.until([] { return !isSet("delivery_called"); }, 15));
  EXPECT_EQ(PLAYER->alpha, 255);
}

TEST(LuigiDelivery, IsRefusedWithNothingToFill) {
  for (const Name level : {"luigi_restaurant_1", "luigi_restaurant_6"}) {
    Play play(level);
    // Day 1 shows none of the stations.
    if (isShown("wine_0")) station("wine_0")->stock_count = station("wine_0")->max_stock_count;
    play.click("phone");
    // The refusal is seen in her fail animation, and the call must not be marked as made, or a
    // later one could be blocked.
    EXPECT_TRUE(PLAYER->isFrameAnimationRunning(MAP->fail_frame_animation_name)) << level;
    EXPECT_FALSE(isSet("delivery_called")) << level;
  }
}

TEST(LuigiDelivery, GoesBackWhenNobodyTakesIt) {
  Play play("luigi_restaurant_6");
  callForCrate(play);
  // He waits 30 seconds: still there at 29.9, on his way back at 30.1.
  play.wait(29.9);
  EXPECT_TRUE(isGuyWaiting());
  play.wait(0.2);
  play.click("delivery_guy");
  // A click on him once he has turned back gives her no errand, so she stays free.
  EXPECT_TRUE(app::isHeroineFree() && isSet("delivery_guy_returning"));
  EXPECT_EQ(object("delivery_guy")->force_move_frame_animation_name, "DeliveryGuyWalkCrate");
  ASSERT_TRUE(play.until([] { return !isSet("delivery_called"); }, 15));
  // A second call goes through only after the first has been cleared, hence the wait for
  // delivery_called before it.
  callForCrate(play);
}

TEST(LuigiDelivery, IsHersOnceFromTheClickOn) {
  Play play("luigi_restaurant_6");
  callForCrate(play);
  // Half a second of his 30 is left when she is sent to the checkout and then to him. A second
  // later he would be gone, but the click keeps him waiting.
  play.wait(29.5);
  play.click("checkout_1");
  play.click("delivery_guy");
  play.click("delivery_guy");
  play.wait(1);
  EXPECT_TRUE(isGuyWaiting());
  ASSERT_TRUE(play.until([] { return PLAYER->map_position == Position2{1476, 670}; }, 15));
  // One update after she reaches him she is free, so the second click on him has not queued a
  // second errand.
  play.update();
  EXPECT_TRUE(app::isHeroineFree());
}

TEST(LuigiRestaurant, TheOrderThatLuigiGivesUpOnDoesNotCount) {
  Play play("luigi_restaurant_1");
  keepOthersOut();
  ASSERT_TRUE(play.playUntil([] { return gameState().valueOf<Int>("task_counter") == 2; }));
  // Other guests are kept out, so the score holds just what these orders brought.
  EXPECT_EQ(gameState().score, 1 + 2);
  EXPECT_EQ(play.idleOut().task, TaskOutcome::Failed);
  // Orders left unserved while the day idles out must not move the counter on from 2.
  EXPECT_EQ(gameState().valueOf<Int>("task_counter"), 2);
}

TEST(LuigiRestaurant, SuppliesComeInOrderAndBuildThePicture) {
  Play play("luigi_restaurant_2");
  keepOthersOut();
  int served = 0;
  for (const Name id : {"bowl_empty", "pasta", "prosciutto_plate", "locking_tongs"}) {
    ASSERT_TRUE(play.until(waitsForService(customer("luigi_permanent_id"))));
    // served is raised here, before the item is brought, so it numbers the request now waiting:
    // the first pass looks for task_pasta_1 at 15 seconds, the fourth for task_pasta_4 at 60.
    const String picture = concat("task_pasta_", ++served);
    EXPECT_NEAR(gameState().time, 15 * served, 0.1);
    EXPECT_FALSE(isShown(picture));
    play.send(id);
    play.send("luigi_worktop");
    // The item goes from the worktop as its part of the picture appears. The task is complete with
    // the fourth and not before.
    EXPECT_TRUE(isShown(picture) && !isShown(id)) << id;
    EXPECT_EQ(tasks::isCompleted(), served == 4);
  }
}

TEST(LuigiRestaurant, LuigiHangsHisHeadEightTimes) {
  Play play("luigi_restaurant_4");
  const auto cloudShows = [] { return isShown("exclamation_mark"); };
  play.wait(5);
  play.click("luigi_interactable_object");  // which puts the first cloud off
  for (int cloud = 1; cloud <= 8; ++cloud) {
    ASSERT_TRUE(play.until(cloudShows));
    // Measured from the start of the day, so small delays do not add up: the first cloud is due at
    // 13 seconds, the eighth at 104.
    EXPECT_NEAR(gameState().time, 13 * cloud, 0.3);
    // The cloud must be gone before the next search, or the same one would be found again at once.
    ASSERT_TRUE(play.until(std::not_fn(cloudShows)));
  }
  // 30 seconds would hold two more clouds at one every 13.
  EXPECT_FALSE(play.until(cloudShows, 30));
}

TEST(LuigiRestaurant, TimeInTheCellarAddsUp) {
  Play play("luigi_restaurant_5");
  play.send("cellar_interactable");
  play.wait(9.75);
  EXPECT_EQ(PLAYER->alpha, 0);
  play.send("tiramisu");
  EXPECT_EQ(PLAYER->alpha, 255);
  EXPECT_FALSE(isShown("cellar_arrow"));
  play.send("cellar_interactable");
  // Stays of 9.75 and 9.6 seconds come to 19.35 and leave the task open; two seconds more complete
  // it. If a new visit began from zero, 11.6 seconds would have had to be enough.
  play.wait(9.6);
  EXPECT_TRUE(tasks::isOpen());
  play.wait(2);
  EXPECT_TRUE(tasks::isCompleted());
  // Completing the task brings her up again without a click: she stands outside and can be seen.
  EXPECT_EQ(PLAYER->map_position, (Position2{1128, 860}));
  EXPECT_EQ(PLAYER->alpha, 255);
}

// Clicked while she stands at the cellar, with an errand before it: she goes down when it is done,
// and not out of sight where the errand left her.
TEST(LuigiRestaurant, SheGoesDownIntoTheCellarAfterTheErrandsBeforeIt) {
  Play play("luigi_restaurant_5");
  play.send("cellar_interactable");
  play.click("tiramisu");
  play.click("cellar_interactable");
  // She counts as free while she is below, so this wait ends once both errands are through. Her
  // place and alpha then show that she came back to the cellar before going down.
  ASSERT_TRUE(play.until(app::isHeroineFree));
  EXPECT_EQ(PLAYER->map_position, object("cellar_interactable")->activation_map_position);
  EXPECT_EQ(PLAYER->alpha, 0);
  play.send("tiramisu");
  EXPECT_EQ(PLAYER->alpha, 255);
}

TEST(LuigiRestaurant, TheCellarDoesNotKeepHerAfterTheDeadline) {
  // Seconds from the time limit: well before it, just before it, and after it.
  for (const double click_at : {-5.0, -0.5, 1.0}) {
    SCOPED_TRACE(click_at);
    Play play("luigi_restaurant_5");
    play.wait(gameState().level.time_limit + click_at);
    play.click("cellar_interactable");
    // Before the limit the click still sends her off; after it she does not stir.
    EXPECT_EQ(PLAYER->isMoving(), click_at < 0);
    // Long enough for the day to be over in each case: even the click at -5 is looked at 3 seconds
    // past the limit.
    play.wait(8);
    EXPECT_TRUE(tasks::isFailed() && app::isHeroineFree());
    EXPECT_EQ(PLAYER->alpha, 255);
  }
}

TEST(LuigiRestaurant, ACannoloCountsOnce) {
  Play play("luigi_restaurant_6");
  play.click("cupCake3");
  ASSERT_TRUE(play.until([] { return isStandingOn(PLAYER, "task_cupcake_2"); }));
  // The second errand to the same cannolo comes a tenth of a second after she has reached it. The
  // counter must still stand at 1.
  play.wait(0.1);
  play.send("cupCake3");
  EXPECT_EQ(gameState().valueOf<Int>("counter_variable_id"), 1);
  EXPECT_FALSE(isShown("cupCake3"));
}

TEST(LuigiRestaurant, EveryShelfMustBeFullAtOnce) {
  Play play("luigi_restaurant_7");
  station("wine_1")->stock_count = 0;  // hidden, so it does not count
  // Something shown has to be short of stock, or the call for a crate would be refused.
  play.send("salad_green");
  callForCrate(play);
  play.click("delivery_guy");
  // The wine is filled first and the salad a second after it, as the beats further down check. So
  // the task is still open at this point and complete 1.1 seconds later.
  ASSERT_TRUE(play.until([] { return station("wine_0")->stock_count > 2; }, 15));
  EXPECT_TRUE(tasks::isOpen());
  play.wait(1.1);
  EXPECT_TRUE(tasks::isCompleted());
}

TEST(LuigiRestaurant, JenniferWaitsFifteenSecondsFromEachVisit) {
  Play play("luigi_restaurant_9");
  // A visit before there is any cloud must not put off the first one, which is still expected at
  // 15 seconds.
  play.send("JenniferInteractableID");
  double visited_at = 0;
  for (int visit = 0; visit < 5; ++visit) {
    ASSERT_TRUE(play.until([] { return isShown("exclamation_mark"); }));
    EXPECT_NEAR(gameState().time, visited_at + 15, 0.1);
    play.send("JenniferInteractableID");
    // The 15 seconds run from the moment she reaches Jennifer, and send returns about 3 seconds
    // after that. If it returns at 21, the visit counts from 18 and the next cloud is due at 33.
    visited_at = gameState().time - 3;
    play.send("tiramisu");
  }
  EXPECT_TRUE(tasks::isCompleted());
  EXPECT_EQ(object("JenniferInteractableID")->expression, "smug");
  // She was visited six times, the early visit included, but there are five bubbles, one for each
  // cloud answered.
  EXPECT_EQ(play.bubbles().size(), 5U);
}

TEST(LuigiRestaurant, AGlocheCountsOnlyForWhomLuigiWasCalled) {
  Play play("luigi_restaurant_10");
  keepOthersOut();
  // Luigi has to be called by the cloud before a gloche can be fetched, and he leaves again within
  // 2 seconds.
  const auto fetchGloche = [&] {
    ASSERT_TRUE(play.until([] { return isShown("gloche_exclamation_mark"); }, 10));
    play.send("luigi_interactable");
    EXPECT_TRUE(play.until([] { return !isShown("luigi_interactable"); }, 2));
  };
  const auto counted = [] { return gameState().valueOf<Int>("order_counter"); };
  bringGuest(play, "first", {"LR_TaskGloche", "LR_Tiramisu"});
  const Customer second = bringGuest(play, "second", {"LR_TaskGloche"});
  fetchGloche();
  play.send("second");
  EXPECT_TRUE(second->isOrderServed());
  fetchGloche();
  play.send("first");
  // Nothing has counted yet, although the second guest is fully served with a gloche and the first
  // has his: the first still lacks the tiramisu. The counter moves to 1 when that order is
  // complete.
  EXPECT_EQ(counted(), 0);
  play.send("tiramisu");
  play.send("first");
  EXPECT_EQ(counted(), 1);
}

TEST(LuigiRestaurant, GlochesComeFromLuigiAloneAndEndWithTheTask) {
  Play play("luigi_restaurant_10");
  EXPECT_FALSE(play.engine.input.takesClick("task_gloche"));
  ASSERT_TRUE(play.playUntil(tasks::isCompleted));
  // True once for a guest: exchange marks him as seen and returns the old mark, so a first look
  // gives true and later ones false. A guest who has not ordered yet is left unmarked, because the
  // empty list stops the test before the exchange.
  const auto isNewOrder = [](const Customer& guest) {
    return !guest->order_names.empty() && !std::exchange(guest->variable<Bool>("seen"), true);
  };
  // Marks those who have already ordered, since their orders may date from before the task was
  // completed. The results are not needed.
  std::ranges::for_each(MAP->customers, isNewOrder);
  int orders = 0;
  EXPECT_TRUE(play.playUntil([&] {
    for (const Customer& guest : MAP->customers) {
      if (!isNewOrder(guest)) continue;
      EXPECT_FALSE(table::has(guest->order_names, "LR_TaskGloche")) << guest->id;
      ++orders;
    }
    // Eight fresh orders without a gloche are taken as proof that it has left the menu.
    return orders >= 8;
  }));
}

// Puts the first kid right on the heroine.
void bumpIntoHer(Play& play) {
  // The kids must be running and not already have hit her, or no new bump would be registered.
  ASSERT_TRUE(play.until([] { return isSet("kids_chasing") && !isSet("kids_hit_player"); }));
  // Without this she would walk on along her path and away from the kid.
  PLAYER->clearPath();
  PLAYER->map_position = object("perma_kid1")->map_position;
  // The meeting is noticed in the update that follows.
  play.update();
  ASSERT_TRUE(isSet("kids_hit_player"));
}

TEST(LuigiKids, RunUntilTheyCostHerTheTray) {
  Play play("luigi_restaurant_x1", {.fps = 30, .story = false});
  const Object kid = object("perma_kid2");
  const Position2 seat = kid->map_position;
  // Two things on the tray, so that its loss can be seen. Twenty seconds of running about without
  // a bump must leave both there.
  play.send("tiramisu");
  play.send("lasagna");
  ASSERT_TRUE(play.until([&] { return kid->isMoving(); }));
  EXPECT_NEAR(gameState().time, 16, 0.1);
  play.wait(20);
  EXPECT_EQ(gameState().items.size(), 2U);

  // Puts her in the kids' way, where they are to run into her within 4 seconds.
  PLAYER->map_position = {900, 540};
  ASSERT_TRUE(play.until([] { return isSet("kids_hit_player"); }, 4));
  EXPECT_THAT(gameState().items, IsEmpty());
  // The first pose of the stumble lasts a second, so at 1.1 seconds she has passed on to the next.
  play.wait(1.1);
  EXPECT_EQ(PLAYER->pose, "tripping_safe_D");
  ASSERT_TRUE(play.until([] { return !isSet("kids_chasing"); }, 10));
  EXPECT_EQ(kid->map_position, seat);
  // The next chase begins 15 seconds after this one has ended: not yet at 14.9, under way at 15.1.
  play.wait(14.9);
  EXPECT_FALSE(isSet("kids_chasing"));
  play.wait(0.2);
  EXPECT_TRUE(isSet("kids_chasing"));
}

TEST(LuigiKids, ADroppedCallOrCrateCanBeFetchedAgain) {
  Play play("luigi_restaurant_x1");
  // A station that is hidden is not refilled, so the wine is shown to give the delivery something
  // to do.
  showAll({"wine_0"});
  // The kids set off at 16 seconds on this level, so she is sent to the phone just before that and
  // can be hit on the way.
  play.wait(15.1);
  play.click("phone");
  play.click("tiramisu");  // so that the phone is no longer the selected object
  bumpIntoHer(play);
  callForCrate(play);

  // The same once more with the crate: the errand to him is knocked out by a bump, and a new one
  // must still be taken up.
  ASSERT_TRUE(play.until([] { return isSet("kids_chasing"); }));
  play.click("delivery_guy");
  bumpIntoHer(play);
  play.send("delivery_guy");
  EXPECT_EQ(station("wine_0")->stock_count, station("wine_0")->max_stock_count);
}

// A table that waits for Morey to play at it stays his, whatever the kids knock over.
TEST(LuigiKids, LeaveATableThatWaitsForMoreyLocked) {
  Play play("luigi_restaurant_x1");
  keepOthersOut();
  bringGuest(play, "guest", {"LR_Tiramisu"}, "table_top");
  ASSERT_TRUE(play.until([] { return isSet("kids_chasing"); }));
  play.click("morey_cleaner");
  play.click("upgradable_4");
  play.click("tiramisu");
  bumpIntoHer(play);
  // Morey must still be on his way here, or the table would have no reason to be locked and the
  // next check would say nothing.
  ASSERT_TRUE(object("morey_cleaner")->isMoving());
  EXPECT_FALSE(play.engine.input.takesClick("upgradable_4"));
}

// With the wine and the salad run out, she phones for more.
void phoneForWineAndSalad(Play& play) {
  for (const Name shelf : {"wine_0", "salad_green"}) station(shelf)->stock_count = 0;
  play.click("phone");
}

// Ends with the click, not with the crate in her hands, so that a caller can watch what follows
// from its first update.
void takeTheCrate(Play& play) {
  phoneForWineAndSalad(play);
  EXPECT_TRUE(play.until(isGuyWaiting, 30));
  play.click("delivery_guy");
}

// Each pause begins with the look before it, and what follows a wait comes in the update in which
// it passes, so the beats of play keep their seconds where each step takes an update. Counted in
// updates, from one look to the next.
TEST(LuigiRestaurant, BeatsKeepTheirSecondsWhereEachStepTakesAnUpdate) {
  // A row plays up to the start of its beat and returns the number of updates until its end. The
  // last figure is how many seconds that should be.
  const TimedBeat beats[] = {
      {"on the phone", "luigi_restaurant_6",
       [](Play& play) {
         phoneForWineAndSalad(play);
         EXPECT_TRUE(play.until([] { return PLAYER->pose == "phone"; }, 20));
         // Counts from her phone pose until the picture on the wall shows the phone put back.
         return updatesWhile(play, [] {
           return object("phone")->image_name !=
                  "luigi_restaurant.luigi_restaurant/phone_wireless_placed";
         });
       },
       1},
      {"she sets off with the crate before he leaves", "luigi_restaurant_6",
       [](Play& play) {
         takeTheCrate(play);
         EXPECT_TRUE(play.until(
             [] {
               return PLAYER->force_move_frame_animation_name == "KaliraChefWalkCrate_Player" &&
                      PLAYER->isMoving();
             },
             20));
         // Runs from her first step with the crate until he is marked as returning, a quarter of a
         // second later.
         return updatesWhile(play, [] { return !isSet("delivery_guy_returning"); });
       },
       0.25},
      {"the wine is stocked a second before the salad", "luigi_restaurant_6",
       [](Play& play) {
         takeTheCrate(play);
         const auto isFull = [](Name shelf) {
           return station(shelf)->stock_count == station(shelf)->max_stock_count;
         };
         EXPECT_TRUE(play.until([=] { return isFull("wine_0"); }, 20));
         return updatesWhile(play, [=] { return !isFull("salad_green"); });
       },
       1},
      {"Jennifer's next cloud comes after she has been reached", "luigi_restaurant_9",
       [](Play& play) {
         EXPECT_TRUE(play.until(isCloudUp));
         play.click("JenniferInteractableID");
         const Position2 spot = object("JenniferInteractableID")->activation_map_position;
         EXPECT_TRUE(play.until([=] { return PLAYER->map_position == spot; }, 20));
         // The cloud must already be gone in the update in which she arrives; were it still up,
         // the count would end at 0.
         return updatesWhile(play, std::not_fn(isCloudUp));
       },
       15},
      {"Luigi stands with the gloche before his cloud shows", "luigi_restaurant_10",
       [](Play& play) {
         keepOthersOut();
         bringGuest(play, "guest", {"LR_TaskGloche"});
         const Object luigi = object("luigi_interactable");
         // He has to be seen walking first. He stands before he sets out as well, so waiting only
         // for him to stand would be met at once.
         EXPECT_TRUE(play.until([=] { return luigi->isMoving(); }, 20));
         EXPECT_TRUE(play.until([=] { return !luigi->isMoving(); }, 20));
         return updatesWhile(play, std::not_fn(shows("gloche_exclamation_mark")));
       },
       0.5},
      {"she stumbles", "luigi_restaurant_x1",
       [](Play& play) {
         bumpIntoHer(play);
         EXPECT_TRUE(play.until([] { return PLAYER->pose == "tripping_unsafe_D"; }, 5));
         return updatesWhile(play, [] { return PLAYER->pose == "tripping_unsafe_D"; });
       },
       1},
  };
  expectTheirSeconds(beats);
}

TEST(LuigiRestaurant, ALeaderOrdersAgainOnceAtMost) {
  Play play("luigi_restaurant_x2");
  keepOthersOut();
  std::vector<int> orders;
  for (int i = 0; i < 8; ++i) {
    const Customer guest = bringGuest(play, concat("leader_", i), {"LR_Tiramisu"}, "table_top");
    // Completes the order until the guest is served, counting the rounds. One who orders again
    // gives 1, is still unserved, then gives 2. The limit of 3 keeps the loop from running on, and
    // a 3 would fail the check below.
    for (orders.push_back(0); !guest->isOrderServed() && orders.back() < 3; ++orders.back()) {
      guest->completeOrder();
      play.wait(0.1);
    }
    // The next guest is invited to the same table, so this one is seen off first.
    guest->completeInteraction();
  }
  // Both kinds must turn up among the eight, leaders who order once and leaders who order twice,
  // and none may go beyond two.
  EXPECT_THAT(orders, testing::AllOf(Contains(1), Contains(2), Each(testing::Le(2))));
}

// The map's last table is Luigi's, which has no indicator.
TEST(LuigiRestaurant, OneCountdownRunsUntilEveryTableIsClean) {
  Play play("luigi_restaurant_x3");
  keepOthersOut();
  const auto secondsLeft = [] { return gameState().valueOf<Float>("progress_counter"); };
  const Customer left = bringGuest(play, "left", {"LR_Tiramisu"}, "table_left");
  const Customer top = bringGuest(play, "top", {"LR_Tiramisu"}, "table_top");
  left->completeOrder();
  play.wait(1);
  top->completeOrder();
  play.send("upgradable_1");
  // The countdown starts from 8 when the first table gets dirty and is not begun again for the
  // second. Had it started over a second later, about a second more would be left here.
  EXPECT_NEAR(secondsLeft(), 4.5, 0.3);
  play.send("upgradable_4");
  play.wait(10);
  // With both tables clean it is back at 8 and stands still: ten seconds, more than a full
  // countdown, change nothing.
  EXPECT_EQ(secondsLeft(), 8);
  EXPECT_TRUE(tasks::isOpen());
}

TEST(LuigiRestaurant, TheTrayFlashesAndShrinksToOneSlot) {
  Play play("luigi_restaurant_x4");
  int flashes = 0;
  bool was_red = false;
  // Runs until the tray has the given number of slots, counting flashes on the way, and gives up
  // after 60 seconds. The counts are kept outside, so they add up over the calls.
  const auto watch = [&](int slots) {
    return play.until(
        [&] {
          // A tray drawn with less than full blue is taken as red.
          const bool is_red = gameGui("bottom_tray_image")->color.b < 255;
          // Counts a flash only where red begins: blue values of 255, 100, 100, 255, 100 make two.
          // The exchange stands first so that was_red is brought up to date in every update.
          if (!std::exchange(was_red, is_red) && is_red) ++flashes;
          return gameState().inventory_limit == slots;
        },
        60);
  };
  ASSERT_TRUE(watch(2));
  EXPECT_NEAR(gameState().time, 15, 0.05);
  EXPECT_EQ(flashes, 7);
  ASSERT_TRUE(watch(1));
  EXPECT_NEAR(gameState().time, 25, 0.05);
  // This wait is meant to run out: the tray keeps its last slot for a further minute, and no flash
  // is added to the 14.
  EXPECT_FALSE(watch(0));
  EXPECT_EQ(flashes, 14);
}

}  // namespace
}  // namespace kalira
