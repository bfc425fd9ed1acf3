/*
 * Plays the restaurant's levels without their story and checks the rules of each day: when a task
 * fails or completes, what a click changes, and how long a beat lasts. A test sets up its
 * situation directly, by inviting guests, completing their orders or writing the score, and then
 * lets time run and reads the state. Moments are mostly checked from both sides, just before and
 * just after they are due. Numbers here mirror the levels' settings, so a change of balance there
 * has to be followed here.
 */
#include <cmath>

#include "data/lib/area/doors.h"
#include "data/lib/rules/guests.h"
#include "tests/support/levels.h"

namespace kalira {
namespace {

// A counter guest who waits to pay, and whom nobody follows.
Customer bringPayingGuest(Play& play, const String& id) {
  // The guest is invited with one fixed dish and served by a direct call, so no cooking or walking
  // of the player takes part. The order may be completed only after he waits for service, and the
  // half second lets him move on to paying.
  Customer guest = invite({id}, "default", {"CR_Fruits"});
  EXPECT_TRUE(play.until(waitsForService(guest)));
  guest->completeOrder();
  play.wait(0.5);
  return guest;
}

// He is served but gets no flyer, and waits to pay until he gives up.
void letAGuestGoWithoutAFlyer(Play& play) { bringPayingGuest(play, "guest"); }

// Only x4 has something played, a guest who gets no flyer; the other levels must fail by
// themselves when nothing is done.
INSTANTIATE_TEST_SUITE_P(
    Episode1, FailingTask,
    testing::Values(Failure{"carlos_restaurant_1", doNothing, 38, 48, false},
                    Failure{"carlos_restaurant_8", doNothing, 8, 8.05, false},
                    Failure{"carlos_restaurant_9", doNothing, 81, 83, false},
                    Failure{"carlos_restaurant_10", doNothing, 55, 57, false},
                    Failure{"carlos_restaurant_x1", doNothing, 180.01, 180.02, false},
                    Failure{"carlos_restaurant_x2", doNothing, 180.01, 180.02, false},
                    Failure{"carlos_restaurant_x3", doNothing, 180.01, 180.02, false},
                    Failure{"carlos_restaurant_x4", letAGuestGoWithoutAFlyer, 89, 90, true},
                    Failure{"carlos_restaurant_x5", doNothing, 190, 300, true}),
    levelOf<Failure>);

TEST(CarlosRestaurant, ScoreAtTheMarkCompletesSomeGoalsButNotTheFlyers) {
  // The first entry spells out std::pair because the type of the list is taken from it; the bare
  // braces after it could not give one.
  for (const auto& [level, outcome] : {std::pair{"carlos_restaurant_x1", TaskOutcome::Completed},
                                       {"carlos_restaurant_x5", TaskOutcome::Completed},
                                       {"carlos_restaurant_x4", TaskOutcome::Open}}) {
    Play play(level);
    // The score is set to the first mark by hand and the rest of the level idles. That completes
    // x1 and x5, but x4 stays open, since points do not replace its flyers.
    gameState().score = gameState().level.scores[0];
    EXPECT_EQ(play.idleOut().task, outcome) << level;
  }
}

TEST(CarlosRestaurant, DoorsStayOpenUntilAfterTheLastCall) {
  Play play("carlos_restaurant_2");
  keepOthersOut();
  // Taken while the door is shut. The left door slides towards smaller x, so closed minus current
  // is how far it stands open: 0 when shut, 100 when fully open.
  const int closed = object(DOOR_LEFT)->map_position.x;
  const auto openingAfter = [&](double seconds) {
    play.wait(seconds);
    return closed - object(DOOR_LEFT)->map_position.x;
  };
  resetDoorsOpening();
  EXPECT_EQ(openingAfter(1), 100);
  // At 1.65 seconds after the call the door is on its way back, about half closed.
  EXPECT_NEAR(openingAfter(0.65), 50, 10);
  // This call comes while the door is closing, and time must count from it anew: fully open 1.4
  // seconds later, shut at 1.9. Were the first call still to count, the door would be shut at the
  // next look.
  resetDoorsOpening();
  EXPECT_EQ(openingAfter(1.4), 100);
  EXPECT_EQ(openingAfter(0.5), 0);

  // They open for a guest just before he reaches them.
  invite({"guest"}, "default");
  ASSERT_TRUE(play.until([] { return object(DOOR_LEFT)->isMoving(); }));
  // The guest is between x 960 and 980 when the door begins to move. Much earlier and it would
  // open for nobody, much later and he would walk into it.
  EXPECT_NEAR(object("guest")->map_position.x, 1120 - 150, 10);
}

// Checks several unrelated effects in one run. The steps depend on their order, as the last one
// waits until a set moment of the day.
TEST(CarlosRestaurant, UpgradesAndPropsTakeEffect) {
  Play play("carlos_restaurant_7", UPGRADED);
  EXPECT_EQ(station("pepper_red_1")->current_cooldown_time, 4.5);
  EXPECT_EQ(station("coffee_1")->current_overprocess_time, 0);
  EXPECT_TRUE(isShown("coffee_1") && isShown("soup_1"));
  play.click("upgradable_6");
  EXPECT_FALSE(isShown("upgradable_6"));
  play.click("hand_fan");
  play.click("hand_fan");
  play.wait(4.1);
  EXPECT_TRUE(isShown("upgradable_6"));
  EXPECT_EQ(std::ranges::count(play.sounds(), "fan_on_wall"), 2);
  // Both clicks on the hand fan play the sound, but the bonus is given once.
  EXPECT_EQ(play.bonuses("secret"), 1);
  // The wait is what is left until three quarters of the day. With a limit of 200 and 10 seconds
  // gone, it would be 150 - 10 = 140.
  play.wait(0.75 * gameState().level.time_limit - gameState().time);
  // 127.5 is half of the full 255, so the night layer must be halfway in at this moment.
  EXPECT_NEAR(MAP->getMapLayer("background_night")->alpha, 127.5, 0.1);
}

// Each pause begins with the look before it, so the beats of play keep their seconds where each
// step takes an update. Counted in updates, from one look to the next.
TEST(CarlosRestaurant, BeatsKeepTheirSecondsWhereEachStepTakesAnUpdate) {
  // A beat has a description, a level, a function that brings the beat about and counts its
  // updates, and the seconds it should last. Each function must return right at the start of the
  // counting, as updates spent in between would be missing from the result.
  const TimedBeat beats[] = {
      {"the fan is hidden while both its halves spin", "carlos_restaurant_7",
       [](Play& play) {
         play.click("upgradable_6");
         return updatesWhile(play, [] {
           return !isShown("upgradable_6") && object("fan_left")->isAnyFrameAnimationRunning() &&
                  object("fan_right")->isAnyFrameAnimationRunning();
         });
       },
       1.6},
      {"she thinks under her bubble before she writes", "carlos_restaurant_4",
       [](Play& play) {
         EXPECT_TRUE(play.until(isCloudUp));
         play.click("notepad_interactable");
         EXPECT_TRUE(play.until([&] { return !play.bubbles().empty(); }, 20));
         // Counts from the update in which the bubble appears. The next row starts at
         // "determined", just where this one ends, so the two beats are measured apart.
         return updatesWhile(play, [] { return PLAYER->expression != "determined"; });
       },
       1},
      {"she writes before the notepad is back", "carlos_restaurant_4",
       [](Play& play) {
         EXPECT_TRUE(play.until(isCloudUp));
         play.click("notepad_interactable");
         EXPECT_TRUE(play.until([] { return PLAYER->expression == "determined"; }, 20));
         return updatesWhile(play, [] { return !isShown("notepad_interactable"); });
       },
       1},
      {"a refused checkout is let go a second after her head shake", "carlos_restaurant_x2",
       [](Play& play) {
         keepOthersOut();
         // Nobody is there to pay, so the checkout is refused. Counting starts with the head
         // shake, not with the click, which leaves out her walk to the checkout.
         play.click("checkout1");
         EXPECT_TRUE(play.until(
             [] { return PLAYER->isFrameAnimationRunning(MAP->fail_frame_animation_name); }, 20));
         return updatesWhile(play, [] { return object("checkout1")->native->locked; });
       },
       1},
  };
  expectTheirSeconds(beats, {.story = false, .upgraded = true});
}

TEST(CarlosRestaurant, ReadingAddsUpOverSittings) {
  Play play("carlos_restaurant_2");
  play.send("task_law_book");
  // 19.5 seconds bring the progress to a half, so the whole takes 39. After the break, 19.3 more
  // make 38.8 and the task is still open; another 0.4 make 39.2 and it is done. Had the break
  // reset the progress, the second sitting would not be enough.
  play.wait(19.5);
  EXPECT_FALSE(isShown("task_law_book") || isShown("cloud_exclamation"));
  play.send("soup_0");
  EXPECT_NEAR(gameGui("progress_task")->progress, 0.5, 0.01);
  play.send("task_law_book");
  play.wait(19.3);
  EXPECT_TRUE(tasks::isOpen());
  play.wait(0.4);
  EXPECT_TRUE(tasks::isCompleted() && isShown("task_law_book"));
}

// As if the first two had been filled in long updates.
TEST(CarlosRestaurant, LastObjectMustBeFullWhateverTheOthersOvershoot) {
  const struct {
    Name level, first, second, last;
  } cases[] = {
      {"carlos_restaurant_3", "task_law_book_red", "task_law_book_blue", "task_files_sorted"},
      {"carlos_restaurant_5", "task_box_1", "task_box_2", "task_box_3"},
  };
  for (const auto& [level, first, second, last] : cases) {
    Play play(level);
    // Two objects at 1.05 add up to 2.1. If only the sum counted, the task would be over with the
    // last one at 0.9, since 2.1 + 0.9 = 3.
    object(first)->progress = object(second)->progress = 1.05;
    play.click(last);
    ASSERT_TRUE(play.until(isTaskOver, 10));
    EXPECT_GE(object(last)->progress, 1);
    EXPECT_FALSE(isShown(last));
    EXPECT_EQ(isShown("fiesta_carpet"), level == "carlos_restaurant_5");
    EXPECT_FALSE(isShown("fiesta_balloons_3"));
  }
}

TEST(CarlosRestaurant, NotepadCountsOnlyUnderItsCloud) {
  for (const bool one_step_an_update : {false, true}) {
    SCOPED_TRACE(one_step_an_update ? "one step an update" : "steps run on");
    Play play("carlos_restaurant_4", {.story = false, .one_step_an_update = one_step_an_update});
    // Sent before the first cloud, so this visit must not count as a note.
    play.send("notepad_interactable");
    for (int note = 1; note <= 5; ++note) {
      ASSERT_TRUE(play.until([] { return isShown("exclamation_mark"); }));
      // The clouds come at 20, 40, 60, 80 and 100 seconds. The tolerance stays at 0.2 for the
      // fifth as well, so small delays must not add up from note to note.
      EXPECT_NEAR(gameState().time, 20 * note, 0.2);
      play.send("notepad_interactable");
    }
    EXPECT_TRUE(tasks::isCompleted());
    EXPECT_EQ(play.bubbles().back(), "carlos_restaurant.TasksExtra_carlos_restaurant_4_kalira_4");
  }
}

TEST(CarlosRestaurant, EachThingCarriedCountsOnce) {
  Play play("carlos_restaurant_6");
  // The soup is taken twice but listed once. The list holds item names, not object ids, parted by
  // tabs and in the order they were first taken.
  for (const Name id : {"soup_0", "soup_0", "wine_red"}) play.send(id);
  EXPECT_EQ(gameState().valueOf<String>("collected_items"), "CR_SoupAjoblanco\tCR_WineRed");
}

TEST(CarlosRestaurant, TheDisguiseWearsOffAndBarsTheTable) {
  Play play("carlos_restaurant_9");
  // The two looks at 14.9 and 15.1 seconds enclose the moment at which the disguise ends, 15
  // seconds into the day.
  play.wait(14.9);
  EXPECT_EQ(PLAYER->data_name, "KaliraDisguised_Player");
  play.wait(0.2);
  EXPECT_EQ(PLAYER->data_name, "KaliraChef_Player");
  play.send("upgradable_2");
  // She was sent to upgradable_2, but the blocker in front of it is what ends up selected, and it
  // makes her say one line.
  EXPECT_EQ(tempState().selected->id, "table_blocker");
  EXPECT_EQ(play.bubbles().size(), 1U);

  play.send("task_make_up");
  play.wait(10);
  EXPECT_FALSE(isShown("table_blocker") || PLAYER->isAnyFrameAnimationRunning());
  EXPECT_NEAR(object("task_make_up")->progress, 1, 0.01);
}

TEST(CarlosRestaurant, TheCriticOrdersEveryDishOnce) {
  Play play("carlos_restaurant_10");
  ASSERT_TRUE(play.playUntil([] { return gameState().time >= 41; }));
  EXPECT_EQ(food_lists::ordered().size(), 2U);
  ASSERT_TRUE(play.playUntil(isTaskOver));
  // The match ignores order but not repeats: a dish ordered twice or left out fails it.
  EXPECT_THAT(food_lists::ordered(), testing::UnorderedElementsAreArray(finalItemsOf("food")));
}

TEST(CarlosRestaurant, OnlyPairsPay) {
  Play play("carlos_restaurant_x2");
  keepOthersOut();
  const Customer alone = bringPayingGuest(play, "alone");
  play.send("checkout1");
  // A guest alone is still let go, but his bill brings nothing.
  EXPECT_TRUE(alone->isCheckedOut());
  EXPECT_EQ(gameState().score, 0);

  const int bills =
      bringPayingGuest(play, "one")->checkout_score + bringPayingGuest(play, "two")->checkout_score;
  play.send("checkout1");
  // The bills are added up before the checkout. A pair must bring more than their sum, so paying
  // them out one by one at full price would not pass.
  EXPECT_GT(gameState().score, bills);
}

TEST(CarlosRestaurant, OneFlyerServesOneGuest) {
  Play play("carlos_restaurant_x4");
  keepOthersOut();
  bringPayingGuest(play, "one");
  const Customer two = bringPayingGuest(play, "two");
  play.send("invitation");
  play.click("one");
  play.send("two");
  // One flyer was picked up and two guests were visited, so 5 is the score for a single one handed
  // over.
  EXPECT_EQ(gameState().score, 5);
  EXPECT_TRUE(isShown("exclamation_mark"));
  EXPECT_TRUE(two->valueOf<Bool>("customer_script_assigned"));

  // He leaves without one in the very update that would complete the task.
  gameState().score = 10'000;
  // With the score far up and no time left, the level is due to end at once, and only the guest
  // without a flyer stands in the way of completing it.
  gameState().level.time_limit = 0;
  two->completeInteraction();
  const event::Result result = play.idleOut();
  EXPECT_EQ(result.task, TaskOutcome::Failed);
  EXPECT_TRUE(result.level_failed);
}

TEST(CarlosRestaurant, OneCarriedFlyerGoesToOneOfTwoServedAtOnce) {
  Play play("carlos_restaurant_x4");
  keepOthersOut();
  play.send("invitation");
  for (const char* id : {"one", "two"}) {
    invite({id}, "default");
  }
  play.wait(12);
  // Both orders are completed with no update in between, so both guests become ready for the one
  // carried flyer at the same time.
  for (const Customer& guest : MAP->customers) guest->completeOrder();
  play.wait(1);
  EXPECT_EQ(gameState().score, 5);
  // The score shows that one flyer was given, and this shows that it went to the guest invited
  // first.
  EXPECT_FALSE(customer("two")->valueOf<Bool>("flyer_given"));
}

TEST(CarlosRestaurant, EachLevelStartsFromItsOwnSpeeds) {
  Play play("carlos_restaurant_x1");
  // Beginning the same level again must set the speed, not multiply it: 2.5 applied on top of 2.5
  // would give 6.25. The move to x5 then shows that nothing is carried over into another level.
  play.begin("carlos_restaurant_x1");
  EXPECT_EQ(gameState().customer_waiting_speed, 2.5);
  play.begin("carlos_restaurant_x5");
  EXPECT_EQ(gameState().customer_waiting_speed, 1);
  play.click("soup_0");
  EXPECT_EQ(PLAYER->expression, "tired");
  play.wait(5);
  EXPECT_EQ(PLAYER->expression, "sad_tired");
}

}  // namespace
}  // namespace kalira
