/*
 * Lets chores that are called again and again act only when they are due. The mood flags and the
 * blink time are kept in variables of the customer or the object itself, so this code holds no
 * state between calls. The takeout bags are map objects under three fixed ids, which one function
 * sets from the customers in line and another hides together.
 */
#include "data/lib/util/upkeep.h"

#include <algorithm>

#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

constexpr Name TAKEOUT_BAGS[] = {"takeout_1", "takeout_2", "takeout_3"};
constexpr int ANGRY_BELOW = 2;
constexpr int ANNOYED_BELOW = 3;

// The flag is set even when the sound is skipped because it is already playing, so this guest does
// not make it later.
void soundOnceBelow(int mood, const Customer& guest, Name flag, Name sound) {
  Bool& has_sounded = guest->variable<Bool>(flag);
  if (has_sounded || guest->mood >= mood) return;
  if (sonra::manager().getPlayingCount(sound) == 0) playSound(sound);
  has_sounded = true;
}

}  // namespace

void setHelperIdlePose(Name map_helper_id, Name pose, Name expression) {
  const Object helper = object(map_helper_id);
  if (!helper || helper->pose == pose || helper->isAnyFrameAnimationRunning()) return;
  if (isStandingOn(helper, CLEANERS_STARTING_NODE_ID) ||
      isStandingOn(helper, ENTERTAINERS_STARTING_NODE_ID)) {
    setPose(helper, pose, expression);
  }
}

void toggleVisibility(const Object& blinker, double toggle_interval) {
  if (!blinker) return qbind::log::error("Null parametar provided in ToggleVisibility() method!");
  Float& next_flip = blinker->variable<Float>("blink_counter");
  const double now = gameState().time;
  if (now < next_flip) return;
  next_flip += toggle_interval;
  // With an interval of 0.5 and a flip due at 10, a call at 10.1 flips and sets 10.5 as the next.
  // Had that call come at 12, past 10.5 + 0.5, it would only set the mark to 12, and the next call
  // would flip.
  if (now > next_flip + toggle_interval) {
    next_flip = now;  // the beat starts again after a break
  } else {
    blinker->visible = !blinker->visible;
  }
}

bool checkForInstalledCustomers() {
  return std::ranges::any_of(MAP->customers, [](const Customer& guest) {
    return guest->getCurrentState() != State::Leaving || guest->visible;
  });
}

void checkCustomerMoodSounds(const Customer& guest) {
  soundOnceBelow(ANGRY_BELOW, guest, CUSTOMER_GOT_ANGRY_VARIABLE_NAME, "customer_becomes_angry");
  soundOnceBelow(ANNOYED_BELOW, guest, CUSTOMER_GOT_ANNOYED_VARIABLE_NAME,
                 "customer_becomes_annoyed");
}

void toggleCounterTakeoutBags(const std::vector<Customer>& map_customers) {
  const auto line = MAP->findCustomerSingleQueue("default");
  for (int i = 0; line && i < line->front_size && i < std::ssize(TAKEOUT_BAGS); ++i) {
    const Object bag = object(TAKEOUT_BAGS[i]);
    if (!bag) continue;
    for (const Customer& guest : map_customers) {
      if (guest->isLeader() || guest->isFollower()) continue;
      if (guest->map_position != line->positions.at(i)) {
        bag->visible = false;
      } else if (guest->getCurrentState() == State::WaitingForCheckout) {
        bag->visible = true;
        // A later guest who stands elsewhere would hide the bag again.
        break;
      }
    }
  }
}

void disableCustomerBags() {
  for (const Name id : TAKEOUT_BAGS) {
    if (const Object bag = object(id)) bag->visible = false;
  }
}

}  // namespace kalira
