// Day 9: Jennifer and Kalira's parents dine here, and she can serve them only in disguise. The
// make-up wears off and must be renewed. The task fails when Jennifer's mood falls to 1.
#include "data/lib/rules/guests.h"
#include "data/lib/rules/progress.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

// Runs the level around one number, the make-up object's `progress`: init() creates the object,
// and update() fills and drains it. Above 0 Kalira wears the disguise and the table blocker is
// hidden; at 0 or below she is back in chef's clothes and the blocker is shown. Clicks on the two
// objects reach putOnMakeUp() and refuseToBeSeen() through the script names that day9() binds.
// update() also watches Jennifer's mood, so it needs both the object and the guest that init()
// places.
constexpr Name TASK_MAKE_UP_ID = "task_make_up";
constexpr Name TABLE_BLOCKER = "table_blocker";
constexpr Name JENNIFER_ID = "perma_jennifer";
// Both times span the whole range from 0 to 1: an empty disguise fills in 10, a full one lasts 30,
// and the starting 0.5 lasts 15.
constexpr double MAKE_UP_TIME = 10;
constexpr double WEARING_OFF_TIME = 30;
constexpr int LOST_MOOD = 1;

constexpr Name EXCUSES[] = {
    "carlos_restaurant.TasksExtra_carlos_restaurant_9_kalira_0",
    "carlos_restaurant.TasksExtra_carlos_restaurant_9_kalira_1",
    "carlos_restaurant.TasksExtra_carlos_restaurant_9_kalira_2",
};

struct Look {
  Name data_object;
  Name work;
  Name fail;
  Name tray_full;
};

constexpr Look DISGUISED{"KaliraDisguised_Player", "KaliraDisguisedWork_Player",
                         "KaliraDisguisedShakeHead_Player", "KaliraDisguisedShakeHeadTray_Player"};
constexpr Look CHEF{"KaliraChef_Player", "KaliraChefWork_Player", "KaliraChefShakeHead_Player",
                    "KaliraChefShakeHeadTray_Player"};

void wear(const Look& look) {
  // Nothing is written unless the clothes change. The map's three animation names change with
  // them, which gives refuseToBeSeen() the matching head shake.
  if (PLAYER->data_name == look.data_object) return;
  PLAYER->changeDataObject(look.data_object);
  MAP->work_frame_animation_name = look.work;
  MAP->fail_frame_animation_name = look.fail;
  MAP->inventory_full_frame_animation_name = look.tray_full;
}

void updateDisguise(const Object& make_up) {
  double& disguise = make_up->progress;
  if (disguise >= 1) {
    PLAYER->stopFrameAnimation();
    // While she stays at the make-up the value passes 1 again, and the next update cuts it back.
    disguise = 1;
  }
  setVisible(TABLE_BLOCKER, disguise <= 0);
  wear(disguise > 0 ? DISGUISED : CHEF);

  // The look above used the old value, so a change shows one update later. Draining ends with the
  // first value below 0.
  if (heroineStandsAt(make_up)) {
    disguise += timeDelta() / MAKE_UP_TIME;
  } else if (disguise >= 0) {
    disguise -= timeDelta() / WEARING_OFF_TIME;
  }
  tasks::setProgress(disguise);
}

void update() {
  cleaners::update();
  tasks::setupProgressGui();
  updateDisguise(object(TASK_MAKE_UP_ID));
  if (!tasks::isOpen() || customer(JENNIFER_ID)->mood > LOST_MOOD) return;
  tasks::fail();
  customer(JENNIFER_ID)->completeOrder();
}

void prepare() {
  stockStations();
  showAll({"ice_cream"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  tasks::enableDefaultCompletedOnFinish();
  hireCarlos();
  hooks()._onSceneUpdateLogic = update;
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests("table0", {
                                    {JENNIFER_ID, "JenniferCR9", Position2{378, 454}},
                                    {"perma_richard", "RichardCR9", Position2{519, 397}},
                                    {"perma_topsy", "TopsyCR9", Position2{519, 454}},
                                });
  const Object blocker = createInteractable("CR_TableBlocker", TABLE_BLOCKER, 446, 466);
  blocker->activation_script = "carlos_restaurant_9/table_blocker_interactable_activate";
  blocker->visible = false;

  const Object make_up =
      createTaskObject({.id = TASK_MAKE_UP_ID,
                        .data_object = "CR_MakeUp",
                        .at = {1505, 660},
                        .stand = Position2{1460, 654},
                        .activation_script = "carlos_restaurant_9/interactable_activate"});
  make_up->display_progress = true;
  make_up->progress = 0.5;

  holdDayFade(NIGHT_LAYER, 255);
  dressForFiesta();
}

// Plays the disguised animation even if she still wears chef's clothes; updateDisguise() does the
// filling once she stands there.
void putOnMakeUp() { sendToWorkAt(object(TASK_MAKE_UP_ID), DISGUISED.work); }

void refuseToBeSeen() {
  const Name excuse = pickFrom(EXCUSES);
  qbind::log::warn(excuse);
  // A copy, as wear() may change the map's name while the steps still wait for this one.
  const String shake = MAP->fail_frame_animation_name;
  sendHeroine({
      animate(SELF, shake),
      holdWhile([shake] { return self()->isFrameAnimationRunning(shake); }),
      bubble(SELF, excuse, 1.5),
  });
  tempState().selected->releaseActivationLock();
}

}  // namespace

Units day9() {
  return {
      {"carlos_restaurant_9/default", prepare},
      {"carlos_restaurant_9/init", init},
      {"carlos_restaurant_9/interactable_activate", putOnMakeUp},
      {"carlos_restaurant_9/table_blocker_interactable_activate", refuseToBeSeen},
  };
}

}  // namespace kalira::carlos_restaurant
