// The built-in actions: what the heroine does at a station, a table, a customer or the checkout.
#include "headless/engine.h"

namespace headless {
namespace {

using osprel::MapObject;
using osprel::StepList;
using osprel::actions::self;
using osprel::actions::startWaiting;
using osprel::actions::waitWhile;

constexpr double REFUSAL_TIME = 0.3;
constexpr double SERVING_TIME = 0.4;

const osprel::Map& map() { return *osprel::gameState().map; }

void refuse(const std::string& animation) {
  self()->startFrameAnimation(animation);
  startWaiting(REFUSAL_TIME);
}

void work(double seconds) {
  if (seconds <= 0) return;
  self()->startFrameAnimation(map().work_frame_animation_name);
  startWaiting(seconds);
}

// Stops the working animation and no other, so a refusal started in the step before plays on.
void stopWorking() {
  if (self()->isFrameAnimationRunning(map().work_frame_animation_name)) {
    self()->stopFrameAnimation();
  }
}

// Each step tests the target again, since it can be gone by the time the step runs.
StepList walkTo(const Handle<MapObject>& target) {
  return {
      [target] {
        if (target) self()->moveToPosition(target->activation_map_position);
      },
      [] { waitWhile(self()->isMoving()); },
      [target] {
        if (target) self()->turnToward(target);
      },
  };
}

// prepareExecute marks the station before the work, and execute uses it afterwards. A refusal
// leaves the mark unset, so the last step then changes nothing at the station.
StepList use(const Handle<Station>& station) {
  return {
      [station] { waitWhile(station && station->isProcessing()); },
      [station] {
        if (!station) return;
        if (station->prepareExecute()) return work(station->work_time);
        // Only picks which refusal to show: a full tray has an animation of its own.
        const bool full = station->fillsTray() && !engine().tray.hasRoom();
        refuse(full ? map().inventory_full_frame_animation_name : map().fail_frame_animation_name);
      },
      [station] {
        // A continuous station leaves her working animation running into whatever comes next; one
        // that has been removed does not.
        if (!station || !station->isContinuous()) stopWorking();
        if (station) station->execute();
      },
  };
}

void serve(const Handle<tabora::Customer>& customer) {
  if (!customer || !customer->tryServe()) return refuse(map().fail_frame_animation_name);
  self()->startFrameAnimation(engine().stage().data.serve_animation);
  startWaiting(SERVING_TIME);
}

StepList takePayment(const Handle<tabora::Checkout>& checkout) {
  return {
      [checkout] {
        const auto& line = checkout->customer_single_queue;
        // The queue is asked first, so the sound and the serving time come only after it has
        // processed a customer.
        if (!line || !line->tryProcessCustomers(checkout)) {
          return refuse(map().fail_frame_animation_name);
        }
        sonra::manager().play(tabora::Checkout::checkout_sound_name);
        work(checkout->serve_time);
      },
      stopWorking,
  };
}

StepList errandAt(const Handle<MapObject>& object) {
  if (const auto station = object.as<Station>()) return use(station);
  if (const auto checkout = object.as<tabora::Checkout>()) return takePayment(checkout);
  if (const auto customer = object.as<tabora::Customer>()) return [customer] { serve(customer); };
  for (const auto& table : map().customer_multi_queues) {
    if (table->activation_object != object) continue;
    return [table] {
      // The guest is picked when she gets there, not at the click; an empty table ends in a
      // refusal.
      serve(table->customers.empty() ? Handle<tabora::Customer>() : table->customers.front());
    };
  }
  return {};
}

}  // namespace

void Restaurant::sendHeroineTo(const Handle<MapObject>& object) {
  const StepList errand = errandAt(object);
  // An object without an errand is not even walked to.
  if (errand.size() > 0) stage_.player->interpreter.registerScript({walkTo(object), errand});
}

}  // namespace headless
