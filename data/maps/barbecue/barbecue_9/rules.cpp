// Day 9: every 35 seconds a delivery guy brings Steve's cookbook, and waits 5 seconds. Take it from
// him before the time limit.
#include "data/lib/rules/delivery_visit.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

constexpr Name DELIVERY_GUY = "delivery_guy";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name EXCLAMATION_MARK = EXCLAMATION_MARK_ID;  // the init's name for it
constexpr Name PACKAGE = "package";
constexpr Name DELIVERY_STATE_VARIABLE_ID = "delivery_state";
constexpr TaskTimer TIMER{"counter_start_time"};
// The guy's Bool: the heroine has been sent for the box. From then on the task cannot fail, and a
// click on him when he comes again, while she carries it off, takes no second box.
constexpr Name PICK_UP_ORDERED = "pick_up_ordered";

constexpr Name WALK_WITH_BOX = "DeliveryGuyWalkBox";
constexpr Position2 POST{1520, 265};

DeliveryVisit deliveries() {
  return {.courier = DELIVERY_GUY,
          .cloud = EXCLAMATION_MARK_ID,
          .walk_animation = WALK_WITH_BOX,
          .holding_pose = "holding_box",
          .outside = POST,
          .way_in = {{1000, 265}, {1000, 385}, {1400, 385}},
          // by the gate, for there is no straight way out of the garden
          .way_out = {{1000, 385}, {1000, 265}, POST},
          .task_interval = 35,
          .task_waiting_time = 5};
}

void walkBackToPost(const Object& guy) {
  guy->movePath({{1000, guy->map_position.y}, {1000, 265}, POST});
}

void awaitDelivery(const DeliveryVisit& visit) {
  const Object guy = object(DELIVERY_GUY);
  Int& state = gameState().variable<Int>(DELIVERY_STATE_VARIABLE_ID);
  visit.update(state, gameState().variable<Float>(TIMER.variable));
  if (state == DeliveryVisit::WAITING) object(EXCLAMATION_MARK_ID)->offset_z = 9001;
  if (isPastTimeLimit() && !guy->valueOf<Bool>(PICK_UP_ORDERED)) tasks::fail();
}

void prepare() {
  openGreenNecklaceBox();
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(DELIVERY_STATE_VARIABLE_ID);
  gameState().createVariable<Float>(TIMER.variable);
  tasks::setupGui();
  hireMoreyAndDj();
  hooks()._onSceneUpdateLogic = [visit = deliveries()] {
    updateStaff();
    if (tasks::isOpen()) awaitDelivery(visit);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object guy = createTaskObject({.id = DELIVERY_GUY,
                                       .data_object = "SO_DeliveryGuy",
                                       .at = POST,
                                       .stand = Position2{1400, 420},
                                       .activation_script = "barbecue_9/interactable_activate"});
  guy->force_move_frame_animation_name = WALK_WITH_BOX;
  createCloud(guy, {.id = EXCLAMATION_MARK, .height = 250, .offset_z = 200, .hidden = true});
  createPropItem({.levelName = "barbecue", .itemName = "cookbook_steve", .itemId = String(PACKAGE)},
                 690, 720)
      ->visible = false;
  holdDayFade(DUSK_LAYER, 0);
}

void takeDelivery() {
  const Object guy = tempState().selected;
  TIMER.restart();
  Bool& is_ordered = guy->variable<Bool>(PICK_UP_ORDERED);
  if (!tasks::isOpen() || !isShown(EXCLAMATION_MARK_ID) || is_ordered)
    return guy->releaseActivationLock();

  is_ordered = true;
  sendHeroine({
      hide(EXCLAMATION_MARK_ID),
      walkUpToUnlessThere(guy),
      release(guy),
      together({turn(SELF, Direction::Up), atEase(SELF)}),
      untilStill(SELF),
      together({animate(SELF, "KaliraChefWork_Player"), pauseFor(0.5)}),
      stopAnimation(SELF),

      // The box changes hands, and they part.
      together({gait(SELF, "KaliraChefWalkBox_Player"), atEase(guy), gait(guy, "")}),
      together({walkTo(SELF, {745, 760}), [guy] { walkBackToPost(guy); }}),
      untilStill(SELF),

      together(
          {turn(SELF, Direction::Left), animate(SELF, "KaliraChefWork_Player"), pauseFor(0.5)}),
      together({stopAnimation(SELF), show(PACKAGE)}),
      gait(SELF, ""),
      tasks::complete,
  });
}

}  // namespace

Units day9() {
  return {
      {"barbecue_9/default", prepare},
      {"barbecue_9/init", init},
      {"barbecue_9/interactable_activate", takeDelivery},
  };
}

}  // namespace kalira::barbecue
