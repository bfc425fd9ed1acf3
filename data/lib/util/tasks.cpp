/*
 * Runs the task panel of the game menu and the two flags that hold the outcome. setupGui creates
 * the flags, so it comes before the calls that read or set them; setupProgressGui or
 * setupIndicatorGui then prepares the ring, which setProgress and setIndicators fill. complete and
 * fail go through decide, which sets the flags at once but announces the result at the end of the
 * update. load resets the state that is kept between calls.
 */
#include "data/lib/util/tasks.h"

#include <algorithm>
#include <utility>

#include "data/lib/util/shorthand.h"

namespace kalira {

Handle<pavraui::Menu> gameMenu() { return vistal::sceneManager().scene.getMenu("menu/game/gui"); }

Handle<pavraui::GuiObject> gameGui(Name id) { return gameMenu()->getObject(id); }

namespace tasks {
namespace {

constexpr Name SLIDER = "button_task_background";
constexpr Name RING = "progress_task";
constexpr Name TICKS = "container_task_indicators";
constexpr Name INNER_CIRCLE = "image_inner_circle";

constexpr double FIRST_TICK_ANGLE = 225;
constexpr double RING_DEGREES = 270;

// In is the first quarter of a sine, out the second.
void slide(double start, double delay) {
  // For a distance D, x is D - D * sin: the first quarter runs from D to 0, the second from 0 back
  // to D.
  gameGui(SLIDER)->animateX({.offset = LABEL_ANIMATION_DISTANCE,
                             .amplitude = -LABEL_ANIMATION_DISTANCE,
                             .speed = TASK_ANIMATION_SPPED,
                             .function = Sine,
                             .start = start,
                             .length = 0.25,
                             .delay = delay});
}

void slideIn() { slide(0, 0); }

void slideOutAfter(double delay) { slide(0.25, delay); }

void showOutcome(Name outcome, Name particles) {
  gameGui("image_task")->image = concat("gui.gui/", outcome);
  for (const Name id : {RING, TICKS, INNER_CIRCLE}) gameGui(id)->visible = false;
  gameGui(particles)->enabled = true;
}

void announceCompletion() {
  _showDescription();
  if (paysBonuses()) {
    gameState().addScore(TASK_SCORE);
    tempState().addScoreAnimation(gameState().map->player, TASK_SCORE, TASK_SCORE_CONTEXT);
  }
  playSound(TASK_COMPLETED_VARIABLE);
  showOutcome(TASK_COMPLETED_VARIABLE, "particle_task_completed");
}

void announceFailure() {
  _showDescription();
  playSound(TASK_FAILED_VARIABLE);
  showOutcome(TASK_FAILED_VARIABLE, "particle_task_failed");
  gameGui("animator_task_scaler_x")->enabled = true;
  gameGui("animator_task_scaler_y")->enabled = true;
}

// A rule may end the task twice in one update; the panel, the sound and the points tell only how it
// stands when the update is over.
void decide(bool completed) {
  gameState().variable<Bool>(TASK_COMPLETED_VARIABLE) = completed;
  gameState().variable<Bool>(TASK_FAILED_VARIABLE) = !completed;
  // After complete() and then fail() in one update, the second call has flipped the flags and
  // returns here, as the callback is already due. Only the failure is announced.
  if (std::exchange(task_outcome_due, true)) return;
  osprel::atUpdateEnd([] {
    // Cleared before announcing, so that a later decision gets a callback of its own.
    task_outcome_due = false;
    if (isCompleted()) announceCompletion();
    if (isFailed()) announceFailure();
  });
}

}  // namespace

void load() {
  // setIndicators divides by this even if setupIndicatorGui was never called.
  task_indicators_remembered = TASK_MAX_INDICATORS;
  task_outcome_due = false;
}

void setupGui() {
  gameState().createVariable<Bool>(TASK_COMPLETED_VARIABLE);
  gameState().createVariable<Bool>(TASK_FAILED_VARIABLE);

  const String& level = gameState().level_name;
  const String& map = gameState().map->name;
  gameGui("label_task")->text_key = "texts.TaskHud_" + level;
  slideOutAfter(TASK_DISPLAY_TIME);
  gameMenu()->registerLuaButton(gameGui("button_task_details"), "", _showDescription);
  gameMenu()->registerLuaButton(gameGui(SLIDER), "", _hideDescription);
  gameGui("container_task")->visible = true;
  if (!level.empty() && !map.empty()) gameGui("image_task")->image = map + ".tasks/" + level;
}

void setupProgressGui() {
  const auto ring = gameGui(RING);
  // A ring that showOutcome has hidden stays hidden once the task has ended.
  if (isOpen()) ring->visible = true;
  ring->progress = TASK_PROGRESS_MIN;
  gameGui(INNER_CIRCLE)->visible = false;
}

void setProgress(double share) {
  // A share of 0 gives the minimum, 1 the maximum and 0.5 the middle.
  gameGui(RING)->progress = TASK_PROGRESS_MIN + share * (TASK_PROGRESS_MAX - TASK_PROGRESS_MIN);
}

void setupIndicatorGui(int indicators) {
  gameGui(RING)->progress = TASK_PROGRESS_MIN;
  if (isOpen()) {
    gameGui(RING)->visible = true;
    gameGui(TICKS)->visible = true;
    gameGui(INNER_CIRCLE)->visible = false;
  }
  if (indicators > TASK_MAX_INDICATORS) {
    qbind::log::warn(concat("Cannot setup task indicators properly! Required ", indicators,
                            ", but only ", TASK_MAX_INDICATORS, " are available!"));
  }
  task_indicators_remembered = std::clamp(indicators, 1, TASK_MAX_INDICATORS);
  // Ticks stand between segments, so 3 indicators need 2 of them, at 225 - 90 = 135 and 225 - 180
  // = 45 degrees. With one indicator or fewer the loop is not entered, which keeps zero out of the
  // division.
  for (int tick = 0; tick < task_indicators_remembered - 1; ++tick) {
    const auto image = gameGui(concat("image_task_indicator_", tick));
    image->visible = true;
    image->angle = FIRST_TICK_ANGLE - (tick + 1) * RING_DEGREES / indicators;
  }
}

// With 4 remembered, a count of 2 is a share of 0.5.
void setIndicators(double count) { setProgress(count / task_indicators_remembered); }

void complete() { decide(true); }

void fail() { decide(false); }

void failLevel() {
  fail();
  gameState().level_failed = true;
}

bool isCompleted() { return gameState().valueOf<Bool>(TASK_COMPLETED_VARIABLE); }

bool isFailed() { return gameState().valueOf<Bool>(TASK_FAILED_VARIABLE); }

bool isOpen() { return !isCompleted() && !isFailed(); }

void enableDefaultCompletedOnFinish() {
  if (const auto flag = gameState().createVariable<Bool>(TASK_DEFAULT_COMPLETED_ON_FINISH)) {
    flag->value = true;
  }
}

void _showDescription() {
  const auto slider = gameGui(SLIDER);
  // A panel that is moving or waiting to slide out is left to its present timing; a second pair of
  // slides is not started on top.
  if (slider->isAnimated() || slider->isWaitingForAnimation()) return;
  slideIn();
  slideOutAfter(TASK_DISPLAY_TIME);
}

void _hideDescription() {
  const auto slider = gameGui(SLIDER);
  // Only a waiting panel can be sent off early. The pending slide is stopped first, so that it
  // does not run later as well.
  if (slider->isAnimated() || !slider->isWaitingForAnimation()) return;
  slider->animateStopX();
  slideOutAfter(0);
}

}  // namespace tasks
}  // namespace kalira
