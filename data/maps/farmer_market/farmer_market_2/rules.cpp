// Day 2: carry away four boxes. The delivery guy brings one 20 seconds after he last set off back.
// The task cannot fail.
#include "data/lib/rules/delivery_visit.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name DELIVERY_GUY_ID = "delivery_guy";
constexpr Name DELIVERY_GUY_ACTIVATION_NODE_ID = "delivery_guy_activation_point";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name DELIVERY_COUNTER_ID = "delivery_counter";
constexpr Name DELIVERY_STATE_ID = "delivery_state";
constexpr Name WALK_WITH_BOX = "DeliveryGuyWalkBox";
// Shared by the spawn in init(), the visit and the last leg of his way back in takeBox(), so that
// he leaves to the same spot from which he comes in.
constexpr Position2 OUTSIDE{-80, 265};
constexpr int GOAL = 4;

// He comes in level with OUTSIDE, along y 265 to x 700, then goes down to y 350 and back left to x
// 600, where he offers the box.
DeliveryVisit deliveries() {
  return {
      .courier = DELIVERY_GUY_ID,
      .cloud = EXCLAMATION_MARK_ID,
      .walk_animation = WALK_WITH_BOX,
      .holding_pose = "holding_box",
      .outside = OUTSIDE,
      .way_in = {{700, 265}, {700, 350}, {600, 350}},
      .task_interval = 20,
  };
}

// The count is a variable on the courier object itself, so that object must exist before this is
// called. A reference comes back, which lets init() set it to 0 and takeBox() raise it in place.
Int& boxesDelivered() { return object(DELIVERY_GUY_ID)->variable<Int>(DELIVERY_COUNTER_ID); }

void prepare() {
  hideAll({"basilico", "lemon", "salmon", "juice_apple", "pear_green", "pie", "cheese",
           "toast_flag", "milk", "walnut", "bacon", "baguette"});
  if (!gameState().isLevelStarted()) return;

  // Created before the hook is installed, as the hook looks this variable up on each update with
  // open tasks.
  gameState().createVariable<Int>(DELIVERY_STATE_ID);
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hireMoreyWithViolin();
  // The visit and the start time live in the hook and are carried over from one update to the
  // next. The lambda is mutable so that the visit's update may change them.
  hooks()._onSceneUpdateLogic = [visit = deliveries(), start_time = gameState().time]() mutable {
    cleaners::update();
    if (!tasks::isOpen()) return;
    visit.update(gameState().variable<Int>(DELIVERY_STATE_ID), start_time);
    // With three boxes delivered the update ends here. The fourth lets it through, and the cloud
    // is put out along with the completion.
    if (boxesDelivered() < GOAL) return;
    setVisible(EXCLAMATION_MARK_ID, false);
    tasks::complete();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object guy =
      createTaskObject({.id = DELIVERY_GUY_ID,
                        .data_object = "DeliveryGuyInteractable",
                        .at = OUTSIDE,
                        .stand = DELIVERY_GUY_ACTIVATION_NODE_ID,
                        .activation_script = "farmer_market_2/interactable_activate"});
  setPose(guy, "normal", "neutral");
  guy->force_move_speed = 1.2;
  guy->force_move_frame_animation_name = WALK_WITH_BOX;
  guy->use_shadow = true;
  boxesDelivered() = 0;
  createCloud(guy, {.id = EXCLAMATION_MARK_ID, .height = 250, .offset_z = 300, .hidden = true});
}

// The exclamation mark stands for a box on offer: without it a click just gives the lock back. It
// is hidden at once, before she starts walking, so a second click during the handover finds no
// offer and the same box cannot be counted twice.
void takeBox() {
  const Object guy = tempState().selected;
  if (tasks::isCompleted() || !isShown(EXCLAMATION_MARK_ID)) return guy->releaseActivationLock();
  setVisible(EXCLAMATION_MARK_ID, false);
  // The lock is released once she has reached him, and the two then walk off at the same time. The
  // list waits for her alone. The count goes up in the last step, after she has set the box down
  // and come back, so the fourth box completes the task at that point and not at the handover. The
  // indicators get the raised number, 1 for the first box.
  sendHeroine({
      walkUpToUnlessThere(guy),
      atEase(SELF),
      turn(SELF, Direction::Up),
      release(guy),
      together({animate(SELF, PLAYER_WORK_ANIMATION_LOOPED), pauseFor(0.5)}),
      stopAnimation(SELF),

      // The box changes hands, and they part.
      gait(SELF, "KaliraChefWalkBox_Player"),
      together({atEase(guy), gait(guy, "")}),
      together({walk(SELF, {{1075, OWN_Y}, {1075, 630}, {1675, 630}, {1675, 765}}), pauseFor(0.5)}),
      walk(guy, {{715, OWN_Y}, {715, 265}, OUTSIDE}),
      untilStill(SELF),

      // She sets it down behind the stall.
      together({
          turn(SELF, Direction::Right),
          animate(SELF, MAP->work_frame_animation_name),
          pauseFor(0.5),
      }),
      gait(SELF, ""),
      walkAndWait(SELF, {{OWN_X, 650}, {1506, 650}}),
      [] { tasks::setIndicators(++boxesDelivered()); },
  });
}

}  // namespace

Units day2() {
  return {
      {"farmer_market_2/default", prepare},
      {"farmer_market_2/init", init},
      {"farmer_market_2/interactable_activate", takeBox},
  };
}

}  // namespace kalira::farmer_market
