/*
 * Checks the rules of the farmer_market levels: ways to fail, what the shared area does, and what
 * is special to single days and extra levels. A test makes a Play, clicks or sends things, lets
 * game time run with update, wait or until, and then reads objects, counters and recorded events.
 * It uses send where the next line needs the errand done, and click where it must look or act
 * while the errand is under way. gameState(), MAP and PLAYER are global, so a level has to be
 * started before they are read or changed. Many tests call keepOthersOut first, so that just the
 * customers they invite can affect the outcome.
 */
#include "data/lib/staging/words.h"
#include "data/lib/util/discoveries.h"
#include "tests/support/levels.h"

namespace kalira {
namespace {

// Has to be callable on levels without a fire too, where it is expected to stay false.
bool isFireOut() { return gameState().valueOf<Bool>("fire_went_off"); }

// Every way to fail.

void throwSomethingAway(Play& play) {
  // The apple has to be on the tray before slot 0 is clicked, so this sends for it and waits
  // instead of just clicking.
  play.send("apple");
  play.click("bottom_button_item_0");
}

// With nobody to take the apple, it stays on the tray until the day is over. Its row below
// therefore expects the failure at 180 s, while throwing an apple away fails within the first 2 s.
void keepAnApple(Play& play) {
  keepOthersOut();
  play.send("apple");
}

void serveHalfAnOrder(Play& play) {
  keepOthersOut();
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it. The guest must be
  // waiting before anything is brought, or the click on the table would serve nobody.
  ASSERT_TRUE(
      play.until(waitsForService(invite({"guest"}, "table1queue", {"FM_AppleGreen", "FM_Honey"}))));
  // Only the apple of the two ordered things is brought, so the click on the table hands over part
  // of the order.
  play.send("apple");
  play.click("table_1");
}

// The two numbers are a window in seconds of game time for the failure. It is narrow where the
// moment is fixed, as 240.01 to 240.02 for farmer_market_7, and wide where it depends on who
// comes, as 190 to 300.
INSTANTIATE_TEST_SUITE_P(
    Episode4, FailingTask,
    testing::Values(Failure{"farmer_market_1", doNothing, 26.2, 26.6, false},
                    Failure{"farmer_market_5", doNothing, 74, 74.2, false},
                    Failure{"farmer_market_6", doNothing, 84, 84.2, false},
                    Failure{"farmer_market_7", doNothing, 240.01, 240.02, false},
                    Failure{"farmer_market_x1", throwSomethingAway, 0, 2, true},
                    Failure{"farmer_market_x1", keepAnApple, 180, 180.02, true},
                    Failure{"farmer_market_x2", serveHalfAnOrder, 5, 15, true},
                    Failure{"farmer_market_x2", doNothing, 190, 300, true},
                    Failure{"farmer_market_x3", doNothing, 190, 300, true},
                    Failure{"farmer_market_x4", doNothing, 20, 150, true}),
    levelOf<Failure>);

TEST(FarmerMarket, SomeGoalsNeedMoreThanThePassMark) {
  const struct {
    Name level;
    // The points above the pass mark at which the goal counts as reached. With 0, a score equal to
    // the mark is enough; with 1, it is not, and of the scores tried only the mark plus one
    // completes the task.
    int points_needed;
  } cases[] = {{"farmer_market_x1", 0},
               {"farmer_market_x2", 0},
               {"farmer_market_x3", 0},
               {"farmer_market_x4", 1},
               {"farmer_market_x5", 1}};
  for (const auto& [level, points_needed] : cases) {
    for (const int extra_points : {-1, 0, 1}) {
      Play play(level);
      keepOthersOut();
      // The day is cut to one second and nobody is let in, so the score set next is still the
      // score when the goal is judged.
      gameState().level.time_limit = 1;
      gameState().score = gameState().level.scores[0] + extra_points;
      EXPECT_EQ(play.idleOut().task == TaskOutcome::Completed, extra_points >= points_needed)
          << level << ", " << extra_points;
    }
  }
}

// The area.

TEST(FarmerMarket, FireGoesOutAndTheSoupWaitsForALog) {
  for (const bool upgraded : {false, true}) {
    Play play("farmer_market_4", upgraded ? UPGRADED : NO_STORY);
    keepOthersOut();
    const double burn_time = upgraded ? 60 : 45;
    // The upgrade swaps the beans for potatoes, so the steam to watch belongs to another object,
    // although the thing to click is soup_beans in both cases.
    const Object steam = object(upgraded ? "pot_potato_animation" : "pot_beans_animation");
    EXPECT_EQ(isShown("pot_potato"), upgraded);
    EXPECT_EQ(object("soup_empty")->image_name.ends_with("soup_potato_empty"), upgraded);
    ASSERT_TRUE(play.until(isFireOut));
    EXPECT_NEAR(gameState().time, burn_time, 0.02);
    // The wait above stops as soon as the flag is set. One more update lets the flame's picture
    // and the steam follow it.
    play.update();
    EXPECT_THAT(object("flame")->image_name, HasSubstr("ash_"));
    EXPECT_FALSE(steam->isAnyFrameAnimationRunning());
    EXPECT_FALSE(play.engine.input.takesClick("soup_beans"));

    play.click("firewood_interactable");
    // Clicked again while the first errand is still open. It must not be queued as a second one,
    // so she has to be free as soon as the fire burns.
    play.click("firewood_interactable");
    ASSERT_TRUE(play.until([] { return !isFireOut(); }));
    const double lit_at = gameState().time;
    EXPECT_TRUE(app::isHeroineFree()) << "the second click sent her again";
    EXPECT_TRUE(steam->visible && steam->isAnyFrameAnimationRunning());
    play.send("soup_beans");
    EXPECT_TRUE(trayItem(upgraded ? "FM_SoupPotato" : "FM_SoupBeans"));
    ASSERT_TRUE(play.until(isFireOut));
    // Counted from the lighting: a new log gives the full 45 or 60 s again, whatever time went by
    // without a fire.
    EXPECT_NEAR(gameState().time - lit_at, burn_time, 0.02);
  }
}

// She stands on the orange's spot as it is clicked, but has the honey to fetch first: she comes
// back for the orange, and picks it up there.
TEST(FarmerMarket, AnOrangeIsPickedUpOnItsSpot) {
  for (const bool one_step_an_update : {false, true}) {
    Play play("farmer_market_4", {.story = false, .one_step_an_update = one_step_an_update});
    keepOthersOut();
    const Object orange = object("task_orange_0");
    // She is put there by hand, so being on the spot at the click can't be mistaken for having
    // arrived for the orange.
    PLAYER->map_position = orange->activation_map_position;
    play.click("jar_honey");
    play.click("task_orange_0");
    // This stops in the update in which the orange vanishes, so the position read next is the one
    // she picked it up from.
    ASSERT_TRUE(play.until([&] { return !orange->visible; }));
    EXPECT_EQ(PLAYER->map_position, orange->activation_map_position);
    EXPECT_TRUE(trayItem("FM_Honey"));
  }
}

TEST(FarmerMarket, UpgradedGrillAndJuicerNeverBurn) {
  for (const bool upgraded : {false, true}) {
    Play play("farmer_market_10", upgraded ? UPGRADED : NO_STORY);
    // An overprocess time of 0 stands for never burning. Both stations must have it with the
    // upgrade, and neither without it.
    for (const Name id : {"grill", "juice_apple"})
      EXPECT_EQ(station(id)->current_overprocess_time == 0, upgraded) << id;
  }
}

TEST(FarmerMarket, BranchesSwayAndTheDayBrightens) {
  // Keeps the lowest and highest value seen. The bounds start the wrong way round, so the first
  // value added replaces both.
  struct Swing {
    double low = 1e9;
    double high = -1e9;
    void add(double value) {
      low = std::min(low, value);
      high = std::max(high, value);
    }
  };
  const struct {
    // Each branch swings evenly about its rest: the left one between -1.2 and 1.2 degrees, and in
    // width between 0.975 and 1.015. The bottom one does not turn at all and only changes its
    // width, from 0.955 to 1.025.
    Name id;
    double degrees, scale_x, scale_amplitude;
  } branches[] = {{"left_branch", 1.2, 0.995, 0.02},
                  {"right_branch", 1.2, 0.99, 0.02},
                  {"bottom_branch", 0, 0.99, 0.035}};

  Play play("farmer_market_4");
  keepOthersOut();
  std::vector<Swing> angles(std::size(branches));
  std::vector<Swing> widths(std::size(branches));
  // The slowest takes a little over 8 seconds to and fro.
  while (gameState().time < 9) {
    // One update at a time, as a longer step could jump over the extremes that are compared below.
    play.update();
    for (std::size_t i = 0; i < std::size(branches); ++i) {
      angles[i].add(object(branches[i].id)->angle);
      widths[i].add(object(branches[i].id)->scale_x);
    }
  }
  for (std::size_t i = 0; i < std::size(branches); ++i) {
    SCOPED_TRACE(branches[i].id);
    EXPECT_NEAR(angles[i].high, branches[i].degrees, 0.01);
    EXPECT_NEAR(angles[i].low, -branches[i].degrees, 0.01);
    EXPECT_NEAR(widths[i].high, branches[i].scale_x + branches[i].scale_amplitude, 0.001);
    EXPECT_NEAR(widths[i].low, branches[i].scale_x - branches[i].scale_amplitude, 0.001);
  }

  const double day = gameState().level.time_limit;
  // The layer fades in evenly from 15% to 55% of the day, so at 35% it is halfway: 255 * 0.20 /
  // 0.40 = 127.5. The half seconds keep the looks clear of the two ends. Times must ascend, and
  // the first must lie beyond the 9 s already played, as the clock can't go back.
  const Layer daylight = MAP->getMapLayer("background_day");
  const std::pair<double, double> alpha_at[] = {
      {0.15 * day - 0.5, 0}, {0.35 * day, 127.5}, {0.55 * day + 0.5, 255}, {0.9 * day, 255}};
  for (const auto& [time, alpha] : alpha_at) {
    // The time is copied into the capture because not every compiler lets a lambda capture a
    // structured binding.
    ASSERT_TRUE(play.until([until = time] { return gameState().time >= until; }));
    EXPECT_TRUE(daylight->visible);
    EXPECT_NEAR(daylight->alpha, alpha, 1) << "at " << time;
  }
}

TEST(FarmerMarket, WithoutSoupThereIsNoFireAndNoButterfly) {
  for (const Name level : {"farmer_market_1", "farmer_market_x1"}) {
    Play play(level);
    // Longer than either burn time, 45 or 60 s, so a fire that was there unseen would have gone
    // out by now.
    play.wait(100);
    EXPECT_FALSE(isFireOut() || object("flame") || object("butterfly_0") || isShown("pot_beans"));
    EXPECT_TRUE(isShown("chicken"));
  }
}

TEST(FarmerMarket, OnlyTheChickenRefillsTheEggs) {
  Play play("farmer_market_4");
  const Station eggs = station("egg");
  // With eggs in stock the hen takes no notice of a click, which shows in the missing sound.
  play.click("chicken");
  play.wait(10);
  EXPECT_THAT(play.sounds(), Not(Contains("chicken_click")));

  // One egg left is not yet a reason to call for her: the arrow has to wait until the stock is 0.
  eggs->stock_count = 1;
  EXPECT_FALSE(play.until([] { return isShown("chicken_arrow"); }, 10));
  play.send("egg");
  // Time for a refill that must not happen: the stock is still 0 afterwards, and stays so until
  // she is clicked.
  play.wait(20);
  ASSERT_TRUE(play.until([] { return isShown("chicken_arrow"); }, 10));
  EXPECT_EQ(eggs->stock_count, 0);

  play.click("chicken");
  EXPECT_FALSE(isShown("chicken_arrow"));
  ASSERT_TRUE(play.until([&] { return eggs->stock_count == eggs->max_stock_count; }, 5));
  EXPECT_TRUE(isStandingOn(object("chicken"), "chicken_nest_position"));
  // The stock is full as soon as she sits on the nest, but the eggs stay invisible until she gets
  // up 2.5 s later. The looks at 2.4 s and 2.6 s lie on either side of that.
  play.wait(2.4);
  EXPECT_EQ(eggs->alpha, 0);
  play.wait(0.2);
  EXPECT_EQ(eggs->alpha, 255);
  EXPECT_TRUE(object("chicken")->isMoving());
}

TEST(FarmerMarket, NetDropsOnceAndEachClickOnTheBushFreesABee) {
  Play play("farmer_market_4", UPGRADED);
  // Each is clicked twice. The second click on the net must not drop it again, while the second on
  // the bush frees another bee but earns no second bonus.
  for (const Name id : {"clicknet", "clicknet", "bee_bush", "bee_bush"}) play.click(id);
  EXPECT_TRUE(object("bee_1") && object("bee_2"));
  EXPECT_EQ(play.bonuses("secret"), 1);
  EXPECT_THAT(mesora::profile().getArray(PROFILE_LEVELS_SECRETS_FOUND),
              ElementsAre("farmer_market|bee_bush"));
  // Leaves the net time to fall before its single animation and the swapped pictures are checked.
  play.wait(2);
  EXPECT_EQ(std::ranges::count(play.all<event::Animation>(), "FM_Net", &event::Animation::name), 1);
  EXPECT_TRUE(isShown("dropped_net") && !isShown("clicknet"));
}

// The days.

TEST(FarmerMarket, LateHitRestoresMouseAndCheese) {
  Play play("farmer_market_1");
  const Object mouse = object("mouse_interactable");
  // The mouse is already some way into the cheese, so the hit has something to restore.
  ASSERT_TRUE(play.until([] { return object("task_cheese")->image_name.ends_with("poof_3"); }));
  play.click(mouse->id);
  const double hit_at = gameState().time;
  // A hit mouse is still visible for a moment while it ducks. Without this second, the next wait
  // would end at once on the mouse that has not gone yet.
  play.wait(1);
  ASSERT_TRUE(play.until([&] { return mouse->visible; }, 20));
  // The 15 s count from the hit and so include the second waited above.
  EXPECT_NEAR(gameState().time - hit_at, 15, 0.05);
  EXPECT_EQ(counter("mouse_position"), 1);
  EXPECT_EQ(mouse->alpha, 255);
  EXPECT_EQ(object("task_cheese")->image_name, "farmer_market.farmer_market/cheese");
  EXPECT_TRUE(tasks::isOpen());
}

// The day runs out in the update in which the mouse finishes the cheese: the task fails all the
// same, also where each step takes an update.
TEST(FarmerMarket, MouseThatEatsTheCheeseAsTheDayEndsFailsTheTask) {
  Play play("farmer_market_1", ONE_STEP);
  ASSERT_TRUE(play.until([] { return object("task_cheese")->image_name.ends_with("poof_6"); }));
  // It runs out as the last frame's 0.1 s end.
  gameState().level.time_limit = gameState().time + 0.09;
  ASSERT_TRUE(play.until(isTaskOver, 1));
  EXPECT_TRUE(tasks::isFailed());
  EXPECT_FALSE(isShown("task_cheese"));
}

TEST(FarmerMarket, NextDeliveryIsTimedFromTheGuysLeaving) {
  Play play("farmer_market_2");
  // Makes a condition for until. The number is captured by value because the condition is called
  // after this lambda has returned.
  const auto isState = [](int state) {
    return [state] { return counter("delivery_state") == state; };
  };
  ASSERT_TRUE(play.until(isState(1)));
  // In state 1 a click must not send her anywhere. State 2 then comes by itself, and only the
  // click made there takes the delivery and leads back to state 0.
  play.click("delivery_guy");
  EXPECT_TRUE(app::isHeroineFree());
  ASSERT_TRUE(play.until(isState(2)));
  play.click("delivery_guy");
  ASSERT_TRUE(play.until(isState(0)));
  const double left_at = gameState().time;
  EXPECT_EQ(object("delivery_guy")->valueOf<Int>("delivery_counter"), 0);
  ASSERT_TRUE(play.until(isState(1)));
  EXPECT_NEAR(gameState().time - left_at, 20, 0.02);
  // The counter is still 0 when he leaves after the first delivery and goes up by the time the
  // next one is there, 20 s later.
  EXPECT_EQ(object("delivery_guy")->valueOf<Int>("delivery_counter"), 1);
}

TEST(FarmerMarket, BookCountsOnceAndTheBarrelOpensTheTable) {
  Play play("farmer_market_3");
  play.click("law_book1_id");
  ASSERT_TRUE(play.until([] { return PLAYER->isFrameAnimationRunning("KaliraChefWork_Player"); }));
  // The book is asked for again while she is already working on it. It must count once, so with
  // the second book the counter is 2.
  play.send("law_book1_id");
  play.send("law_book2_id");
  // Comes too early, with two of the three books: it must neither finish the task nor unlock table
  // 2.
  play.send("task_barrel");
  EXPECT_EQ(counter("picked_book_counter"), 2);
  play.send("law_book3_id");
  EXPECT_TRUE(play.until([] { return isShown("arrow"); }, 1));
  EXPECT_TRUE(MAP->findCustomerMultiQueue("table2queue")->locked && tasks::isOpen());
  play.send("task_barrel");
  EXPECT_TRUE(!MAP->findCustomerMultiQueue("table2queue")->locked && tasks::isCompleted());
}

// The last book counts in the update in which she lifts it, so the barrel takes a click at once.
TEST(FarmerMarket, BarrelTakesTheBooksAsSoonAsTheLastIsLifted) {
  Play play("farmer_market_3", ONE_STEP);
  play.send("law_book1_id");
  play.send("law_book2_id");
  play.click("law_book3_id");
  // No update runs between this and the click on the barrel, so the click falls in the very update
  // in which the book disappears.
  ASSERT_TRUE(play.until([] { return !isShown("law_book3_id"); }, 20));
  EXPECT_EQ(counter("picked_book_counter"), 3);
  play.click("task_barrel");
  EXPECT_TRUE(isSet("disable_arrow"));
}

TEST(FarmerMarket, QuiernosDishGrowsWithEachThing) {
  Play play("farmer_market_5");
  const std::pair<Name, Name> stages[] = {{"board", "/board"},
                                          {"atemoya", "/atemoya1"},
                                          {"knife", "/atemoya2"},
                                          {"bowl_empty", "/atemoya3"}};
  for (const auto& [thing, image] : stages) {
    // He has to be asking before each thing is brought. Every round uses up one thing and moves
    // the dish on by one picture, from the board to atemoya3, and the fourth completes the task.
    ASSERT_TRUE(play.until(waitsForService(customer("quierno_permanent_id"))));
    play.send(thing);
    play.send("quierno_worktop");
    EXPECT_FALSE(isShown(thing));
    EXPECT_THAT(object("FM_5_prop")->image_name, testing::EndsWith(String(image)));
  }
  EXPECT_TRUE(tasks::isCompleted());
}

TEST(FarmerMarket, ChickenOrdersOnlyWhatAChickenEats) {
  Play play("farmer_market_6");
  const Customer hen = customer("perma_chicken");
  // The hen looks for something to order every 20 s, so 21 s without an order mean that she has
  // finished. Orders are completed directly, without serving them, and the sixth is the last.
  while (play.until(waitsForService(hen), 21)) {
    EXPECT_THAT(hen->order_names,
                ElementsAre(testing::AnyOf("FM_AppleGreen", "FM_Lemon", "FM_Peanut",
                                           "FM_Tomato-Basilico-Processed")));
    hen->completeOrder();
  }
  EXPECT_EQ(counter("task_counter"), 6);
}

TEST(FarmerMarket, ChickenWithNothingToEatOnTheMenuNeverOrders) {
  Play play("farmer_market_6");
  keepOthersOut();
  gameState().final_items.clear();
  // Ends between two looks: she has looked at 20, 40 and 60 s, and the next would come at 80 s.
  // The start time must therefore read 60.
  play.wait(70);
  EXPECT_THAT(customer("perma_chicken")->order_names, IsEmpty());
  EXPECT_NEAR(gameState().valueOf<Float>("order_start_time"), 60, 0.1) << "it looks every 20 s";
  EXPECT_TRUE(tasks::isOpen());
}

// The deadline comes before his next order is due, which would take the ended one's place.
TEST(FarmerMarket, OrderEndedByTheDeadlineDoesNotCount) {
  Play play("farmer_market_7");
  gameState().level.time_limit = 50;
  // Set by hand, so that an order counted by mistake at the deadline would show as 5.
  gameState().variable<Int>("TASK_COUNTER") = 4;
  ASSERT_TRUE(play.until(waitsForService(customer("dad_permanent_id"))));
  const event::Result result = play.idleOut();
  EXPECT_EQ(result.task, TaskOutcome::Failed);
  EXPECT_EQ(result.score, 0);
  EXPECT_EQ(counter("TASK_COUNTER"), 4);
}

TEST(FarmerMarket, EarlyClickOnMoreyPutsHisCloudOff) {
  Play play("farmer_market_8");
  play.wait(15);
  play.click("MoreyInteractableID");
  ASSERT_TRUE(play.until([] { return isShown("ExclamationMarkID"); }));
  // The early click at 15 s starts a wait of 20 s, so the cloud comes at 35 s.
  EXPECT_NEAR(gameState().time, 35, 0.05);
  play.playOut();
  EXPECT_EQ(play.bubbles().size(), 5U);
  EXPECT_EQ(play.bubbles().back(), "farmer_market.TasksExtra_farmer_market_8_kalira_4");
}

TEST(FarmerMarket, WalkToTheCounterDoesNotLetACloudCountTwice) {
  Play play("farmer_market_8");
  ASSERT_TRUE(play.until(shows("ExclamationMarkID"), 25));
  play.click("fm_counter_interactable");
  // Holds her at the counter for 5 s with the click on Morey still to be carried out. The check 4
  // s later thus finds her there with the cloud still up, and a second click can be made on the
  // same cloud.
  PLAYER->interpreter.registerScript(pauseFor(5));
  play.click("MoreyInteractableID");
  play.wait(4);
  ASSERT_TRUE(isStandingOn(PLAYER, "counter_walk_activation") && isShown("ExclamationMarkID"));
  play.engine.input.click("MoreyInteractableID");
  play.update();
  ASSERT_TRUE(play.until(app::isHeroineFree, 20));
  EXPECT_EQ(gameState().valueOf<Float>("task_counter"), 1);
}

TEST(FarmerMarket, FetchingTheLogUndoesTheWait) {
  Play play("farmer_market_9");
  ASSERT_TRUE(play.until(isFireOut));
  // One second short of the 30 s without a fire that the task needs. Fetching the log has to drop
  // these 29 s: after the fire goes out again the task is open at 29.9 s and done at 30.1 s.
  play.wait(29);
  play.send("firewood_interactable");
  ASSERT_TRUE(play.until(isFireOut));
  play.wait(29.9);
  EXPECT_TRUE(tasks::isOpen());
  play.wait(0.2);
  EXPECT_TRUE(tasks::isCompleted());
}

TEST(FarmerMarket, TrayFullOfEggsBringsTheGoldenEggOnce) {
  Play play("farmer_market_9");
  // Leaves two eggs on the tray: the apple took the first slot and is thrown out again. A tray
  // filled partly with an apple must not bring the golden egg, but the third egg sent next does.
  for (const Name id : {"apple", "egg", "egg", "bottom_button_item_0"}) play.send(id);
  EXPECT_FALSE(isShown("egg_golden"));
  play.send("egg");
  EXPECT_FALSE(isShown("egg"));
  play.click("egg_golden");
  play.wait(1);
  EXPECT_TRUE(isShown("egg") && !isShown("egg_golden"));
}

// As if the first two had been filled in long updates.
TEST(FarmerMarket, LastBoxIsUnpackedWhateverTheOthersOvershoot) {
  Play play("farmer_market_10");
  play.update();
  // Together these make 2.1, so a sum over the three boxes would not be exactly 3 when the last is
  // full, and would pass 3 with that box at only 0.9.
  object("task_box_0")->progress = object("task_box_1")->progress = 1.05;
  play.click("task_box_2");
  ASSERT_TRUE(play.until(isTaskOver, 10));
  EXPECT_TRUE(isShown("spiral_top"));
}

// The extra levels.

TEST(FarmerMarket, TrayLockFailsACompletedTaskAndEndsWithTheLevel) {
  Play play("farmer_market_x1");
  tasks::complete();
  // The tray is empty, so the click on a slot is itself what breaks the rule, and it does so even
  // after the task was completed.
  play.click("bottom_button_item_2");
  EXPECT_TRUE(tasks::isFailed() && gameState().level_failed);
  // The same Play goes on to another level, where the same click must do nothing: the rule may not
  // be carried over.
  play.begin("farmer_market_x2");
  play.click("bottom_button_item_2");
  EXPECT_TRUE(tasks::isOpen());
}

TEST(FarmerMarket, MoreyVisitsOnlyTheLastOfThoseWhoWait) {
  Play play("farmer_market_x3");
  keepOthersOut();
  const Object morey = object("morey_stand_up_task");
  const Customer first = invite({"first"}, "table1queue", {"FM_Honey"});
  const Customer last = invite({"last"}, "table3queue", {"FM_Honey"});
  // Without wait times their moods do not sink by waiting, so a lower mood can come only from
  // Morey.
  first->wait_times.clear();
  last->wait_times.clear();
  // Keeps him from choosing before both guests are waiting. He then goes to the one who came last,
  // lowers that mood by one, and is back at his place before the 60 s are over.
  morey->interpreter.registerScript(pauseFor(20));
  play.wait(60);
  EXPECT_EQ(first->mood, tabora::Customer::default_mood);
  EXPECT_EQ(last->mood, tabora::Customer::default_mood - 1);
  EXPECT_EQ(play.bubbles().size(), 3U);
  EXPECT_EQ(morey->map_position, (Position2{1506, 650}));
}

TEST(FarmerMarket, JokeGoesOnWithoutALeaderWhoHasLeft) {
  Play play("farmer_market_x3");
  keepOthersOut();
  const Object morey = object("morey_stand_up_task");
  const Customer guest = invite({"guest"}, "table1queue", {"FM_Honey"});
  ASSERT_TRUE(play.until([&] { return morey->interpreter.running(); }));
  // The guest goes when Morey has already begun. He finishes with two bubbles instead of the three
  // of a full visit, and forgets the table.
  guest->completeInteraction();
  ASSERT_TRUE(play.until([&] { return !morey->interpreter.running(); }));
  EXPECT_EQ(play.bubbles().size(), 2U);
  EXPECT_FALSE(morey->valueOf<Bool>("table_found"));
}

std::vector<Object> wholeEggs() {
  // A list of its own, so filtering it takes nothing off the map. The entries are handles that
  // turn empty once their object is removed, which the tests below wait for.
  std::vector<Object> eggs = MAP->getMapObjects();
  std::erase_if(eggs, [](const Object& thing) { return thing->data_name != "FM_EggWhole"; });
  return eggs;
}

TEST(FarmerMarket, OnePickupSavesEveryEgg) {
  Play play("farmer_market_x4");
  ASSERT_TRUE(play.until([] { return !wholeEggs().empty(); }));
  const Object first = wholeEggs().front();
  // Registered before the click, so she sets out for the first egg only once three are lying
  // there.
  PLAYER->interpreter.registerScript(holdWhile([] { return wholeEggs().size() < 3; }));
  play.click(first->id);
  ASSERT_TRUE(play.until([] { return wholeEggs().size() == 3; }));
  // Stops the hen from laying more, so that an empty list proves that one pickup took all three.
  object("chicken_bonus")->interpreter.registerScript(pauseFor(60));
  ASSERT_TRUE(play.until([&] { return !first; }, 10));
  EXPECT_THAT(wholeEggs(), IsEmpty());
  EXPECT_EQ(gameGui("progress_task")->progress, TASK_PROGRESS_MIN);
}

// The hen does not lay where an egg is taken in the same update: that one is still going.
TEST(FarmerMarket, NoEggIsLaidWhereOneIsJustTaken) {
  Play play("farmer_market_x4");
  ASSERT_TRUE(play.until([] { return !wholeEggs().empty(); }));
  const Object taken = wholeEggs().front();
  const Object hen = object("chicken_bonus");
  hen->clearPath();
  hen->interpreter.reset();
  hen->interpreter.registerScript(
      holdWhile([taken] { return taken->progress + timeDelta() / 0.3 < 1; }));
  hen->variable<Bool>("is_egg_being_layed") = true;
  // Copied beforehand, as the id can't be read from the egg once it is gone.
  const String id = taken->id;
  play.click(id);
  ASSERT_TRUE(play.until([&] { return !taken; }, 10));
  EXPECT_FALSE(object(id));
  // She has not given up: the egg is still to be laid, and the next wait sees it laid under
  // another id.
  EXPECT_TRUE(hen->valueOf<Bool>("is_egg_being_layed"));
  ASSERT_TRUE(play.until([&] { return !hen->valueOf<Bool>("is_egg_being_layed"); }, 30));
  EXPECT_FALSE(object(id));
  EXPECT_THAT(play.logs(), Not(Contains("Couldn't create interactable object!")));
}

TEST(FarmerMarket, RepairedRegisterBreaksAgain) {
  Play play("farmer_market_x5");
  const auto isBroken = [] { return isShown("task_broken_cash_register"); };
  play.click("task_broken_cash_register");
  ASSERT_TRUE(play.until([] { return PLAYER->isAnyFrameAnimationRunning(); }));
  const double began_at = gameState().time;
  ASSERT_TRUE(play.until([&] { return !isBroken(); }));
  // The time runs from the start of her work. The register is whole after 2.14 s and breaks again
  // 5 s later, at 7.14 s.
  EXPECT_NEAR(gameState().time - began_at, 2.14, 0.05);
  EXPECT_FALSE(PLAYER->isAnyFrameAnimationRunning());
  ASSERT_TRUE(play.until(isBroken));
  EXPECT_NEAR(gameState().time - began_at, 7.14, 0.1);
}

void sendHenToLay(Play& play) {
  // Emptied directly, because she ignores a click while there are eggs in stock.
  station("egg")->stock_count = 0;
  play.click("chicken");
}

// Where each step takes an update, a pause given after an action, or after a wait, still lasts as
// long: counted in updates from one look to the next.
TEST(FarmerMarket, PausesKeepTheirLengthWhereEachStepTakesAnUpdate) {
  // Each row brings a level to the point just before a pause, then names the condition that starts
  // it, the one that ends it and the seconds between. With 0 seconds, both have to be seen at the
  // same look.
  const TimedPause cases[] = {
      {"farmer_market_4", "a frame of the flame", [](Play&) {},
       [] { return object("flame")->image_name.ends_with("fire_3"); },
       [] { return object("flame")->image_name.ends_with("fire_4"); }, 0.1},
      {"farmer_market_4", "she works on the log",
       [](Play& play) {
         ASSERT_TRUE(play.until(isFireOut));
         play.click("firewood_interactable");
       },
       [] { return PLAYER->isFrameAnimationRunning("KaliraChefWork_Player"); },
       [] { return !PLAYER->isAnyFrameAnimationRunning(); }, 1},
      {"farmer_market_4", "the eggs are there as she sits on the nest", sendHenToLay,
       [] { return isStandingOn(object("chicken"), "chicken_nest_position"); },
       [] { return station("egg")->stock_count == station("egg")->max_stock_count; }, 0},
      {"farmer_market_4", "she sits on the nest until she gets up", sendHenToLay,
       [] { return isStandingOn(object("chicken"), "chicken_nest_position"); },
       [] { return isStandingOn(object("chicken"), "chicken_path_1"); }, 2.5},
      {"farmer_market_4", "the net drops", [](Play& play) { play.click("clicknet"); },
       [] { return static_cast<bool>(object("dropped_net")); }, [] { return !isShown("clicknet"); },
       0, true},
      {"farmer_market_1", "the hit mouse ducks",
       [](Play& play) {
         ASSERT_TRUE(play.until([] { return isShown("mouse_interactable"); }));
         play.wait(1);
         play.click("mouse_interactable");
       },
       [] { return object("mouse_interactable")->image_name.ends_with("pop_up_0"); },
       [] { return !isShown("mouse_interactable"); }, 0.05},
      {"farmer_market_x5", "she sets to work on the register, and then goes",
       [](Play& play) {
         play.click("task_broken_cash_register");
         // Queued behind the repair, so that her setting off for the counter marks the end of her
         // work.
         play.click("fm_counter_interactable");
       },
       [] { return PLAYER->isFrameAnimationRunning("KaliraChefWork_Player"); },
       [] { return PLAYER->isMoving(); }, 1.5},
      {"farmer_market_9", "the golden egg sparkles",
       [](Play& play) {
         for (const Name id : {"apple", "egg", "egg", "bottom_button_item_0", "egg"}) play.send(id);
         play.click("egg_golden");
       },
       [] { return object("egg_golden")->image_name.empty(); },
       [] { return !isShown("egg_golden"); }, 0.25},
      {"farmer_market_x3", "Morey at the table, from his arrival to his walk back",
       [](Play& play) {
         invite({"guest"}, "table1queue", {"FM_Honey"})->wait_times.clear();
         // He must already be walking when the timing begins. Otherwise his standing still before
         // he sets out would pass for his arrival at the table.
         ASSERT_TRUE(play.until([] { return object("morey_stand_up_task")->isMoving(); }, 60));
       },
       [] { return !object("morey_stand_up_task")->isMoving(); },
       [] { return object("morey_stand_up_task")->isMoving(); }, 8.5},
  };
  expectTheirLengths(cases);
}

}  // namespace
}  // namespace kalira
