// Day 1: keep the brown mouse from the cheese. It comes up at four holes in turn, the last at the
// cheese, and a hit sends it back to the first. The task fails when it eats the cheese, and is
// completed when the day is over.
#include "data/lib/generic_lib/mouse.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name TASK_MOUSE_ID = "mouse_interactable";
constexpr Name TASK_CHEESE = "task_cheese";
constexpr Name EXCLAMATION_MARK = "exclamation_mark";
constexpr Name CHEESE_IMAGE = "farmer_market.farmer_market/cheese";

// Variables of the game state. The position is the stop that the mouse has reached; 0 between runs.
constexpr TaskTimer TASK_COUNTER_START_TIME{"task_counter_start_time"};
constexpr Name TASK_EXCLAMATION_MARK_OVER = "exclamation_over";
constexpr Name TASK_MOUSE_PATH = "mouse_path";
constexpr Name TASK_MOUSE_POSITION = "mouse_position";

constexpr double PAUSE_AFTER_A_HIT = 15;
constexpr double PAUSE_BETWEEN_STOPS = 2;
constexpr double FRAME_TIME = 0.05;

// Further out of its hole with each.
constexpr Name FRAMES[] = {
    "game.objects/mouse_brown_hole_pop_up_0",
    "game.objects/mouse_brown_hole_pop_up_1",
    "game.objects/mouse_brown_hole_pop_up_2",
};

struct Stop {
  Position2 on_path_1;
  Position2 on_path_2;
  int offset_z;
};

constexpr Stop STOPS[] = {
    {{325, 392}, {584, 359}, 0},
    {{260, 645}, {802, 625}, 0},
    {{265, 865}, {592, 792}, 50},
    {{451, 912}, {451, 912}, 300},
};

Int& stopsReached() { return gameState().variable<Int>(TASK_MOUSE_POSITION); }

Bool& hasBeenSeen() { return gameState().variable<Bool>(TASK_EXCLAMATION_MARK_OVER); }

void restartTimer() { TASK_COUNTER_START_TIME.restart(); }

// Up, and it stays up for `stay_time`.
StepList popUp(double stay_time) {
  return {
      together({picture(SELF, FRAMES[0]), sound("mouse3"), pauseFor(FRAME_TIME)}),
      together({picture(SELF, FRAMES[1]), pauseFor(FRAME_TIME)}),
      picture(SELF, FRAMES[2]),
      together({picture(SELF, FRAMES[1]), pauseFor(stay_time)}),
  };
}

StepList lookAround() {
  return {
      together({picture(SELF, FRAMES[0]), pauseFor(FRAME_TIME)}),
      together({sound("mouse2"), hide(SELF), hide(EXCLAMATION_MARK), restartTimer}),
  };
}

// Once the cheese has gone the task has failed, with no update between for the day's end to
// complete it.
StepList eatCheese() {
  StepList meal{[] { self()->alpha = 0; }};
  for (int i = 0; i <= 6; ++i) {
    meal += together(
        {picture(TASK_CHEESE, concat("farmer_market.farmer_market/poof_", i)), pauseFor(0.1)});
  }
  return {
      meal,
      together({hide(SELF), hide(TASK_CHEESE), tasks::fail,
                [] { qbind::log::warn("task has failed"); }}),
      pauseFor(2),
  };
}

void comeUpAtNextStop(const Object& mouse) {
  Int& path = gameState().variable<Int>(TASK_MOUSE_PATH);
  if (stopsReached() == 0) path = qbind::rand(2);
  const Stop& stop = STOPS[stopsReached()++];
  mouse->map_position = path == 1 ? stop.on_path_1 : stop.on_path_2;
  mouse->offset_z = stop.offset_z;
  if (!hasBeenSeen()) {
    object(EXCLAMATION_MARK)->map_position = mouse->map_position - Position2{0, 50};
    setVisible(EXCLAMATION_MARK, true);
    hasBeenSeen() = true;
  }
  mouse->visible = true;

  const bool is_at_cheese = stopsReached() == std::ssize(STOPS);
  mouse->interpreter.reset();
  mouse->interpreter.registerScript(
      {popUp(is_at_cheese ? 2 : 5), is_at_cheese ? eatCheese() : lookAround()});
  if (is_at_cheese) stopsReached() = 0;
}

void runMouse() {
  const Object mouse = object(TASK_MOUSE_ID);
  const double pause =
      stopsReached() == 0 && hasBeenSeen() ? PAUSE_AFTER_A_HIT : PAUSE_BETWEEN_STOPS;
  if (isPastTimeLimit()) {
    tasks::complete();
    gameState().variable<Float>(TASK_COUNTER_START_TIME.variable) = gameState().time + 100;
    mouse->interpreter.reset();
    hideAll({TASK_MOUSE_ID, TASK_CHEESE});
  }
  if (TASK_COUNTER_START_TIME.hasRun(pause) && !mouse->visible) comeUpAtNextStop(mouse);
}

void prepare() {
  hideAll({"basilico", "lemon", "salmon", "juice_apple", "pear_green", "pie", "cheese",
           "toast_flag", "milk", "walnut", "bacon", "baguette", "peanut", "soup_beans",
           "pot_beans"});
  if (!gameState().isLevelStarted()) return;

  restartTimer();
  hasBeenSeen() = false;
  gameState().variable<Int>(TASK_MOUSE_PATH) = qbind::rand(1, 2);
  stopsReached() = 0;
  gameState().createVariable<Int>("arrow_count");
  gameState().variable<Int>("counter") = 1;
  tasks::setupGui();
  hireMoreyWithViolin();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) runMouse();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object mouse = createInteractable("Mouse_Brown", TASK_MOUSE_ID, 325, 392);
  mouse->activation_script = "farmer_market_1/interactable_activate";
  mouse->visible = false;
  const Object cloud =
      createCloud(mouse, {.id = EXCLAMATION_MARK, .offset_z = 300, .hidden = true});
  cloud->map_position = {0, 0};
  const Object cheese = createPropItem(
      {.levelName = "farmer_market", .itemName = "cheese", .itemId = String(TASK_CHEESE)}, 445,
      935);
  cheese->offset_z = 300;
  createArrow("starting_arrow", cheese->map_position - Position2{0, 65}, 175);
  gameState().showMessage(object(MOREY_CLEANER_ID),
                          "farmer_market.TasksExtra_farmer_market_1_EntertainerTutorial", 10);
}

// The mouse freezes at once, and ducks when the heroine is through with what she has to do.
void hitMouse() {
  const Object mouse = tempState().selected;
  mouse->releaseActivationLock();
  if (tasks::isCompleted() || !mouse->visible) return;

  // It may have begun on the cheese already.
  mouse->interpreter.reset();
  mouse->alpha = 255;
  object(TASK_CHEESE)->image_name = CHEESE_IMAGE;
  playSound(MOUSE_ON_HIT_SOUND);
  // It ducks and is between runs in one step: the rule must not find it hidden at a stop.
  sendHeroine({
      together({restartTimer, picture(mouse, FRAMES[0]), pauseFor(FRAME_TIME)}),
      together({hide(mouse), hide(EXCLAMATION_MARK), [] { stopsReached() = 0; }}),
  });
}

}  // namespace

Units day1() {
  return {
      {"farmer_market_1/default", prepare},
      {"farmer_market_1/init", init},
      {"farmer_market_1/interactable_activate", hitMouse},
  };
}

}  // namespace kalira::farmer_market
