// A click on the entertainer: a static one performs, a walking one waits for a table to be picked.
#include <algorithm>

#include "data/lib/generic_lib/cleaners.h"
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/generic_scripts/generic_scripts.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

// Taken by refuse() when _startRefusal() gives no length, so that a refusal still holds its step
// for a moment.
constexpr double REFUSAL_TIME_WITHOUT_ANIMATION = 1;

// Gives the table the script of entertainerQueueActivate(), so that a click on it sends the
// entertainer there. It needs customers, a free script and a node named after the table. An
// occupied table that lacks the node, or has a script other than the cleaners', is passed over
// without a message.
void arm(const Table& table) {
  const String& name = table->data_name;
  if (!table->activation_object) {
    return qbind::log::error("Customer multi queue '" + name + "' has no activation object.");
  }
  // A reference, so the assignment below changes the object itself.
  String& activation_script = table->activation_object->activation_script;
  if (!table->customers.empty() && activation_script.empty() &&
      MAP->findNodePosition(concat(name, ENTERTAINER_ACTIVATION_NODE_ID_SUFFIX))) {
    activation_script = ENTERTAINERS_ENTERTAINER_QUEUE_ACTIVATE_SCRIPT_PATH;
  } else if (activation_script == CLEANERS_CLEAN_QUEUE_ACTIVATE_SCRIPT_PATH) {
    // Tested before the empty queue, so a table with this script and no customers is reported as
    // one to clean.
    qbind::log::error("Table in queue: " + name +
                      " has cleaner script assigned to it, which disables assigning entertainter "
                      "script. Clean table first!");
  } else if (table->customers.empty()) {
    qbind::log::error("There are no customers in queue: " + name);
  }
}

bool waitsForFood(const Table& table) {
  const Customer first = firstCustomerAt(table);
  return first && first->getCurrentState() == State::WaitingForServe;
}

void refuse() {
  startWaiting(entertainers::_startRefusal().value_or(REFUSAL_TIME_WITHOUT_ANIMATION));
}

void cheerUpTheRoom() {
  for (const Table& table : MAP->customer_multi_queues) {
    const Customer leader = firstCustomerAt(table);
    if (!entertainers::_isAudience(leader)) continue;
    leader->increaseMood();
    // Set here only when a leader's mood was raised: with no audience in the room the variable is
    // left as it was.
    MAP->variable<Float>(ENTERTAINERS_START_TIME_VARIABLE_NAME) = gameState().time;
  }
}

void perform(const Object& entertainer) {
  playSound("product_clicked");
  const std::vector<Table>& tables = MAP->customer_multi_queues;
  // none_of is true for an empty list, so without the first test a map that has no tables would
  // get the refusal instead of the show.
  if (!tables.empty() && std::ranges::none_of(tables, waitsForFood)) {
    entertainer->interpreter.reset();
    return entertainer->interpreter.registerScript({refuse, entertainers::_stopAnimations});
  }
  // In two steps: the show for its time, and its end, which the readiness test reads, as one.
  entertainer->interpreter.registerScript({
      together({entertainers::_startShow, pauseFor(ENTERTAINERS_BUSY_TIME)}),
      together({
          cheerUpTheRoom,
          stopAnimation(SELF),
          [] { MAP->variable<Bool>(ENTERTAINERS_STATIC_FIRST_TIME_STARTED_VARIABLE_NAME) = true; },
      }),
  });
}

// Both animations run from the entertainer's list, so the player's fail animation stops when the
// refusal is over.
void pleadCooldown(const Object& entertainer) {
  qbind::log::warn(concat("Entertainer is on cooldown! Last time it entertained: ",
                          MAP->valueOf<Float>(ENTERTAINERS_START_TIME_VARIABLE_NAME),
                          " Current cooldown: ", ENTERTAINERS_CYCLE_INTERVAL,
                          " Current game time: ", gameState().time));
  entertainer->interpreter.reset();
  entertainer->interpreter.registerScript({
      together({[] { MAP->player->startFrameAnimation(MAP->fail_frame_animation_name); }, refuse}),
      together({stopAnimation(MAP->player), stopAnimation(SELF)}),
  });
}

}  // namespace

// Frees his lock before any test, so each way out leaves him unlocked. The running test comes
// before isReady(): a click during a show is only logged, where pleadCooldown() would reset his
// list and cut the show short.
void entertainerActivate() {
  const Object entertainer = tempState().selected;
  entertainer->releaseActivationLock();
  if (!entertainers::_checkSetUp()) return;

  if (!MAP->valueOf<Bool>(ENTERTAINERS_VALID_VARIABLE_NAME)) {
    qbind::log::error("Entertainer validation variable is false!");
  } else if (entertainer->interpreter.running()) {
    qbind::log::error("Entertainer " + entertainer->id + " interpreter is running already!");
  } else if (MAP->valueOf<Bool>(ENTERTAINERS_ALLOW_MOVEMENT_VARIABLE_NAME)) {
    for (const Table& table : MAP->customer_multi_queues) arm(table);
  } else if (entertainers::isReady()) {
    perform(entertainer);
  } else {
    pleadCooldown(entertainer);
  }
}

}  // namespace kalira
