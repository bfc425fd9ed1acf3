// Day 2: build a marjolaine of five layers, one whenever its cloud shows. The task cannot fail.
#include "data/lib/rules/progress.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

// Runs the baking from update to update. init sets up the cake with a hidden cloud, and prepare
// the counters and the update hook. bake shows the cloud once the timer has run its interval; a
// click then runs addLayer, which sends the heroine over and turns on the progress display. bake
// fills the progress, counts the layer and restarts the timer, while her step list ends by laying
// the layer on the cake.
constexpr Name TASK_MARJOLAINE_INTERACTABLE_ID = "marjolaine_interactable";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
// The init's names for the two.
constexpr Name TASK_MARJOLAINE_INTERACTABLE = TASK_MARJOLAINE_INTERACTABLE_ID;
constexpr Name EXCLAMATION_MARK = EXCLAMATION_MARK_ID;
// A Bool of the cake: true from an accepted click until its layer lies there.
constexpr Name LAYER_PENDING = "layer_pending";
constexpr TaskTimer TIMER{"task_counter_start_time"};
constexpr double INTERVAL = 5;
constexpr double LAYER_TIME = 1;
constexpr int task_indicator_count = 5;

Float& layersDone() { return gameState().variable<Float>("task_counter"); }
Int& layerOffset() { return gameState().variable<Int>("cake_layer_offset"); }

void bake() {
  const Object cake = object(TASK_MARJOLAINE_INTERACTABLE_ID);
  if (TIMER.hasRun(INTERVAL)) setVisible(EXCLAMATION_MARK_ID, true);
  // Standing there is not enough: display_progress is set by addLayer's list after she has turned
  // to the cake, and until then fill is not called.
  if (heroineStandsAt(cake) && cake->display_progress && fill(cake, LAYER_TIME)) {
    // Back to zero, because all five layers are worked at this one object, and addLayer's step
    // gives up when it finds progress at 1.
    cake->progress = 0;
    endWorkAt(cake);
    ++layersDone();
    ++layerOffset();
    setVisible(EXCLAMATION_MARK_ID, false);
    TIMER.restart();
  }
  if (layersDone() >= task_indicator_count) tasks::complete();
}

void prepare() {
  stockStationsOfDay(2);
  if (!gameState().isLevelStarted()) return;

  if (!gameState().hasVariable(TIMER.variable)) TIMER.restart();
  gameState().createVariable<Float>("task_counter");
  if (const auto offset = gameState().createVariable<Int>("cake_layer_offset")) offset->value = 140;
  tasks::setupGui();
  hireMoreyToClean();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    tasks::setupIndicatorGui(task_indicator_count);
    if (!tasks::isCompleted()) bake();
    tasks::setIndicators(layersDone());
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object cake =
      createTaskObject({.id = TASK_MARJOLAINE_INTERACTABLE,
                        .data_object = "MarjolaineInteractable",
                        .at = {1400, 920},
                        .stand = "task_smartphone",
                        .activation_script = "steve_restaurant_2/interactable_activate",
                        .offset_z = 140});
  cake->use_shadow = false;
  createCloud(cake, {.id = EXCLAMATION_MARK, .height = 100, .offset_z = 200, .hidden = true});
}

void putLayerOn(const Object& cake, double number) {
  const Object layer = createPropItem({.levelName = "steve_restaurant",
                                       .itemName = concat("majrolaine_layer_", number),
                                       .itemId = concat("majrolaine_", number)},
                                      cake->map_position.x, cake->map_position.y);
  // layerOffset starts at 140, the cake's own offset. With the first layer counted it is 141,
  // which puts that layer at 142 and the next at 143, so that they stack.
  layer->offset_z = layerOffset() + 1;
  cake->variable<Bool>(LAYER_PENDING) = false;
}

void addLayer() {
  const Object cake = tempState().selected;
  // Without a fresh start the interval would still be over, and the next bake would bring back the
  // cloud that is hidden below.
  TIMER.restart();
  // When she is slow to come, the cloud is back before the layer is done.
  if (tasks::isCompleted() || !isShown(EXCLAMATION_MARK_ID) || cake->valueOf<Bool>(LAYER_PENDING)) {
    return cake->releaseActivationLock();
  }
  setVisible(EXCLAMATION_MARK_ID, false);
  cake->variable<Bool>(LAYER_PENDING) = true;
  // The layer's number is captured when this list is built, at the click: with two layers done it
  // is 3, whatever bake adds to the count before the layer is laid.
  sendHeroine({
      walkUpToUnlessThere(cake),
      release(cake),
      turn(SELF, Direction::Down),
      [cake] {
        if (cake->progress >= 1) return;
        if (!MAP->work_frame_animation_name.empty()) {
          self()->startFrameAnimation(MAP->work_frame_animation_name);
        }
        cake->display_progress = true;
      },
      untilAnimationEnds(SELF),
      [cake, number = layersDone() + 1] { putLayerOn(cake, number); },
      [] { TIMER.restart(); },
  });
}

}  // namespace

Units day2() {
  return {
      {"steve_restaurant_2/default", prepare},
      {"steve_restaurant_2/init", init},
      {"steve_restaurant_2/interactable_activate", addLayer},
  };
}

}  // namespace kalira::steve_restaurant
