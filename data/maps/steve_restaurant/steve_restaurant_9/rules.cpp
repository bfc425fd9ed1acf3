// Day 9: a courier keeps looking in with an envelope, and hardly waits. Take it from him before
// time runs out.
#include "data/lib/rules/delivery_visit.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Name DELIVERY_GUY = "delivery_guy";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name EXCLAMATION_MARK = EXCLAMATION_MARK_ID;  // the init's name for it
constexpr Name WALK_WITH_ENVELOPE = "DeliveryGuyWalkEnvelope";
constexpr double TASK_INTERVAL = 10;
constexpr double TASK_WAITING_TIME = 3;
// A start time that no day reaches.
constexpr double NO_MORE_VISITS = 15000000;
constexpr int OUTSIDE_X = 1900;

struct Visits {
  void operator()() {
    cleaners::update();
    if (!tasks::isOpen()) return;
    visit.update(DELIVERY_STATE, TASK_COUNTER_START_TIME);
    if (!isPastTimeLimit()) return;
    visit.leaveUnserved();
    TASK_COUNTER_START_TIME = NO_MORE_VISITS;
    tasks::fail();
  }

  DeliveryVisit visit{.courier = DELIVERY_GUY,
                      .cloud = EXCLAMATION_MARK_ID,
                      .walk_animation = WALK_WITH_ENVELOPE,
                      .holding_pose = "holding_envelope",
                      .outside = {OUTSIDE_X, 550},
                      .way_in = {{1530, 550}},
                      .task_interval = TASK_INTERVAL,
                      .task_waiting_time = TASK_WAITING_TIME};
  // The level's own numbers, set afresh at every play.
  Int DELIVERY_STATE = DeliveryVisit::OUTSIDE;
  Float TASK_COUNTER_START_TIME = gameState().time;
};

void prepare() {
  stockStationsOfDay(9);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  hireMoreyToClean();
  hooks()._onSceneUpdateLogic = Visits();
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object courier =
      createTaskObject({.id = DELIVERY_GUY,
                        .data_object = "SO_DeliveryGuy",
                        .at = {OUTSIDE_X, 610},
                        .stand = "day9_postman",
                        .activation_script = "steve_restaurant_9/interactable_activate"});
  courier->force_move_frame_animation_name = WALK_WITH_ENVELOPE;
  createCloud(courier, {.id = EXCLAMATION_MARK,
                        .height = DeliveryVisit::CLOUD_HEIGHT,
                        .offset_z = 200,
                        .hidden = true});
}

void takeEnvelope() {
  const Object courier = tempState().selected;
  if (!tasks::isOpen() || !isShown(EXCLAMATION_MARK_ID)) return courier->releaseActivationLock();
  // At once, so that he waits for her however much she has still to do first.
  setVisible(EXCLAMATION_MARK_ID, false);
  const StepList empty_handed = together({atEase(courier), gait(courier, "")});
  sendHeroine({
      hide(EXCLAMATION_MARK_ID),
      walkUpToUnlessThere(courier),
      release(courier),
      turn(SELF, Direction::Up),
      atEase(SELF),
      untilStill(SELF),
      together({animate(SELF, "KaliraChefWork_Player"), pauseFor(0.5)}),

      // She has it, and he goes.
      together({stopAnimation(SELF), empty_handed, pose(SELF, "holding_envelope", "sad"),
                pauseFor(0.5)}),
      together({walkTo(courier, {OUTSIDE_X, OWN_Y}), pauseFor(0.5)}),

      // She tucks it away. The day may have run out meanwhile.
      together({pose(SELF, "phone_tuck", "confused2"), pauseFor(1)}),
      together({atEase(SELF), empty_handed, pauseFor(0.5)}),
      [] {
        if (tasks::isOpen()) tasks::complete();
      },
  });
}

}  // namespace

Units day9() {
  return {
      {"steve_restaurant_9/default", prepare},
      {"steve_restaurant_9/init", init},
      {"steve_restaurant_9/interactable_activate", takeEnvelope},
  };
}

}  // namespace kalira::steve_restaurant
