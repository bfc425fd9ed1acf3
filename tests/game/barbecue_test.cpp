/*
 * Runs the barbecue levels in simulated time and checks how their tasks end and what the screen
 * and the customers show on the way. A test builds a Play on one level, acts with send or click,
 * lets time pass with wait or until, and then reads the shared game state through free functions
 * such as counter, isShown and object. The helpers at the top double as actions for the table of
 * failures. Tests that pass ONE_STEP sample the state again and again, to catch changes that are
 * only half made.
 */
#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/rules/guests.h"
#include "data/lib/staging/words.h"
#include "tests/support/levels.h"

namespace kalira {
namespace {

// Gives the first of them, once he has ordered. Nobody else comes any more.
Customer seat(Play& play, Name table, const StringArray& ids, const StringArray& order) {
  keepOthersOut();
  Customer leader = invite(ids, table, order);
  // An ASSERT cannot be used in a function that returns a value, so a leader who never gets to
  // wait is reported here and the caller still runs on.
  EXPECT_TRUE(play.until(waitsForService(leader)));
  return leader;
}

// The phone is handed over but never fetched back. That moves the failure of barbecue_2 from about
// 25, when nobody answers, to between 35 and 36.
void leaveSteveWithThePhone(Play& play) {
  play.wait(10.1);
  play.send("smartphone_task");
}

// He is made to want two dishes, but only the watermelon has been picked up when his place is
// clicked. The table expects barbecue_x1 to fail within 1 to 3 then, against about 52 when nothing
// is done.
void serveTheCriticInParts(Play& play) {
  customer("phillipe_perma_customer")->startPermanentCustomerOrder({"BQ_Watermelon", "BQ_Sausage"});
  play.send("watermelon");
  play.click("upgradable_3");
}

// With no wait times left his patience no longer ends the task: barbecue_x1 then fails just after
// 180 instead of at about 52.
void pleaseOnlyTheCritic(Play&) { customer("phillipe_perma_customer")->wait_times.clear(); }

// Only puts the food on. The burning comes from leaving it there, so the caller has to let time
// pass; the table expects the failure at 21 to 23.
void burnASausage(Play& play) { play.send("grill_right"); }

void letABeerGoFlat(Play& play) { play.send("beer"); }

// The watermelon comes first because the click needs something at index 0 of the tray to throw
// away.
void throwSomethingAway(Play& play) {
  play.send("watermelon");
  play.click("bottom_button_item_0");
}

// One of two ordered dishes is brought. The click goes to upgradable_2, which belongs to
// table_left; table_right goes with upgradable_3.
void serveInParts(Play& play) {
  seat(play, "table_left", {"guest"}, {"BQ_Watermelon", "BQ_Sausage"});
  play.send("watermelon");
  play.click("upgradable_2");
}

// With the others kept out nobody can be given the watermelon, so it is still held at 180, when
// barbecue_x5 has to fail.
void keepSomethingOnTheTray(Play& play) {
  keepOthersOut();
  play.send("watermelon");
}

// Each row gives a level, what to do in it, and the earliest and latest time at which its task may
// fail. Equal bounds, as in 190 and 190 for barbecue_4, leave no slack. A level has one row for
// each way of failing that is tried, so barbecue_x5 has six.
INSTANTIATE_TEST_SUITE_P(
    Episode6, FailingTask,
    testing::Values(Failure{"barbecue_1", doNothing, 88.9, 89.2, false},
                    Failure{"barbecue_2", doNothing, 25, 25.05, false},
                    Failure{"barbecue_2", leaveSteveWithThePhone, 35, 36, false},
                    Failure{"barbecue_3", doNothing, 74, 74.2, false},
                    Failure{"barbecue_4", doNothing, 190, 190, false},
                    Failure{"barbecue_5", doNothing, 124.9, 125.1, false},
                    Failure{"barbecue_6", doNothing, 200, 200, false},
                    Failure{"barbecue_9", doNothing, 200.01, 200.02, false},
                    Failure{"barbecue_10", doNothing, 64, 64.2, false},
                    Failure{"barbecue_x1", doNothing, 51.9, 52.2, true},
                    Failure{"barbecue_x1", serveTheCriticInParts, 1, 3, true},
                    Failure{"barbecue_x1", pleaseOnlyTheCritic, 180.01, 180.02, true},
                    Failure{"barbecue_x2", doNothing, 23.3, 23.6, true},
                    Failure{"barbecue_x3", doNothing, 181, 300, true},
                    Failure{"barbecue_x4", doNothing, 180.01, 180.02, false},
                    Failure{"barbecue_x4", burnASausage, 21, 23, true},
                    Failure{"barbecue_x4", letABeerGoFlat, 22, 24, true},
                    Failure{"barbecue_x5", doNothing, 85, 95, true},
                    Failure{"barbecue_x5", burnASausage, 21, 23, true},
                    Failure{"barbecue_x5", letABeerGoFlat, 22, 24, true},
                    Failure{"barbecue_x5", throwSomethingAway, 0, 1, true},
                    Failure{"barbecue_x5", serveInParts, 5, 12, true},
                    Failure{"barbecue_x5", keepSomethingOnTheTray, 180, 180, true}),
    levelOf<Failure>);

TEST(Barbecue, ScoreAtTheMarkCompletesOnlySomeGoals) {
  // Only the first entry names std::pair; the plain braces after it take their type from it, so it
  // has to stay spelled out whichever level comes first.
  for (const auto& [level, outcome] : {std::pair{"barbecue_x1", TaskOutcome::Completed},
                                       {"barbecue_x2", TaskOutcome::Open},
                                       {"barbecue_x3", TaskOutcome::Completed},
                                       {"barbecue_x4", TaskOutcome::Failed},
                                       {"barbecue_x5", TaskOutcome::Completed}}) {
    Play play(level);
    // The level is cut to half a second and the score put exactly on its first mark, so the score
    // is enough and only the task's own goal is left to decide the outcome.
    gameState().level.time_limit = 0.5;
    gameState().score = gameState().level.scores[0];
    const event::Result result = play.idleOut();
    EXPECT_EQ(result.task, outcome) << level;
    // Passing the level and completing the task are judged apart: barbecue_x4 passes here although
    // its task has failed.
    EXPECT_TRUE(result.passed) << level;
  }
}

TEST(Barbecue, DuskFallsAsEachDayHasIt) {
  // The alphas are read when 0.8 of the day is over. For barbecue_10 that is 0.8 * 255 = 204,
  // barbecue_4 is at half of 255, barbecue_1 is fully dark by then and barbecue_9 has no dusk at
  // all.
  for (const auto& [level, alpha] : {std::pair{"barbecue_1", 255.0},
                                     {"barbecue_4", 127.5},
                                     {"barbecue_9", 0.0},
                                     {"barbecue_10", 204.0}}) {
    Play play(level);
    play.wait(0.8 * gameState().level.time_limit);
    EXPECT_NEAR(MAP->getMapLayer("background_dusk")->alpha, alpha, 0.1) << level;
  }
}

TEST(Barbecue, TheFryerBubblesOnlyOnDaysWithFries) {
  for (const auto& [level, has_fries] : {std::pair{"barbecue_5", false},
                                         {"barbecue_6", true},
                                         {"barbecue_x3", false},
                                         {"barbecue_x4", true}}) {
    Play play(level, NO_STORY);
    const Object oil = object("fryer_oil_animation");
    ASSERT_EQ(bool(oil), has_fries) << level;
    // The checks below dereference the animation, so the levels that rightly have none stop here.
    if (!oil) continue;
    const Object fryer = object("fryer");
    EXPECT_EQ(oil->map_position.toMvec2f(), fryer->position_center());
    EXPECT_EQ(oil->offset_z, fryer->offset_z + 1);
    EXPECT_TRUE(oil->isFrameAnimationRunning("BQFryerOil"));
  }
}

TEST(Barbecue, TheUpgradeKeepsTheGrillsFromBurningExceptInTheLastLevel) {
  Play play("barbecue_3", UPGRADED);
  play.send("skewer_meat");
  play.wait(30);
  // The right grill does not exist in this level with the upgrade, which is why the left one is
  // watched. After 30 seconds its food is still done rather than burnt.
  EXPECT_FALSE(object("grill_right"));
  EXPECT_TRUE(station("grill_left")->isProcessed());

  play.begin("barbecue_x5");
  EXPECT_EQ(station("juice_lemonade")->item_name, "BQ_JuiceLemonade");
  EXPECT_EQ(station("jello_red")->item_name, "BQ_JelloRed");
  burnASausage(play);
  // A sausage burns after 21 to 23, so 30 seconds are enough to tell both cases apart: here the
  // task fails despite the upgrade, in barbecue_x4 below it must not.
  EXPECT_TRUE(play.until(tasks::isFailed, 30));

  play.begin("barbecue_x4");
  // The station has the same id as in barbecue_x5 but gives orange juice here, so the id does not
  // tell which item it holds.
  EXPECT_EQ(station("juice_lemonade")->item_name, "BQ_JuiceOrange");
  burnASausage(play);
  EXPECT_FALSE(play.until(tasks::isFailed, 30));
}

TEST(Barbecue, TheLastLevelsBunsRunOutAfterThreeBurgersUntilTheCrateIsUsed) {
  Play play("barbecue_x5");
  const Station buns = station("bun_top_stacked");
  const auto startABurger = [&] {
    play.send("burger_board");
    play.send("bun_top_stacked");
  };
  // One start more than there are buns for: the fourth finds none, and the count has to stop at 0
  // rather than go below it.
  for (int i = 0; i < 4; ++i) startABurger();
  EXPECT_EQ(buns->stock_count, 0);
  play.send("bun_bottom_stacked");
  play.send("patty");
  play.send("tomato_slice");
  // The other parts have all been sent, so the missing top bun alone keeps the board from
  // starting.
  EXPECT_FALSE(station("burger_board")->isProcessing() || station("burger_board")->isProcessed());

  // The advice on what to click next follows the stock: the crate while the buns are out, and the
  // buns again once the crate has filled them up.
  EXPECT_EQ(app::fetch("BQ_BurgerTomato").click, "crate_bun");
  play.send("crate_bun");
  EXPECT_EQ(buns->stock_count, buns->max_stock_count);
  EXPECT_THAT(gameState().items, IsEmpty());
  EXPECT_EQ(app::fetch("BQ_BurgerTomato").click, "bun_top_stacked");
}

TEST(Barbecue, APoolGuestSwimsALapOnceServedAndThenPays) {
  Play play("barbecue_4");
  const Customer guest = seat(play, "pool_queue", {"swimmer"}, {"BQ_Towel"});
  play.send("towel");
  // Picking up the towel is not enough to set him off; he waits until it is brought to the ladder.
  EXPECT_FALSE(guest->isMoving());
  play.send("pool_ladder");
  // This point marks the lap. The comparison is exact, so he has to be precisely there when the
  // condition is checked.
  ASSERT_TRUE(play.until([&] { return guest->map_position == Position2{265, 725}; }, 10));
  EXPECT_TRUE(guest->isFrameAnimationRunning("Man1"));
  EXPECT_FALSE(guest->use_shadow);
  ASSERT_TRUE(play.until(isIn(guest, State::WaitingForCheckout), 5));
  EXPECT_TRUE(guest->use_shadow);
  EXPECT_EQ(guest->force_move_speed, 1.4);
}

TEST(Barbecue, AnUnservedPoolGuestSwimsTooBeforeHeLeaves) {
  Play play("barbecue_4");
  const Customer guest = seat(play, "pool_queue", {"swimmer"}, {"BQ_Towel"});
  ASSERT_TRUE(play.until(isIn(guest, State::Leaving)));
  EXPECT_TRUE(play.until([&] { return guest->map_position == Position2{265, 725}; }, 10));
  // The handle turns false once the guest has been removed, so holding it here does not keep him
  // in the level.
  EXPECT_TRUE(play.until([&] { return !guest; }, 30));
}

TEST(Barbecue, AMassageNeedsTheOilAndKeepsHerThere) {
  Play play("barbecue_4");
  const Customer guest = seat(play, "massage_queue", {"guest"}, {"BQ_OilMassage"});
  // A wrong item on the tray must not serve her. It is also left there on purpose, because it
  // shapes the log checked below.
  play.send("watermelon");
  play.send("massage_table");
  EXPECT_FALSE(guest->isOrderServed());

  play.send("oil_massage");
  play.events.clear();
  play.click("massage_table");
  ASSERT_TRUE(play.until(isIn(guest, State::Consuming), 5));
  // A second click during the massage must start nothing. The log would otherwise hold a second
  // set of lines; as it is, the watermelon gives the first line, the oil the second, and the last
  // two end the one search.
  play.click("massage_table");
  EXPECT_THAT(play.logs(), ElementsAre("Nije našao ulje!", "Našao ulje!", "true", "Returned."));
  // She is held for the guest's whole consume_time: still busy 0.1 seconds before its end, and
  // free 0.4 seconds after it.
  EXPECT_FALSE(play.until(app::isHeroineFree, guest->consume_time - 0.1));
  play.wait(0.5);
  EXPECT_TRUE(app::isHeroineFree());
  EXPECT_EQ(object("massage_table")->activation_script, "");
}

TEST(Barbecue, TheMassagePlaceOutlastsAGuestWhoHasGone) {
  // The guest goes either before the click or after it, since the script has to cope with his
  // absence both when she would set out and when she arrives.
  for (const bool at_the_click : {true, false}) {
    Play play("barbecue_4");
    play.send("oil_massage");
    play.send("watermelon");
    const Customer guest = seat(play, "massage_queue", {"first"}, {"BQ_OilMassage"});
    if (at_the_click) guest->completeInteraction();
    play.click("massage_table");
    // Without a guest she does not set out; with one, he leaves while she is on her way.
    EXPECT_EQ(app::isHeroineFree(), at_the_click);
    guest->completeInteraction();
    ASSERT_TRUE(play.until(app::isHeroineFree, 2));
    EXPECT_THAT(play.logs(), Not(Contains("Našao ulje!")));

    // No new oil is fetched: the next guest can only be served if the failed visit left both the
    // oil on the tray and the table in working order.
    const Customer next = seat(play, "massage_queue", {"second"}, {"BQ_OilMassage"});
    play.send("massage_table");
    EXPECT_TRUE(next->isOrderServed());
  }
}

TEST(Barbecue, ThePhoneIsReturnedOnceForEachCall) {
  Play play("barbecue_2");
  for (int call = 1; call <= 2; ++call) {
    ASSERT_TRUE(play.until(shows("smartphone_arrow"), 11));
    play.send("smartphone_task");
    // His call lasts 0.75 + 1.25 + 1.25 + 4 = 7.25 seconds, the times measured in the test of the
    // lists of play. The mark therefore has to come after 7.1 seconds and before 7.4.
    EXPECT_FALSE(play.until(shows("steve_exclamation_mark"), 7.1));
    ASSERT_TRUE(play.until(shows("steve_exclamation_mark"), 0.3));
    // Three clicks too many: each call may still raise the counter by just one.
    for (int click = 0; click < 4; ++click) play.click("steve_swimwear_task");
    ASSERT_TRUE(play.until(app::isHeroineFree));
    EXPECT_EQ(counter("task_counter"), call);
    EXPECT_TRUE(isShown("smartphone_task") && tasks::isOpen());
  }
}

// Where each step takes an update, the rule never sees the phone half passed on: gone from the
// charger while the ring still waits for an answer, the call over before Steve asks for the
// charger, or the phone back on it while it is still due.
TEST(Barbecue, ThePhoneChangesHandsWholeWhereEachStepTakesAnUpdate) {
  Play play("barbecue_2", ONE_STEP);
  int taken_unanswered = 0;
  int over_unasked = 0;
  int back_still_due = 0;
  bool was_returnable = false;
  const auto watch = [&] {
    const bool on_charger = isShown("smartphone_task");
    const bool is_returnable = isSet("smartphone_returnable");
    // Each sum adds 1 for an update in which its fault is seen, so one bad update is enough to
    // fail the test.
    taken_unanswered +=
        !on_charger && isSet("smartphone_ringing") && !isSet("smartphone_picked_up");
    // The last value is needed to catch the one update in which the phone becomes returnable.
    // Later updates are not judged, because the mark may go while the phone is still due.
    over_unasked += is_returnable && !was_returnable && !isShown("steve_exclamation_mark");
    back_still_due += on_charger && is_returnable;
    was_returnable = is_returnable;
  };
  const auto watchUntil = [&](const Condition& condition) {
    return play.until([&] {
      // The watch comes before the condition, so the update that ends the wait is judged too.
      watch();
      return condition();
    });
  };
  ASSERT_TRUE(watchUntil(shows("smartphone_arrow")));
  play.click("smartphone_task");
  ASSERT_TRUE(watchUntil(shows("steve_exclamation_mark")));
  play.click("steve_swimwear_task");
  // Waiting for her to be free as well keeps the watch running until she has finished with the
  // phone.
  ASSERT_TRUE(watchUntil([] { return counter("task_counter") == 1 && app::isHeroineFree(); }));
  EXPECT_EQ(taken_unanswered, 0);
  EXPECT_EQ(over_unasked, 0);
  EXPECT_EQ(back_still_due, 0);
  EXPECT_TRUE(tasks::isOpen());
}

TEST(Barbecue, ACallIsAnsweredOnlyOnceSheHasThePhoneInHand) {
  Play play("barbecue_2");
  // An unanswered call fails the task at 25, so she sets out 0.2 seconds before that, too late to
  // reach the phone in time.
  play.wait(24.8);
  play.send("smartphone_task");
  EXPECT_TRUE(tasks::isFailed());
}

TEST(Barbecue, SteveKeepsHisPotAndGetsNothingOnceHeHasGivenUp) {
  Play play("barbecue_3");
  const Customer steve = customer("steve_permanent_id");
  // playUntil serves the customers as time passes, while until only lets it pass. Changing from
  // one to the other here leaves this last order unserved.
  ASSERT_TRUE(play.playUntil([&] { return table::has(steve->order_names, "BQ_SalmonSolo"); }));
  EXPECT_EQ(object("pot")->map_position, (Position2{655, 750}));
  EXPECT_TRUE(isShown("pot") && !isShown("knife"));
  ASSERT_TRUE(play.until(tasks::isFailed));
  // The failure takes nothing away and gives nothing out: the two orders already served still
  // count, and the salmon stays where it was.
  EXPECT_EQ(counter("order_counter"), 2);
  EXPECT_TRUE(isShown("salmon_solo"));
}

TEST(Barbecue, EachBurgerPartCountsOnceEvenAfterTheDeadline) {
  Play play("barbecue_4");
  play.click("fake_interactable_2");
  // The second go at the same part comes while she is already picking it up, the moment at which
  // it could be counted twice.
  ASSERT_TRUE(
      play.until([] { return PLAYER->isFrameAnimationRunning("KaliraChefPickup_Player"); }));
  play.send("fake_interactable_2");
  EXPECT_EQ(counter("task_counter"), 1);
  ASSERT_TRUE(play.until(tasks::isFailed));
  // Failing does not switch the parts off: another one still counts, from 1 to 2.
  play.send("fake_interactable_4");
  EXPECT_EQ(counter("task_counter"), 2);
}

// Where each step takes an update, each part goes out of sight in the update that counts it, the
// last one too as the task completes.
TEST(Barbecue, EachBurgerPartVanishesAsItCountsWhereEachStepTakesAnUpdate) {
  Play play("barbecue_4", ONE_STEP);
  const StringArray parts = {"fake_interactable_1", "fake_interactable_2", "fake_interactable_3",
                             "fake_interactable_4", "fake_interactable_5"};
  for (const String& part : parts) play.click(part);
  int updates_miscounted = 0;
  ASSERT_TRUE(play.until([&] {
    // The number of hidden parts is compared with the counter in each check, before the end of the
    // task is looked at, so the final part is covered as well.
    const auto gone = std::ranges::count_if(parts, [](const String& id) { return !isShown(id); });
    updates_miscounted += counter("task_counter") != gone;
    return isTaskOver();
  }));
  EXPECT_TRUE(tasks::isCompleted());
  EXPECT_EQ(updates_miscounted, 0);
}

TEST(Barbecue, TonyEatsEveryDishOnceAndTheLastOneLast) {
  Play play("barbecue_5");
  ASSERT_TRUE(play.playUntil(isTaskOver));
  EXPECT_LT(gameState().time, gameState().level.time_limit);
  // The dishes may come in any order but none twice and none left out. Only the last one is fixed,
  // by the check below.
  EXPECT_THAT(food_lists::ordered(), testing::UnorderedElementsAreArray(finalItemsOf("food")));
  EXPECT_EQ(food_lists::ordered().back(), finalItemsOf("food").back());
}

TEST(Barbecue, TonyCopesWithOneDishOrNoneAndAnUnknownPatience) {
  for (const int dishes : {0, 1}) {
    Play play("barbecue_5");
    keepOthersOut();
    const Customer tony = customer("tony_permanent_id");
    // An empty list of wait times stands for the unknown patience. The number of dishes, 0 or 1,
    // is then set by filling the list of final items with that many sausages.
    tony->wait_times.clear();
    gameState().final_items.assign(dishes, *tabora::dataManager().findItem("BQ_Sausage"));
    play.wait(46);
    EXPECT_TRUE(tasks::isOpen());
    EXPECT_EQ(std::ssize(tony->order_names), dishes);
    tony->completeOrder();
    // The rule needs an update to notice the finished order. With no dish to eat, finishing must
    // not count as having eaten them all.
    play.update();
    EXPECT_EQ(tasks::isCompleted(), dishes == 1);
  }
}

TEST(Barbecue, SteveWritesOnlyWhenProddedUnderHisCloud) {
  Play play("barbecue_6");
  // A prod before the cloud is up must do nothing, not even delay the cloud, which is still due at
  // 20.
  play.send("steve_interactable");
  ASSERT_TRUE(play.until(shows("exclamation_mark")));
  EXPECT_NEAR(gameState().time, 20, 0.05);
  play.send("steve_interactable");
  // The stint is counted between 4.9 and 11.1 seconds after the prod. The next cloud comes between
  // 19.9 and 20.1 seconds after it, so its time runs from the prod and not from the end of the
  // writing.
  play.wait(4.9);
  EXPECT_EQ(counter("task_counter"), 0);
  play.wait(6.2);
  EXPECT_EQ(counter("task_counter"), 1);
  EXPECT_FALSE(play.until(shows("exclamation_mark"), 8.8));
  EXPECT_TRUE(play.until(shows("exclamation_mark"), 0.2));
}

// Where each step takes an update, the rule sees his timer restart in the update that he sets to
// writing, and the stint counted in the update that he lies back.
TEST(Barbecue, SteveStartsAndEndsAStintInOneUpdateWhereEachStepTakesAnUpdate) {
  Play play("barbecue_6", ONE_STEP);
  const Object steve = object("steve_interactable");
  const auto isWriting = [&] {
    return steve->isFrameAnimationRunning("SteveSwimwearLayingNotepadWriting");
  };
  ASSERT_TRUE(play.until(isCloudUp));
  play.click("steve_interactable");
  ASSERT_TRUE(play.until(isWriting, 30));
  // The two times can be compared exactly because no update passes between seeing him write and
  // reading them.
  EXPECT_EQ(gameState().valueOf<Float>("task_start_time"), gameState().time);
  ASSERT_TRUE(play.until(std::not_fn(isWriting), 12));
  EXPECT_EQ(steve->pose, "laying_cocktail");
  EXPECT_EQ(counter("task_counter"), 1);
  EXPECT_FALSE(isSet("steve_working"));
}

TEST(Barbecue, MoreyCountsEachGroupOnce) {
  Play play("barbecue_7");
  const auto countAfterAShow = [&] {
    play.click("morey_entertainer");
    play.click("upgradable_2");
    // The counter is read only when his script has ended, so a count made late in the show is not
    // missed.
    EXPECT_TRUE(play.until([] { return !object("morey_entertainer")->interpreter.running(); }));
    return counter("task_counter");
  };
  const Customer first = seat(play, "table_left", {"first"}, {});
  EXPECT_EQ(countAfterAShow(), 1);
  EXPECT_EQ(countAfterAShow(), 1);
  // The first group has to give up the table before another can be seated there and counted as
  // new.
  first->completeInteraction();
  seat(play, "table_left", {"second"}, {});
  EXPECT_EQ(countAfterAShow(), 2);
}

TEST(Barbecue, JamesVisitsEachGroupOnceAndNobodyWhileHeIsSad) {
  Play play("barbecue_8");
  seat(play, "table_left", {"first"}, {});
  ASSERT_TRUE(play.until(shows("exclamation_mark"), 15));
  EXPECT_THAT(play.bubbles(), ElementsAre("barbecue.TasksExtra_barbecue_8_james_0",
                                          HasSubstr("barbecue_8_customer_")));
  // A new group arrives while he is still sad from the first visit. He must not set off until he
  // has been sent to with a click.
  const Customer second = seat(play, "table_right", {"second"}, {});
  EXPECT_FALSE(object("james")->interpreter.running());

  play.send("james");
  ASSERT_TRUE(play.until(shows("exclamation_mark"), 15));
  EXPECT_TRUE(second->valueOf<Bool>("customer_group_visited"));
  play.send("james");
  EXPECT_FALSE(play.until(shows("exclamation_mark"), 15));
  // Two visits with two bubbles each, his own and the group's answer; a third visit would add to
  // both this and the counter.
  EXPECT_EQ(play.bubbles().size(), 4U);
  EXPECT_EQ(counter("indicator_counter"), 2);
}

TEST(Barbecue, TheDeliveryComesAgainAndALastMinutePickUpCounts) {
  Play play("barbecue_9");
  ASSERT_TRUE(play.until(shows("exclamation_mark")));
  const Object guy = object("delivery_guy");
  EXPECT_TRUE(play.until([&] { return guy->map_position.x == 1000; }, 8));
  EXPECT_TRUE(play.until([&] { return guy->map_position == Position2{1520, 265}; }, 3.5));

  ASSERT_TRUE(play.until(shows("exclamation_mark"), 40));
  // The day is cut to end half a second from now, so the pick-up falls right at its close and must
  // beat the failure.
  gameState().level.time_limit = gameState().time + 0.5;
  play.send("delivery_guy");
  EXPECT_TRUE(tasks::isCompleted() && isShown("package"));
  EXPECT_THAT(play.sounds(), Not(Contains("task_failed")));
}

// He comes again while she carries the box away: a click on him then would pay for it twice.
TEST(Barbecue, TheDeliveryIsTakenOnce) {
  Play play("barbecue_9");
  ASSERT_TRUE(play.until(shows("exclamation_mark")));
  // The pause makes her slow to answer the click, and the low speed below keeps her carrying the
  // box until he is back.
  PLAYER->interpreter.registerScript(pauseFor(10));
  play.click("delivery_guy");
  ASSERT_TRUE(play.until([&] { return play.engine.input.takesClick("delivery_guy"); }, 60));
  PLAYER->force_move_speed = 0.1;
  ASSERT_TRUE(play.until(shows("exclamation_mark"), 60));
  play.click("delivery_guy");
  ASSERT_TRUE(play.until(isTaskOver, 120));
  // She gets her usual pace back, or the rest of the walk could outlast the wait for her to be
  // free.
  PLAYER->force_move_speed = 0;
  ASSERT_TRUE(play.until(app::isHeroineFree, 60));
  EXPECT_TRUE(tasks::isCompleted());
  EXPECT_EQ(play.bonuses("task"), 1);
}

// Where each step takes an update, the box still changes hands in one of them, and both set off in
// the next.
TEST(Barbecue, TheBoxChangesHandsInOneUpdateWhereEachStepTakesAnUpdate) {
  Play play("barbecue_9", ONE_STEP);
  ASSERT_TRUE(play.until(shows("exclamation_mark")));
  const Object guy = object("delivery_guy");
  play.click("delivery_guy");
  ASSERT_TRUE(play.until(
      [] { return PLAYER->force_move_frame_animation_name == "KaliraChefWalkBox_Player"; }, 30));
  // He has to have let go of the box in the same update in which she is seen to hold it, before
  // either moves.
  EXPECT_EQ(guy->force_move_frame_animation_name, "");
  EXPECT_EQ(guy->pose, "normal");
  play.update();
  EXPECT_TRUE(PLAYER->isMoving());
  EXPECT_TRUE(guy->isMoving());
}

TEST(Barbecue, TheDjPlaysAgainHoweverHisTaskEnds) {
  for (const bool is_served : {true, false}) {
    Play play("barbecue_10");
    // The swap of the two figures is made by the level as it starts, so it gets two updates before
    // it is checked.
    play.update(2);
    EXPECT_TRUE(isShown("dj_customer") && !isShown("dj_entertainer"));
    ASSERT_TRUE(is_served ? play.playUntil(isTaskOver) : play.until(isTaskOver));
    EXPECT_EQ(tasks::isCompleted(), is_served);
    EXPECT_TRUE(isShown("dj_entertainer") && !isShown("dj_customer"));
    // Older sounds are dropped, so the one found below can only come from this click.
    play.events.clear();
    play.click("dj_entertainer");
    EXPECT_THAT(play.sounds(), Contains("product_clicked"));
  }
}

// Where each step takes an update, the DJ is back at his music in the update that his meal ends:
// never both away, and his helper never on while he is.
TEST(Barbecue, TheDjIsEitherAtHisMusicOrOrderingWhereEachStepTakesAnUpdate) {
  Play play("barbecue_10", ONE_STEP);
  int updates_half_back = 0;
  ASSERT_TRUE(play.playUntil([&] {
    const bool plays = isShown("dj_entertainer");
    // Equal values mean that both figures are shown or neither is. The next two lines tie the
    // entertainers' flag and his click script to the same moment.
    updates_half_back += plays == isShown("dj_customer");
    updates_half_back += plays != MAP->valueOf<Bool>("entertainers_valid");
    updates_half_back += plays == object("dj_entertainer")->activation_script.empty();
    return counter("order_counter") == 1 && plays;
  }));
  EXPECT_EQ(updates_half_back, 0);
}

TEST(Barbecue, TheCriticsMoodIsKeptForHisVerdict) {
  Play play("barbecue_x1");
  const Customer critic = customer("phillipe_perma_customer");
  ASSERT_TRUE(play.until([&] { return critic->mood == 4; }));
  gameState().score = gameState().level.scores[0];
  // Ending the level at once with enough score makes the next update the closing one, and the mood
  // has to be stored in it.
  gameState().level.time_limit = 0;
  play.update();
  EXPECT_EQ(counter("phillipe_finishing_mood"), 4);
  EXPECT_THAT(play.logs(), Contains("Phillipe end mood: 4"));
}

TEST(Barbecue, TheKidsSecondsAtThePoolDoNotAddUp) {
  Play play("barbecue_x2");
  for (int outing = 0; outing < 2; ++outing) {
    // Two outings of 4 make 8 in all, yet the task stays open because fetching him sets the count
    // back to 0 each time.
    ASSERT_TRUE(play.until([] { return counter("indicator_counter") == 4; }, 30));
    play.send("pool_kid");
    EXPECT_EQ(counter("indicator_counter"), 0);
  }
  EXPECT_TRUE(tasks::isOpen());
}

TEST(Barbecue, AKidAtThePoolHoldsUpTheTaskUntilHeIsFetched) {
  Play play("barbecue_x2");
  seat(play, "table_left", {"guest"}, {});
  ASSERT_TRUE(play.until(shows("kid_exclamation_mark"), 30));
  gameState().score = gameState().level.scores[0] + 1;
  gameState().level.time_limit = 0;
  // Time is up and the score is reached, but the result is held back while he is still out;
  // fetching him then completes the task at once.
  EXPECT_FALSE(play.until(isTaskOver, 2));
  play.send("pool_kid");
  EXPECT_TRUE(tasks::isCompleted());
}

Customer seatAPaidGroup(Play& play) {
  Customer leader = seat(play, "table_right", {"leader", "friend"}, {});
  // The meal is skipped by finishing the order directly. The queue must then have someone ready to
  // pay, or the click on the checkout would find nobody.
  leader->completeOrder();
  EXPECT_TRUE(play.until(
      [] { return !MAP->checkout->customer_single_queue->processable_customers().empty(); }));
  play.send("checkout1");
  EXPECT_TRUE(play.until(shows("table_arrow_2"), 10));
  return leader;
}

TEST(Barbecue, APaidGroupSitsOnUntilItIsSeenOff) {
  for (const bool leaves_by_itself : {false, true}) {
    Play play("barbecue_x3");
    const Customer leader = seatAPaidGroup(play);
    play.wait(20);
    EXPECT_EQ(leader->map_position, (Position2{1222, 614}));
    EXPECT_EQ(leader->pose, "seated_R");
    EXPECT_EQ(customer("friend")->pose, "seated_L");
    EXPECT_FALSE(isShown("table_right_cleaner_indicator"));

    // The group may have begun to go on its own before the click. Both ways have to end alike,
    // with the table handed to the cleaners.
    if (leaves_by_itself) leader->completeInteraction();
    play.send("upgradable_3");
    EXPECT_EQ(leader->getCurrentState(), State::Leaving);
    EXPECT_EQ(object("upgradable_3")->activation_script, CLEANERS_CLEAN_QUEUE_ACTIVATE_SCRIPT_PATH);
    EXPECT_TRUE(isShown("table_right_cleaner_indicator") && !isShown("table_arrow_2"));
  }
}

TEST(Barbecue, AGroupThatIsNeverSeenOffKeepsTheTaskOpen) {
  Play play("barbecue_x3");
  seatAPaidGroup(play);
  // A score this high rules out a lack of points as the reason that the task is still open.
  gameState().score = 10'000;
  EXPECT_EQ(play.idleOut().task, TaskOutcome::Open);
}

// The updates that pass until it holds; -1 when the time runs out first.
int updatesUntil(Play& play, const Condition& look, double seconds = 30) {
  int updates = 0;
  // The comma adds an update and yields false, so a check that fails is counted and the one that
  // succeeds is not. A look that holds at the first check gives 0.
  const bool seen = play.until([&] { return look() || (++updates, false); }, seconds);
  return seen ? updates : -1;
}

Condition looks(const Object& who, Name pose, Name expression) {
  // The condition owns copies of both names, so it can be kept and called after the arguments are
  // gone.
  return [who, pose = String(pose), expression = String(expression)] {
    return who->pose == pose && who->expression == expression;
  };
}

// Where each step takes an update, the lists of play keep their times: each look lasts the seconds
// that its level gives it.
TEST(Barbecue, ListsOfPlayKeepTheirTimesWhereEachStepTakesAnUpdate) {
  struct Time {
    std::string what;
    int updates;
    double seconds;
  };
  // The times are collected first and compared at the end, so one wrong time does not hide the
  // others.
  std::vector<Time> times;
  {
    Play play("barbecue_2", ONE_STEP);
    const Object steve = object("steve_swimwear_task");
    ASSERT_TRUE(play.until(shows("smartphone_arrow")));
    play.click("smartphone_task");
    ASSERT_TRUE(play.until(looks(steve, "laying_smartphone_talking", "fake_smile")));
    // Each measurement starts in the update that ended the one before, so the order matters and
    // nothing may let time pass in between.
    times.push_back({"his first words",
                     updatesUntil(play, looks(steve, "laying_smartphone_talking", "ecstatic")),
                     0.75});
    times.push_back({"his delight",
                     updatesUntil(play, looks(steve, "laying_smartphone_hold_away", "smug")),
                     1.25});
    times.push_back({"his aside",
                     updatesUntil(play, looks(steve, "laying_smartphone_talking", "ecstatic")),
                     1.25});
    times.push_back({"the rest of his call",
                     updatesUntil(play, looks(steve, "laying_smartphone_hold_away", "smug")), 4});
    ASSERT_TRUE(play.until(shows("steve_exclamation_mark"), 1));
    play.click("steve_swimwear_task");
    ASSERT_TRUE(play.until(looks(steve, "laying_reflector_holding", "smile")));
    const Condition sets_off_with_it = [] {
      return PLAYER->force_move_frame_animation_name == "KaliraChefWalkSmartphone_Player";
    };
    times.push_back(
        {"his thanks as she takes the phone back", updatesUntil(play, sets_off_with_it), 0.5});
  }
  {
    Play play("barbecue_6", ONE_STEP);
    const Object steve = object("steve_interactable");
    ASSERT_TRUE(play.until(isCloudUp));
    play.click("steve_interactable");
    ASSERT_TRUE(play.until(
        [&] { return steve->isFrameAnimationRunning("SteveSwimwearLayingNotepadWriting"); }));
    times.push_back({"Steve writes, and his cloud comes again", updatesUntil(play, isCloudUp), 20});
  }
  {
    Play play("barbecue_x3", ONE_STEP);
    const Customer leader = seatAPaidGroup(play);
    play.click("upgradable_3");
    ASSERT_TRUE(play.until([&] { return leader->use_shadow; }));
    times.push_back({"the leader sets off, and the group leaves",
                     updatesUntil(play, isIn(leader, State::Leaving)), 0.25});
  }
  for (const Time& time : times) {
    // The seconds become whole updates: at 60 a second, 0.75 would be 45. A look that never came
    // is -1 and matches none of them.
    EXPECT_EQ(time.updates, std::lround(time.seconds * ONE_STEP.fps)) << time.what;
  }
}

TEST(Barbecue, TheTrayStaysLockedAfterTheLastLevelsTaskIsDone) {
  Play play("barbecue_x5");
  // The task is completed by hand, so what follows shows that the tray's rule outlives it: the
  // click still turns the task to failed and loses the level.
  tasks::complete();
  play.click("bottom_button_item_2");
  EXPECT_TRUE(tasks::isFailed() && gameState().level_failed);
}

}  // namespace
}  // namespace kalira
