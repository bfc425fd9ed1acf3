// Day 1: help Sophie with her apple tart three times, a second each. She asks 25 seconds after the
// last. The task cannot fail.
#include "data/lib/rules/progress.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name TASK_SOPHIE_INTERACTABLE_ID = "sophie_interactable";
constexpr Name TASK_COUNTER_ID = "task_counter";
constexpr Name TASK_BOWL_ID = "task_bowl";
constexpr Name TASK_TRAY_ID = "task_tray";
constexpr int task_indicator_limit = 3;
constexpr double task_interval = 25;

constexpr struct {
  Name bowl;
  Name tray;
} TART[task_indicator_limit] = {
    {"sophie_restaurant.sophie_restaurant/bowl_apple_sliced",
     "sophie_restaurant.sophie_restaurant/tray_dough"},
    {"sophie_restaurant.sophie_restaurant/bowl_apple_syrup",
     "sophie_restaurant.sophie_restaurant/tray_apple"},
    {"sophie_restaurant.sophie_restaurant/bowl_empty",
     "sophie_restaurant.sophie_restaurant/tray_glazed"},
};

Int& timesHelped() { return gameState().variable<Int>(TASK_COUNTER_ID); }

void bake(double& last_help) {
  const Object sophie = object(TASK_SOPHIE_INTERACTABLE_ID);
  const Object cloud = object(EXCLAMATION_MARK_ID);
  if (gameState().time >= last_help + task_interval) {
    // A cloud that has stayed up means that nobody is at work: what was begun is lost.
    if (cloud->visible) sophie->progress = 0;
    cloud->visible = true;
  }
  if (!heroineStandsAt(sophie) || !sophie->display_progress) return sophie->stopFrameAnimation();

  cloud->visible = false;
  if (!fill(sophie, 1)) return;
  endWorkAt(sophie);
  sophie->stopFrameAnimation();
  tasks::setIndicators(timesHelped() + 1);
  if (timesHelped() == task_indicator_limit - 1) return tasks::complete();
  ++timesHelped();
  last_help = gameState().time;
}

void prepare() {
  stockStationsOfDay(1);
  if (!gameState().isLevelStarted()) return;

  timesHelped() = 0;
  tasks::setupGui();
  tasks::setupIndicatorGui(task_indicator_limit);
  letKaliraClean();
  hooks()._onSceneUpdateLogic = [last_help = gameState().time]() mutable {
    cleaners::update();
    if (!tasks::isCompleted()) bake(last_help);
  };
}

Object createProp(Name id, Name item, Position2 at) {
  return createPropItem(
      {.levelName = "sophie_restaurant", .itemName = String(item), .itemId = String(id)}, at.x,
      at.y);
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object sophie =
      createTaskObject({.id = TASK_SOPHIE_INTERACTABLE_ID,
                        .data_object = "SO_SophieInteractable",
                        .at = {1520, 940},
                        .stand = "task_help_sophie",
                        .activation_script = "sophie_restaurant_1/interactable_activate"});
  createCloud(sophie, {.id = EXCLAMATION_MARK_ID, .height = 240, .offset_z = 300, .hidden = true});
  createProp(TASK_BOWL_ID, "bowl_apple", {1360, 890})->offset_z = 100;
  createProp(TASK_TRAY_ID, "tray_empty", {1540, 900})->offset_z = 100;

  // An unseen prop holds the bubble that introduces the jukebox.
  const Position2 jukebox = object(JUKEBOX_ENTERTAINER_ID)->map_position;
  const Object anchor = createProp("jukebox_fake", "popcorn", jukebox - Position2{30, 300});
  anchor->visible = false;
  gameState().showMessage(
      anchor, "sophie_restaurant.TasksExtra_sophie_restaurant_1_EntertainerTutorial", 10);
}

void helpSophie() {
  const Object sophie = tempState().selected;
  if (tasks::isCompleted() || !isShown(EXCLAMATION_MARK_ID)) return sophie->releaseActivationLock();
  const auto& stage = TART[timesHelped()];
  sendHeroine({
      walkUpToUnlessThere(sophie),
      // The tart moves on 0.6 seconds after they set to work.
      together({
          [sophie] {
            sophie->releaseActivationLock();
            if (sophie->progress >= 1) return;
            self()->direction = sophie->direction = Direction::Down;
            const String& work = MAP->work_frame_animation_name;
            if (!work.empty()) self()->startFrameAnimation(work);
            sophie->startFrameAnimation("AuntSophieWorking");
            sophie->display_progress = true;
          },
          pauseFor(0.6),
      }),
      together({picture(TASK_BOWL_ID, stage.bowl), picture(TASK_TRAY_ID, stage.tray)}),
  });
}

}  // namespace

Units day1() {
  return {
      {"sophie_restaurant_1/default", prepare},
      {"sophie_restaurant_1/init", init},
      {"sophie_restaurant_1/interactable_activate", helpSophie},
  };
}

}  // namespace kalira::sophie_restaurant
