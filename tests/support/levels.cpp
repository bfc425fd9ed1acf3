/*
 * Gives the level tests conditions to wait for, ways to bring guests in or keep them out, and
 * measures of how long things last. The conditions are handed to Play::until, which updates the
 * play until they hold. Durations are compared as whole updates, seconds times the engine's fps,
 * rounded. The shared test of failing tasks is defined here and run with the cases that each
 * episode supplies.
 */
#include "tests/support/levels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace kalira {

bool isTaskOver() { return !tasks::isOpen(); }

bool isCloudUp() { return isShown("exclamation_mark"); }

Condition shows(Name id) {
  return [id] { return isShown(id); };
}

// Holds its own copy of the guest's handle, so it can be kept and asked at later updates.
Condition isIn(const Customer& guest, State state) {
  return [guest, state] { return guest->getCurrentState() == state; };
}

Condition waitsForService(const Customer& guest) { return isIn(guest, State::WaitingForServe); }

Int counter(Name variable) { return gameState().valueOf<Int>(variable); }

bool isSet(Name variable) { return gameState().valueOf<Bool>(variable); }

Customer invite(const StringArray& ids, Name queue, const StringArray& order) {
  // Tables are looked up first, so a table wins over a line of the same name.
  Handle<tabora::CustomerQueue> place = MAP->findCustomerMultiQueue(queue);
  if (!place) place = MAP->findCustomerSingleQueue(queue);
  MAP->createCustomers(ids, StringArray(ids.size(), "Man1"), LAYER_OBJECTS, place, order);
  // The first id is the leader's, so the party must not be empty.
  return customer(ids.front());
}

void keepOthersOut() {
  MAP->findCustomerSingleQueue("default")->locked = true;
  for (const Table& table : MAP->customer_multi_queues) table->locked = true;
}

int updatesWhile(Play& play, const Condition& holds) {
  const std::int64_t start = play.engine.updates();
  // Past a minute the test is marked as failed, but the count so far is still returned.
  EXPECT_TRUE(play.until(std::not_fn(holds), 60)) << "it still holds a minute later";
  return static_cast<int>(play.engine.updates() - start);
}

void expectTheirSeconds(std::span<const TimedBeat> beats, headless::Options options) {
  // The options are the function's own copy, so the caller's stay as they are.
  options.one_step_an_update = true;
  for (const auto& [beat, level, updates, seconds] : beats) {
    SCOPED_TRACE(beat);
    Play play(level, options);
    // Rounded, as a duration need not be a whole number of updates: at 60 a second, 0.08 s is 4.8
    // and counts as 5.
    EXPECT_EQ(updates(play), std::lround(seconds * play.engine.options.fps));
  }
}

void expectTheirLengths(std::span<const TimedPause> pauses, void (*shut)()) {
  for (const TimedPause& pause : pauses) {
    SCOPED_TRACE(pause.what);
    Play play(pause.level,
              {.story = false, .upgraded = pause.upgraded, .one_step_an_update = true});
    // Others are shut out before the pause begins, so that no chance guest comes between the two
    // looks.
    shut();
    pause.begin(play);
    // If a look never comes, the function ends here and the pauses after it are not measured.
    ASSERT_TRUE(play.until(pause.from, 60));
    const double from = gameState().time;
    ASSERT_TRUE(play.until(pause.to, 60));
    // Both sides are rounded to updates, so small errors in the sum of game time do not matter.
    EXPECT_EQ(std::lround((gameState().time - from) * play.engine.options.fps),
              std::lround(pause.seconds * play.engine.options.fps));
  }
}

void doNothing(Play& /*play*/) {}

TEST_P(FailingTask, FailsOnceAfterItsBlunder) {
  Play play(GetParam().level);
  GetParam().blunder(play);
  // Ends on a completion too, hence the separate check that the task has failed.
  ASSERT_TRUE(play.until(isTaskOver));
  EXPECT_TRUE(tasks::isFailed());
  EXPECT_GE(gameState().time, GetParam().earliest);
  EXPECT_LE(gameState().time, GetParam().latest);
  // And so it stays.
  const event::Result result = play.idleOut();
  EXPECT_EQ(result.task, TaskOutcome::Failed);
  EXPECT_EQ(result.level_failed, GetParam().fails_level);
  // Counted after the level has been played out, so a second failure later on would show.
  EXPECT_EQ(std::ranges::count(play.sounds(), "task_failed"), 1);
}

}  // namespace kalira
