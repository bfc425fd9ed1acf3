// The day's task: its outcome, and the panel that shows it.
#pragma once

#include "data/lib/globals.h"

namespace kalira {

inline constexpr int TASK_MAX_INDICATORS = 30;
// The ring is open at the bottom: it runs over three quarters of a circle.
inline constexpr double TASK_PROGRESS_MIN = 0.125;
inline constexpr double TASK_PROGRESS_MAX = 0.875;
// The two flags also name the outcome's sound and image.
inline constexpr Name TASK_COMPLETED_VARIABLE = "task_completed";
inline constexpr Name TASK_FAILED_VARIABLE = "task_failed";
inline constexpr Name TASK_DEFAULT_COMPLETED_ON_FINISH = "task_default_completed_on_finish";
inline constexpr Name TEXT_KEY_TASK_FAILED = "texts.TaskFailed";
inline constexpr double TASK_DISPLAY_TIME = 4;
inline constexpr double TASK_ANIMATION_SPPED = 2.5;
inline constexpr int TASK_SCORE = 200;
inline constexpr Name TASK_SCORE_CONTEXT = "task";
inline constexpr double LABEL_ANIMATION_DISTANCE = 470;

// The menu that holds the panel and the tray, and an object of it.
Handle<pavraui::Menu> gameMenu();
Handle<pavraui::GuiObject> gameGui(Name id);

namespace tasks {

void load();

// Shows the panel and opens the task. Flags that the level already has keep their values.
void setupGui();

// The ring shows a share from 0 to 1...
void setupProgressGui();
void setProgress(double share);
// ...or a count, against ticks. Both set-ups may be repeated on every update.
void setupIndicatorGui(int indicators);
void setIndicators(double count);

// Neither looks at the task's state: the later call wins. The outcome is told when the update is
// over, once however often it was set in it; a `complete` in a later update pays again.
void complete();
void fail();
// Fails the task, and the level with it.
void failLevel();

bool isCompleted();
bool isFailed();
bool isOpen();

// The task counts as completed at the end of the day unless it has failed.
void enableDefaultCompletedOnFinish();

// Slides the task's text in for a while, or out at once.
void _showDescription();
void _hideDescription();

}  // namespace tasks
}  // namespace kalira
