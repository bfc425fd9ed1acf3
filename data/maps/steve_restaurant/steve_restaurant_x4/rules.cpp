// Extra level 4: take a photo at each of seven spots, wherever the bubble shows. The task cannot
// fail.
#include "data/lib/staging/screen.h"
#include "data/maps/steve_restaurant/levels.h"

namespace kalira::steve_restaurant {
namespace {

constexpr Name TASK_CAMERA_BUBBLE = "task_camera_bubble";
constexpr Name COUNTER = "counter";
constexpr int TASK_INDICATOR_COUNT = 7;
constexpr double TASK_INTERVAL = 10;

// Bools of the game state: the spot has had its photo.
constexpr Name POSITION_1 = "position1";
constexpr Name POSITION_2 = "position2";
constexpr Name POSITION_3 = "position3";
constexpr Name POSITION_4 = "position4";
constexpr Name POSITION_5 = "position5";
constexpr Name POSITION_6 = "position6";
constexpr Name POSITION_7 = "position7";

// Ties together where the bubble is drawn, the node from which she takes the photo, and the Bool
// that marks the spot as done. takePhoto() recognises a spot by its position, so no two rows may
// share one.
constexpr struct PhotoSpot {
  Name taken;
  Position2 at;
  Name node;
} SPOTS[] = {
    {POSITION_1, {321, 507}, "camera_bubble_1"},  {POSITION_2, {460, 278}, "camera_bubble_2"},
    {POSITION_3, {681, 520}, "camera_bubble_3"},  {POSITION_4, {740, 168}, "camera_bubble_4"},
    {POSITION_5, {864, 254}, "camera_bubble_5"},  {POSITION_6, {1074, 524}, "camera_bubble_6"},
    {POSITION_7, {1420, 368}, "camera_bubble_7"},
};

Int& photos() { return gameState().variable<Int>(COUNTER); }

// After the last photo it stays where it is.
void moveToNewSpot(const Object& camera_bubble) {
  // Gathers the spots without a photo and draws one of them, so no spot comes up again once it is
  // marked.
  std::vector<PhotoSpot> left;
  for (const PhotoSpot& spot : SPOTS) {
    if (!gameState().valueOf<Bool>(spot.taken)) left.push_back(spot);
  }
  if (left.empty()) return;
  const PhotoSpot& next = pickFrom(left);
  camera_bubble->map_position = next.at;
  // The node is where she will stand, apart from where the bubble is drawn. Both must change
  // together, or a click would send her to the previous spot.
  camera_bubble->trySetActivationMapPosition(MAP, MAP->findNodePosition(next.node));
}

// When the bubble last showed; the level's default sets it to 0.
double TASK_COUNTER_START_TIME = 0;

void update() {
  updateHelpers();
  if (tasks::isCompleted()) return;
  // The clock runs from the last showing and not from the photo. A bubble shown at 10 and
  // photographed at 17 is back at 20, after a wait of only 3. If nobody clicks, it simply stays
  // visible and the clock starts over.
  if (gameState().time >= TASK_COUNTER_START_TIME + TASK_INTERVAL) {
    setVisible(TASK_CAMERA_BUBBLE, true);
    TASK_COUNTER_START_TIME = gameState().time;
    qbind::log::warn(gameState().valueOf<Bool>(POSITION_1) ? "true" : "false");
  }
  // Comes after the timed showing, so that if both fall in one update the bubble ends up hidden.
  // Later updates return at the top and leave it so.
  if (photos() == TASK_INDICATOR_COUNT) {
    setVisible(TASK_CAMERA_BUBBLE, false);
    tasks::complete();
  }
  tasks::setIndicators(photos());
}

void prepare() {
  stockStationsOfDay(7);
  if (!gameState().isLevelStarted()) return;

  // init() reads these Bools when it picks the first spot, while update() reads the counter that
  // init() creates. The code therefore needs prepare() first, then init(), and only then an
  // update.
  for (const PhotoSpot& spot : SPOTS) gameState().createVariable<Bool>(spot.taken);
  tasks::setupGui();
  tasks::setupIndicatorGui(TASK_INDICATOR_COUNT);
  hirePianist();
  // This number belongs to the program and not to the game state, so it outlives a play. Left at
  // 80 by an earlier one, it would hold back the first bubble until 90 instead of 10.
  TASK_COUNTER_START_TIME = 0;
  hooks()._onSceneUpdateLogic = update;
}

void init() {
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Int>(COUNTER);
  const Object camera_bubble =
      createInteractable("ExclamationCloudInteractable", TASK_CAMERA_BUBBLE);
  camera_bubble->offset_z = 1000;
  // It gets its first spot below but stays unseen until update() shows it.
  camera_bubble->visible = false;
  camera_bubble->activation_script = "steve_restaurant_x4/interactable_activate";
  moveToNewSpot(camera_bubble);
}

void takePhoto() {
  const Object camera_bubble = tempState().selected;
  camera_bubble->releaseActivationLock();
  if (tasks::isCompleted()) return;

  // Hidden at the click and not at the flash, so that it is gone while she is still on her way.
  camera_bubble->visible = false;
  // The count goes up in the last of these steps, after the flash, whereas the spot is marked as
  // taken right below, at the click. For a while the marks can therefore be ahead of the
  // indicators.
  sendHeroine({
      together({stopAnimation(SELF), atEase(SELF)}),
      walkUpToUnlessThere(camera_bubble),
      together({pose(SELF, "smartphone_photographing_pose_D", "smug"), release(camera_bubble),
                cameraFlash()}),
      together({atEase(SELF), [] { ++photos(); }}),
  });
  // Has to come before moveToNewSpot(), which overwrites the position compared here. With the
  // bubble at 740, 168 it marks position4, and the next draw is among the other open spots.
  for (const PhotoSpot& spot : SPOTS) {
    if (spot.at == camera_bubble->map_position) gameState().variable<Bool>(spot.taken) = true;
  }
  moveToNewSpot(camera_bubble);
}

}  // namespace

// The third name is the one init() puts into the bubble's activation_script; the two must change
// together.
Units extra4() {
  return {
      {"steve_restaurant_x4/default", prepare},
      {"steve_restaurant_x4/init", init},
      {"steve_restaurant_x4/interactable_activate", takePhoto},
  };
}

}  // namespace kalira::steve_restaurant
