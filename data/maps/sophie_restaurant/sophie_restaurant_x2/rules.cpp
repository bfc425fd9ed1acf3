// Extra level 2: hit the mouse fifteen times. It shows for 3 seconds and hides for 3, each time
// somewhere else. The task cannot fail.
#include "data/lib/generic_lib/mouse.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name TASK_COUNTER = "task_counter";
constexpr Name TASK_MOUSE = "mouse";
constexpr int HITS = 15;
constexpr double MOUSE_INTERVAL = 3;

constexpr MouseSpot SPOTS[] = {
    {{295, 657}},  {{324, 477}},      {{669, 556}},     {{555, 384}},  {{609, 829}},
    {{683, 715}},  {{843, 406}},      {{773, 622}},     {{819, 223}},  {{709, 223}},
    {{1047, 308}}, {{1161, 112}, 90}, {{1329, 226}},    {{1212, 401}}, {{1106, 475}},
    {{934, 688}},  {{929, 873}},      {{1288, 850}},    {{1480, 824}}, {{1542, 614}},
    {{1519, 506}}, {{1365, 418}},     {{1558, 275}},    {{1222, 835}}, {{479, 884}},
    {{892, 556}},  {{520, 268}, 60},  {{372, 270}, 90}, {{1550, 700}}, {{650, 574}},
    {{1240, 530}}, {{690, 275}},      {{1255, 640}},
};

Int& hits() { return gameState().variable<Int>(TASK_COUNTER); }

void scurryOff(const Object& mouse) {
  const MouseSpot& spot = pickFrom(SPOTS);
  mouse->visible = false;
  mouse->map_position = spot.position;
  mouse->angle = spot.angle;
}

// A hit does not restart the timer.
void hunt(double& last_change) {
  const Object mouse = object(TASK_MOUSE);
  if (gameState().time >= last_change + MOUSE_INTERVAL) {
    last_change = gameState().time;
    if (mouse->visible) {
      scurryOff(mouse);
    } else {
      playSound("mouse2");
      mouse->visible = true;
    }
  }
  // Hits wait their turn in her queue, so several may be counted in one update.
  if (hits() < HITS) return;
  mouse->visible = false;
  tasks::complete();
}

void prepare() {
  stockStationsOfDay(3);
  if (!gameState().isLevelStarted()) return;

  hits() = 0;
  tasks::setupGui();
  tasks::setupIndicatorGui(HITS);
  hirePeter();
  hooks()._onSceneUpdateLogic = [last_change = gameState().time]() mutable {
    cleaners::update();
    if (tasks::isOpen()) hunt(last_change);
  };
}

// Where the bonus mouse of the area is already there, it is armed as it stands, hidden or not.
void init() {
  if (!gameState().isLevelStarted()) return;

  const Object bonus_mouse = object(TASK_MOUSE);
  const bool shown = !bonus_mouse || bonus_mouse->visible;
  createTaskObject({.id = TASK_MOUSE,
                    .data_object = "SO_Mouse",
                    .at = {1000, 900},
                    .stand = Position2{1000, 900},
                    .activation_script = "scripts/mouse_activate",
                    .offset_z = 1000})
      ->visible = shown;
}

void hitMouse() {
  const Object mouse = tempState().selected;
  mouse->releaseActivationLock();
  if (tasks::isCompleted() || !mouse->visible) return;
  scurryOff(mouse);
  sendHeroine({sound(MOUSE_ON_HIT_SOUND), [] { tasks::setIndicators(++hits()); }});
}

}  // namespace

Units extra2() {
  return {
      {"sophie_restaurant_x2/default", prepare},
      {"sophie_restaurant_x2/init", init},
      {"scripts/mouse_activate", hitMouse},
  };
}

}  // namespace kalira::sophie_restaurant
