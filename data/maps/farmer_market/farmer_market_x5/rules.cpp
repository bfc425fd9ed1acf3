// Extra level 5: the cash register breaks again 5 seconds after each repair. However it stands, a
// score above the pass mark completes the task once the last guest has gone. The task cannot fail.
#include "data/lib/rules/score_goal.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name TASK_BROKEN_CASH_REGISTER = "task_broken_cash_register";
constexpr Name EXCLAMATION_MARK = "exclamation_mark";
constexpr Name TASK_PROGRESS_VARIABLE_ID = "task_progress";
// Decay takes 1/5 a second off the 1/1.5 that work adds, so a repair from 0 gains about 0.47 a
// second and takes about 2.1 s.
constexpr double REPAIR_TIME = 1.5;
// The decay goes on while she repairs.
constexpr double DECAY_TIME = 5;

// One number from 0 to 1 drives the register. At 0 the broken till and its mark appear, at 1 they
// go, and in between neither call is made, so what was last shown stays. That is why a half-done
// repair leaves the till broken, and a whole till stays whole until the 5 s of decay are used up.
void watchRegister() {
  Float& repair = gameState().variable<Float>(TASK_PROGRESS_VARIABLE_ID);
  tasks::setupProgressGui();
  if (repair <= 0) showAll({TASK_BROKEN_CASH_REGISTER, EXCLAMATION_MARK});
  if (repair >= 1) hideAll({TASK_BROKEN_CASH_REGISTER, EXCLAMATION_MARK});

  if (heroineStandsAt(object(TASK_BROKEN_CASH_REGISTER))) {
    const bool works = PLAYER->isFrameAnimationRunning(PLAYER_WORK_ANIMATION_LOOPED);
    if (works && repair <= 1) repair += timeDelta() / REPAIR_TIME;
    // The mark goes together with the broken till, so a hidden mark means that the repair is full.
    // Stopping the loop makes `works` false in the next update, which lets the decay take over.
    if (!isShown(EXCLAMATION_MARK)) PLAYER->stopFrameAnimation();
  }
  // The test comes before the subtraction, so the value stops at most one step below 0.
  if (repair >= 0) repair -= timeDelta() / DECAY_TIME;

  judgeScore({.when = When::AtTimeLimit, .room = Room::Empty, .needs = Needs::AbovePassMark});
  tasks::setProgress(repair);
}

void prepare() {
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Float>(TASK_PROGRESS_VARIABLE_ID);
  tasks::setupGui();
  hireMoreyWithViolin();
  // The cleaners go on after the task is closed; the register is then left as it stands.
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (tasks::isOpen()) watchRegister();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object till =
      createTaskObject({.id = TASK_BROKEN_CASH_REGISTER,
                        .data_object = "FM_CashRegisterBroken",
                        .at = {974, 685},
                        .stand = "repair_cash_register",
                        .activation_script = "farmer_market_x5/interactable_activate",
                        .offset_z = 118});
  createCloud(till, {.id = EXCLAMATION_MARK, .height = 100, .offset_z = 500});
}

// These steps add nothing to the repair themselves. They bring her to the till and start the
// looped work animation, and watchRegister counts the time for as long as it sees that loop
// running with her there.
void repairRegister() {
  const Object till = object(TASK_BROKEN_CASH_REGISTER);
  sendHeroine({
      walkUpTo(till),
      turnAndRelease(till),
      together({
          [till] {
            if (!MAP->work_frame_animation_name.empty())
              self()->startFrameAnimation(PLAYER_WORK_ANIMATION_LOOPED);
            till->display_progress = false;
          },
          pauseFor(1.5),
      }),
  });
}

}  // namespace

Units extra5() {
  return {
      {"farmer_market_x5/default", prepare},
      {"farmer_market_x5/init", init},
      {"farmer_market_x5/interactable_activate", repairRegister},
  };
}

}  // namespace kalira::farmer_market
