// Day 3: trim three bushes, a second each. Morey plays the piano for the first time. The task
// cannot fail.
#include "data/lib/rules/progress.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

// Runs the trimming task. init puts up the bushes with their clouds, and prepare creates the
// shared variables and the update hook. A click goes to goToBush, which stores the bush's id,
// hides its cloud, sends the heroine over and turns on the progress display. trim reads that id on
// the updates, fills the progress, and hides the bush when it is done. The task completes when the
// count reaches the number of rows in BUSHES.
constexpr Name BUSH_ELEVATOR_L_ID = "bush_elevator_l";
constexpr Name BUSH_ELEVATOR_R_ID = "bush_elevator_r";
constexpr Name BUSH_BALCONY_ID = "bush_balcony";
constexpr Name BUSH_ELEVATOR_L_ACTIVATION_NODE_ID = "bush_1_activation_node";
constexpr Name BUSH_ELEVATOR_R_ACTIVATION_NODE_ID = "bush_2_activation_node";
constexpr Name BUSH_BALCONY_ACTIVATION_NODE_ID = "bush_3_activation_node";
// Followed by the bush's id.
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark_";
// The id of the bush that was clicked last.
constexpr Name TEMP_INTERACTABLE_VARIABLE_ID = "temp_interactable";
constexpr Name TASK_COUNTER_VARIABLE_ID = "task_counter";
constexpr double TRIMMING_TIME = 1;

// A row holds what init needs for one bush, including the node where she stands and the height of
// the cloud, 75 on the balcony and 250 for the other two. trim and goToBush work by id, so another
// row needs no change in them.
constexpr struct Bush {
  Name id;
  Name data_object;
  Position2 at;
  Name node;
  int cloud_height;
} BUSHES[] = {
    {BUSH_ELEVATOR_L_ID,
     "ST_BushElevatorLeft",
     {310, 390},
     BUSH_ELEVATOR_L_ACTIVATION_NODE_ID,
     250},
    {BUSH_ELEVATOR_R_ID,
     "ST_BushElevatorRight",
     {620, 380},
     BUSH_ELEVATOR_R_ACTIVATION_NODE_ID,
     250},
    {BUSH_BALCONY_ID, "ST_BushElevatorBalcony", {930, 160}, BUSH_BALCONY_ACTIVATION_NODE_ID, 75},
};
// Taken from the table, so that the indicators and the completion mark grow with it.
constexpr int GOAL = std::ssize(BUSHES);

void trim() {
  String& selected = gameState().variable<String>(TEMP_INTERACTABLE_VARIABLE_ID);
  Int& done = gameState().variable<Int>(TASK_COUNTER_VARIABLE_ID);
  const Object bush = object(selected);
  // fill stands after the position check, so that it is not called while she is elsewhere. The
  // visibility test lets a bush count once, since it is hidden just below.
  if (bush && heroineStandsAt(bush) && fill(bush, TRIMMING_TIME) && bush->visible) {
    endWorkAt(bush);
    PLAYER->expression = "neutral";
    bush->visible = false;
    // `selected` is a reference, so this empties the stored id, and no bush stays chosen until the
    // next click.
    selected.clear();
    tasks::setIndicators(++done);
  }
  if (done >= GOAL) tasks::complete();
}

void prepare() {
  stockStationsOfDay(3);
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(TASK_COUNTER_VARIABLE_ID);
  gameState().createVariable<String>(TEMP_INTERACTABLE_VARIABLE_ID);
  tasks::setupGui();
  tasks::setupIndicatorGui(GOAL);
  hirePianist();
  hooks()._onSceneUpdateLogic = [] {
    updateHelpers();
    if (tasks::isOpen()) trim();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  for (const Bush& row : BUSHES) {
    const Object bush =
        createTaskObject({.id = row.id,
                          .data_object = row.data_object,
                          .at = row.at,
                          .stand = row.node,
                          .activation_script = "steve_restaurant_3/interactable_activate",
                          .offset_z = 50});
    createCloud(
        bush,
        {.id = concat(EXCLAMATION_MARK_ID, row.id), .height = row.cloud_height, .offset_z = 400});
  }
  gameState().showMessage(object(MOREY_ENTERTAINER_ID),
                          "steve_restaurant.TasksExtra_steve_restaurant_3_EntertainerTutorial", 10,
                          52);
}

void goToBush() {
  const Object bush = tempState().selected;
  gameState().variable<String>(TEMP_INTERACTABLE_VARIABLE_ID) = bush->id;
  if (tasks::isCompleted() || bush->progress >= 1) return bush->releaseActivationLock();
  setVisible(concat(EXCLAMATION_MARK_ID, bush->id), false);
  sendHeroine({
      unlessThere(bush->activation_map_position,
                  {atEase(SELF), walkTo(SELF, bush->activation_map_position)}),
      untilStill(SELF),
      release(bush),
      turn(SELF, Direction::Up),
      [bush] {
        // Asked again on arrival, since the check at the click was made before her walk.
        if (bush->progress >= 1) return;
        self()->expression = "neutral";
        self()->startFrameAnimation("KaliraChefTrimmingShears_Player");
        bush->display_progress = true;
      },
  });
}

}  // namespace

Units day3() {
  return {
      {"steve_restaurant_3/default", prepare},
      {"steve_restaurant_3/init", init},
      {"steve_restaurant_3/interactable_activate", goToBush},
  };
}

}  // namespace kalira::steve_restaurant
