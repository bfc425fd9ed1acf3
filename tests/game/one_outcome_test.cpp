// An update in which a level's rules end its task twice tells only how it ends: one sound, one
// picture, and the bonus only for a task that ends completed.
#include <functional>

#include "tests/support/levels.h"

namespace kalira {
namespace {

// Brings a level to the brink of the update in which its rules end the task twice, runs that
// single update and checks what it tells. Each `Ending` row pairs a level with a `reach` function
// that plays on and then sets the last conditions by hand, without running the deciding update
// itself. The helpers above the rows do the waiting, serving and mood keeping, and they share the
// global game state with the test. `reach` must therefore leave the task open, and whatever it
// sets last is what the deciding update sees.
constexpr double UPDATE = 1.0 / 60;

double timeLimit() { return gameState().level.time_limit; }

// Plays on, calling `keep` before each update, until the next update would have that time.
void runUpTo(Play& play, double at, const std::function<void()>& keep = {}) {
  // Stops while the clock is still short of `at`, so the caller's next update is the first to
  // reach it: for `at` = 1.0 and a clock that started at 0, at 59/60. The 1e-9 absorbs rounding in
  // the summed time; without it, a sum a hair below `at` would let one update too many run.
  // Passing `timeLimit() + UPDATE` stops one update later, with the limit already reached.
  while (gameState().time + UPDATE < at - 1e-9 && tasks::isOpen()) {
    if (keep) keep();
    play.update();
  }
  // A fatal assertion leaves only this function, and the caller goes on. The test body therefore
  // asks again whether the task is open before it runs the deciding update.
  ASSERT_TRUE(tasks::isOpen()) << "at " << gameState().time;
}

// The closure keeps its own String, so it does not depend on how long the caller's name lives, and
// it looks the customer up afresh at each call.
std::function<void()> calm(Name id) {
  return [id = String(id)] { customer(id)->mood = 5; };
}

// The customer must already be in the level, since he is looked up once before the wait. His mood
// is put back to 5 at each check, so waiting does not wear it down.
Customer waitForOrder(Play& play, Name id) {
  const Customer guest = customer(id);
  EXPECT_TRUE(play.until([&] {
    calm(id)();
    return !guest->current_order_names.empty();
  }));
  return guest;
}

// He is served at that time, and gives the time of his next order.
double nextOrderAfterServing(Play& play, Name id, double serve_at) {
  const Customer guest = customer(id);
  runUpTo(play, serve_at, calm(id));
  guest->completeOrder();
  // One update passes before the order list is looked at, so that names still listed from the
  // order just served are not taken for the next one.
  play.update();
  EXPECT_TRUE(play.until([&] {
    calm(id)();
    return !guest->current_order_names.empty();
  }));
  return gameState().time;
}

// The last dish is served just past the limit, so soon after its order that no new one comes. An
// order served after the interval has passed is followed by the next at once.
void serveLastDishLate(Play& play, Name id, Name counter, int before_goal, double interval) {
  waitForOrder(play, id);
  // With an interval of 15 the earlier dish is served 7.5 s before the limit, with 40 it is 20 s.
  // The next order has to come more than a second before the limit, so that it is in hand when the
  // day ends.
  EXPECT_LT(nextOrderAfterServing(play, id, timeLimit() - interval / 2), timeLimit() - 1);
  runUpTo(play, timeLimit() + UPDATE, calm(id));
  // Written after all the waiting, so whatever the earlier serving added to the counter does not
  // matter.
  gameState().variable<Int>(counter) = before_goal;
  customer(id)->completeOrder();
}

void servedWithTheMoodDrop(Play& play, Name id, Name served, int before_goal) {
  const Customer guest = waitForOrder(play, id);
  play.update();
  // This counter is a list of names where the others are an Int, so it is filled with
  // `before_goal` entries to have the same count.
  if (served == String("items_served")) {
    gameState().variable<StringArray>(served) = StringArray(before_goal, "served");
  } else {
    gameState().variable<Int>(served) = before_goal;
  }
  // The bad mood and the finished order are both set with no update between them, so the deciding
  // update meets them together.
  guest->mood = 1;
  guest->completeOrder();
}

int cracks() {
  int count = 0;
  for (int k = 1; k <= 12; ++k) count += object(concat("egg_cracked_", k)) ? 1 : 0;
  return count;
}

// Gives the egg with the lowest number, or an empty Object when there is none, which callers can
// test as a bool.
Object wholeEgg() {
  for (int k = 1; k <= 12; ++k) {
    if (const Object egg = object(concat("egg_interactable_", k))) return egg;
  }
  return {};
}

struct Ending {
  Name level;
  // Brings the level to the update before the one that ends its task twice.
  std::function<void(Play&)> reach;
  TaskOutcome outcome;
  // Checked apart from the outcome: a task can end completed in a level that is failed.
  bool level_failed = false;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of `Ending`;
// failures then name the level.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.level; }

class TwoEndsInOneUpdate : public testing::TestWithParam<Ending> {};

TEST_P(TwoEndsInOneUpdate, TellOnlyTheLast) {
  const Ending& ending = GetParam();
  Play play(ending.level);
  keepOthersOut();
  ending.reach(play);
  ASSERT_TRUE(tasks::isOpen());
  // Score and bonus rule are read before the deciding update, which may change them.
  const int score = gameState().score;
  const bool pays = paysBonuses();
  // Drops what was recorded on the way, so that the counts below cover the deciding update alone.
  play.events.clear();
  play.update();

  const bool completed = ending.outcome == TaskOutcome::Completed;
  EXPECT_EQ(tasks::isCompleted(), completed);
  EXPECT_EQ(tasks::isFailed(), !completed);
  EXPECT_EQ(gameState().level_failed, ending.level_failed);
  const StringArray sounds = play.sounds();
  EXPECT_EQ(std::ranges::count(sounds, "task_completed"), completed ? 1 : 0);
  EXPECT_EQ(std::ranges::count(sounds, "task_failed"), completed ? 0 : 1);
  const int bonus = completed && pays ? TASK_SCORE : 0;
  EXPECT_EQ(play.bonuses("task"), bonus > 0 ? 1 : 0);
  // Points for a dish served in the same update may come on top, so the gain is a range: from
  // TASK_SCORE to just under twice that when the bonus is paid, otherwise from 0 to just under
  // TASK_SCORE. A second bonus would break the upper bound.
  EXPECT_GE(gameState().score, score + bonus);
  EXPECT_LT(gameState().score, score + bonus + TASK_SCORE);
  EXPECT_EQ(gameGui("image_task")->image,
            completed ? "gui.gui/task_completed" : "gui.gui/task_failed");
  EXPECT_EQ(gameGui("animator_task_scaler_x")->enabled, !completed);
}

using enum TaskOutcome;

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, TwoEndsInOneUpdate,
    testing::Values(
        // Idle too long, and the pass mark reached at the limit.
        Ending{"carlos_restaurant_8",
               [](Play& play) {
                 Float& idle = gameState().variable<Float>("player_idle_timer");
                 // Held at 8 all the way, the timer cannot run out early; the 1/60 set afterwards
                 // is used up by a single update.
                 runUpTo(play, timeLimit(), [&] { idle = 8; });
                 gameState().score = gameState().level.scores[0];
                 idle = UPDATE;
               },
               Completed},
        // The critic sulks just as the day is over.
        Ending{"carlos_restaurant_10",
               [](Play& play) {
                 runUpTo(play, timeLimit() + UPDATE, calm("perma_phillipe"));
                 customer("perma_phillipe")->mood = 3;
               },
               Failed},
        Ending{"sophie_restaurant_2",
               [](Play& play) {
                 runUpTo(play, timeLimit() + UPDATE);
                 gameState().variable<Int>("task_counter") = 6;
               },
               Failed},
        Ending{"sophie_restaurant_6",
               [](Play& play) { servedWithTheMoodDrop(play, "perma_james", "task_counter", 5); },
               Completed},
        Ending{"sophie_restaurant_9",
               [](Play& play) { servedWithTheMoodDrop(play, "perma_sophie", "task_counter", 5); },
               Failed},
        // An item spoils on the update that reaches the limit with the mark made.
        Ending{"sophie_restaurant_x4",
               [](Play& play) {
                 // Puts an item in play, which `items.front()` below needs. Its time is held at 0
                 // until the last moment, so it cannot spoil sooner.
                 play.send("croissant");
                 runUpTo(play, timeLimit(), [] {
                   for (const auto& item : gameState().items) item->time = 0;
                 });
                 gameState().score = gameState().level.scores[0];
                 gameState().items.front()->time = 100;
               },
               Completed, true},
        Ending{"luigi_restaurant_1",
               [](Play& play) {
                 serveLastDishLate(play, "luigi_permanent_id", "task_counter", 2, 15);
               },
               Completed},
        Ending{"luigi_restaurant_2",
               [](Play& play) {
                 servedWithTheMoodDrop(play, "luigi_permanent_id", "items_served", 3);
               },
               Completed},
        Ending{"luigi_restaurant_5",
               [](Play& play) {
                 runUpTo(play, timeLimit());
                 object("cellar_interactable")->progress = 1;
               },
               Completed},
        Ending{"luigi_restaurant_7",
               [](Play& play) {
                 runUpTo(play, timeLimit() + UPDATE);
                 for (const Station& shelf : MAP->map_items) {
                   // Stations with a maximum of 0 hold no stock and are left alone.
                   if (shelf->max_stock_count > 0) shelf->stock_count = shelf->max_stock_count;
                 }
               },
               Completed},
        Ending{"luigi_restaurant_8",
               [](Play& play) {
                 runUpTo(play, timeLimit());
                 gameState().score = gameState().level.scores[0];
                 gameState().all_added_item_names = {"LR_Tiramisu", "LR_Tiramisu"};
               },
               Completed},
        Ending{"luigi_restaurant_10",
               [](Play& play) {
                 runUpTo(play, timeLimit() - 20);
                 const Customer guest = invite({"gloche_guest"}, "table_left", {"LR_TaskGloche"});
                 ASSERT_TRUE(play.until([&] {
                   guest->mood = 5;
                   return bool(guest->getVariable<Bool>("customer_order_counted"));
                 }));
                 runUpTo(play, timeLimit() + UPDATE, [guest] { guest->mood = 5; });
                 // Set only once the guest's own order has been counted, so that this count cannot
                 // add to the 4.
                 gameState().variable<Int>("order_counter") = 4;
                 guest->completeOrder();
               },
               Completed},
        // The countdown runs out on the update that finds the room empty: with the mark made, and
        // without it, when the level fails twice.
        Ending{"luigi_restaurant_x3",
               [](Play& play) {
                 runUpTo(play, timeLimit() + UPDATE);
                 gameState().score = gameState().level.scores[0];
                 gameState().variable<Bool>("cleaning_needed") = true;
                 // Half an update is left, so the next one takes the countdown from 1/120 to below
                 // zero.
                 gameState().variable<Float>("progress_counter") = UPDATE / 2;
               },
               Completed, true},
        Ending{"luigi_restaurant_x3",
               [](Play& play) {
                 runUpTo(play, timeLimit() + UPDATE);
                 gameState().variable<Bool>("cleaning_needed") = true;
                 gameState().variable<Float>("progress_counter") = UPDATE / 2;
               },
               Failed, true},
        Ending{
            "farmer_market_7",
            [](Play& play) { serveLastDishLate(play, "dad_permanent_id", "TASK_COUNTER", 4, 40); },
            Completed},
        // The fifth egg cracks as the day ends above the mark.
        Ending{"farmer_market_x4",
               [](Play& play) {
                 ASSERT_TRUE(play.until([] { return cracks() == 4; }));
                 Bool& holding = PLAYER->variable<Bool>("is_egg_pickup_locked");
                 holding = true;
                 ASSERT_TRUE(play.until([] { return bool(wholeEgg()); }));
                 holding = false;
                 wholeEgg()->interpreter.waiting_time = 0;
                 // The limit is moved to the egg, whenever that came: the next update passes it by
                 // half an update. No update may run between these lines, or the day would end
                 // before the test looks.
                 gameState().level.time_limit = gameState().time + UPDATE / 2;
                 gameState().score = gameState().level.scores[0] + 1;
               },
               Completed, true},
        Ending{
            "steve_restaurant_4",
            [](Play& play) { servedWithTheMoodDrop(play, "steve_permanent", "items_served", 3); },
            Completed},
        Ending{"steve_restaurant_5",
               [](Play& play) {
                 runUpTo(play, timeLimit() + UPDATE);
                 object("morey_interactable")->variable<Int>("piano_tune_counter") = 6;
               },
               Failed},
        Ending{"steve_restaurant_7",
               [](Play& play) {
                 runUpTo(play, timeLimit() + UPDATE);
                 gameState().variable<Int>("task_counter") = 3;
               },
               Completed}),
    levelOf<Ending>);

}  // namespace
}  // namespace kalira
