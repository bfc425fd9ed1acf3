// A click on an armed table sends the walking entertainer there. The table keeps its lock until he
// arrives.
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/generic_scripts/generic_scripts.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/shorthand.h"

namespace kalira {
namespace {

// Runs as a step of visit() once he has walked up, with him as self(). The audience is tested here
// because the customers may have changed while he was on his way.
void performAt(const Table& table, const String& phrase) {
  const Object& table_object = table->activation_object;
  if (table_object) {
    self()->turnToward(table_object);
    // Comes before the audience test, so the table is freed whether he performs or refuses.
    table_object->releaseActivationLock();
  }
  if (!table_object || !entertainers::_isAudience(firstCustomerAt(table))) {
    return startWaiting(entertainers::_startRefusal().value_or(0));
  }
  if (phrase.empty()) {
    qbind::log::error("Text .loc key: \"" + phrase + "\" doesnt exist!");
  } else {
    gameState().showMessage(self(), phrase, ENTERTAINERS_BUSY_TIME);
  }
  entertainers::_startShow();
  // Holds as long as the message is given to show; the next step of visit() then stops the
  // animations.
  startWaiting(ENTERTAINERS_BUSY_TIME);
}

StepList visit(const Table& table, Position2 stage) {
  // One phrase is drawn for each visit, as the list is built. With no phrases it is "", and
  // performAt() then shows no message but goes on with the show.
  const auto phrases = MAP->valueOf<StringArray>(ENTERTAINERS_TEXT_TABLE_VARIABLE_NAME);
  return {
      gait(SELF, MAP->valueOf<String>(ENTERTAINERS_MOVE_FRAME_ANIMATION_NAME_VARIABLE_NAME)),
      walkToAndWait(SELF, stage),
      [table, phrase = phrases.empty() ? "" : pickFrom(phrases)] { performAt(table, phrase); },
      together({
          entertainers::_stopAnimations,
          [table] {
            // Looked up anew, as the party may have changed during the show. He also visits a
            // table that is Consuming, but its mood rises only if the leader is WaitingForServe by
            // now.
            const Customer leader = firstCustomerAt(table);
            if (leader && leader->isLeader() &&
                leader->getCurrentState() == State::WaitingForServe) {
              leader->increaseMood();
            }
          },
      }),
      [] {
        self()->moveToPosition(
            self()->valueOf<Position2>(ENTERTAINERS_INITIAL_POSITION_VARIABLE_NAME));
      },
      untilStill(SELF),
  };
}

// False when he does not go.
bool sendEntertainerTo(const Table& table) {
  const Object entertainer = entertainers::getEntertainer();
  const auto stage =
      MAP->findNodePosition(concat(table->data_name, ENTERTAINER_ACTIVATION_NODE_ID_SUFFIX));
  if (!entertainer || !stage) return false;

  const Customer first = firstCustomerAt(table);
  if (first && (first->getCurrentState() == State::WaitingForServe ||
                first->getCurrentState() == State::Consuming)) {
    // From here on performAt() has to free the table, so true tells the caller to leave the lock
    // alone.
    entertainer->interpreter.registerScript(visit(table, *stage));
    return true;
  }
  qbind::log::warn("There are no customers in queue: " + table->data_name +
                   " or customers are not in the 'WaitingForServe' state");
  entertainer->interpreter.registerScript([] { entertainers::_startRefusal(); });
  return false;
}

}  // namespace

// Disarms the tables before anything else, so one pick uses up the choice whatever comes of it.
// The clicked table is unlocked here unless he sets off.
void entertainerQueueActivate() {
  const Object clicked = tempState().selected;
  entertainers::_disarmTables();

  const bool is_set_up = entertainers::_checkSetUp();
  if (!MAP->valueOf<Bool>(ENTERTAINERS_VALID_VARIABLE_NAME)) {
    if (is_set_up) qbind::log::error("Entertainer validation variable is false");
    clicked->activation_script = "";
    return clicked->releaseActivationLock();
  }
  for (const Table& table : MAP->customer_multi_queues) {
    if (!table->activation_object) {
      qbind::log::error("Customer multi queue " + table->data_name + " has no activation object!");
      clicked->releaseActivationLock();
    } else if (table->activation_object == clicked) {
      if (sendEntertainerTo(table)) return;
      break;
    }
  }
  // Reached when he does not go, or when no table has the clicked object as its own.
  clicked->releaseActivationLock();
}

}  // namespace kalira
