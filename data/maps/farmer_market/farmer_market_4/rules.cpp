// Day 4: pick up the eight oranges that have rolled all over the market. The task cannot fail.
#include "data/lib/rules/pickups.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

// Sets up a collecting task: each orange in the table becomes a task object, hidden unless the
// level has started. Activating one runs the script that day4 registers under the same name, which
// sends the selected object to be picked up along with the counter's name. The scene update
// compares that counter with the size of the table and completes the task.
constexpr Name TASK_COUNTER_VARIABLE_ID = "counter_variable_id";

struct Orange {
  Name id;
  Position2 at;
  // Passed on as the task object's stand. Six oranges use their own id here, while 0 and 2 use a
  // node with another name.
  Name node;
};

constexpr Orange ORANGES[] = {
    {"task_orange_0", {350, 870}, FIREPLACE_ACTIVATION_NODE_ID},
    {"task_orange_1", {1435, 790}, "task_orange_1"},
    {"task_orange_2", {1520, 600}, "behind_barrel"},
    {"task_orange_3", {1330, 360}, "task_orange_3"},
    {"task_orange_4", {830, 640}, "task_orange_4"},
    {"task_orange_5", {280, 650}, "task_orange_5"},
    {"task_orange_6", {657, 360}, "task_orange_6"},
    {"task_orange_7", {270, 400}, "task_orange_7"},
};
// Taken from the table, so that an added or removed orange changes the goal and the indicators
// together.
constexpr int GOAL = std::size(ORANGES);

void prepare() {
  hideAll({"juice_apple", "pear_green", "pie", "toast_flag", "milk", "walnut", "bacon", "baguette",
           "salmon"});
  if (!gameState().isLevelStarted()) return;

  // Has to exist before the scene update below reads it.
  gameState().createVariable<Int>(TASK_COUNTER_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hireMoreyWithoutViolin();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    // With seven oranges 7 < 8 returns here; the eighth lets the update go on to completion.
    if (!tasks::isOpen() || gameState().valueOf<Int>(TASK_COUNTER_VARIABLE_ID) < GOAL) return;
    tasks::_showDescription();
    tasks::complete();
  };
}

void init() {
  for (const Orange& orange : ORANGES) {
    createTaskObject({.id = orange.id,
                      .data_object = "FM_Orange",
                      .at = orange.at,
                      .stand = orange.node,
                      .activation_script = "farmer_market_4/orange_interactable_activate",
                      .hidden = !gameState().isLevelStarted()});
  }
}

void pickUpOrange() { sendToPickUp(tempState().selected, TASK_COUNTER_VARIABLE_ID); }

}  // namespace

Units day4() {
  return {
      {"farmer_market_4/default", prepare},
      {"farmer_market_4/init", init},
      {"farmer_market_4/orange_interactable_activate", pickUpOrange},
  };
}

}  // namespace kalira::farmer_market
