// Extra level 3: groups sit on after they have paid, until they are seen off. With less than the
// pass mark when the last guest has gone, the level is lost.
#include "data/lib/rules/score_goal.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

constexpr Name TABLE_LEFT_ID = "upgradable_2";
constexpr Name TABLE_RIGHT_ID = "upgradable_3";
constexpr Name TABLE_LEFT_CLEANER_INDICATOR_ID = "table_left_cleaner_indicator";
constexpr Name TABLE_RIGHT_CLEANER_INDICATOR_ID = "table_right_cleaner_indicator";
constexpr Name TABLE_ARROW_1_ID = "table_arrow_1";
constexpr Name TABLE_ARROW_2_ID = "table_arrow_2";
// It is also the mark of a table whose group waits to be seen off: sendBackToTable puts it in the
// table's activation_script, markTable looks for it there, and seeOff takes it away.
constexpr Name SEE_OFF_UNIT = "barbecue_x3/complete_interaction";

// A customer's Bool.
constexpr Name CUSTOMER_SENT_TO_TABLE_VARIABLE_ID = "customer_sent_to_table";
// A String of a table's object: the unit that it had before the group's see-off.
constexpr Name ACTIVATION_SCRIPT_VARIABLE_ID = "former_activation_script";

Name seatedPose(Direction facing) { return facing == Direction::Right ? "seated_R" : "seated_L"; }

// Holds the list only while the worker stands exactly at this table's spot with an animation
// running, so work at another table does not count.
StepList untilDoneAt(const Object& top, const Object& worker) {
  return holdWhile([top, worker] {
    return worker->map_position == top->activation_map_position &&
           worker->isAnyFrameAnimationRunning();
  });
}

void sendBackToTable(const Customer& leader) {
  // The leader has been to check out, so the table is taken from a follower who stayed behind.
  // There has to be one, which keepGroupsSeated makes sure of.
  const auto table = leader->followers.front()->queue;
  const Object top = table->activation_object;
  top->createVariable<String>(ACTIVATION_SCRIPT_VARIABLE_ID);
  for (const Customer& follower : leader->followers)
    follower->pose = seatedPose(follower->direction);

  qbind::log::warn("Započeo customer interpreter!");
  leader->interpreter.reset();
  leader->interpreter.registerScript({
      walkToAndWait(SELF, table->positions.back()),
      place(SELF, table->positions.front()),
      together({pose(SELF, seatedPose(table->position_directions.front())), shadowOff(SELF)}),
      untilDoneAt(top, PLAYER),
      untilDoneAt(top, object(MOREY_CLEANER_ID)),
      [top] {
        qbind::log::warn(top->activation_script);
        // Read when the step runs, after any work at the table, and saved before it is
        // overwritten, so that seeOff can put back the unit that the table has by then.
        top->variable<String>(ACTIVATION_SCRIPT_VARIABLE_ID) = top->activation_script;
        top->activation_script = SEE_OFF_UNIT;
        qbind::log::warn(SEE_OFF_UNIT);
      },
  });
}

void keepGroupsSeated() {
  for (const Customer& guest : MAP->customers) {
    // A reference, so that the assignment at the end marks the guest himself and his list is not
    // begun again at every update.
    Bool& is_sent_back = guest->variable<Bool>(CUSTOMER_SENT_TO_TABLE_VARIABLE_ID);
    if (is_sent_back || !guest->isLeader() || guest->followers.empty()) continue;
    // Set at every update before he checks out, so that paying does not end the interaction;
    // seeOff ends it instead. Single guests and followers have been skipped by now.
    guest->complete_interaction_on_checkout = false;
    if (!guest->isCheckedOut()) continue;
    sendBackToTable(guest);
    is_sent_back = true;
  }
}

// The arrow takes the place of the cleaner's indicator for as long as the group is there.
void markTable(Name top, Name arrow, Name indicator) {
  const String& unit = object(top)->activation_script;
  if (unit == SEE_OFF_UNIT) {
    setVisible(indicator, false);
    toggleVisibility(object(arrow));
  } else if (isShown(arrow)) {
    // The arrow goes in one update, and the indicator returns in a later one if the table has its
    // cleaning unit back.
    setVisible(arrow, false);
  } else if (unit == CLEANERS_CLEAN_QUEUE_ACTIVATE_SCRIPT_PATH) {
    setVisible(indicator, true);
  }
}

void prepare() {
  hideAll({"necklace_green", "fries", "bucket", "jello_red", "sauce_hamby"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyAndDj();
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (!tasks::isOpen()) return;
    // A group that sits on keeps the room from being empty, so the verdict waits until it has been
    // seen off.
    judgeScore({.when = When::AfterTimeLimit, .room = Room::Empty, .below = Below::FailLevel});
    keepGroupsSeated();
    markTable(TABLE_LEFT_ID, TABLE_ARROW_1_ID, TABLE_LEFT_CLEANER_INDICATOR_ID);
    markTable(TABLE_RIGHT_ID, TABLE_ARROW_2_ID, TABLE_RIGHT_CLEANER_INDICATOR_ID);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  createArrow(TABLE_ARROW_1_ID, object(TABLE_LEFT_ID)->map_position - Position2{0, 200}, 180);
  createArrow(TABLE_ARROW_2_ID, object(TABLE_RIGHT_ID)->map_position - Position2{0, 200}, 180);
}

// A click gives only the object, so the table is found by comparing activation objects.
Table tableOf(const Object& top) {
  for (const Table& table : MAP->customer_multi_queues) {
    if (table->activation_object == top) return table;
    qbind::log::warn("Iterated list of queues: " + table->data_name);
  }
  return {};
}

// None when the group has gone by itself.
Customer leaderAt(const Table& table) {
  // The leader is reached through a follower, so it does not matter whether the table still lists
  // him too.
  for (const Customer& guest : table->customers) {
    if (guest->isFollower()) return guest->leader;
  }
  return {};
}

void seeOff() {
  const Object top = tempState().selected;
  // Replaced at the click, before she has walked over, so that markTable stops treating the table
  // as one that waits and takes the arrow down.
  top->activation_script = "";
  const Table table = tableOf(top);
  const Customer leader = leaderAt(table);
  sendHeroine({
      [spot = top->activation_map_position] {
        if (self()->map_position != spot) self()->moveToPosition(spot);
      },
      untilStill(SELF),
      release(top),
      together({pose(SELF, "dramatic", "smug"), pauseFor(0.5)}),
      together({
          [table, leader] {
            // Her walk takes time, so his state is looked at again when the step runs.
            if (!leader || leader->getCurrentState() == State::Leaving) return;
            // From the seat back to the standing place, the reverse of what sendBackToTable did.
            // The shadow it switched off comes back below.
            leader->map_position = table->positions.back();
            setPose(leader, "normal", "neutral");
            leader->moveTo(1663, 252);
            leader->use_shadow = true;
          },
          pauseFor(0.25),
      }),
      [table, leader, top] {
        // This takes the place of the completion at checkout, which keepGroupsSeated switched off.
        if (leader) leader->completeInteraction();
        // While the first dish is still showing, the table gets back the unit that sendBackToTable
        // saved.
        const bool has_plates = cleaners::getDish(table, 0)->visible;
        top->activation_script =
            has_plates ? top->valueOf<String>(ACTIVATION_SCRIPT_VARIABLE_ID) : "";
      },
      atEase(SELF),
  });
}

}  // namespace

Units extra3() {
  return {
      {"barbecue_x3/default", prepare},
      {"barbecue_x3/init", init},
      {SEE_OFF_UNIT, seeOff},
  };
}

}  // namespace kalira::barbecue
