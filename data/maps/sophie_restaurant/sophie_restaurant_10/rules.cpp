// Day 10: finish the two stickers on the counter, 5 seconds each. The task cannot fail.
#include "data/lib/rules/progress.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

constexpr Name TASK_MUFFIN_INTERACTABLE_0_ID = "muffin_interactable_0";
constexpr Name TASK_MUFFIN_INTERACTABLE_1_ID = "muffin_interactable_1";
constexpr Name TASK_MUFFIN_INTERACTABLE_0_ACTIVATION_POSITION_ID = "stick_muffin_0";
constexpr Name TASK_MUFFIN_INTERACTABLE_1_ACTIVATION_POSITION_ID = "stick_muffin_1";
constexpr Name TASK_MUFFIN_0_EXCLAMATION_MARK_ID = "exclamation_mark_0";
constexpr Name TASK_MUFFIN_1_EXCLAMATION_MARK_ID = "exclamation_mark_1";
constexpr Name STICKERS[] = {TASK_MUFFIN_INTERACTABLE_0_ID, TASK_MUFFIN_INTERACTABLE_1_ID};
constexpr double STICKER_TIME = 5;

constexpr Name TASK_MUFFIN_STICKER_IMAGE_5 = "sophie_restaurant.sophie_restaurant/sticker_5";
constexpr Name TASK_MUFFIN_STICKER_IMAGE_4 = "sophie_restaurant.sophie_restaurant/sticker_4";
constexpr Name TASK_MUFFIN_STICKER_IMAGE_3 = "sophie_restaurant.sophie_restaurant/sticker_3";
constexpr Name TASK_MUFFIN_STICKER_IMAGE_2 = "sophie_restaurant.sophie_restaurant/sticker_2";
constexpr Name TASK_MUFFIN_STICKER_IMAGE_1 = "sophie_restaurant.sophie_restaurant/sticker_1";

constexpr struct {
  Name from;
  double at_progress;
  Name to;
} STAGES[] = {
    {TASK_MUFFIN_STICKER_IMAGE_5, 0.25, TASK_MUFFIN_STICKER_IMAGE_4},
    {TASK_MUFFIN_STICKER_IMAGE_4, 0.5, TASK_MUFFIN_STICKER_IMAGE_3},
    {TASK_MUFFIN_STICKER_IMAGE_3, 0.75, TASK_MUFFIN_STICKER_IMAGE_2},
    {TASK_MUFFIN_STICKER_IMAGE_2, 1, TASK_MUFFIN_STICKER_IMAGE_1},
};

void advance(const Object& sticker) {
  if (!heroineStandsAt(sticker) || !sticker->display_progress) return;
  fill(sticker, STICKER_TIME);
  for (const auto& stage : STAGES) {
    if (sticker->image_name != stage.from || sticker->progress < stage.at_progress) continue;
    sticker->image_name = stage.to;
    break;
  }
  if (sticker->image_name == TASK_MUFFIN_STICKER_IMAGE_1) endWorkAt(sticker);
}

void prepare() {
  if (!gameState().isLevelStarted()) return;

  showAll({"eiffel"});
  tasks::setupGui();
  tasks::setupProgressGui();
  hirePeter();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (!tasks::isOpen()) return;
    for (const Name id : STICKERS) advance(object(id));
    tasks::setProgress(meanProgress(STICKERS));
    if (areAllFull(STICKERS)) tasks::complete();
  };
}

// It takes the place of the map's own.
Object createSticker(Name id, Name data_object, Name replaces, Name node) {
  setVisible(replaces, false);
  Object sticker =
      createTaskObject({.id = id,
                        .data_object = data_object,
                        .at = object(replaces)->map_position,
                        .stand = node,
                        .activation_script = "sophie_restaurant_10/interactable_activate",
                        .offset_z = 80});
  sticker->use_shadow = false;
  sticker->image_name = TASK_MUFFIN_STICKER_IMAGE_5;
  return sticker;
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object left =
      createSticker(TASK_MUFFIN_INTERACTABLE_0_ID, "SO_StickerLeft", "sticker_left_on",
                    TASK_MUFFIN_INTERACTABLE_0_ACTIVATION_POSITION_ID);
  const Object right =
      createSticker(TASK_MUFFIN_INTERACTABLE_1_ID, "SO_StickerRight", "sticker_right_on",
                    TASK_MUFFIN_INTERACTABLE_1_ACTIVATION_POSITION_ID);
  createCloud(left, {.id = TASK_MUFFIN_0_EXCLAMATION_MARK_ID, .height = 80, .offset_z = 1000});
  createCloud(right, {.id = TASK_MUFFIN_1_EXCLAMATION_MARK_ID, .height = 80, .offset_z = 1000});
}

void workOnSticker() {
  const Object sticker = tempState().selected;
  if (tasks::isCompleted() || sticker->progress >= 1) return sticker->releaseActivationLock();
  sendHeroine({
      hide(sticker->id == TASK_MUFFIN_INTERACTABLE_0_ID ? TASK_MUFFIN_0_EXCLAMATION_MARK_ID
                                                        : TASK_MUFFIN_1_EXCLAMATION_MARK_ID),
      walkUpToUnlessThere(sticker),
      together({
          release(sticker),
          [sticker] {
            if (sticker->progress >= 1) return;
            if (!MAP->work_frame_animation_name.empty()) {
              self()->direction = Direction::Down;
              self()->startFrameAnimation(MAP->work_frame_animation_name);
            }
            sticker->display_progress = true;
          },
      }),
  });
}

}  // namespace

Units day10() {
  return {
      {"sophie_restaurant_10/default", prepare},
      {"sophie_restaurant_10/init", init},
      {"sophie_restaurant_10/interactable_activate", workOnSticker},
  };
}

}  // namespace kalira::sophie_restaurant
