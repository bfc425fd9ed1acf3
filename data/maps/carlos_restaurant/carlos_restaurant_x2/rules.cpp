// Extra level 2: guests pay only when two or more are checked out at once. Reach the pass mark
// before time runs out.
#include <algorithm>

#include "data/lib/rules/guests.h"
#include "data/lib/rules/score_goal.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr std::size_t SMALLEST_PAYING_BATCH = 2;

void prepare() {
  stockStations();
  hideAll({"mussel"});
  showAll({"ice_cream"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireCarlos();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) judgeScore({.when = When::AfterTimeLimit, .below = Below::FailTask});
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  if (MAP->checkout) MAP->checkout->activation_script = unitOfLevel("custom_checkout_activate");
  dressForFiesta();
}

// She stays at the checkout a second after her work there, or after her head shake.
constexpr double AFTER_CHECKOUT = 1;

// The serve time and the second after it are one pause, asked in the step that checks out: so the
// head shake of a refusal begins with its second wherever each step takes an update.
void checkOut() {
  const auto& checkout = MAP->checkout;
  self()->turnToward(checkout);
  const std::vector<Customer> batch = checkout->customer_single_queue->processable_customers();
  if (batch.size() < SMALLEST_PAYING_BATCH) {
    for (const Customer& guest : batch) stripPay(guest);
  }
  if (!checkout->customer_single_queue->tryProcessCustomers(checkout)) {
    if (!MAP->fail_frame_animation_name.empty()) {
      self()->startFrameAnimation(MAP->fail_frame_animation_name);
    }
    return startWaiting(AFTER_CHECKOUT);
  }
  if (!MAP->work_frame_animation_name.empty()) {
    self()->startFrameAnimation(MAP->work_frame_animation_name);
  }
  const Name sound = tabora::Checkout::checkout_sound_name;
  if (!sound.empty()) playSound(sound);
  startWaiting(std::max(checkout->serve_time, 0.0) + AFTER_CHECKOUT);
}

StepList checkoutSteps() {
  return {
      [spot = MAP->checkout->activation_map_position] { self()->moveToPosition(spot); },
      untilStill(SELF),
      checkOut,
      together({stopAnimation(SELF), release(MAP->checkout)}),
  };
}

void goToCheckout() {
  PLAYER->interpreter.loadScript(unitOfLevel("custom_checkout_player_script"));
}

}  // namespace

Units extra2() {
  return {
      {"carlos_restaurant_x2/default", prepare},
      {"carlos_restaurant_x2/init", init},
      {"carlos_restaurant_x2/custom_checkout_activate", goToCheckout},
      {"carlos_restaurant_x2/custom_checkout_player_script", checkoutSteps},
  };
}

}  // namespace kalira::carlos_restaurant
