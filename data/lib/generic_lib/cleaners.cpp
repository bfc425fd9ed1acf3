/*
 * Moves each table's plates through hidden, empty, full and dirty by comparing the first plate
 * with the leader at the table on every update. Full plates with no leader left lock the table and
 * give its activation object the cleaning script, whose steps later undo all this. prepareCleaner
 * ties the start together: setup stores and checks the tables, then setCleaner stores the
 * cleaner's id and animation names, and update relies on both. The walk home and the idle
 * animation are queued on the cleaner's own interpreter, each steered by a flag in a map variable.
 */
#include "data/lib/generic_lib/cleaners.h"

#include <algorithm>

#include "data/lib/staging/words.h"
#include "data/lib/util/factories.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

void prepareCleaner(Name map_object_data_name, Name map_object_id, Name work_animation_name,
                    Name fail_animation_name, Name idle_frame_animation_name,
                    Name move_frame_animation_name) {
  StringArray queue_names;
  for (const Table& table : MAP->customer_multi_queues) {
    // The indicator is what opts a table in: "queue_1" takes part if the map has an object
    // "queue_1_cleaner_indicator".
    if (cleaners::getIndicator(table)) queue_names.push_back(table->data_name);
  }
  // An empty list means no filter to getQueues, so going on would bring in every table of the map,
  // none of which has an indicator.
  if (queue_names.empty()) return qbind::log::warn("Multi queues were not initilaized properly!");
  cleaners::setup(queue_names);

  const auto node = MAP->findNodePosition(CLEANERS_STARTING_NODE_ID);
  // The tables are set up by now, so their plates are still kept up to date after this return.
  // With no id stored, getCleaner falls back to the player.
  if (!node) {
    return qbind::log::warn(
        concat("Cleaner was not set on node grid properly! You must choose node in editor and set "
               "its id to this value:",
               CLEANERS_STARTING_NODE_ID));
  }
  Object cleaner = object(map_object_id);
  if (cleaner) {
    // The player stays where she is; only a helper is put on the node.
    if (cleaner != MAP->player) cleaner->map_position = *node;
    qbind::log::warn(
        concat("Cleaner ", map_object_id, " set on position: ", node->x, ", ", node->y));
  } else {
    cleaner = createCharacter(map_object_data_name, map_object_id, node->x, node->y);
    qbind::log::warn(concat("Cleaner created and set on position: ", node->x, ", ", node->y));
  }
  if (!cleaner) return qbind::log::warn("There was an error when trying to create cleaner.");

  if (cleaner != MAP->player) cleaner->force_move_speed = CLEANERS_WALK_SPEED;
  cleaners::setCleaner(cleaner, work_animation_name, fail_animation_name, idle_frame_animation_name,
                       move_frame_animation_name);
}

namespace cleaners {
namespace {

// One position fewer than the table has: 5 positions make seats 0 to 3, four in all. The size is
// cast before the subtraction, so an empty list gives -1 and the loops over seats do nothing.
int seatsOf(const Table& table) { return static_cast<int>(table->positions.size()) - 1; }

// Seat 2 of "queue_1" has the plate "queue_1_dish_2".
String dishId(const Table& table, int seat) {
  return concat(table->data_name, CLEANERS_DISH_SUFFIX, seat);
}

String indicatorId(const Table& table) {
  return concat(table->data_name, CLEANERS_INDICATOR_SUFFIX);
}

// Goes on after the first lack, so that one run logs all that a table is short of. It can only
// lower the valid flag, and a single lack in one table stops update for all of them.
void check(const Table& table) {
  const auto refuse = [&](const String& lack) {
    MAP->variable<Bool>(CLEANERS_VALID_VARIABLE_NAME) = false;
    qbind::log::error(concat("Cannot setup cleaners in '", gameState().level_name, "': Queue '",
                             table->data_name, "' ", lack));
  };
  if (!table->activation_object) refuse("has no activation object!");
  if (!getIndicator(table)) refuse("does not have indicator '" + indicatorId(table) + "'!");
  for (int seat = 0; seat < seatsOf(table); ++seat) {
    if (!getDish(table, seat)) refuse("does not have dish '" + dishId(table, seat) + "'!");
  }
}

// Changes images only, not visibility. Plates 0 to count - 1 must exist, which check looks into at
// set-up.
void fillDishes(const Table& table, int count, Name image) {
  for (int seat = 0; seat < count; ++seat) getDish(table, seat)->image_name = image;
}

void followGroup(const Table& table, const Object& first_dish, State state) {
  // A group of 3 at a table with 4 seats gets 3 plates; a group larger than the table gets one for
  // each seat.
  const int diners = std::min(static_cast<int>(table->customers.size()), seatsOf(table));
  if (!first_dish->visible) {
    // Plates come out only once the group waits for its food; in earlier states the table stays
    // bare.
    if (state != State::WaitingForServe) return;
    fillDishes(table, diners, CLEANERS_DISH_EMPTY_IMAGE_PATH);
    for (int seat = 0; seat < diners; ++seat) getDish(table, seat)->visible = true;
  } else if (state == State::Consuming && first_dish->image_name != CLEANERS_DISH_FULL_IMAGE_PATH) {
    fillDishes(table, diners, CLEANERS_DISH_FULL_IMAGE_PATH);
  } else if (state == State::WaitingNeutral &&
             first_dish->image_name != CLEANERS_DISH_DIRTY_IMAGE_PATH) {
    fillDishes(table, diners, CLEANERS_DISH_DIRTY_IMAGE_PATH);
  }
}

void updateTable(const Table& table) {
  const Object first_dish = getDish(table, 0);
  if (!table->activation_object || !first_dish) return;
  const Customer leader = firstCustomerAt(table);
  // A first customer who is neither leader nor permanent counts as no group, and the table is
  // treated as left.
  if (leader && (leader->isLeader() || leader->permanent)) {
    return followGroup(table, first_dish, leader->getCurrentState());
  }
  if (!first_dish->visible) return;

  String& activation_script = table->activation_object->activation_script;
  // A script that is already on the object is not overwritten. The plates then stay full, and this
  // is tried again on each update until the script is empty.
  if (first_dish->image_name == CLEANERS_DISH_FULL_IMAGE_PATH && activation_script.empty()) {
    // The group is gone and its size with it, so all seats get the image. Plates that were hidden
    // stay hidden.
    fillDishes(table, seatsOf(table), CLEANERS_DISH_DIRTY_IMAGE_PATH);
    getIndicator(table)->visible = true;
    activation_script = CLEANERS_CLEAN_QUEUE_ACTIVATE_SCRIPT_PATH;
    // Stays locked until the cleaning steps lower this.
    table->locked = true;
  } else if (first_dish->image_name == CLEANERS_DISH_EMPTY_IMAGE_PATH) {
    hideDishes(table);  // they left before their food came
  }
}

// Needs the flag that the last step of a cleaning raises, and a home stored by setCleaner.
void walkBack(const Object& helper) {
  Bool& is_due = MAP->variable<Bool>(CLEANERS_RETURN_TO_INITIAL_POSITION_VARIABLE_NAME);
  const auto home = helper->getVariable<Position2>(CLEANERS_INITIAL_POSITION_VARIABLE_NAME);
  if (!is_due || !home || helper->map_position == home->value) return;
  helper->interpreter.registerScript(
      {together({atEase(SELF), walkTo(SELF, home->value)}), untilStill(SELF)});
  // Lowered as soon as the walk is queued, not when it ends; otherwise each update on the way
  // would queue another.
  is_due = false;
}

// A cleaning that is ordered before this step runs calls it off, by lowering the flag.
void playIdleAnimation() {
  Bool& idling = MAP->variable<Bool>(CLEANERS_IDLING_VARIABLE_NAME);
  if (!idling) return;
  setPose(self(), "normal", "neutral");
  const String animation = MAP->valueOf<String>(CLEANERS_IDLE_FRAME_ANIMATION_NAME_VARIABLE_NAME);
  if (animation.empty()) {
    qbind::log::warn("Cleaner has no idle animation!");
  } else {
    self()->startFrameAnimation(animation);
  }
  idling = false;
  // Stamped even when there was no animation to play, so the warning above comes once an interval
  // and not on every update.
  MAP->variable<Float>(CLEANERS_IDLING_START_TIME_VARIABLE_NAME) = gameState().time;
}

void idle(const Object& cleaner) {
  Bool& idling = MAP->variable<Bool>(CLEANERS_IDLING_VARIABLE_NAME);
  const bool still = !cleaner->isMoving() && !cleaner->isAnyFrameAnimationRunning() &&
                     !cleaner->interpreter.running();
  // The level's lock keeps idling from starting but does not end one that is already on. A move, a
  // frame animation or a running script does end it.
  idling = still && (idling || !MAP->valueOf<Bool>(CLEANERS_INTERPRETER_LOCKED_VARIABLE_NAME));
  if (!idling) return;
  const Float last_idle = MAP->valueOf<Float>(CLEANERS_IDLING_START_TIME_VARIABLE_NAME);
  // With an interval of 15 and the last idling at 40, the next is due once the time is past 55.
  if (gameState().time > last_idle + CLEANERS_IDLING_ANIMATION_INTERVAL) {
    cleaner->interpreter.registerScript(playIdleAnimation);
  }
}

}  // namespace

// Drawn once for each load, so all pauses until the next load are equally long.
void load() { CLEANERS_IDLING_ANIMATION_INTERVAL = qbind::rand(10, 20); }

void setup(const std::optional<StringArray>& queue_names) {
  MAP->createVariable<String>(CLEANERS_MAP_OBJECT_ID_VARIABLE_NAME);
  // Raised before the checks, since check only ever lowers it.
  MAP->variable<Bool>(CLEANERS_VALID_VARIABLE_NAME) = true;
  StringArray& names = MAP->variable<StringArray>(CLEANERS_QUEUE_NAMES_VARIABLE_NAME);
  if (queue_names) names = *queue_names;
  MAP->createVariable<Bool>(CLEANERS_INTERPRETER_LOCKED_VARIABLE_NAME);
  // Comes after the names are stored, because getQueues filters by them.
  for (const Table& table : getQueues()) check(table);
}

void setCleaner(const Object& map_object, Name work_frame_animation_name,
                Name fail_frame_animation_name, Name idle_frame_animation_name,
                Name move_frame_animation_name) {
  // The id is kept, not the object, and getCleaner looks it up anew each time.
  MAP->variable<String>(CLEANERS_MAP_OBJECT_ID_VARIABLE_NAME) = map_object->id;
  MAP->createVariable<Bool>(CLEANERS_IDLING_VARIABLE_NAME);
  MAP->variable<Float>(CLEANERS_IDLING_START_TIME_VARIABLE_NAME) = 0;
  MAP->variable<String>(CLEANERS_WORK_FRAME_ANIMATION_NAME_VARIABLE_NAME) =
      work_frame_animation_name;
  MAP->variable<String>(CLEANERS_FAIL_FRAME_ANIMATION_NAME_VARIABLE_NAME) =
      fail_frame_animation_name;
  MAP->variable<String>(CLEANERS_IDLE_FRAME_ANIMATION_NAME_VARIABLE_NAME) =
      idle_frame_animation_name;
  MAP->variable<String>(CLEANERS_MOVE_FRAME_ANIMATION_NAME_VARIABLE_NAME) =
      move_frame_animation_name;
  MAP->variable<Bool>(CLEANERS_RETURN_TO_INITIAL_POSITION_VARIABLE_NAME) = false;
  // Without the node, home is where he stands now, so he must be in place before this call.
  map_object->variable<Position2>(CLEANERS_INITIAL_POSITION_VARIABLE_NAME) =
      MAP->findNodePosition(CLEANERS_STARTING_NODE_ID).value_or(map_object->map_position);
}

// The player stands in only while no id is stored. An id whose object is not found gives no
// cleaner, which callers have to check for.
Object getCleaner() {
  const auto id = MAP->getVariable<String>(CLEANERS_MAP_OBJECT_ID_VARIABLE_NAME);
  return id && !id->value.empty() ? object(id->value) : MAP->player;
}

// Works on a copy, so the map's own list keeps all its tables. Stored names that match no table
// are ignored.
std::vector<Table> getQueues() {
  std::vector<Table> tables = MAP->customer_multi_queues;
  const auto names = MAP->getVariable<StringArray>(CLEANERS_QUEUE_NAMES_VARIABLE_NAME);
  if (names && !names->value.empty()) {
    std::erase_if(tables,
                  [&](const Table& one) { return !table::has(names->value, one->data_name); });
  }
  return tables;
}

void update() {
  if (!_checkValid()) return;
  for (const Table& table : getQueues()) updateTable(table);

  // With no id stored the player cleans on a click, but neither walks back nor idles from here.
  if (MAP->variable<String>(CLEANERS_MAP_OBJECT_ID_VARIABLE_NAME).empty()) return;
  const Object cleaner = getCleaner();
  if (!cleaner) return qbind::log::error("Cleaner can't return. Nil value");
  if (cleaner != MAP->player) walkBack(cleaner);
  idle(cleaner);
}

bool _checkValid() {
  // The call creates the variable if it is missing, and gives true only then. That is why the
  // error comes once, while later calls just read the flag.
  if (MAP->createVariable<Bool>(CLEANERS_VALID_VARIABLE_NAME)) {
    qbind::log::error(
        concat("cleaners.setup() has not been called in '", gameState().level_name, "'!"));
  }
  return MAP->valueOf<Bool>(CLEANERS_VALID_VARIABLE_NAME);
}

Object getDish(const Table& table, int seat) { return object(dishId(table, seat)); }

Object getIndicator(const Table& table) { return object(indicatorId(table)); }

// Covers all seats, as the size of the group is no longer known. The images can stay as they are,
// because followGroup sets them before it shows a plate.
void hideDishes(const Table& table) {
  for (int seat = 0; seat < seatsOf(table); ++seat) getDish(table, seat)->visible = false;
}

}  // namespace cleaners
}  // namespace kalira
