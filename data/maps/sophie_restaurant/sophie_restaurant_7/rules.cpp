// Day 7: unpack four boxes of decorations for the party, 4 seconds each. The task cannot fail.
#include "data/lib/rules/decoration_boxes.h"
#include "data/maps/sophie_restaurant/levels.h"

namespace kalira::sophie_restaurant {
namespace {

// Runs the task of day 7, in which the heroine unpacks boxes and the decorations go up. The init
// unit creates the boxes and their shadows, and a click on a box runs unpack, which walks her
// there and starts her working animation. The hook from prepare updates the DecorationTask, which
// asks isWorkedAt whether a box is being worked on. The click therefore does not unpack anything
// itself: the running animation is what links the two.
constexpr Name TASK_BOX_0_ID = "task_box_0";
constexpr Name TASK_BOX_1_ID = "task_box_1";
constexpr Name TASK_BOX_2_ID = "task_box_2";
constexpr Name TASK_BOX_3_ID = "task_box_3";

// The boxes stand where the morning's scene leaves them. Box 3 comes before box 2.
constexpr struct {
  Name id;
  Position2 at;
  Position2 stand;
  // Must be the same name as the shadow given for this box in decorating. The numbers follow the
  // places and not the boxes: box 3 has shadow 3, but box 2 has shadow 4.
  Name shadow;
} PLACES[] = {
    {TASK_BOX_0_ID, {545, 465}, {522, 494}, "task_box_closed_shadow1"},
    {TASK_BOX_1_ID, {370, 810}, {340, 860}, "task_box_closed_shadow2"},
    {TASK_BOX_3_ID, {1155, 485}, {1180, 495}, "task_box_closed_shadow3"},
    {TASK_BOX_2_ID, {1450, 630}, {1450, 700}, "task_box_closed_shadow4"},
};

// Standing at the box is not enough; she must also be animated, which unpack sees to. If she walks
// off, this turns false.
bool isWorkedAt(const Object& box) {
  return heroineStandsAt(box) && PLAYER->isAnyFrameAnimationRunning();
}

DecorationTask decorating() {
  return {
      .boxes =
          {
              {.id = TASK_BOX_0_ID,
               .shadow = "task_box_closed_shadow1",
               .puts_up = {"bastille_deco_0", "bastille_deco_1", "bastille_balloon_left",
                           "bastille_table_deco_2"}},
              {.id = TASK_BOX_1_ID,
               .shadow = "task_box_closed_shadow2",
               .puts_up = {"bastille_flag_2", "bastille_flag_3", "bastille_table_deco_0"}},
              {.id = TASK_BOX_2_ID,
               .shadow = "task_box_closed_shadow4",
               .puts_up = {"bastille_carpet", "bastille_balloon_right", "bastille_table_deco_1"}},
              {.id = TASK_BOX_3_ID,
               .shadow = "task_box_closed_shadow3",
               .puts_up = {"bastille_flag_0", "bastille_flag_1", "bastille_flag_5"}},
          },
      .fill_time = 4,
      .is_worked_at = isWorkedAt,
  };
}

void prepare() {
  stockStationsOfDay(7);
  if (!gameState().isLevelStarted()) return;

  showAll({"eiffel"});
  tasks::setupGui();
  hirePeter();
  // The closure is not mutable, so nothing in its own copy of the task changes between updates.
  // How far a box has come is read from the box object itself, as in unpack.
  hooks()._onSceneUpdateLogic = [boxes = decorating()] {
    tasks::setupProgressGui();
    cleaners::update();
    if (tasks::isOpen()) boxes.update();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  for (const auto& box : PLACES) {
    createTaskObject({.id = box.id,
                      .data_object = "SO_Box",
                      .at = box.at,
                      .stand = box.stand,
                      .activation_script = "sophie_restaurant_7/interactable_activate"});
  }
  for (const auto& box : PLACES) {
    // Each shadow lies 10 to the right and 10 below its box, so the box at {545, 465} has it at
    // {555, 475}, as in the morning's scene.
    const Object shadow = createPropItem({.levelName = "sophie_restaurant",
                                          .itemName = "box_closed_shadow",
                                          .itemId = String(box.shadow)},
                                         box.at.x + 10, box.at.y + 10);
    shadow->offset_z = -200;
  }
}

void unpack() {
  const Object box = tempState().selected;
  if (tasks::isCompleted()) return box->releaseActivationLock();
  // She turns toward the box only after a walk to it.
  const auto walks = std::make_shared<bool>(false);
  // Copied now because the steps run later, after this function has returned. For the same reason
  // the walks flag is shared through a pointer: one step sets it and another reads it.
  const Position2 spot = box->activation_map_position;
  sendHeroine({
      unlessThere(spot,
                  [spot, walks] {
                    *walks = true;
                    self()->moveTo(spot.x, spot.y);
                  }),
      untilStill(SELF),
      together({
          [box, walks] {
            if (*walks && box) self()->turnToward(box);
          },
          release(box),
          [box] {
            // A box that is already unpacked gets neither the animation nor a progress display,
            // though its lock is still released.
            if (box->progress >= 1) return;
            self()->startFrameAnimation("KaliraChefSquatWorking_Player");
            box->display_progress = true;
          },
      }),
  });
}

}  // namespace

Units day7() {
  return {
      {"sophie_restaurant_7/default", prepare},
      {"sophie_restaurant_7/init", init},
      {"sophie_restaurant_7/interactable_activate", unpack},
  };
}

}  // namespace kalira::sophie_restaurant
