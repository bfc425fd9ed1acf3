// Extra level 1: two kids run laps around the middle table until one of them runs into the heroine,
// who drops her whole tray. The task is the pass mark once time is up; below it, it fails when the
// room is empty.
#include "data/lib/rules/guests.h"
#include "data/lib/rules/score_goal.h"
#include "data/maps/luigi_restaurant/levels.h"
#include "data/maps/luigi_restaurant/scripts/delivery.h"

namespace kalira::luigi_restaurant {
namespace {

constexpr Name PERMANENT_WOMAN_3_ID = "perma_woman";
constexpr Name PERMANENT_KID_1_ID = "perma_kid1";
constexpr Name PERMANENT_KID_2_ID = "perma_kid2";
constexpr Name KID_1_INITIAL_POSITION_VARIABLE_ID = "kid1_initial_position";
constexpr Name KID_2_INITIAL_POSITION_VARIABLE_ID = "kid2_initial_position";
// True until both are back on their seats.
constexpr Name KIDS_CHASING_VARIABLE_ID = "kids_chasing";
constexpr Name KIDS_HIT_PLAYER_VARIABLE_ID = "kids_hit_player";
constexpr TaskTimer TASK_START_TIME_VARIABLE_ID{"task_start_time"};
constexpr double QUIET_TIME = 15;

constexpr int LEFT_SIDE = 710;
constexpr int RIGHT_SIDE = 1055;
constexpr Position2 LAP_START{870, 655};

struct Kid {
  Name id;
  Name data_object;
  int seat;  // of the table, from 0
  Name seat_variable;
  Name seated_pose;

  Name walk_animation;
  Name return_unit;
  double startled_for;  // seconds, after the bump
  int halfway_x;        // beyond it he goes back by the right side
};

constexpr Kid KID_1{.id = PERMANENT_KID_1_ID,
                    .data_object = "Kid1",
                    .seat = 1,
                    .seat_variable = KID_1_INITIAL_POSITION_VARIABLE_ID,
                    .seated_pose = "seated_R",
                    .walk_animation = "Kid1Walk",
                    .return_unit = "luigi_restaurant_x1/kid1_return",
                    .startled_for = 1,
                    .halfway_x = 880};
constexpr Kid KID_2{.id = PERMANENT_KID_2_ID,
                    .data_object = "Kid2",
                    .seat = 2,
                    .seat_variable = KID_2_INITIAL_POSITION_VARIABLE_ID,
                    .seated_pose = "seated_L",
                    .walk_animation = "Kid2Walk",
                    .return_unit = "luigi_restaurant_x1/kid2_return",
                    .startled_for = 1.5,
                    .halfway_x = 900};

Bool& areChasing() { return gameState().variable<Bool>(KIDS_CHASING_VARIABLE_ID); }

Bool& haveHitHer() { return gameState().variable<Bool>(KIDS_HIT_PLAYER_VARIABLE_ID); }

Position2& seatOf(const Kid& kid) { return gameState().variable<Position2>(kid.seat_variable); }

mesora::mrectf boxOf(const Object& figure) {
  const mesora::mvec2f center = figure->position_center();
  return {center.x - 50, center.y - 50, 10, 10};
}

bool touchesHeroine(const Kid& kid) { return boxOf(PLAYER).intersects(boxOf(object(kid.id))); }

void startChase() {
  haveHitHer() = false;
  const Object first = object(KID_1.id);
  first->map_position = LAP_START;
  first->use_shadow = true;
  first->pose = "normal";
  first->interpreter.reset();
  first->interpreter.loadScript("luigi_restaurant_x1/kids_chasing", true);

  const Object second = object(KID_2.id);
  second->interpreter.reset();
  second->interpreter.registerScript({pauseFor(1), stand(SELF, LAP_START), pose(SELF, "normal")});
  second->interpreter.loadScript("luigi_restaurant_x1/kids_chasing", true);
  areChasing() = true;
}

// Her lists go. A call or a crate that she was on her way to is undone, so that it can be fetched
// again; her first new step frees whatever she had clicked last, and the checkout is freed here.
void dropHerErrands() {
  PLAYER->interpreter.reset();
  PLAYER->clearPath();
  delivery::undoDroppedErrands();
  object("checkout_1")->releaseActivationLock();
}

void bumpIntoHeroine() {
  qbind::log::warn("Klinci su se sudarili sa Kalira. ");
  for (const auto& item : std::vector(gameState().items)) gameState().deleteInventoryItem(item);
  dropHerErrands();
  sendHeroine({
      [] {
        if (tempState().selected) tempState().selected->releaseActivationLock();
      },
      together({pose(SELF, "tripping_unsafe_D", "surprised"), pauseFor(1)}),
      together({pose(SELF, "tripping_safe_D", "confused2"), pauseFor(2)}),
      atEase(SELF),
  });

  for (const Kid& kid : {KID_1, KID_2}) {
    const Object runner = object(kid.id);
    runner->interpreter.reset();
    runner->clearPath();
    runner->interpreter.loadScript(kid.return_unit);
  }
  haveHitHer() = true;
}

void mindTheKids() {
  // Tested first: kids who jump up in this update are still on their seats for it.
  const bool touch = touchesHeroine(KID_1) || touchesHeroine(KID_2);
  if (!areChasing() && TASK_START_TIME_VARIABLE_ID.hasRun(QUIET_TIME)) startChase();
  if (touch && areChasing() && !haveHitHer()) bumpIntoHeroine();

  judgeScore({.when = When::AfterTimeLimit,
              .below = isRoom(Room::Empty) ? Below::FailTask : Below::StayOpen});
}

void prepare() {
  stockKitchenOfDay(1);
  showAll({"glass_door"});
  if (!gameState().isLevelStarted()) return;

  areChasing() = false;
  gameState().createVariable<Float>(TASK_START_TIME_VARIABLE_ID.variable);
  haveHitHer() = false;
  tasks::setupGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    keepHouse();
    if (tasks::isOpen()) mindTheKids();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests("table_middle", {{PERMANENT_WOMAN_3_ID, "Woman3Seated"}});
  for (const Kid& kid : {KID_1, KID_2}) {
    const Position2 seat = MAP->findCustomerMultiQueue("table_middle")->positions.at(kid.seat);
    const Object seated = createCharacter(kid.data_object, kid.id, seat.x, seat.y);
    seated->pose = kid.seated_pose;
    seated->use_shadow = false;
    seatOf(kid) = seat;
  }
}

StepList runLap() {
  return {
      [] {
        const bool leads = self()->id == PERMANENT_KID_1_ID;
        self()->force_move_frame_animation_name = leads ? "Kid1RunningAway" : "Kid2RunningChasing";
        self()->expression = leads ? "ecstatic" : "happy";
      },
      walkAndWait(
          SELF,
          {{LEFT_SIDE, 655}, {LEFT_SIDE, 540}, {RIGHT_SIDE, 540}, {RIGHT_SIDE, 655}, LAP_START}),
  };
}

// A kid who stands on a side of the lap first follows it to a corner.
void headForCorner(const Kid& kid) {
  const auto [x, y] = self()->position_center();
  if (x == LEFT_SIDE || x == RIGHT_SIDE) {
    const int second_kids_y = y > 605 ? 540 : 710;
    self()->movePath({{static_cast<int>(x), kid.id == PERMANENT_KID_1_ID ? 670 : second_kids_y}});
  } else if (y == 540 || y == 670) {
    self()->movePath({{x > kid.halfway_x ? RIGHT_SIDE : LEFT_SIDE, static_cast<int>(y)}});
  }
}

// The quiet time begins when the second of them sits down.
StepList returnToSeat(const Kid& kid, const Kid& other) {
  return {
      together({atEase(SELF), gait(SELF, kid.walk_animation), pauseFor(kid.startled_for)}),
      [kid] { headForCorner(kid); },
      untilStill(SELF),
      walkToAndWait(SELF, LAP_START),

      [kid, other] {
        self()->pose = kid.seated_pose;
        self()->map_position = seatOf(kid);
        self()->use_shadow = false;
        if (object(other.id)->map_position != seatOf(other)) return;
        TASK_START_TIME_VARIABLE_ID.restart();
        areChasing() = false;
      },
  };
}

}  // namespace

Units extra1() {
  return {
      {"luigi_restaurant_x1/default", prepare},
      {"luigi_restaurant_x1/init", init},
      {"luigi_restaurant_x1/kids_chasing", runLap},
      {"luigi_restaurant_x1/kid1_return", [] { return returnToSeat(KID_1, KID_2); }},
      {"luigi_restaurant_x1/kid2_return", [] { return returnToSeat(KID_2, KID_1); }},
  };
}

}  // namespace kalira::luigi_restaurant
