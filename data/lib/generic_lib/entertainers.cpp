/*
 * Puts an entertainer on the map, keeps his settings in map variables, and offers the steps and
 * checks that his activation scripts build on. prepareEntertainer finds or creates the object,
 * then calls setup for the shared flags and setEntertainer for his own names and times. On each
 * update, tables armed for him are disarmed unless he is the selected object, and an idle
 * animation is queued when he has rested long enough at his node. Static shows are spaced by a
 * cooldown that isReady measures.
 */
#include "data/lib/generic_lib/entertainers.h"

#include "data/lib/util/factories.h"
#include "data/lib/util/shorthand.h"

namespace kalira {

void prepareEntertainer(Name map_object_data_name, Name map_object_id, const EntertainerAct& act) {
  const auto node = MAP->findNodePosition(ENTERTAINERS_STARTING_NODE_ID);
  // Only a walking entertainer needs the node; a static one may do without. The returns in this
  // function come before setup, so unless setup has run elsewhere, the next update logs that it is
  // missing.
  if (!node && act.movement_allowed) {
    return qbind::log::warn(
        concat("Entertainer was not set on node grid properly! You must choose node in editor and "
               "set its id to this value: ",
               ENTERTAINERS_STARTING_NODE_ID));
  }
  Object entertainer = object(map_object_id);
  if (!entertainer) {
    // The default position can be reached only by a static entertainer, as a walking one without a
    // node was turned away above.
    const Position2 at = node.value_or(DEFAULT_POSITION);
    entertainer = createInteractable(map_object_data_name, map_object_id, at.x, at.y);
    qbind::log::warn(concat("Entertainer created and set on position: ", at.x, ", ", at.y));
  } else if (node && entertainer != MAP->player) {
    entertainer->map_position = *node;
    qbind::log::warn(concat("Entertainer set on position: ", node->x, ", ", node->y));
  }
  if (!entertainer)
    return qbind::log::warn("There was an error when trying to create entertainer.");

  entertainer->force_move_speed = ENTERTAINERS_WALK_SPEED;
  // He must be in place by now, since setEntertainer records his position as the initial one.
  entertainers::setup();
  entertainers::setEntertainer(entertainer, act.work_frame_animation_name,
                               act.fail_frame_animation_name, act.idle_frame_animation_name,
                               act.move_frame_animation_name, act.work_particle_animation_name,
                               act.fail_particle_animation_name, act.movement_allowed,
                               act.text_keys_table);
}

namespace entertainers {
namespace {

// Copied by load into the interval that isReady uses.
constexpr double COOLDOWN = 40;
// Copied by setup into a map variable, so a level can change it after set-up.
constexpr double IDLING_INTERVAL = 10;

void playIdleAnimation() {
  const String animation =
      MAP->valueOf<String>(ENTERTAINERS_IDLE_FRAME_ANIMATION_NAME_VARIABLE_NAME);
  if (animation.empty()) {
    qbind::log::error("Entertainer has no idle animation!");
  } else {
    self()->startFrameAnimation(animation);
  }
  // Flag and time are reset even when no animation was found, so the error above returns after an
  // interval at the earliest.
  MAP->variable<Bool>(ENTERTAINERS_IDLING_VARIABLE_NAME) = false;
  MAP->variable<Float>(ENTERTAINERS_IDLING_START_TIME_VARIABLE_NAME) = gameState().time;
}

// With the interval of 10 and a last idling at 100, he is due once the time is past 110. The node
// is part of the test so that a walking entertainer does not start to idle while he is at a table.
bool isDueToIdle(const Object& entertainer) {
  return !entertainer->interpreter.running() && !entertainer->isAnyFrameAnimationRunning() &&
         gameState().time >
             MAP->valueOf<Float>(ENTERTAINERS_IDLING_START_TIME_VARIABLE_NAME) +
                 MAP->valueOf<Float>(ENTERTAINERS_IDLING_ANIMATION_INTERVAL_VARIABLE_NAME) &&
         isStandingOn(entertainer, ENTERTAINERS_STARTING_NODE_ID);
}

// Gives the frame animation's name.
String startAnimations(Name frame_variable, Name particle_variable) {
  String frames = MAP->valueOf<String>(frame_variable);
  const String particles = MAP->valueOf<String>(particle_variable);
  if (!frames.empty()) self()->startFrameAnimation(frames);
  if (!particles.empty()) self()->startParticleAnimation(particles);
  // An empty name is passed on as it is; _startRefusal tells by it that there is no frame
  // animation.
  return frames;
}

}  // namespace

void load() { ENTERTAINERS_CYCLE_INTERVAL = COOLDOWN; }

void setup() {
  MAP->createVariable<String>(ENTERTAINERS_MAP_OBJECT_ID_VARIABLE_NAME);
  // Raises the flag even if it was false before, so a level that calls setup and wants no
  // entertainer has to lower it afterwards.
  MAP->variable<Bool>(ENTERTAINERS_VALID_VARIABLE_NAME) = true;
  MAP->variable<Float>(ENTERTAINERS_IDLING_ANIMATION_INTERVAL_VARIABLE_NAME) = IDLING_INTERVAL;
  for (const Table& table : MAP->customer_multi_queues) {
    // A table without an activation object is only reported. The flag stays up, and _disarmTables
    // passes over such a table.
    if (table->activation_object) continue;
    qbind::log::error(concat("Cannot setup entertainers in '", gameState().level_name, "': Queue '",
                             table->data_name, "' has no activation object!"));
  }
}

void setEntertainer(const Object& map_object, Name work_frame_animation_name,
                    Name fail_frame_animation_name, Name idle_frame_animation_name,
                    Name move_frame_animation_name, Name work_particle_animation_name,
                    Name fail_particle_animation_name, bool allow_movement,
                    const StringArray& loc_keys_array) {
  // Empty names are stored too, and overwrite those of an earlier entertainer. The readers take an
  // empty name to mean no animation.
  const auto store = [](Name variable, Name value) { MAP->variable<String>(variable) = value; };
  store(ENTERTAINERS_MAP_OBJECT_ID_VARIABLE_NAME, map_object->id);
  store(ENTERTAINERS_WORK_FRAME_ANIMATION_NAME_VARIABLE_NAME, work_frame_animation_name);
  store(ENTERTAINERS_FAIL_FRAME_ANIMATION_NAME_VARIABLE_NAME, fail_frame_animation_name);
  store(ENTERTAINERS_IDLE_FRAME_ANIMATION_NAME_VARIABLE_NAME, idle_frame_animation_name);
  store(ENTERTAINERS_MOVE_FRAME_ANIMATION_NAME_VARIABLE_NAME, move_frame_animation_name);
  store(ENTERTAINERS_WORK_PARTICLE_ANIMATION_NAME_VARIABLE_NAME, work_particle_animation_name);
  store(ENTERTAINERS_FAIL_PARTICLE_ANIMATION_NAME_VARIABLE_NAME, fail_particle_animation_name);
  MAP->variable<StringArray>(ENTERTAINERS_TEXT_TABLE_VARIABLE_NAME) = loc_keys_array;
  // Counted from time 0 and not from now, so he may idle as soon as the level has run longer than
  // the interval.
  MAP->variable<Float>(ENTERTAINERS_IDLING_START_TIME_VARIABLE_NAME) = 0;
  MAP->createVariable<Bool>(ENTERTAINERS_IDLING_VARIABLE_NAME);
  MAP->variable<Float>(ENTERTAINERS_START_TIME_VARIABLE_NAME) = gameState().time;
  // While this is false, isReady lets the first show start at once, whatever the start time above
  // says. A value from an earlier call is kept.
  MAP->createVariable<Bool>(ENTERTAINERS_STATIC_FIRST_TIME_STARTED_VARIABLE_NAME);
  MAP->variable<Bool>(ENTERTAINERS_ALLOW_MOVEMENT_VARIABLE_NAME) = allow_movement;

  map_object->variable<Position2>(ENTERTAINERS_INITIAL_POSITION_VARIABLE_NAME) =
      map_object->map_position;
  // From here on a click on him runs his own activation script.
  map_object->activation_script = ENTERTAINERS_ENTERTAINER_ACTIVATE_SCRIPT_PATH;
}

// Gives nothing while no id is stored; unlike the cleaner, he is not replaced by the player.
Object getEntertainer() {
  const auto id = MAP->getVariable<String>(ENTERTAINERS_MAP_OBJECT_ID_VARIABLE_NAME);
  return id && !id->value.empty() ? object(id->value) : Object();
}

void update() {
  // Both tests are needed: _checkSetUp gives false only on the first call without a set-up, and
  // the flag covers the later ones.
  if (!_checkSetUp() || !MAP->valueOf<Bool>(ENTERTAINERS_VALID_VARIABLE_NAME)) return;
  const Object entertainer = getEntertainer();
  if (!entertainer) return qbind::log::error("Entertainer was not set properly! It is nil.");

  // Tables are armed for as long as he is the selected object. Once something else is selected, or
  // nothing, they lose his script again.
  if (tempState().selected != entertainer) {
    for (const String& id : _disarmTables()) {
      qbind::log::warn("Reseted activation script for activation object: " + id);
    }
  }
  Bool& idling = MAP->variable<Bool>(ENTERTAINERS_IDLING_VARIABLE_NAME);
  idling = idling || isDueToIdle(entertainer);
  if (idling) entertainer->interpreter.registerScript(playIdleAnimation);
}

// With the cooldown of 40 and a start time of 100, he is not ready at 139 and is ready at 140.
// Before the first show the times do not count.
bool isReady() {
  return !MAP->valueOf<Bool>(ENTERTAINERS_STATIC_FIRST_TIME_STARTED_VARIABLE_NAME) ||
         gameState().time >= MAP->valueOf<Float>(ENTERTAINERS_START_TIME_VARIABLE_NAME) +
                                 ENTERTAINERS_CYCLE_INTERVAL;
}

bool _checkSetUp() {
  // Creating the variable doubles as the test, as createVariable gives true only if it was
  // missing. A second call therefore finds it and gives true even without a set-up, so callers
  // must read the flag as well.
  if (!MAP->createVariable<Bool>(ENTERTAINERS_VALID_VARIABLE_NAME)) return true;
  qbind::log::error(
      concat("entertainers.setup() has not been called in '", gameState().level_name, "'!"));
  return false;
}

StringArray _disarmTables() {
  StringArray ids;
  for (const Table& table : MAP->customer_multi_queues) {
    const Object& top = table->activation_object;
    // Only his own script is taken off. One that another feature has put there, such as the
    // cleaning script of a dirty table, stays.
    if (!top || top->activation_script != ENTERTAINERS_ENTERTAINER_QUEUE_ACTIVATE_SCRIPT_PATH)
      continue;
    top->activation_script = "";
    ids.push_back(top->id);
  }
  return ids;
}

// No guest, a member who is not the leader, or a leader in another state all give false.
bool _isAudience(const Customer& guest) {
  return guest && guest->isLeader() &&
         (guest->getCurrentState() == State::WaitingForServe ||
          guest->getCurrentState() == State::Consuming);
}

void _startShow() {
  startAnimations(ENTERTAINERS_WORK_FRAME_ANIMATION_NAME_VARIABLE_NAME,
                  ENTERTAINERS_WORK_PARTICLE_ANIMATION_NAME_VARIABLE_NAME);
}

// Keeps two cases apart: no name gives none, while a name that the data does not know gives a
// length of 0. The particle animation may have started in either case.
std::optional<double> _startRefusal() {
  const String frames = startAnimations(ENTERTAINERS_FAIL_FRAME_ANIMATION_NAME_VARIABLE_NAME,
                                        ENTERTAINERS_FAIL_PARTICLE_ANIMATION_NAME_VARIABLE_NAME);
  if (frames.empty()) return std::nullopt;
  const tabora::FrameAnimation* animation = tabora::dataManager().findFrameAnimation(frames);
  return animation ? animation->duration : 0;
}

// Stops whichever frame animation is running, be it show, refusal or idling.
void _stopAnimations() {
  self()->stopFrameAnimation();
  self()->stopParticleAnimation();
}

}  // namespace entertainers
}  // namespace kalira
