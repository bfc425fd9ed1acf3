// Day 6: read the case papers between guests, for 20 seconds in all. The task cannot fail.
#include "data/lib/rules/progress.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

// Runs a task that fills up while the player reads. init() places the papers and the arrow,
// prepare() hooks update() into the scene, and a click sends the heroine over to start the reading
// animation. That animation is the only link between click and task: update() adds progress while
// it runs and does nothing to the total when it does not. Progress is kept on the papers
// themselves, so reading can be broken off and taken up again.
constexpr Name TASK_PAPERS_ID = "case_papers";
constexpr Name TASK_PAPERS_INTERACTABLE = TASK_PAPERS_ID;  // the init's name for it
constexpr Name READING = "KaliraChefReadingPapers_Player";
constexpr double READING_TIME = 20;

// An arrow blinks over the papers as the day begins.
constexpr Name ARROW = "starting_arrow";
constexpr Name ARROW_COUNT_VARIABLE_ID = "arrow_count";
constexpr int ARROW_TOGGLES = 8;
constexpr double ARROW_START = 4;
constexpr double ARROW_INTERVAL = 0.5;

void blinkArrow() {
  Int& count = gameState().variable<Int>(ARROW_COUNT_VARIABLE_ID);
  // Toggle number count is due at 4 + 0.5 * count, so the first comes at 4 and the eighth at 7.5.
  // At most one happens per update. Eight is even, so the arrow ends as it began, shown or hidden;
  // an odd number would leave it the other way.
  if (count >= ARROW_TOGGLES || gameState().time < ARROW_START + ARROW_INTERVAL * count) return;
  ++count;
  setVisible(ARROW, !isShown(ARROW));
}

void update() {
  cleaners::update();
  if (!tasks::isOpen()) return;
  blinkArrow();
  tasks::setupProgressGui();
  const Object papers = object(TASK_PAPERS_ID);
  // The running animation serves as the flag for reading, so whatever stops it also stops the
  // progress.
  if (!PLAYER->isFrameAnimationRunning(READING)) {
    setPose(PLAYER, "normal", "neutral");
  } else if (fill(papers, READING_TIME)) {
    tasks::complete();
    endWorkAt(papers);
  }
  tasks::setProgress(papers->progress);
}

void prepare() {
  stockStationsOfDay(6);
  if (!gameState().isLevelStarted()) return;

  // The count has to exist before update() is hooked in, because blinkArrow() takes a reference to
  // it and counts on through that.
  gameState().createVariable<Int>(ARROW_COUNT_VARIABLE_ID);
  tasks::setupGui();
  hireMoreyToClean();
  hooks()._onSceneUpdateLogic = update;
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object papers =
      createTaskObject({.id = TASK_PAPERS_INTERACTABLE,
                        .data_object = "ST_CasePapers",
                        .at = {400, 735},
                        .stand = "frozen_counter_left",
                        .activation_script = "steve_restaurant_6/interactable_activate",
                        .offset_z = 105});
  papers->use_shadow = false;
  createArrow(ARROW, {400, 670}, 175);
}

void pickUpPapers() {
  const Object papers = object(TASK_PAPERS_ID);
  if (papers->progress >= 1) return papers->releaseActivationLock();
  sendHeroine({
      walkUpTo(papers),
      together({
          turnAndRelease(papers),
          [papers] {
            // Checked again on arrival, because this runs only after the walk and the papers may
            // have been finished since the click. The lambda holds its own copy of papers, as
            // pickUpPapers() has returned by then.
            if (papers->progress >= 1) return;
            if (!MAP->work_frame_animation_name.empty()) {
              setPose(self(), "normal", "determined");
              // It must be this same constant, since update() looks for exactly this animation.
              self()->startFrameAnimation(READING);
            }
            papers->display_progress = true;
            startWaiting(0.5);
          },
      }),
  });
}

}  // namespace

Units day6() {
  return {
      {"steve_restaurant_6/default", prepare},
      {"steve_restaurant_6/init", init},
      {"steve_restaurant_6/interactable_activate", pickUpPapers},
  };
}

}  // namespace kalira::steve_restaurant
