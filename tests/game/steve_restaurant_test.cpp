/*
 * Plays the restaurant's levels without their story and checks the rules of their tasks, the
 * shared elevator and the stations. Most tests keep ordinary customers out, invite their own
 * guests, and then advance the game by updates, waits or conditions with a time limit. The cabin
 * is one resource shared by customers and cast: a rider takes it, the last one out closes the
 * doors, and it must be up and free again for the next. Several tests run a second time, or
 * solely, on an engine that takes one step an update, where a script that needs an extra step
 * would lose time or its turn.
 */
#include <algorithm>
#include <set>

#include "data/game.h"
#include "data/lib/staging/rides.h"
#include "data/maps/steve_restaurant/scripts/elevator.h"
#include "tests/support/levels.h"

namespace kalira::steve_restaurant {
namespace {

// The queue for the binoculars is locked separately. That does not stop a guest whom a test
// invites there itself, as the binoculars test does after calling this.
void closeForOthers() {
  keepOthersOut();
  MAP->findCustomerSingleQueue("binoculars_queue")->locked = true;
}

// Gives the first of them.
Customer sendUp(const StringArray& ids, Name queue, const StringArray& order = {"ST_Water"}) {
  return invite(ids, queue, order);
}

// The guest's id comes from the queue, so one at table0 is "guest_of_table0"; use a different
// queue for each guest in a test to keep the ids apart. The wait for the order may take up to 30
// s.
Customer takeOrder(Play& play, Name queue, const StringArray& order) {
  Customer guest = sendUp({concat("guest_of_", queue)}, queue, order);
  EXPECT_TRUE(play.until(waitsForService(guest), 30));
  return guest;
}

// All the items go into the inventory before the one attempt to serve, so a list counts as a
// single delivery. To bring things one after the other, call this once for each. The two updates
// let the game react before the caller checks the outcome.
void deliver(Play& play, const Customer& guest, const StringArray& items) {
  for (const String& item : items) gameState().tryAddItemToInventory(item, PLAYER);
  EXPECT_TRUE(guest->tryServe());
  play.update(2);
}

// The doors are open when the picture of the closed left door is hidden. Taken and up are separate
// states: a cabin can stand at the floor and still belong to a rider.
bool areDoorsOpen() { return !isShown("door_elevator_left"); }
bool isCabinTaken() { return ELEVATOR_BOTTOM->valueOf<Bool>(ELEVATOR_LOCKED); }
bool isCabinUp() { return ELEVATOR_BOTTOM->map_position == ELEVATOR_BOTTOM_POSITION.get(); }
bool plays(Name id) { return object(id)->isAnyFrameAnimationRunning(); }

// The groups in the cabin, by their leaders: it carries its riders without a walk animation.
std::set<Name> groupsRiding() {
  // A follower is entered under the leader's id and a person without a leader under their own, so
  // a leader with three followers counts as one group. A set with more than one entry means that
  // two groups share the cabin.
  std::set<Name> riding;
  for (const Customer& guest : MAP->customers) {
    if (!guest->move_animation_enabled)
      riding.insert(guest->leader ? guest->leader->id : guest->id);
  }
  return riding;
}

INSTANTIATE_TEST_SUITE_P(
    Episode5, FailingTask,
    testing::Values(Failure{"steve_restaurant_4", doNothing, 78.9, 79.2, false},
                    Failure{"steve_restaurant_5", doNothing, 190.001, 190.02, false},
                    Failure{"steve_restaurant_7", doNothing, 200.001, 200.02, false},
                    Failure{"steve_restaurant_8", doNothing, 80, 115, false},
                    Failure{"steve_restaurant_9", doNothing, 190.001, 190.02, false},
                    Failure{"steve_restaurant_10", doNothing, 150, 150.02, false},
                    Failure{"steve_restaurant_x1", doNothing, 55, 65, true},
                    Failure{"steve_restaurant_x2", doNothing, 190, 300, false}),
    levelOf<Failure>);

TEST(SteveRestaurant, ScoreAtTheMarkIsEnoughExceptWithTheSlowStoves) {
  for (const auto& [level, outcome] : {std::pair{"steve_restaurant_10", TaskOutcome::Completed},
                                       {"steve_restaurant_x2", TaskOutcome::Completed},
                                       {"steve_restaurant_x5", TaskOutcome::Open}}) {
    Play play(level);
    // Gives the lowest mark from the start and then lets the day pass idle, so the outcome depends
    // on the score alone. In the last level that is not enough, and the task stays open.
    gameState().score = gameState().level.scores[0];
    EXPECT_EQ(play.idleOut().task, outcome) << level;
  }
}

TEST(SteveElevator, GroupRidesTogetherAndItsLastClosesTheDoors) {
  Play play("steve_restaurant_1");
  closeForOthers();
  const StringArray ids = {"leader", "first", "second", "third"};
  sendUp(ids, "table2");
  ASSERT_TRUE(play.until(areDoorsOpen, 10));
  play.update(2);
  // Riders fill the cabin in the order of their ids, two to a column: the leader and the first
  // follower at x 510, the other two at x 420, with y 352 before y 282 in each.
  Path spots;
  for (const String& id : ids) spots.push_back(object(id)->map_position);
  EXPECT_EQ(spots, (Path{{510, 352}, {510, 282}, {420, 352}, {420, 282}}));
  // The doors may close when the last follower has stepped out, so at that moment "third" must
  // stand right in front, and the cabin must be free for the next group.
  ASSERT_TRUE(play.until([] { return !areDoorsOpen(); }, 5));
  EXPECT_EQ(object("third")->map_position, ELEVATOR_FRONT_POSITION.get());
  EXPECT_FALSE(isCabinTaken());
}

TEST(SteveElevator, LoneLeaderKeepsTheCabinUntilHeIsOut) {
  Play play("steve_restaurant_1");
  closeForOthers();
  const Customer alone = sendUp({"alone"}, "table0");
  ASSERT_TRUE(alone->isLeader());
  // A second group wants the cabin too, so it would be called away early if somebody without
  // followers gave it up on arrival.
  sendUp({"leader", "follower"}, "table1");
  ASSERT_TRUE(play.until(areDoorsOpen, 10));
  EXPECT_TRUE(isCabinTaken());
  // By the time the cabin leaves the floor, both must be over: the doors are shut and his own
  // script has ended.
  ASSERT_TRUE(play.until([] { return !isCabinUp(); }, 5));
  EXPECT_FALSE(areDoorsOpen() || alone->interpreter.running());
}

// More come than the cabin can take, so several groups wait for it at once.
TEST(SteveElevator, BringsEverybodyUpInALongAndCrowdedDay) {
  // The level is changed in a local copy of the content, and before the Play is built from it: 900
  // s and 400 groups keep the cabin in demand far longer than an ordinary day.
  headless::Content content = gameContent();
  headless::LevelData& level =
      *std::ranges::find(content.levels, "steve_restaurant_9", &headless::LevelData::name);
  level.time_limit = 900;
  level.groups = 400;
  for (const int fps : {30, 60}) {
    Play play(content, game(), {.fps = fps, .story = false}, {});
    play.begin(level.name);
    std::set<Name> riding;
    // The run also stops at a broken rule: two groups in the cabin at once, or the cabin gone from
    // the floor with its doors open and nobody riding. The day then has no result, and the next
    // check reports the number of groups and the time.
    ASSERT_TRUE(play.playUntil([&] {
      riding = groupsRiding();
      const bool cabin_left_with_open_doors = areDoorsOpen() && !isCabinUp() && riding.empty();
      return riding.size() > 1 || cabin_left_with_open_doors || play.phase() == Phase::Over;
    }));
    ASSERT_TRUE(play.engine.course.result())
        << riding.size() << " groups ride at " << gameState().time;
    // A cabin that got stuck would break no rule above but would leave most guests below, so over
    // a hundred must have been served, and the cabin must end up at rest.
    EXPECT_GT(play.engine.course.result()->served, 100);
    EXPECT_TRUE(isCabinUp() && !isCabinTaken() && !areDoorsOpen());
  }
}

// Three groups come at once, so their first steps run in the same update. Where each step takes an
// update, they still ride one after the other.
TEST(SteveElevator, GroupsThatComeAtOnceRideInTurnWhereEachStepTakesAnUpdate) {
  Play play("steve_restaurant_1", ONE_STEP);
  closeForOthers();
  sendUp({"first"}, "table0");
  sendUp({"leader", "follower"}, "table1");
  sendUp({"last"}, "table2");
  std::size_t most_riding = 0;
  ASSERT_TRUE(play.until(
      [&] {
        // Keeps the highest number seen in any update. It must end at exactly 1: more would mean a
        // shared ride, and 0 would mean that nobody was seen riding at all.
        most_riding = std::max(most_riding, groupsRiding().size());
        return std::ranges::none_of(
            StringArray{"first", "leader", "follower", "last"},
            [](const String& id) { return object(id)->interpreter.running(); });
      },
      60));
  EXPECT_EQ(most_riding, 1U);
  EXPECT_TRUE(isCabinUp() && !isCabinTaken() && !areDoorsOpen());
}

TEST(SteveElevator, PairOfTheCastStepsOutInTurnAndOneRidesDownForGood) {
  Play play("steve_restaurant_1");
  closeForOthers();
  const Object richard = createCharacter("Richard", "richard");
  const Object topsy = createCharacter("Topsy", "topsy");
  PLAYER->interpreter.registerScript(rideUpTogether({richard, topsy}));
  ASSERT_TRUE(play.until(areDoorsOpen, 5));
  // Both delays count from the opening of the doors: Richard sets off after 0.5 s and Topsy after
  // 1.1 s, which is 0.6 s behind him. The tolerance of 0.04 s leaves room for whole updates.
  const double opened = gameState().time;
  EXPECT_EQ(richard->map_position, (ELEVATOR_BOTTOM_POSITION.get() + Position2{-50, 0}));
  ASSERT_TRUE(play.until([&] { return richard->isMoving(); }, 5));
  EXPECT_NEAR(gameState().time - opened, 0.5, 0.04);
  ASSERT_TRUE(play.until([&] { return topsy->isMoving(); }, 5));
  EXPECT_NEAR(gameState().time - opened, 1.1, 0.04);
  // Richard's lock is gone while Topsy is still stepping out, so his being done must not close the
  // doors on her.
  EXPECT_TRUE(areDoorsOpen() && !richard->valueOf<Bool>(ELEVATOR_LOCK));
  ASSERT_TRUE(play.until([&] { return !topsy->valueOf<Bool>(ELEVATOR_LOCK); }, 5));
  EXPECT_FALSE(areDoorsOpen());

  PLAYER->interpreter.registerScript(rideDown(topsy));
  // The handle turns false once the character is removed from the map. The cabin stays below the
  // floor after that, which is the state the guest in the next step starts from.
  ASSERT_TRUE(play.until([&] { return !topsy; }, 10));
  EXPECT_EQ(ELEVATOR_TOP->map_position, belowFloor(ELEVATOR_TOP_POSITION));

  // A customer finds the cabin down, and sets off at once.
  const Customer guest = sendUp({"guest"}, "default");
  play.update(2);
  EXPECT_TRUE(guest->visible && guest->isMoving());
}

TEST(SteveRestaurant, GuestTakesTheBinocularsToTheViewpointAndThenPays) {
  Play play("steve_restaurant_1");
  closeForOthers();
  const Customer guest = takeOrder(play, "binoculars_queue", {"ST_Binoculars"});
  const Position2 seat = guest->map_position;
  // Picking up the binoculars must leave the guest in place, though the bag at the checkout is
  // already switched off for them. The walk starts when they are served.
  play.send("binoculars");
  EXPECT_EQ(guest->map_position, seat);
  EXPECT_TRUE(guest->valueOf<Bool>("disable_bag_on_checkout"));
  play.send(guest->id);
  play.wait(4);
  EXPECT_TRUE(isStandingOn(guest, "viewpoint"));
  EXPECT_TRUE(play.until([&] { return guest->getCurrentState() == State::WaitingForCheckout; }, 3));
}

TEST(SteveRestaurant, StoveStandsStillWhileTheMeatIsDone) {
  for (const bool lamb : {false, true}) {
    Play play("steve_restaurant_1", lamb ? UPGRADED : NO_STORY);
    const Name pot = lamb ? "rack_lamb_up_animation" : "beef_fillet_animation";
    const Station stove = station("mapitemprocessor_2");
    // The upgrade swaps the beef pot for the lamb pot, yet the station is still used through
    // "beef_fillet" in both runs.
    EXPECT_EQ(isShown("beef_fillet_animation"), !lamb);
    EXPECT_FALSE(plays("pot_sauce_red_animation") || object("pot_soup_fire_animation"));
    play.send("beef_fillet");
    // The two waits enclose the moment half a second in: at 0.4 s both pots are fully opaque, at
    // 0.6 s the lamb has gone to 150 while the beef stays at 255.
    play.wait(0.4);
    EXPECT_EQ(object(pot)->alpha, 255);
    play.wait(0.2);
    EXPECT_EQ(object(pot)->alpha, lamb ? 150 : 255);
    ASSERT_TRUE(play.until([&] { return !plays(pot); }, 5));
    EXPECT_TRUE(stove->isProcessed());
    ASSERT_TRUE(play.until([&] { return stove->isOverprocessed(); }, 20));
    // The same half second applies once the meat is overdone: the pot still stands still after 0.4
    // s and moves again after 0.6 s.
    play.wait(0.4);
    EXPECT_FALSE(plays(pot));
    play.wait(0.2);
    EXPECT_TRUE(plays(pot));
  }
}

TEST(SteveRestaurant, ChampagneRefillsTheTowerUnlessItsStationRefuses) {
  Play play("steve_restaurant_10");
  const Station tower = station("champagne_tower");
  tower->stock_count = 0;
  play.click("champagne");
  // The tower must be full as soon as its animation starts, not when the animation ends, and the
  // animation has to be over by the time she is free again.
  ASSERT_TRUE(play.until([] { return plays("champagne_tower_animation"); }, 5));
  EXPECT_EQ(tower->stock_count, tower->max_stock_count);
  ASSERT_TRUE(play.until(app::isHeroineFree, 5));
  EXPECT_FALSE(plays("champagne_tower_animation"));

  // This time the station refuses the champagne, which shows in her fail animation. The tower
  // stays at 0, so the refill depends on the station accepting and not on the click.
  tower->stock_count = 0;
  play.send("champagne");
  EXPECT_TRUE(PLAYER->isFrameAnimationRunning(MAP->fail_frame_animation_name));
  EXPECT_EQ(tower->stock_count, 0);
}

TEST(SteveRestaurant, ClickWithoutTheCloudOnlyPutsItOff) {
  const struct {
    Name level, object;
    double interval;
  } cases[] = {{"steve_restaurant_1", "smartphone_interactable", 5},
               {"steve_restaurant_2", "marjolaine_interactable", 5},
               {"steve_restaurant_5", "morey_interactable", 10}};
  for (const auto& [level, id, interval] : cases) {
    Play play(level);
    // The click comes at 4 s, before any cloud is up. It sends her nowhere but starts the interval
    // afresh, so the cloud appears at 4 + 5 = 9 s, or at 4 + 10 = 14 s for the piano.
    play.wait(4);
    play.click(id);
    EXPECT_TRUE(app::isHeroineFree());
    ASSERT_TRUE(play.until(isCloudUp, 20));
    EXPECT_NEAR(gameState().time, 4 + interval, 0.05) << level;
    EXPECT_FALSE(plays(id));
  }
}

// She has come so late that the click's own 5 s run out as she lowers the phone: the next cloud
// waits 5 s from the end of the look all the same, also where each step takes an update.
TEST(SteveRestaurant, NextCloudComesFiveSecondsAfterTheLook) {
  Play play("steve_restaurant_1", ONE_STEP);
  const Object phone = object("smartphone_interactable");
  ASSERT_TRUE(play.until(isCloudUp, 10));
  play.click(phone->id);
  // The count goes up before the look has ended, which leaves time to move the start of the timer.
  // Set to now + 0.51 - 5, it runs out 0.51 s from now.
  ASSERT_TRUE(play.until([&] { return phone->valueOf<Int>("look_counter") == 1; }, 20));
  // It runs out just after the 0.5 s that end the look.
  gameState().variable<Float>("task_counter_start_time") = gameState().time + 0.51 - 5;
  ASSERT_TRUE(play.until([] { return PLAYER->pose == "normal"; }, 2));
  // If the end of the look did not start the interval again, the old timer would bring the cloud
  // about 0.01 s from here instead of 5 s.
  const double ended_at = gameState().time;
  ASSERT_TRUE(play.until(isCloudUp, 10));
  EXPECT_NEAR(gameState().time - ended_at, 5, 0.01);
}

// The same with the piano: Morey plays on after the tuning, and stops again only 10 s later.
TEST(SteveRestaurant, MoreyPlaysOnAfterATuningThatEndsAsTheClicksTimerRunsOut) {
  Play play("steve_restaurant_5", ONE_STEP);
  const Object morey = object("morey_interactable");
  ASSERT_TRUE(play.until(isCloudUp, 15));
  play.click(morey->id);
  ASSERT_TRUE(play.until([&] { return morey->pose == "seated_D"; }, 20));
  // It runs out just after the second that ends the tuning.
  gameState().variable<Float>("task_counter_start_time") = gameState().time + 1.01 - 10;
  ASSERT_TRUE(play.until([&] { return morey->isFrameAnimationRunning("MoreySeatedPianoR"); }, 2));
  // The click's timer runs out about 0.01 s after the tuning. A second later that moment is well
  // past, so a timer left running would have stopped his music and raised the cloud by now.
  play.wait(1);
  EXPECT_TRUE(morey->isFrameAnimationRunning("MoreySeatedPianoR"));
  EXPECT_FALSE(isCloudUp());
}

TEST(SteveRestaurant, WalkToTheCounterDoesNotLetACloudCountTwice) {
  Play play("steve_restaurant_1");
  ASSERT_TRUE(play.until(isCloudUp, 10));
  play.click("sr_counter_interactable");
  // The pause keeps her at the counter for 3 s with the errand to the phone still to come. Two
  // seconds in, the cloud is up and the phone can be clicked again.
  PLAYER->interpreter.registerScript(pauseFor(3));
  play.click("smartphone_interactable");
  play.wait(2);
  ASSERT_TRUE(isStandingOn(PLAYER, "counter_walk_activation") && isCloudUp());
  // Goes straight to the engine's input while the first errand is pending. Both clicks fall under
  // the same cloud, so the look must count once.
  play.engine.input.click("smartphone_interactable");
  play.update();
  ASSERT_TRUE(play.until(app::isHeroineFree, 15));
  EXPECT_EQ(object("smartphone_interactable")->valueOf<Int>("look_counter"), 1);
}

TEST(SteveRestaurant, CakeTakesNoClickWhileALayerIsPending) {
  Play play("steve_restaurant_2");
  for (int layer = 1; layer <= 5; ++layer) {
    // The next cloud takes 5 s, so holding her for 6 s makes it return while the layer is still in
    // progress. The click sent then must not count: after layer 3 the counter reads 3, and that
    // layer lies at 141 + 3 = 144, above the one before.
    ASSERT_TRUE(play.until(isCloudUp, 10));
    // She is so slow to come that the cloud is back while she works.
    PLAYER->interpreter.registerScript(pauseFor(6));
    play.click("marjolaine_interactable");
    ASSERT_TRUE(play.until([] { return object("marjolaine_interactable")->display_progress; }, 15));
    ASSERT_TRUE(isCloudUp());
    play.send("marjolaine_interactable");
    EXPECT_EQ(gameState().valueOf<Float>("task_counter"), layer);
    EXPECT_EQ(object(concat("majrolaine_", layer))->offset_z, 141 + layer);
  }
  EXPECT_TRUE(tasks::isCompleted());
}

TEST(SteveRestaurant, WorkStopsAtTheClickOnSomethingElse) {
  const struct {
    Name level, worked_on, clicked;
  } cases[] = {{"steve_restaurant_3", "bush_elevator_l", "bush_balcony"},
               {"steve_restaurant_7", "frozen_counter_left", "window"}};
  for (const auto& [level, worked_on, clicked] : cases) {
    Play play(level);
    const Object thing = object(worked_on);
    play.click(worked_on);
    ASSERT_TRUE(play.until([&] { return thing->progress > 0.5; }, 20));
    // The pause keeps her from reaching the second object during the 9 s wait. The progress must
    // therefore stop at the click itself, staying within 0.02 of the half, and not when she
    // arrives elsewhere.
    PLAYER->interpreter.registerScript(pauseFor(10));
    play.click(clicked);
    play.wait(9);
    EXPECT_NEAR(thing->progress, 0.5, 0.02) << level;
    // Work goes on from where it stopped, and the object disappears when it is done.
    play.click(worked_on);
    EXPECT_TRUE(play.until([&] { return !thing->visible; }, 20)) << level;
  }
}

TEST(SteveRestaurant, PapersFillOnlyWhileSheReads) {
  Play play("steve_restaurant_6");
  const Object papers = object("case_papers");
  play.send("case_papers");
  // About 9.5 s of reading fill half of the bar. The 5 s spent at the counter must add nothing,
  // and the second half then fits into the last 10 s.
  play.wait(9.5);
  play.send("sr_counter_interactable");
  play.wait(5);
  EXPECT_NEAR(papers->progress, 0.5, 0.01);
  EXPECT_EQ(PLAYER->expression, "neutral");
  play.send("case_papers");
  EXPECT_TRUE(play.until(tasks::isCompleted, 10));
}

TEST(SteveRestaurant, SteveAsksForEachThingOnceAndItIsGone) {
  Play play("steve_restaurant_4");
  ASSERT_TRUE(play.playUntil(isTaskOver));
  EXPECT_GT(gameState().time, 60);
  // The matcher ignores the order but wants each of the four exactly once, so a thing asked for
  // twice fails just as a missing one does.
  EXPECT_THAT(gameState().valueOf<StringArray>("items_served"),
              testing::UnorderedElementsAre("ST_Knife", "ST_Bowl", "ST_Board", "ST_Pot"));
  for (const Name id : {"task_knife", "task_bowl", "task_board", "task_pot"})
    EXPECT_FALSE(isShown(id));
}

TEST(SteveRestaurant, DrinksMustComeFirstAndTogether) {
  const String wine = "ST_WineWhite", water = "ST_Water", oyster = "ST_Oyster";
  // The rule applies when an order holds both drinks and food: all its drinks must come in one
  // delivery before any food. Wine alone fails if water was ordered too, and wine together with
  // the oyster fails as well. Food may be split: wine, oyster, oyster is fine. The correct rows
  // give 20 points for two drinks and 10 for one. An order of drinks alone may come in parts, does
  // not fail, and gives nothing.
  const struct {
    StringArray order;
    std::vector<StringArray> deliveries;
    bool fails;
    int points;
  } cases[] = {
      {{wine, water, oyster}, {{wine, water}, {oyster}}, false, 20},
      {{oyster, wine, oyster}, {{wine}, {oyster}, {oyster}}, false, 10},
      {{wine, water, oyster}, {{wine}}, true, 0},
      {{wine, oyster}, {{oyster}}, true, 0},
      {{wine, oyster}, {{wine, oyster}}, true, 0},
      {{wine, water}, {{wine}, {water}}, false, 0},
      {{wine, water}, {{wine, water}}, false, 0},
  };
  for (const auto& [order, deliveries, fails, points] : cases) {
    SCOPED_TRACE(table::inspect(order) + ", first " + table::inspect(deliveries[0]));
    Play play("steve_restaurant_8");
    closeForOthers();
    const Customer leader = takeOrder(play, "table0", order);
    for (const StringArray& items : deliveries) deliver(play, leader, items);
    EXPECT_EQ(tasks::isFailed(), fails);
    EXPECT_EQ(gameState().score, points);
  }
}

TEST(SteveRestaurant, WrongLastDeliveryOfTheDayIsNotMadeGoodByTheScore) {
  Play play("steve_restaurant_8");
  closeForOthers();
  const StringArray order = {"ST_Water", "ST_Oyster"};
  const Customer leader = takeOrder(play, "table0", order);
  gameState().score = gameState().level.scores[0];
  // Setting the limit to the present moment makes this the last delivery of the day. Water and
  // oyster together break the rule for drinks, and the task must fail although the score has
  // already reached its mark.
  gameState().level.time_limit = gameState().time;
  deliver(play, leader, order);
  EXPECT_TRUE(tasks::isFailed());
}

TEST(SteveRestaurant, CourierWaitsThreeSecondsAndComesBack) {
  Play play("steve_restaurant_9");
  ASSERT_TRUE(play.until(isCloudUp, 15));
  EXPECT_EQ(object("delivery_guy")->force_move_frame_animation_name, "DeliveryGuyWalkEnvelope");
  const double came = gameState().time;
  ASSERT_TRUE(play.until([] { return !isCloudUp(); }, 5));
  EXPECT_NEAR(gameState().time - came, 3, 0.02);
  // He has gone, so the click must not send her off. The two waits add up: he is not back within
  // 10 s but comes within the 3 s after that.
  play.click("delivery_guy");
  EXPECT_TRUE(app::isHeroineFree());
  EXPECT_FALSE(play.until(isCloudUp, 10));
  EXPECT_TRUE(play.until(isCloudUp, 3));
}

// A click taken while she has errands to run first keeps him there until she comes.
TEST(SteveRestaurant, CourierWaitsForHerOnceHerClickIsTaken) {
  Play play("steve_restaurant_9");
  keepOthersOut();
  ASSERT_TRUE(play.until(isCloudUp, 15));
  const Position2 waits_at = object("delivery_guy")->map_position;
  // Three errands are queued ahead of him, and the 4 s wait is longer than the 3 s he would stand
  // there otherwise. An unchanged position shows that the accepted click holds him.
  for (const Name errand : {"crem_brulee", "binoculars", "champagne"}) play.click(errand);
  play.click("delivery_guy");
  play.wait(4);
  EXPECT_EQ(object("delivery_guy")->map_position, waits_at);
  ASSERT_TRUE(play.until([] { return tasks::isCompleted(); }, 20));
}

TEST(SteveRestaurant, EnvelopeCompletesOnlyAnOpenTask) {
  for (const bool too_late : {true, false}) {
    Play play("steve_restaurant_9");
    ASSERT_TRUE(play.until(isCloudUp, 15));
    play.click("delivery_guy");
    // Both cases change the task while she is on her way. With the time up, the envelope must not
    // rescue the day or pay a bonus. With the task already completed, it must not pay a second
    // one, so the count stays at 1.
    if (too_late) {
      gameState().level.time_limit = gameState().time;
    } else {
      tasks::complete();
    }
    ASSERT_TRUE(play.until(app::isHeroineFree, 10));
    EXPECT_EQ(tasks::isFailed(), too_late);
    EXPECT_EQ(play.bonuses("task"), too_late ? 0 : 1);
  }
}

TEST(SteveRestaurant, ServedLeaderOrdersAgainUntilADrawSaysNo) {
  Play play("steve_restaurant_x2");
  std::set<String> again, done;
  ASSERT_TRUE(play.playUntil([&] {
    for (const Customer& guest : MAP->customers) {
      // Looks at each customer in every update. The variable for ordering again may exist on
      // leaders alone, and a leader is noted while the repeated order is still unserved.
      EXPECT_TRUE(guest->isLeader() || !guest->hasVariable("reorder"));
      if (guest->valueOf<Int>("reorder") == 1 && !guest->isOrderServed()) again.insert(guest->id);
      if (guest->progress == 1) done.insert(guest->id);
    }
    return isTaskOver();
  }));
  EXPECT_THAT(again, Not(IsEmpty()));
  // Whoever ordered again must also have reached full progress at some time, so a repeated order
  // does not keep its leader from finishing.
  EXPECT_THAT(again, testing::IsSubsetOf(done));
}

// Each new order is drawn again on either engine: some leaders order again twice or more.
TEST(SteveRestaurant, LeadersOrderAgainAlikeWhereEachStepTakesAnUpdate) {
  std::map<bool, int> twice_or_more;
  for (const bool one_step_an_update : {false, true}) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      Play play("steve_restaurant_x2",
                {.seed = seed, .story = false, .one_step_an_update = one_step_an_update});
      std::map<String, int> orders;
      std::map<String, bool> was_served;
      (void)play.playUntil([&] {
        for (const Customer& guest : MAP->customers) {
          const bool served = guest->isOrderServed();
          // The exchange stores the new state and returns the old one, so going from served back
          // to unserved counts as one new order. The sequence unserved, served, served, unserved
          // adds 1. A guest seen for the first time starts as unserved and adds nothing.
          if (std::exchange(was_served[guest->id], served) && !served) ++orders[guest->id];
        }
        return play.phase() == Phase::Over;
      });
      twice_or_more[one_step_an_update] += static_cast<int>(
          std::ranges::count_if(orders, [](const auto& leader) { return leader.second >= 2; }));
    }
  }
  EXPECT_GT(twice_or_more[false], 0);
  // The two engines need not give equal numbers, so the sum over six seeds has to be more than
  // half of the other. If the draw were made just once, this count would drop to nothing.
  EXPECT_GT(twice_or_more[true], twice_or_more[false] / 2);
}

TEST(SteveRestaurant, ComboIsQuickAndWholeAndCountsOnce) {
  Play play("steve_restaurant_x3");
  closeForOthers();
  const StringArray order = {"ST_Water", "ST_Oyster"};
  const Customer in_parts = takeOrder(play, "table0", order);
  // Three guests, one condition each: the first gets the order in two parts, the second gets it
  // whole but after the mood has dropped below its default, and neither counts. The third gets it
  // whole and at once, which brings the counter to 1.
  for (const String& item : order) deliver(play, in_parts, {item});
  const Customer late = takeOrder(play, "table1", order);
  ASSERT_TRUE(play.until([&] { return late->mood < tabora::Customer::default_mood; }));
  deliver(play, late, order);
  EXPECT_EQ(gameState().valueOf<Int>("full_quick_counter"), 0);
  deliver(play, takeOrder(play, "table2", order), order);
  EXPECT_EQ(gameState().valueOf<Int>("full_quick_counter"), 1);
}

TEST(SteveRestaurant, CameraBubbleKeepsItsBeatAndVisitsEverySpot) {
  Play play("steve_restaurant_x4");
  const auto overlay = vistal::sceneManager().scene.getObject("overlay");
  std::set<int> spots;
  for (int photo = 1; photo <= 7; ++photo) {
    ASSERT_TRUE(play.until([] { return isShown("task_camera_bubble"); }, 11));
    // Photo 1 is due at 10 s and photo 7 at 70 s. She is sent 2 s after each bubble appears, so a
    // beat counted from the photo instead of the last bubble would drift past the tolerance of 0.2
    // s.
    EXPECT_NEAR(gameState().time, 10 * photo, 0.2);
    spots.insert(object("task_camera_bubble")->map_position.x);
    play.wait(2);
    play.click("task_camera_bubble");
    // The overlay belongs to the scene and not to the map, which is why it is fetched from the
    // scene manager. It must flash to nearly full after each photo and have faded out a second
    // after the last.
    EXPECT_TRUE(play.until([&] { return overlay->alpha > 240; }, 5));
  }
  EXPECT_EQ(spots.size(), 7U);
  play.wait(1);
  EXPECT_TRUE(tasks::isCompleted());
  EXPECT_NEAR(overlay->alpha, 0, 0.01);
}

// Where each step takes an update, a pause given after an action, or after a wait, still lasts as
// long: counted in updates from one look to the next.
TEST(SteveRestaurant, PausesKeepTheirLengthWhereEachStepTakesAnUpdate) {
  // Each row names a level and a label, then gives the steps that lead up to the pause, the
  // condition that starts the count, the one that ends it, and the length in seconds.
  const TimedPause cases[] = {
      {"steve_restaurant_1", "a look at the phone, from her arrival",
       [](Play& play) {
         ASSERT_TRUE(play.until(isCloudUp, 10));
         play.click("smartphone_interactable");
         // She has to be on her way before the count is armed. Otherwise "not moving" would
         // already hold before she sets off, and the walk would be counted as part of the look.
         ASSERT_TRUE(play.until([] { return PLAYER->isMoving(); }, 5));
       },
       [] { return !PLAYER->isMoving(); },
       [] {
         // The normal pose alone would also hold before the look begins, so the counter must show
         // that it has taken place.
         return PLAYER->pose == "normal" &&
                object("smartphone_interactable")->valueOf<Int>("look_counter") == 1;
       },
       1.75},
      {"steve_restaurant_5", "a tuning, from her work to Morey's music",
       [](Play& play) {
         ASSERT_TRUE(play.until(isCloudUp, 15));
         play.click("morey_interactable");
       },
       [] { return PLAYER->isFrameAnimationRunning("KaliraChefWork_Player"); },
       [] { return object("morey_interactable")->isFrameAnimationRunning("MoreySeatedPianoR"); },
       2.5},
      {"steve_restaurant_9", "the envelope, from her work to the task",
       [](Play& play) {
         ASSERT_TRUE(play.until(isCloudUp, 15));
         play.click("delivery_guy");
       },
       [] { return PLAYER->isFrameAnimationRunning("KaliraChefWork_Player"); },
       [] { return tasks::isCompleted(); }, 3},
      {"steve_restaurant_x4", "a photo",
       [](Play& play) {
         ASSERT_TRUE(play.until(shows("task_camera_bubble"), 11));
         play.click("task_camera_bubble");
       },
       [] { return PLAYER->pose == "smartphone_photographing_pose_D"; },
       [] { return counter("counter") == 1; }, 1},
  };
  // Other customers are kept out for these runs, so that nothing else takes her time while the
  // updates are counted.
  expectTheirLengths(cases, closeForOthers);
}

}  // namespace
}  // namespace kalira::steve_restaurant
