// Day 6: pick up the four cannoli that were thrown about. The task cannot fail.
#include "data/lib/rules/pickups.h"
#include "data/maps/luigi_restaurant/levels.h"

namespace kalira::luigi_restaurant {
namespace {

// prepare() creates and reads the counter, and pickUp() hands the same name on to be counted up.
constexpr Name TASK_COUNTER_VARIABLE_ID = "counter_variable_id";

// One row for each pastry on the floor. at is where it lies and node where she stands to reach it.
struct Cannolo {
  Name id;
  Position2 at;
  Name node;
  int offset_z;
  double angle;
};

// The last two ids are crossed with their nodes.
constexpr Cannolo CANNOLI[] = {
    {"cupCake0", {780, 460}, "task_cupcake_0", 0, -55},
    {"cupCake1", {1010, 575}, "task_cupcake_1", 0, 55},
    {"cupCake3", {945, 435}, "task_cupcake_2", -20, -55},
    {"cupCake2", {695, 645}, "task_cupcake_3", -20, 55},
};
// Taken from the table, so a fifth row would raise both the indicators shown and the number needed
// to 5.
constexpr int GOAL = std::size(CANNOLI);

void prepare() {
  stockKitchenOfDay(6);
  showAll({"glass_door"});
  // Before the level starts just the kitchen and the door are set up; the counter, the task
  // display and the hook wait.
  if (!gameState().isLevelStarted()) return;

  // Must exist before the update hook reads it.
  gameState().createVariable<Int>(TASK_COUNTER_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    const Int picked_up = gameState().valueOf<Int>(TASK_COUNTER_VARIABLE_ID);
    // The count stays at 4 once reached, so without the isOpen test the task would be completed
    // again on each update.
    if (tasks::isOpen() && picked_up >= GOAL) tasks::complete();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  for (const Cannolo& one : CANNOLI) {
    const Object pastry = createTaskObject(
        {.id = one.id,
         .data_object = "CanoliInteractable",
         .at = one.at,
         .stand = one.node,
         .activation_script = "luigi_restaurant_6/luigi_day6_interactable_activate",
         .offset_z = one.offset_z});
    pastry->angle = one.angle;
  }
}

// One script serves the four pastries, as the selected object tells which is meant.
void pickUp() { sendToPickUp(tempState().selected, TASK_COUNTER_VARIABLE_ID); }

}  // namespace

Units day6() {
  return {
      {"luigi_restaurant_6/default", prepare},
      {"luigi_restaurant_6/init", init},
      {"luigi_restaurant_6/luigi_day6_interactable_activate", pickUp},
  };
}

}  // namespace kalira::luigi_restaurant
