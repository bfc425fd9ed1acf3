/*
 * Shared helpers for restaurant units: walking the heroine to the counter, offering a second
 * station, setting up the cleaner, and the customers' part of each update.
 */
#include "data/lib/area/restaurant.h"

#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/rules/errands.h"
#include "data/lib/util/global_functions.h"

namespace kalira {
namespace {

void sendToCounter(const StepList& on_arrival) {
  sendHeroine({
      [] {
        const auto node = MAP->findNodePosition("counter_walk_activation");
        if (node) self()->moveTo(node->x, node->y);
      },
      untilStill(SELF),
      on_arrival,
  });
  // Frees the clicked object right away, without waiting for the walk queued above.
  tempState().selected->releaseActivationLock();
}

}  // namespace

void walkToMainCounter() { sendToCounter({}); }

void walkToMainCounterAndRelease() {
  sendToCounter([] {
    // Reads the selection on arrival, when it may be another object than the one clicked, or none.
    if (tempState().selected) tempState().selected->releaseActivationLock();
  });
}

bool hasSecondVariant(Name item_name) {
  const tabora::DataManager data = tabora::dataManager();
  return data.findItemSetUnlockedLevelCount(data.findItemSetByItemName(item_name)).count > 1;
}

void offerSecondStation(Name id, Name item_name) {
  // Does nothing otherwise, so the station has to start out hidden.
  if (hasSecondVariant(item_name)) setVisible(id, true);
}

void letKaliraClean(Name idle_animation) {
  // Uses the player's own id, so the heroine on the map takes the job herself.
  prepareCleaner("KaliraChef_Player", PLAYER->id, KALIRA_CHEF_CLEANER_CLEANING_ANIMATON_NAME,
                 MAP->fail_frame_animation_name, idle_animation);
}

void poseIdleCleaner(Name id, Name pose) {
  if (MAP->valueOf<Bool>(CLEANERS_VALID_VARIABLE_NAME)) setHelperIdlePose(id, pose);
}

void attendToCustomers() {
  for (const Customer& guest : MAP->customers) checkCustomerMoodSounds(guest);
  toggleCounterTakeoutBags(MAP->customers);
}

}  // namespace kalira
