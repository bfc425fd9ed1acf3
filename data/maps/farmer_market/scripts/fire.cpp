// The fire under the soup pot. It goes out a while after it was lit, and the soup turns cold until
// the heroine has carried a log to the fireplace.
#include <algorithm>
#include <iterator>

#include "data/lib/area/ambience.h"
#include "data/lib/rules/level.h"
#include "data/maps/farmer_market/scripts/area.h"

namespace kalira::farmer_market {
namespace {

constexpr Name FLAME = "flame";
constexpr Name FIREWOOD_INTERACTABLE_ID = "firewood_interactable";
constexpr Name FIREWOOD_ACTIVATION_NODE_ID = "firewood_activation_node";
constexpr Name FEATURE_EXCLAMATION_MARK = "feature_exclamation_mark";
constexpr Name POT_BEANS_ANIMATION = "pot_beans_animation";
constexpr Name POT_POTATO_ANIMATION = "pot_potato_animation";
constexpr Name PLAYER_WALK_LOG_ANIMATION = "KaliraChefWalkLog_Player";
constexpr Name PLAYER_ORIGINAL_WALK_ANIMATION = "KaliraChefWalk_Player";
// Restarted in the preparation and at each relighting; fire::update measures the burn from there.
constexpr TaskTimer FIRE_CYCLE_START_TIME{"fire_cycle_start_time"};

// The steam over each pot, made by the area's default.
Object pot_beans_animation_object, pot_potato_animation_object;

// One row holds what differs between the two soups, so the functions below can loop over the pots
// without asking which soup it is.
struct Pot {
  Name soup;
  Name id;
  Name hot_image;
  Name cold_image;
  Name animation_id;
  // The address of a handle, since the table is constant and the steam is made only later, by
  // createPotAnimations.
  Object* animation_object;
  Name animation;
  Position2 animation_offset;  // from the potato pot, for both
};

constexpr Pot POTS[] = {
    {"FM_SoupBeans",
     "pot_beans",
     "farmer_market.items/pot_beans",
     "farmer_market.items/pot_beans_cold",
     POT_BEANS_ANIMATION,
     &pot_beans_animation_object,
     "FMPotBeans",
     {0, -12}},
    {"FM_SoupPotato",
     "pot_potato",
     "farmer_market.items/pot_potato",
     "farmer_market.items/pot_potato_cold",
     POT_POTATO_ANIMATION,
     &pot_potato_animation_object,
     "FMPotPotato",
     {-1, -21}},
};

// Goes by the data of the soup station, so at most one pot is in use, and none if the station
// holds some other soup.
bool isInUse(const Pot& pot) { return object(SOUP_BEANS_ITEM)->data_name == pot.soup; }

// The handle is empty until createPotAnimations has run, hence the tests in steamingPot and light.
const Object& steamOf(const Pot& pot) { return *pot.animation_object; }

Bool& isOut() { return gameState().variable<Bool>(FIRE_WENT_OFF); }

Bool& isWoodPickedUp() { return gameState().variable<Bool>(WOOD_PICKED_UP); }

// Each image with its pause in one step, so that it shows for 0.1 s however the engine spreads the
// steps over its updates.
void loopOnFlame(Name image_prefix, int last_frame) {
  // The last frame is included: the blaze has images 0 to 10 and takes 1.1 s a round, the ash 0 to
  // 8 and 0.9 s.
  StepList frames;
  for (int i = 0; i <= last_frame; ++i)
    frames += together({picture(SELF, concat(image_prefix, i)), pauseFor(0.1)});
  // The old loop has to go first, or the flame would still have the blaze to play when the ash is
  // set.
  object(FLAME)->interpreter.reset();
  object(FLAME)->interpreter.registerScript(frames, true);
}

void blaze() { loopOnFlame("farmer_market.grill/fire_", 10); }

void smoulder() { loopOnFlame("farmer_market.grill/ash_", 8); }

// The pot whose steam shows, if one does; the potato pot's is looked for first.
const Pot* steamingPot() {
  // The result points into the constant table, so a later step can keep it without harm.
  for (auto pot = std::rbegin(POTS); pot != std::rend(POTS); ++pot) {
    if (steamOf(*pot) && steamOf(*pot)->visible) return &*pot;
  }
  return nullptr;
}

// Takes null, for when no steam shows.
void bubbleAway(const Pot* pot) {
  if (pot) steamOf(*pot)->startFrameAnimation(pot->animation);
}

// Undone by relight, so a change made here needs its counterpart there. Both pots get their cold
// image, also the hidden one. The steam's visible flag is not cleared here, because fetchWood
// finds the pot by it when the fire is to burn again.
void goOut() {
  showAll({FIREWOOD_INTERACTABLE_ID, FEATURE_EXCLAMATION_MARK});
  // One above the soup, so that the empty pot covers it.
  object(SOUP_BEANS_PROP)->offset_z = object(SOUP_BEANS_ITEM)->offset_z + 1;
  smoulder();
  isOut() = true;
  for (const Pot& pot : POTS) object(pot.id)->image_name = pot.cold_image;
  if (const Pot* pot = steamingPot()) steamOf(*pot)->stopFrameAnimation();
}

// The clock restarts here, so the time the fire was out does not count and a full burn time
// follows.
void relight(const Pot* steaming) {
  isWoodPickedUp() = false;
  isOut() = false;
  object(SOUP_BEANS_ITEM)->offset_z = 100;
  object(SOUP_BEANS_PROP)->offset_z = 0;
  for (const Pot& pot : POTS) object(pot.id)->image_name = pot.hot_image;
  bubbleAway(steaming);
  blaze();
  FIRE_CYCLE_START_TIME.restart();
}

void fetchWood() {
  const Object log = tempState().selected;
  // A click does nothing while no soup is served, while she is already fetching a log, or while
  // the fire still burns. The lock is given back so that the log can be clicked later.
  if (!isShown(SOUP_BEANS_ITEM) || isWoodPickedUp() || !isOut())
    return log->releaseActivationLock();
  // Set at the click and not at the pile, so that a second click on her way there does not send
  // her again.
  isWoodPickedUp() = true;
  // The steaming pot is looked up now, as the steps are put together, and kept until the last of
  // them relights the fire.
  sendHeroine({
      setOffUnlessThere(log->activation_map_position),
      release(log),
      untilStill(SELF),

      // She picks the log up.
      hide(FEATURE_EXCLAMATION_MARK),
      hide(log),
      turn(SELF, Direction::Up),
      together({animate(SELF, PLAYER_WORK_ANIMATION_LOOPED), pauseFor(1)}),
      together({stopAnimation(SELF), pose(SELF, "placing_U", "neutral")}),
      gait(SELF, PLAYER_WALK_LOG_ANIMATION),
      [] { isWoodPickedUp() = true; },

      // And lays it on the fire.
      walkTo(SELF, positionOf(FIREPLACE_ACTIVATION_NODE_ID)),
      untilStill(SELF),
      turn(SELF, Direction::Up),
      gait(SELF, PLAYER_ORIGINAL_WALK_ANIMATION),
      together({animate(SELF, PLAYER_ORIGINAL_WORK_ANIMATION_LOOPED), pauseFor(1)}),
      together({stopAnimation(SELF), atEase(SELF)}),
      [steaming = steamingPot()] { relight(steaming); },
  });
}

}  // namespace

namespace fire {

// The first burn is counted from here.
void createVariables() {
  FIRE_CYCLE_START_TIME.restart();
  gameState().createVariable<Bool>(FIRE_WENT_OFF);
  gameState().createVariable<Bool>(WOOD_PICKED_UP);
}

// With FM_SoupPotato the potato pot is shown and the bean pot hidden. If the soup is neither of
// the two, both pots stay as they are.
void choosePot() {
  if (std::ranges::none_of(POTS, isInUse)) return;
  for (const Pot& pot : POTS) setVisible(pot.id, isInUse(pot));
}

// Both are hung on the potato pot, and stay hidden until light shows the one in use.
void createPotAnimations() {
  for (const Pot& pot : POTS) {
    *pot.animation_object =
        createStationAnimation(pot.animation_id, "pot_potato", pot.animation_offset, 150);
    steamOf(pot)->visible = false;
  }
}

// The log comes before its cloud, which hangs on it. Both start hidden, and goOut shows them.
void light() {
  const Position2 woodpile = positionOf(FIREWOOD_ACTIVATION_NODE_ID);
  createTaskObject({.id = FIREWOOD_INTERACTABLE_ID,
                    .data_object = "FM_Logs",
                    .at = woodpile + Position2{-3, -47},
                    .stand = woodpile,
                    .activation_script = "scripts/wood_pickup",
                    .hidden = true});

  // Its loops give the flame its images.
  const Object flame = createPropItem(
      {.levelName = "game", .itemName = "flame.0", .itemId = String(FLAME), .texName = "flame"},
      357, 819);
  flame->image_name = flame->image_base_name = "";
  flame->offset_z = 20;
  blaze();

  const Object cloud =
      createCloud(object(FIREWOOD_INTERACTABLE_ID),
                  {.id = FEATURE_EXCLAMATION_MARK, .offset_z = 500, .hidden = true});
  cloud->map_position = woodpile - Position2{0, 200};

  for (const Pot& pot : POTS) {
    if (steamOf(pot)) steamOf(pot)->visible = isInUse(pot);
  }
  // Has to follow the loop above, as steamingPot goes by what is visible.
  bubbleAway(steamingPot());
}

// The clock runs on while the soup is hidden; `burns` only holds back the going out. Once goOut
// has set its flag, `burns` is false and it is not called again until relight.
void update(double burn_time) {
  const bool burns = isShown(SOUP_BEANS_ITEM) && !isOut() && !isWoodPickedUp();
  if (burns && FIRE_CYCLE_START_TIME.hasRun(burn_time)) goOut();
}

}  // namespace fire

Units fireUnits() { return {{"scripts/wood_pickup", fetchWood}}; }

}  // namespace kalira::farmer_market
