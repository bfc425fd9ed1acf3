/*
 * Swaps a guest's steps, once, for a trip to an activity: he holds until served, takes the route,
 * then holds until he has finished consuming.
 */
#include "data/lib/area/activity_seats.h"

#include "data/lib/staging/words.h"

namespace kalira {

void ActivitySeats::attendTo(const Customer& guest) const {
  // A reference, so raising it below keeps later updates from resetting his new steps.
  Bool& has_his_steps = guest->variable<Bool>("customer_reset");
  if (has_his_steps || !guest->queue || guest->queue->data_name != queue) return;
  if (guest->getCurrentState() != State::WaitingForServe) return;

  guest->variable<Bool>("disable_bag_on_checkout") = true;
  guest->interpreter.reset();
  has_his_steps = true;
  guest->interpreter.registerScript({
      holdWhile([guest] { return guest->getCurrentState() == State::WaitingForServe; }),
      route(),
      holdWhile([guest] { return guest->getCurrentState() == State::Consuming; }),
  });
}

}  // namespace kalira
