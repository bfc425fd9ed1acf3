// Day 5: Tony eats his way through the menu, a dish every 45 seconds. The task fails when he has
// waited for one through all his moods.
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/rules/guests.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

// Runs the tasting task. The setup script creates the food lists and hangs a Tasting object on the
// logic update, and the init script seats Tony and Jennifer as permanent guests. On each update
// while the task is open, Tasting may order a dish for Tony, notes the dish once he is eating it,
// and then decides between success and failure. The shared list of eaten dishes drives both the
// choice of the next dish and the end of the task.
constexpr Name TONY_PERMANENT_ID = "tony_permanent_id";
constexpr Name JENNIFER_PERMANENT_ID = "jennifer_permanent_id";
constexpr double TASK_ORDER_INTERVAL = 45;
constexpr double TASK_COUNTER_START_TIME = 0;
constexpr int GRUMPY_MOOD = 1;

// 0 for as long as the engine has not given him his waiting times.
double patienceOf(const Customer& guest) {
  double seconds = 0;
  // Adds up one waiting time for each mood step below the default, and stops early if the list is
  // shorter. With a default mood of 3 and times of 10, 12, 14 and 16 seconds, the result would be
  // 36.
  for (int step = 0; step < tabora::Customer::default_mood && step < std::ssize(guest->wait_times);
       ++step) {
    seconds += guest->wait_times[step];
  }
  return seconds;
}

class Tasting {
 public:
  void update() {
    const Customer tony = customer(TONY_PERMANENT_ID);
    StringArray& food = food_lists::food();
    StringArray& eaten = food_lists::ordered();
    if (food.empty()) food = finalItemsOf("food");

    const double now = gameState().time;
    // The start time begins at 0, so the first order comes at 45 seconds at the earliest, and then
    // only once Tony is in the neutral waiting state.
    if (now >= start_time_ + TASK_ORDER_INTERVAL &&
        tony->getCurrentState() == State::WaitingNeutral) {
      orderUntriedDish(tony);
    }
    // This holds on every update while he eats, so the check for the dish keeps it from being
    // counted more than once.
    if (tony->getCurrentState() == State::Consuming && dish_ && !table::has(eaten, *dish_)) {
      eaten.push_back(*dish_);
    }
    // While his mood is 1 or lower the interval keeps starting afresh, so the next order is at
    // least 45 seconds after his mood has risen again.
    if (tony->mood <= GRUMPY_MOOD) start_time_ = now;

    // An empty menu would otherwise count as finished, since 0 is not less than 0. Success is
    // tested before patience and returns, so it wins when both fall in one update.
    if (!food.empty() && eaten.size() >= food.size()) return tasks::complete();
    if (patience_ == 0) patience_ = patienceOf(tony);
    // Without the test for 0, a guest whose waiting times are not yet set would fail the task at
    // once.
    if (patience_ > 0 && tony->time_waited >= patience_) tasks::fail();
  }

 private:
  void orderUntriedDish(const Customer& tony) {
    // A copy, so that striking out the eaten dishes leaves the shared menu whole.
    StringArray candidates = food_lists::food();
    std::erase_if(candidates,
                  [](const String& dish) { return table::has(food_lists::ordered(), dish); });
    if (candidates.empty()) return;
    // Kept in the object because the dish is noted as eaten only on a later update, when he is
    // consuming it.
    dish_ = pickFromAllButLast(candidates);
    tony->startPermanentCustomerOrder({*dish_});
    start_time_ = gameState().time;
  }

  double start_time_ = TASK_COUNTER_START_TIME;
  double patience_ = 0;
  std::optional<String> dish_;  // ordered last
};

void prepare() {
  hideAll({"necklace_green", "fries", "bucket", "jello_red", "sauce_hamby"});
  if (!gameState().isLevelStarted()) return;

  entertainers::setup();
  hooks()._onSceneUpdateInput = entertainers::update;
  food_lists::create();
  tasks::enableDefaultCompletedOnFinish();
  tasks::setupGui();
  hireMoreyAndDj();
  // The hook owns the Tasting object, so its start time, patience and last dish last from one
  // update to the next. The lambda is mutable because update() changes them.
  hooks()._onSceneUpdateLogic = [tasting = Tasting()]() mutable {
    updateStaff();
    if (tasks::isOpen()) tasting.update();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests(TABLE_RIGHT_QUEUE, {{TONY_PERMANENT_ID, "TonySeated"},
                                          {JENNIFER_PERMANENT_ID, "JenniferSeated"}});
}

}  // namespace

Units day5() {
  return {
      {"barbecue_5/default", prepare},
      {"barbecue_5/init", init},
  };
}

}  // namespace kalira::barbecue
