// The massage place. Its guest orders the oil, and the heroine stays with him while he enjoys it.
#include "data/lib/rules/errands.h"
#include "data/lib/util/shorthand.h"
#include "data/maps/barbecue/scripts/area.h"

namespace kalira::barbecue {
namespace {

constexpr Name MASSAGE_QUEUE = "massage_queue";
constexpr Name MASSAGE_OIL_ID = "oil_massage";
constexpr Name MASSAGE_UNIT = "scripts/massage_queue_activate";
constexpr double REFUSAL_TIME = 0.5;

// Bools of the game state.
constexpr Name MASSAGE_ORDERED = "massage_ordered";
constexpr Name MASSAGE_ACTIVATED_VARIABLE_ID = "massage_activated";
constexpr Name HAS_OIL = "has_oil";

Bool& isUnderWay() { return gameState().variable<Bool>(MASSAGE_ACTIVATED_VARIABLE_ID); }

Bool& hasOil() { return gameState().variable<Bool>(HAS_OIL); }

bool searchTrayForOil(const String& oil) {
  for (const auto& item : gameState().items) {
    const bool is_oil = item->name == oil;
    qbind::log::warn(is_oil ? "Našao ulje!" : "Nije našao ulje!");
    if (is_oil) return true;
  }
  return false;
}

// What the list needs, as it is at the click.
struct Massage {
  Table place;
  Object bench;
  Customer guest;
  String oil;
  double consume_time = 0;
  String work_animation;
  String fail_animation;
};

// A step of the heroine, at the place. The guest may have lost patience while she was on her way.
void massage(const Massage& at_click) {
  const Customer& guest = at_click.guest;
  if (!guest || guest->queue != at_click.place) return;
  hasOil() = searchTrayForOil(at_click.oil);
  qbind::log::warn(hasOil() ? "true" : "false");
  if (!hasOil()) {
    self()->startFrameAnimation(at_click.fail_animation);
    if (at_click.bench) at_click.bench->releaseActivationLock();
    isUnderWay() = false;
    return startWaiting(REFUSAL_TIME);
  }
  self()->turnToward(at_click.bench);
  guest->tryServe();
  self()->startFrameAnimation(at_click.work_animation);
  startWaiting(at_click.consume_time);
}

void sendToMassage() {
  const Object bench = tempState().selected;
  const Table place = MAP->findCustomerMultiQueue(MASSAGE_QUEUE);
  const Customer guest = firstCustomerAt(place);
  hasOil() = false;
  if (isUnderWay()) qbind::log::warn("Returned.");
  if (isUnderWay() || !guest) return bench->releaseActivationLock();

  isUnderWay() = true;
  const Massage at_click{
      .place = place,
      .bench = bench,
      .guest = guest,
      .oil = station(MASSAGE_OIL_ID)->item_name,
      .consume_time = guest->consume_time,
      .work_animation = MAP->work_frame_animation_name,
      .fail_animation = MAP->fail_frame_animation_name,
  };
  sendHeroine({
      untilStill(SELF),
      atEase(SELF),
      walkToAndWait(SELF, place->activation_object->activation_map_position),
      release(bench),
      [at_click] { massage(at_click); },
      together({stopAnimation(SELF), [] { isUnderWay() = hasOil() = false; }}),
  });
}

}  // namespace

void openMassagePlace() {
  gameState().createVariable<Bool>(MASSAGE_ORDERED);
  gameState().createVariable<Bool>(MASSAGE_ACTIVATED_VARIABLE_ID);
}

// It stays armed from the guest's order until he has gone.
void armMassagePlace() {
  if (!isShown(MASSAGE_OIL_ID)) return;
  const Table place = MAP->findCustomerMultiQueue(MASSAGE_QUEUE);
  const Customer guest = firstCustomerAt(place);
  Bool& is_armed = gameState().variable<Bool>(MASSAGE_ORDERED);
  if (guest && !is_armed && guest->getCurrentState() == State::WaitingForServe) {
    is_armed = true;
    place->activation_object->activation_script = MASSAGE_UNIT;
  } else if (!guest && is_armed) {
    is_armed = false;
    place->activation_object->activation_script = "";
  }
}

Units massagePlace() { return {{MASSAGE_UNIT, sendToMassage}}; }

}  // namespace kalira::barbecue
