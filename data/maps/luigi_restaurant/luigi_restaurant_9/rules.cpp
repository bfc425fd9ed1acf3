// Day 9, by night: comfort Jennifer five times. She needs it 15 seconds after the last time. The
// task cannot fail.
#include "data/lib/rules/exclamation_counter.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name JENNIFER_INTERACTABLE_ID = "JenniferInteractableID";
constexpr Name EXCLAMATION_MARK = "exclamation_mark";

struct Talk {
  Name kalira_pose, kalira_expression;
  Name jennifer_pose, jennifer_expression;
  Name key;
};

// Jennifer brightens a little with each.
constexpr Talk TALKS[] = {
    {"arms_hip_D", "worried", "crying", "sleeping",
     "luigi_restaurant.TasksExtra_luigi_restaurant_9_kalira_0"},
    {"explaining_hip_head_tilt", "wishful", "normal", "neutral",
     "luigi_restaurant.TasksExtra_luigi_restaurant_9_kalira_1"},
    {"conserved", "happy", "insecure", "embarrassed",
     "luigi_restaurant.TasksExtra_luigi_restaurant_9_kalira_2"},
    {"placing", "smile_normal", "normal_shy", "embarrassed",
     "luigi_restaurant.TasksExtra_luigi_restaurant_9_kalira_3"},
    {"dramatic", "ecstatic", "arms_hip", "smug",
     "luigi_restaurant.TasksExtra_luigi_restaurant_9_kalira_4"},
};

constexpr ExclamationCounter COMFORT{
    .counter = "task_counter",
    .cloud = EXCLAMATION_MARK,
    .timer = {"reset_timer"},
    .task_interval = 15,
    .task_indicator_limit = std::size(TALKS),
};

void prepare() {
  stockKitchenOfDay(9);
  if (!gameState().isLevelStarted()) return;

  COMFORT.count() = 0;
  gameState().createVariable<Float>(COMFORT.timer.variable);
  tasks::setupGui();
  tasks::setupIndicatorGui(COMFORT.task_indicator_limit);
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) COMFORT.update();
    tasks::setIndicators(COMFORT.count());
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object jennifer =
      createTaskObject({.id = JENNIFER_INTERACTABLE_ID,
                        .data_object = "JenniferInteractable",
                        .at = {1260, 491},
                        .stand = "task_jennifer",
                        .activation_script = "luigi_restaurant_9/interactable_activate"});
  jennifer->expression = "sad";
  createCloud(jennifer, {.id = EXCLAMATION_MARK, .height = 240, .offset_z = 300, .hidden = true});
  holdDayFade(NIGHT_LAYER, 255);
}

void comfortJennifer() {
  const Object jennifer = tempState().selected;
  if (!tasks::isOpen() || !isShown(EXCLAMATION_MARK)) return jennifer->releaseActivationLock();
  COMFORT.timer.restart();
  setVisible(EXCLAMATION_MARK, false);

  const Talk& talk = TALKS[COMFORT.count()];
  sendHeroine({
      // The next cloud is due 15 seconds after she reaches Jennifer: its wait begins in the update
      // in which she stops there, and in the step that lets Jennifer go, so that the rule never
      // sees her let go and the wait not yet begun.
      scene({walkUpToUnlessThere(jennifer),
             together({release(jennifer), [] { COMFORT.timer.restart(); }})}),

      together({
          pose(SELF, talk.kalira_pose, talk.kalira_expression),
          pose(jennifer, talk.jennifer_pose, talk.jennifer_expression),
          bubble(SELF, talk.key, 3),
          pauseFor(3),
      }),

      COMFORT.countUse(),
      atEase(SELF),
  });
}

}  // namespace

Units day9() {
  return {
      {"luigi_restaurant_9/default", prepare},
      {"luigi_restaurant_9/init", init},
      {"luigi_restaurant_9/interactable_activate", comfortJennifer},
  };
}

}  // namespace kalira::luigi_restaurant
