// Day 2: Steve will not leave his lounger. Bring him his phone when it rings and put it back on the
// charger after the call, four times. Being 15 seconds late with either fails the task.
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

// The day's task is a cycle run by a few variables of the game state: the phone rings, is carried
// to Steve, is asked back, and returns to the charger. A check on each scene update starts the
// ringing and judges the deadlines, while clicks on the phone or on Steve send Kalira off with
// step lists that change the same variables. Kalira's list and Steve's list also meet through
// them, with no direct call between the two. Whoever changes a step must keep its flags and the
// restart of the clock together, as the check may run between any two steps.
constexpr Name STEVE_SWIMWEAR_TASK_ID = "steve_swimwear_task";
constexpr Name STEVE_BUBBLE_ID = "steve_exclamation_mark";
constexpr Name SMARTPHONE_ID = "smartphone_task";
constexpr Name SMARTPHONE_ACTIVATION_NODE_ID = "smartphone_activation_node";
constexpr Name SMARTPHONE_ARROW_ID = "smartphone_arrow";

// Variables of the game state.
constexpr Name SMARTPHONE_RINGING_VARIABLE_ID = "smartphone_ringing";
constexpr Name SMARTPHONE_PICKED_UP_VARIABLE_ID = "smartphone_picked_up";
constexpr Name SMARTPHONE_RETURNED_VARIABLE_ID = "smartphone_returned";
constexpr Name SMARTPHONE_RETURNABLE_VARIABLE_ID = "smartphone_returnable";
constexpr Name CALL_START_TIME_VARIABLE_ID = "call_start_time";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
// Steve's Bool: she has been sent to take the phone back after this call.
constexpr Name RETURN_ORDERED = "return_ordered";

// One clock serves three waits in turn: from a return to the next ring, from the ring to the
// pick-up, and from the end of the call to the return. It has to be restarted at each change of
// phase.
constexpr TaskTimer CALL_TIMER{CALL_START_TIME_VARIABLE_ID};
constexpr double CALL_INTERVAL = 10;
constexpr double ANSWER_TIME = 15;
constexpr double RETURN_TIME = 15;
constexpr int RETURNS = 4;

constexpr Name WALK = "KaliraChefWalk_Player";
constexpr Name WALK_WITH_PHONE = "KaliraChefWalkSmartphone_Player";

// These accessors return references into the game state, so assigning to a call, as in isRinging()
// = false, writes the variable itself.
Bool& isRinging() { return gameState().variable<Bool>(SMARTPHONE_RINGING_VARIABLE_ID); }
Bool& isPickedUp() { return gameState().variable<Bool>(SMARTPHONE_PICKED_UP_VARIABLE_ID); }
Bool& isReturned() { return gameState().variable<Bool>(SMARTPHONE_RETURNED_VARIABLE_ID); }
Bool& isReturnable() { return gameState().variable<Bool>(SMARTPHONE_RETURNABLE_VARIABLE_ID); }
Int& returns() { return gameState().variable<Int>(TASK_COUNTER_VARIABLE_ID); }

// The comparison is strict: with a limit of 15 and a clock started at 100, time 115 is still in
// time.
bool isLaterThan(double seconds) {
  return gameState().time > gameState().valueOf<Float>(CALL_START_TIME_VARIABLE_ID) + seconds;
}

// This also runs after a pick-up, when isRinging is false already, to remove an arrow that its
// blinking left visible.
void stopRinging() {
  setVisible(SMARTPHONE_ARROW_ID, false);
  object(SMARTPHONE_ID)->interpreter.reset();
  isRinging() = false;
}

// Runs on every update while the task is open. The deadlines are met by the deed and not by the
// click: a ringing phone counts as unanswered until she lifts it off the charger, and a return as
// due until it is back there.
void watchPhone() {
  if (returns() >= RETURNS) tasks::complete();
  if (isReturnable() && !isReturned() && isLaterThan(RETURN_TIME)) {
    tasks::fail();
    setVisible(STEVE_BUBBLE_ID, false);
    setPose(object(STEVE_SWIMWEAR_TASK_ID), "laying_reflector_holding", "annoyed");
  }
  // A new call needs the phone back on the charger and 10 seconds on the clock. The restart makes
  // the answer time count from this ring.
  if (isReturned() && !isRinging() && CALL_TIMER.hasRun(CALL_INTERVAL)) {
    CALL_TIMER.restart();
    phoneRinging(object(SMARTPHONE_ID), true);
    isRinging() = true;
  }
  // The arrow is toggled on each update in this branch, which makes it blink.
  if (isRinging() && !isPickedUp()) {
    toggleVisibility(object(SMARTPHONE_ARROW_ID));
    if (!isLaterThan(ANSWER_TIME)) return;
    setVisible(STEVE_BUBBLE_ID, false);
    stopRinging();
    tasks::fail();
  } else if (!isRinging() && isShown(SMARTPHONE_ARROW_ID)) {
    // Once Steve is waiting for the charger the bubble carries that request, so it has to stay.
    if (!isReturnable() && !isPickedUp()) setVisible(STEVE_BUBBLE_ID, false);
    stopRinging();
  }
}

void prepare() {
  hideAll({"towel_stacked", "towel", "necklace_green", "gear_snorkelling", "skewer_zucchini",
           "beer", "fries", "bucket", "oil_massage", "jello_red", "cabbage_leaf", "sauce_hamby",
           "juice_lemonade"});
  if (!gameState().isLevelStarted()) return;

  showAll({"charger"});
  returns() = 0;
  gameState().createVariable<Float>(CALL_START_TIME_VARIABLE_ID);
  isRinging() = isPickedUp() = isReturnable() = false;
  // The phone starts out as returned. Otherwise the first call could not come, as watchPhone rings
  // only a returned phone.
  isReturned() = true;
  tasks::setupGui();
  tasks::setupIndicatorGui(RETURNS);
  hireMoreyAndDj();
  // The staff are updated even after the task has ended, but the phone is no longer watched.
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (tasks::isOpen()) watchPhone();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  // Steve occupies the lounger, so its queue is locked, and Kalira attends to him from the spot
  // that belongs to that queue.
  const Table lounger = MAP->findCustomerMultiQueue(LOUNGER_QUEUE);
  lounger->locked = true;
  const Object steve =
      createTaskObject({.id = STEVE_SWIMWEAR_TASK_ID,
                        .data_object = "SteveSwimwearInteractable",
                        .at = {705, 355},
                        .stand = lounger->activation_object->activation_map_position,
                        .activation_script = "barbecue_2/steve_interactable_activate",
                        .offset_z = 25});
  setPose(steve, "laying_reflector_holding", "smile");
  steve->use_shadow = false;  // he lies on the lounger all day
  const Object phone =
      createTaskObject({.id = SMARTPHONE_ID,
                        .data_object = "BQ_SmartphoneInteractable",
                        .at = {1398, 910},
                        .stand = SMARTPHONE_ACTIVATION_NODE_ID,
                        .activation_script = "barbecue_2/smartphone_interactable_activate",
                        .offset_z = 200});
  createArrow(SMARTPHONE_ARROW_ID, phone->map_position - Position2{0, 65}, 175);
  createCloud(steve, {.id = STEVE_BUBBLE_ID, .height = 250, .offset_z = 200, .hidden = true});
}

StepList carryPhoneTo(const Object& steve, const Object& phone) {
  return {
      walkUpToUnlessThere(phone),
      release(phone),
      together({
          turn(SELF, Direction::Down),
          animate(SELF, "KaliraChefWork_Player"),
          pauseFor(0.5),
      }),
      stopAnimation(SELF),
      turnToward(SELF, phone),
      // Off the charger and in her hand at once: the rule would still be waiting for an answer.
      together({
          hide(phone),
          [] {
            // Picked up and no longer ringing are set in one step, which ends the answer deadline.
            // The flag falls again at the end of this list, when she reaches Steve, and that fall
            // is his cue to talk.
            isPickedUp() = true;
            isRinging() = isReturned() = false;
          },
      }),
      atEase(SELF),

      gait(SELF, WALK_WITH_PHONE),
      hide(STEVE_BUBBLE_ID),
      walkUpTo(steve),
      gait(SELF, WALK),
      atEase(SELF),
      [] { isPickedUp() = false; },
  };
}

// Steve's half of the handover. It waits for isPickedUp to rise and then to fall, and the looks
// that follow last 0.75 + 1.25 + 1.25 + 4 = 7.25 seconds.
StepList takeTheCall() {
  return {
      // Until she has the phone, and then until she has brought it: he talks from the update that
      // she hands it over, each look for its time.
      pauseFor(0.25),
      holdWhile([] { return !isPickedUp(); }),
      scene({
          holdWhile(isPickedUp),
          pose(SELF, "laying_smartphone_talking", "fake_smile"),
          pauseFor(0.75),
          pose(SELF, "laying_smartphone_talking", "ecstatic"),
          pauseFor(1.25),
          pose(SELF, "laying_smartphone_hold_away", "smug"),
          pauseFor(1.25),
          pose(SELF, "laying_smartphone_talking", "ecstatic"),
          pauseFor(4),
      }),

      // The battery is flat. He asks for the charger as the call ends, so that no click takes the
      // phone back before he has asked.
      pose(SELF, "laying_smartphone_hold_away", "smug"),
      together({
          [] {
            // Without the restart the return deadline would still count from the ring. With a ring
            // at 100 and a call that ends at 120, the limit of 115 would be past already and the
            // task would fail at once.
            isReturnable() = true;
            CALL_TIMER.restart();
          },
          picture(STEVE_BUBBLE_ID, "barbecue.barbecue/chargephone"),
          show(STEVE_BUBBLE_ID),
      }),
  };
}

// A refused click must release the activation lock here, while an accepted one leaves that to
// carryPhoneTo, once she has reached the phone. Clearing isReturned at once turns down a second
// click before she has picked the phone up.
void answerPhone() {
  const Object phone = object(SMARTPHONE_ID);
  if (!isRinging() || isPickedUp() || !isReturned()) return phone->releaseActivationLock();

  const Object steve = object(STEVE_SWIMWEAR_TASK_ID);
  phone->interpreter.reset();
  isReturned() = false;
  sendHeroine(carryPhoneTo(steve, phone));
  steve->interpreter.registerScript(takeTheCall());
}

StepList walkOverTo(const Object& steve) {
  const Position2 spot = steve->activation_map_position;
  return {
      unlessThere(spot,
                  [spot] {
                    if (tasks::isFailed()) return;
                    // The gait is chosen when the step runs and not when the list is built, so it
                    // fits what she holds at that moment.
                    self()->force_move_frame_animation_name = isPickedUp() ? WALK_WITH_PHONE : WALK;
                    setVisible(STEVE_BUBBLE_ID, false);
                    self()->moveTo(spot.x, spot.y);
                  }),
      untilStill(SELF),
      release(steve),
      gait(SELF, WALK),
      atEase(SELF),
      [] { isPickedUp() = false; },
  };
}

StepList takePhoneBackFrom(const Object& steve) {
  return {
      hide(STEVE_BUBBLE_ID),
      picture(STEVE_BUBBLE_ID, "gui.gui/cloud_exclamation"),
      unlessThere(steve->activation_map_position, {hide(STEVE_BUBBLE_ID), gait(SELF, WALK),
                                                   walkTo(SELF, steve->activation_map_position)}),
      // He hands it over as she gets there.
      scene({untilStill(SELF), pose(steve, "laying_reflector_holding", "smile"), pauseFor(0.5)}),

      gait(SELF, WALK_WITH_PHONE),
      walkToAndWait(SELF, positionOf(SMARTPHONE_ACTIVATION_NODE_ID)),
      gait(SELF, WALK),
      atEase(SELF),
      // On the charger and returned at once: the rule would fail the return that is still due.
      together({
          show(SMARTPHONE_ID),
          [steve] {
            // The count rises before the indicators are drawn, so the first return shows 1.
            // Clearing RETURN_ORDERED lets the next call be ordered back, and the restart gives 10
            // quiet seconds before the next ring.
            tasks::setIndicators(++returns());
            isReturnable() = steve->variable<Bool>(RETURN_ORDERED) = false;
            isReturned() = true;
            CALL_TIMER.restart();
          },
      }),
  };
}

// A click on Steve always sends her to him, and only a due return adds the second list.
// RETURN_ORDERED keeps further clicks from sending that list again and counting one return twice.
void goToSteve() {
  const Object steve = object(STEVE_SWIMWEAR_TASK_ID);
  sendHeroine(walkOverTo(steve));
  Bool& is_return_ordered = steve->variable<Bool>(RETURN_ORDERED);
  if (isReturnable() && !is_return_ordered) {
    is_return_ordered = true;
    steve->interpreter.reset();
    sendHeroine(takePhoneBackFrom(steve));
  }
  steve->releaseActivationLock();
}

}  // namespace

// The last two keys have to match the activation_script names given to the phone and to Steve in
// init.
Units day2() {
  return {
      {"barbecue_2/default", prepare},
      {"barbecue_2/init", init},
      {"barbecue_2/smartphone_interactable_activate", answerPhone},
      {"barbecue_2/steve_interactable_activate", goToSteve},
  };
}

}  // namespace kalira::barbecue
