// Extra level 4: everyone who pays at the counter must get a flyer for the fiesta. One who was
// asked and leaves without it fails the level. The task is completed with a score above the pass
// mark.
#include "data/lib/rules/score_goal.h"
#include "data/maps/carlos_restaurant/levels.h"

namespace kalira::carlos_restaurant {
namespace {

constexpr Name FLYER = "CR_Invitation";
constexpr Name FLYER_STATION = "invitation";
constexpr Name EXCLAMATION_MARK_ID = "exclamation_mark";
constexpr Name DEFAULT_QUEUE_ID = "default";
constexpr int CR_FLYER_BONUS_SCORE = 5;

// A customer's variables. While he is armed, a click on him brings him his flyer.
constexpr Name FLYER_GIVEN = "flyer_given";
constexpr Name CUSTOMER_SCRIPT_ASSIGNED = "customer_script_assigned";
constexpr Name CUSTOMER_IS_IN_DEFAULT = "customer_is_in_default";
constexpr Name CUSTOMER_QUEUE_POSITION = "customer_queueu_position_id";

void payBonusAt(const Object& where) {
  gameState().addScore(CR_FLYER_BONUS_SCORE);
  for (int i = 0; i < 3; ++i) tempState().addScoreAnimation(where, CR_FLYER_BONUS_SCORE);
}

// `place` counts from 1.
void meetAtTheFront(const Customer& guest, int place) {
  if (guest->isOrderServed() && trayItem(FLYER) && !guest->isLeader()) {
    guest->variable<Bool>(FLYER_GIVEN) = true;
    gameState().deleteInventoryItem(trayItem(FLYER));
    guest->interpreter.reset();
    guest->interpreter.registerScript([] { payBonusAt(self()); });
  } else if (guest->getCurrentState() == State::WaitingForCheckout) {
    guest->variable<Bool>(CUSTOMER_IS_IN_DEFAULT) = true;
    guest->variable<Position2>(CUSTOMER_QUEUE_POSITION) = guest->map_position;
    guest->variable<Bool>(CUSTOMER_SCRIPT_ASSIGNED) = true;
    guest->interpreter.reset();
    guest->activation_script = "carlos_restaurant_x4/flyer_activation";
    guest->trySetActivationMapPosition(
        MAP, MAP->findNodePosition(concat("player_front_position_", place)));
  }
}

void watchCounter() {
  const auto line = MAP->findCustomerSingleQueue(DEFAULT_QUEUE_ID);
  for (int place = 1; place <= line->front_size; ++place) {
    for (const Customer& guest : MAP->customers) {
      const Bool& has_flyer = guest->variable<Bool>(FLYER_GIVEN);
      const Bool& is_armed = guest->variable<Bool>(CUSTOMER_SCRIPT_ASSIGNED);
      guest->createVariable<Bool>(CUSTOMER_IS_IN_DEFAULT);
      guest->createVariable<Position2>(CUSTOMER_QUEUE_POSITION);

      const bool is_here = guest->map_position == line->positions.at(place - 1);
      if (is_here && !has_flyer && !is_armed) meetAtTheFront(guest, place);
      if (!is_armed) continue;
      // While anyone waits for a flyer the cloud stays up. One who walks out without it loses the
      // level, and the rule ends there.
      const bool walks_out = !has_flyer && guest->getCurrentState() == State::Leaving;
      setVisible(EXCLAMATION_MARK_ID, !walks_out);
      if (walks_out) return tasks::failLevel();
    }
  }
  judgeScore({.when = When::AtTimeLimit, .needs = Needs::AbovePassMark, .below = Below::StayOpen});
}

void prepare() {
  stockStations();
  showAll({"ice_cream"});
  hideAll({"mapobject_19"});
  if (!gameState().isLevelStarted()) return;

  showAll({FLYER_STATION});
  tasks::setupGui();
  hireCarlos();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) watchCounter();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  createCloud(object(FLYER_STATION),
              {.id = EXCLAMATION_MARK_ID, .height = 100, .offset_z = 300, .hidden = true});
  createPropItem({.levelName = "carlos_restaurant", .itemName = "disguise_counter"}, 1505, 660)
      ->offset_z = 0;
  dressForFiesta();
}

// The tray is looked at only now: the flyer that she set out with may have gone to someone else.
void handOverFlyer(const Object& guest) {
  if (guest) guest->releaseActivationLock();
  if (!trayItem(FLYER)) return self()->startFrameAnimation(MAP->fail_frame_animation_name);
  setVisible(EXCLAMATION_MARK_ID, false);
  if (!guest) return;

  self()->turnToward(guest);
  payBonusAt(self());
  gameState().deleteInventoryItem(trayItem(FLYER));
  guest->variable<Bool>(FLYER_GIVEN) = true;
  guest->variable<Bool>(CUSTOMER_SCRIPT_ASSIGNED) = false;
  guest->activation_script = "";
}

void bringFlyer() {
  const Object guest = tempState().selected;
  sendHeroine({walkUpToUnlessThere(guest), [guest] { handOverFlyer(guest); }});
}

}  // namespace

Units extra4() {
  return {
      {"carlos_restaurant_x4/default", prepare},
      {"carlos_restaurant_x4/init", init},
      {"carlos_restaurant_x4/flyer_activation", bringFlyer},
  };
}

}  // namespace kalira::carlos_restaurant
