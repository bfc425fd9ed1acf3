// Extra level 1: a food critic dines here. The level is lost when he is served in parts, when he
// waits in a mood below 4, or with less than the pass mark at the time limit.
#include "data/lib/rules/guests.h"
#include "data/lib/rules/score_goal.h"
#include "data/lib/rules/tray_rules.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

constexpr Name PHILLIPE_PERMA_CUSTOMER_ID = "phillipe_perma_customer";
// An Int of the game state, from which the finish cutscene makes his verdict.
constexpr Name PHILLIPE_FINISHING_MOOD_VARIABLE_NAME = "phillipe_finishing_mood";
constexpr int LOWEST_MOOD = 4;

void pleaseCritic() {
  const Customer critic = customer(PHILLIPE_PERMA_CUSTOMER_ID);
  if (critic->getCurrentState() == State::WaitingForServe &&
      (isPartlyServed(critic) || critic->mood < LOWEST_MOOD)) {
    return tasks::failLevel();
  }
  if (!isPastTimeLimit()) return;
  if (!isScore(Needs::AtLeastPassMark)) return tasks::failLevel();

  critic->completeOrder();
  critic->interpreter.reset();
  gameState().variable<Int>(PHILLIPE_FINISHING_MOOD_VARIABLE_NAME) = critic->mood;
  tasks::complete();
  qbind::log::warn(concat("Phillipe end mood: ", critic->mood));
}

void prepare() {
  stockBareEssentials();
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(PHILLIPE_FINISHING_MOOD_VARIABLE_NAME);
  tasks::setupGui();
  hireMoreyAndDj();
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (tasks::isOpen()) pleaseCritic();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  seatPermanentGuests(TABLE_RIGHT_QUEUE, {{PHILLIPE_PERMA_CUSTOMER_ID, "PhilippeSeated"},
                                          {"perma_man1", "Man1Seated"},
                                          {"perma_woman0", "Woman0Seated"},
                                          {"perma_woman3", "Woman3Seated"}});
  const Object clipboard = createPropItem(
      {.levelName = "barbecue", .itemName = "clipboard", .itemId = "clipboard_task"}, 1320, 450);
  clipboard->offset_z = 100;
  clipboard->visible = false;
}

}  // namespace

Units extra1() {
  return {
      {"barbecue_x1/default", prepare},
      {"barbecue_x1/init", init},
  };
}

}  // namespace kalira::barbecue
