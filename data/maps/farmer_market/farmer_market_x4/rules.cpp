// Extra level 4: a second chicken wanders about and lays eggs, which crack after 5 seconds. One
// pickup gathers all that lie about. The fifth cracked egg fails the level; a score above the pass
// mark completes the task.
#include <algorithm>
#include <array>
#include <vector>

#include "data/lib/rules/progress.h"
#include "data/lib/rules/score_goal.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name FM_CHICKEN_ID = "chicken_bonus";
constexpr double CRACK_TIME = 5;
constexpr double GATHERING_TIME = 0.3;
constexpr int CRACKS_TO_FAIL = 5;

// The chicken's Bool: she has rested, and lays on the next free point that she sets off from.
constexpr Name IS_EGG_BEING_LAYED = "is_egg_being_layed";
// The heroine's Bools. The first is set from the click on an egg, the second from her arrival, and
// both until the pickup ends.
constexpr Name IS_EGG_PICKUP_LOCKED = "is_egg_pickup_locked";
constexpr Name IS_PLAYER_IN_POSITION = "is_player_in_position";

enum class Egg { None, Whole, Cracked };

struct Point {
  int number;
  Position2 at;
  Name node;  // where the heroine picks its egg up
  Egg egg = Egg::None;
};

// The chicken walks between points that share their x or their y.
constexpr std::array<Point, 12> GRID{{
    {1, {295, 400}, "egg_position_1"},
    {2, {295, 630}, "task_orange_5"},
    {3, {740, 630}, "egg_position_3"},
    {4, {740, 820}, "egg_position_4"},
    {5, {878, 820}, "egg_position_5"},
    {6, {878, 660}, "egg_position_6"},
    {7, {1470, 660}, "behind_barrel"},
    {8, {1500, 494}, "egg_position_8"},
    {9, {1440, 494}, "egg_position_9"},
    {10, {1440, 416}, "egg_position_10"},
    {11, {1042, 416}, "chicken_task_6_activation_node"},
    {12, {740, 416}, "task_orange_6"},
}};

Bool& isPickupUnderWay() { return PLAYER->variable<Bool>(IS_EGG_PICKUP_LOCKED); }

Bool& isGathering() { return PLAYER->variable<Bool>(IS_PLAYER_IN_POSITION); }

String wholeEggId(const Point& point) { return concat("egg_interactable_", point.number); }

Path planWalk(Position2 from) {
  Path path;
  for (int legs = qbind::rand(1, 4); legs > 0; --legs) {
    Path neighbours;
    for (const Point& point : GRID) {
      if ((point.at.x == from.x) != (point.at.y == from.y)) neighbours.push_back(point.at);
    }
    from = path.emplace_back(pickFrom(neighbours));
  }
  return path;
}

void layEgg(Point& point) {
  const Object egg = createTaskObject({.id = wholeEggId(point),
                                       .data_object = "FM_EggWhole",
                                       .at = point.at,
                                       .stand = point.node,
                                       .activation_script = unitOfLevel("eggctivate")});
  egg->interpreter.waiting_time = CRACK_TIME;
  point.egg = Egg::Whole;
}

class EggHunt {
 public:
  void update() {
    just_taken_.clear();
    if (isGathering()) gather();
    if (tasks::isOpen()) {
      if (!isPickupUnderWay()) crackOldEggs();
      driveChicken();
      judgeScore({.when = When::AtTimeLimit, .needs = Needs::AbovePassMark});
    }
    tasks::setIndicators(cracked_);
  }

 private:
  // All eggs fill together, and the first that is full ends the pickup.
  void gather() {
    for (Point& point : grid_) {
      if (point.egg != Egg::Whole) continue;
      const Object egg = object(wholeEggId(point));
      if (!fill(egg, GATHERING_TIME)) continue;
      MAP->queueDestroyMapObject(egg);
      just_taken_.push_back(point.number);
      PLAYER->stopFrameAnimation();
      point.egg = Egg::None;
      isPickupUnderWay() = isGathering() = false;
    }
  }

  void crackOldEggs() {
    for (Point& point : grid_) {
      if (point.egg != Egg::Whole) continue;
      const Object egg = object(wholeEggId(point));
      if (egg->interpreter.waiting_time > 0) continue;
      const Object shell = createGeneric(concat("egg_cracked_", point.number));
      shell->map_position = point.at;
      shell->image_name = "farmer_market.farmer_market/egg_broken";
      point.egg = Egg::Cracked;
      MAP->queueDestroyMapObject(egg);
      if (++cracked_ >= CRACKS_TO_FAIL) tasks::failLevel();
    }
  }

  void driveChicken() {
    const Object hen = object(FM_CHICKEN_ID);
    if (hen->interpreter.running()) return;
    hen->movePath(planWalk(hen->map_position));
    hen->interpreter.reset();
    hen->interpreter.loadScript(unitOfLevel("chicken_behavior"));

    Bool& is_laying = hen->variable<Bool>(IS_EGG_BEING_LAYED);
    for (Point& point : grid_) {
      if (!is_laying || point.at != hen->map_position || point.egg != Egg::None) continue;
      // Its egg is still going: she lays at a later stop.
      if (std::ranges::find(just_taken_, point.number) != just_taken_.end()) continue;
      layEgg(point);
      is_laying = false;
    }
  }

  std::array<Point, GRID.size()> grid_ = GRID;
  std::vector<int> just_taken_;  // the points whose eggs were taken in this update
  int cracked_ = 0;
};

void prepare() {
  hideAll({"walnut", "baguette"});
  if (!gameState().isLevelStarted()) return;

  createCharacter("Chicken", FM_CHICKEN_ID, GRID.front().at.x, GRID.front().at.y);
  tasks::setupGui();
  tasks::setupIndicatorGui(CRACKS_TO_FAIL);
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [hunt = EggHunt()]() mutable {
    cleaners::update();
    hunt.update();
  };
}

// The rest begins in the update in which it stops.
StepList walkAndRest() {
  return scene({
      untilStill(SELF),
      endingItsStep([] { startWaiting(qbind::randf(2, 5)); }),
      [] { self()->variable<Bool>(IS_EGG_BEING_LAYED) = true; },
  });
}

void pickUpEgg() {
  const Object egg = tempState().selected;
  if (egg->progress >= 1 || isPickupUnderWay()) return egg->releaseActivationLock();
  isPickupUnderWay() = true;
  sendHeroine({
      walkUpTo(egg),
      together({turnAndRelease(egg), animate(SELF, "KaliraChefPickup_Player"), pauseFor(0.5)}),
      [] { isGathering() = true; },
  });
}

}  // namespace

Units extra4() {
  return {
      {"farmer_market_x4/default", prepare},
      {"farmer_market_x4/chicken_behavior", walkAndRest},
      {"farmer_market_x4/eggctivate", pickUpEgg},
  };
}

}  // namespace kalira::farmer_market
