// Day 3: plan the party at five spots of the room. A bubble shows the next, 25 seconds after it
// showed the last. The task cannot fail.
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name COUNTER_VARIABLE_ID = "counter";  // the spot in hand, from 1
constexpr Name TASK_NODE_1_ID = "task_plan_party_1";
constexpr Name TASK_NODE_2_ID = "task_plan_party_2";
constexpr Name TASK_NODE_3_ID = "task_plan_party_3";
constexpr Name TASK_NODE_4_ID = "task_plan_party_4";
constexpr Name TASK_NODE_5_ID = "task_plan_party_5";
constexpr Name TASK_BUBBLE_INTERACTABLE = "bubble_interactable";
// A Bool of the bubble: from an accepted click to the end of its scene.
constexpr Name IN_USE = "in_use";
constexpr double task_interval = 25;
constexpr int task_indicator_count = 5;

constexpr struct {
  Name node;
  Name idea;
} SPOTS[task_indicator_count] = {
    {TASK_NODE_1_ID, "gui.gui/bubble_bastille_deco_0"},
    {TASK_NODE_2_ID, "gui.gui/bubble_bastille_flag_1"},
    {TASK_NODE_3_ID, "gui.gui/bubble_bastille_carpet"},
    {TASK_NODE_4_ID, "gui.gui/bubble_bastille_balloons"},
    {TASK_NODE_5_ID, "gui.gui/bubble_bastille_table_deco"},
};

Int& counter() { return gameState().variable<Int>(COUNTER_VARIABLE_ID); }

void moveToSpotInHand(const Object& cloud) {
  const Position2 node = positionOf(SPOTS[counter() - 1].node);
  cloud->map_position = node - Position2{0, 150};
  cloud->trySetActivationMapPosition(MAP, node);
}

void offerSpot(double& last_showing) {
  const Object cloud = object(TASK_BUBBLE_INTERACTABLE);
  const bool is_due = gameState().time >= last_showing + task_interval;
  if (is_due && !cloud->visible) {
    cloud->visible = true;
    last_showing = gameState().time;
  }
  if (counter() <= task_indicator_count) return;
  cloud->visible = false;
  tasks::complete();
}

void prepare() {
  stockStationsOfDay(3);
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  tasks::setupIndicatorGui(task_indicator_count);
  hirePeter();
  hooks()._onSceneUpdateLogic = [last_showing = gameState().time]() mutable {
    cleaners::update();
    if (tasks::isOpen()) offerSpot(last_showing);
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  counter() = 1;
  moveToSpotInHand(
      createTaskObject({.id = TASK_BUBBLE_INTERACTABLE,
                        .data_object = "ExclamationCloudInteractable",
                        .stand = SPOTS[0].node,
                        .activation_script = "sophie_restaurant_3/interactable_activate",
                        .offset_z = 1000,
                        .hidden = true}));
}

void planHere() {
  const Object cloud = tempState().selected;
  if (tasks::isCompleted() || !cloud->visible || cloud->valueOf<Bool>(IN_USE)) {
    return cloud->releaseActivationLock();
  }
  cloud->variable<Bool>(IN_USE) = true;
  cloud->visible = false;
  sendHeroine({
      walkUpToUnlessThere(cloud),
      release(cloud),

      // The bubble rises over her head and holds her thoughts.
      together({nudge(cloud, 0, -100), show(cloud)}),
      pose(SELF, "thoughtful", "thinking"),
      together({picture(cloud, "gui.gui/thinking_0"), pauseFor(0.25)}),
      together({picture(cloud, "gui.gui/thinking_1"), pauseFor(0.25)}),
      together({picture(cloud, "gui.gui/thinking_2"), pauseFor(0.25)}),
      together({picture(cloud, "gui.gui/thinking_3"), pauseFor(0.45)}),
      picture(cloud, SPOTS[counter() - 1].idea),
      together({pose(SELF, "kind", "ecstatic"), pauseFor(0.45)}),
      together({atEase(SELF), pauseFor(1.25)}),

      // In one step: the rule shows the bubble when it is due, and must not find it hidden before
      // it has gone on to the next spot.
      together({
          [] { tasks::setIndicators(counter()++); },
          hide(cloud),
          picture(cloud, cloud->image_name),
          [cloud] {
            if (counter() <= task_indicator_count) moveToSpotInHand(cloud);
            cloud->variable<Bool>(IN_USE) = false;
          },
      }),
  });
}

}  // namespace

Units day3() {
  return {
      {"sophie_restaurant_3/default", prepare},
      {"sophie_restaurant_3/init", init},
      {"sophie_restaurant_3/interactable_activate", planHere},
  };
}

}  // namespace kalira::sophie_restaurant
