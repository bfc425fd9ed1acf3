// Day 5: carry in four boxes. The delivery man comes 30 seconds after the last box, or the last
// click on him, and waits. The task cannot fail.
#include "data/lib/rules/delivery_visit.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

// Runs the delivery task of day 5. The init unit creates the delivery man out in the street with a
// hidden exclamation mark, and prepare installs a hook that moves his visit along on each scene
// update. A click on him runs takeBox, which sends the heroine off with the box and then raises
// the counter kept on the man. The visit and the clicks share one start time, and the mark doubles
// as the sign that a box can be taken.
constexpr Name DELIVERY_GUY_ID = "delivery_guy";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name TASK_START_TIME_VARIABLE_ID = "task_start_time";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
constexpr Name WALK_WITH_BOX = "DeliveryGuyWalkBox";
constexpr Position2 STREET{1500, 280};
constexpr TaskTimer TIMER{TASK_START_TIME_VARIABLE_ID};
constexpr int task_indicator_count = 4;

// The way in ends at {1120, 400}, and takeBox sends him back by the same corners: {1080, 400},
// {1080, 280}, then STREET. Change the two routes together.
DeliveryVisit deliveries() {
  return {
      .courier = DELIVERY_GUY_ID,
      .cloud = EXCLAMATION_MARK_ID,
      .walk_animation = WALK_WITH_BOX,
      .holding_pose = "holding_box",
      .outside = STREET,
      .way_in = {{1080, 280}, {1080, 400}, {1120, 400}},
      .task_interval = 30,
  };
}

// The counter lives on the man, so init must have created him before this is called.
Int& boxes() { return object(DELIVERY_GUY_ID)->variable<Int>(TASK_COUNTER_VARIABLE_ID); }

void prepare() {
  stockStationsOfDay(5);
  if (!gameState().isLevelStarted()) return;

  TIMER.restart();
  tasks::setupGui();
  tasks::setupIndicatorGui(task_indicator_count);
  hirePeter();
  // The visit and its state live in the closure, which is mutable because the state has to last
  // from one update to the next.
  hooks()._onSceneUpdateLogic = [visit = deliveries(), state = DeliveryVisit::OUTSIDE]() mutable {
    cleaners::update();
    if (!tasks::isOpen()) return;
    visit.update(state, gameState().variable<Float>(TASK_START_TIME_VARIABLE_ID));
    // The counter goes up only when the heroine is back from the storeroom, so the task completes
    // after the fourth trip and not at the fourth handover.
    if (boxes() < task_indicator_count) return;
    setVisible(EXCLAMATION_MARK_ID, false);
    tasks::complete();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object man =
      createTaskObject({.id = DELIVERY_GUY_ID,
                        .data_object = "SO_DeliveryGuy",
                        .at = STREET,
                        .stand = "task_delivery_guy",
                        .activation_script = "sophie_restaurant_5/interactable_activate"});
  man->force_move_frame_animation_name = WALK_WITH_BOX;
  man->use_shadow = false;
  boxes() = 0;
  createCloud(man, {.id = EXCLAMATION_MARK_ID,
                    .height = DeliveryVisit::CLOUD_HEIGHT,
                    .offset_z = 200,
                    .hidden = true});
}

// The timer restarts on a click even if it yields no box, and again at the end of the trip, so the
// wait for the next visit is counted from her return.
void takeBox() {
  const Object man = tempState().selected;
  TIMER.restart();
  // Hiding the mark is the first step of the trip, so a further click during it ends here and only
  // gives back the lock.
  if (tasks::isCompleted() || !isShown(EXCLAMATION_MARK_ID)) return man->releaseActivationLock();
  sendHeroine({
      hide(EXCLAMATION_MARK_ID),
      walkUpToUnlessThere(man),
      together({release(man), turn(SELF, Direction::Up)}),
      atEase(SELF),
      untilStill(SELF),

      // The box changes hands.
      perform(SELF, "KaliraChefWork_Player", 1),
      atEase(SELF),
      gait(SELF, "KaliraChefWalkBox_Player"),
      atEase(man),
      gait(man, ""),

      // She takes it to the storeroom while he leaves.
      together({walk(SELF, {{OWN_X, 665}, {1640, 665}, {1640, 845}, {1850, 845}}), pauseFor(0.5)}),
      together({walk(man, {{1080, OWN_Y}, {1080, 280}, STREET}), pauseFor(0.5)}),
      untilStill(SELF),

      // She comes back without it.
      gait(SELF, ""),
      place(SELF, {OWN_X, 847}),
      walkTo(SELF, {1509, 847}),
      show(man),
      together({[] { tasks::setIndicators(++boxes()); }, pauseFor(0.5)}),
      [] { TIMER.restart(); },
  });
}

}  // namespace

Units day5() {
  return {
      {"sophie_restaurant_5/default", prepare},
      {"sophie_restaurant_5/init", init},
      {"sophie_restaurant_5/interactable_activate", takeBox},
  };
}

}  // namespace kalira::sophie_restaurant
