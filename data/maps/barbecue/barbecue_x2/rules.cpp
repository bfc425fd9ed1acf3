// Extra level 2: a kid keeps running off to the pool, and five seconds there lose the level. The
// task is completed after the time limit, with a score above the pass mark and the kid away from
// it.
#include "data/lib/generic_lib/entertainers.h"
#include "data/lib/rules/score_goal.h"
#include "data/lib/staging/cutscene.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

constexpr Name POOL_KID_ID = "pool_kid";
constexpr Name POOL_KID_FATHER_ID = "pool_kid_father";
constexpr Name POOL_KID_MOTHER_ID = "pool_kid_mother";
constexpr Name EXCLAMATION_MARK_ID = "kid_exclamation_mark";

// Nodes.
constexpr Name POOL_KID_STARTING_NODE_ID = "task_kid_start_node";
constexpr Name POOL_KID_ENDING_NODE_ID = "task_kid_end_node";
constexpr Name POOL_KID_PLAYER_ACTIVATION_POSITION_ID = "kalira_pool_kid";

// Variables of the game state.
constexpr Name TASK_START_TIME = "task_start_time";
constexpr Name KID_WENT_TO_POOL = "kid_went_to_pool";
constexpr Name KID_REACHED_POOL = "kid_reached_pool";
constexpr Name INDICATOR_COUNTER = "indicator_counter";

// One start time serves two waits: the 15 seconds before the kid runs off, then each single second
// that he spends at the pool. It is restarted wherever one wait gives way to the other.
constexpr TaskTimer TIMER{TASK_START_TIME};
constexpr double DEPARTURE_INTERVAL = 15;
constexpr int SECONDS_ALLOWED = 5;

// Together with isAtPool() it tells where he is: both are false at home and on the way back, only
// this one is true on the way out, and both are true at the pool.
Bool& hasRunOff() { return gameState().variable<Bool>(KID_WENT_TO_POOL); }
Bool& isAtPool() { return gameState().variable<Bool>(KID_REACHED_POOL); }
Int& secondsAtPool() { return gameState().variable<Int>(INDICATOR_COUNTER); }

void angerParents() {
  setVisible(EXCLAMATION_MARK_ID, false);
  for (const Name id : {POOL_KID_FATHER_ID, POOL_KID_MOTHER_ID}) {
    // A script still running on a parent could change the angry pose, so it is dropped first.
    object(id)->interpreter.reset();
    setPose(object(id), "arms_hip", "angry");
  }
  tasks::_showDescription();
  tasks::failLevel();
}

void watchKid() {
  // A kid on his way to the pool does not hold up the win, but one who is there does. A score that
  // is too low leaves the task open.
  if (isPastTimeLimit() && isScore(Needs::AbovePassMark) && !isAtPool()) return tasks::complete();

  const Object kid = object(POOL_KID_ID);
  // The interval runs from the moment he was last fetched, so his walk home counts towards it, but
  // he has to be back on his node to leave again. Once the time limit is reached he sets out no
  // more.
  if (!hasRunOff() && isStandingOn(kid, POOL_KID_STARTING_NODE_ID) &&
      TIMER.hasRun(DEPARTURE_INTERVAL) && !hasReachedTimeLimit()) {
    const Position2 end = positionOf(POOL_KID_ENDING_NODE_ID);
    kid->moveTo(end.x, end.y);
    hasRunOff() = true;
  }
  if (hasRunOff() && !isAtPool()) {
    // Restarted at every update until he arrives, so the first second is counted from his arrival.
    // If he arrives at 40, the count goes up at about 41, 42, 43, 44 and 45, and the fifth makes
    // the parents angry in the same update.
    TIMER.restart();
    isAtPool() = isStandingOn(kid, POOL_KID_ENDING_NODE_ID) && !kid->isMoving();
    if (isAtPool()) setVisible(EXCLAMATION_MARK_ID, true);
  }
  if (isAtPool() && TIMER.hasRun(1)) {
    tasks::setIndicators(++secondsAtPool());
    TIMER.restart();
  }
  if (secondsAtPool() >= SECONDS_ALLOWED) angerParents();
}

void prepare() {
  hideAll({"towel_stacked", "towel", "necklace_green", "gear_snorkelling", "skewer_zucchini",
           "beer", "fries", "bucket", "jello_red", "sauce_hamby"});
  if (!gameState().isLevelStarted()) return;

  gameState().createVariable<Float>(TASK_START_TIME);
  // watchKid reads these at every update, so they are set before the hook is.
  hasRunOff() = isAtPool() = false;
  secondsAtPool() = 0;
  tasks::setupGui();
  tasks::setupIndicatorGui(SECONDS_ALLOWED);
  hireMoreyAndDj();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    entertainers::update();
    if (tasks::isOpen()) watchKid();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Position2 start = positionOf(POOL_KID_STARTING_NODE_ID);
  const Object kid = createInteractable("Kid1Interactable", POOL_KID_ID, start.x, start.y);
  // A click on him runs this unit, so the name has to match the one in extra2().
  kid->activation_script = "barbecue_x2/interactable_activate";
  kid->offset_z = -10;

  randomizePoseAndExpression(createCharacter("Man1", POOL_KID_FATHER_ID, 1400, 460),
                             partyPoses("pose1_R", "pose2_R", "drinking_champagne_pose_R"));
  randomizePoseAndExpression(createCharacter("Woman3", POOL_KID_MOTHER_ID, 1490, 460),
                             partyPoses("pose1_L", "pose2_L", "drinking_champagne_pose_L"));

  // It hangs over the pool, where he will be.
  createCloud(kid, {.id = EXCLAMATION_MARK_ID, .offset_z = 200, .hidden = true})->map_position =
      positionOf(POOL_KID_ENDING_NODE_ID) - Position2{0, 180};
}

void fetchKid() {
  const Object kid = tempState().selected;
  // Turned away here, a click has to give its lock back at once. Otherwise release(kid) does that
  // when she has reached him.
  if (!tasks::isOpen() || !isAtPool()) return kid->releaseActivationLock();
  setVisible(EXCLAMATION_MARK_ID, false);
  sendHeroine({
      // The count stops as soon as she sets out.
      [] {
        TIMER.restart();
        // Both flags go together: with only isAtPool() cleared, watchKid would find him still
        // standing on the pool's node and start to count again.
        isAtPool() = hasRunOff() = false;
        secondsAtPool() = 0;
        tasks::setIndicators(0);
      },
      setOffUnlessThere(positionOf(POOL_KID_PLAYER_ACTIVATION_POSITION_ID)),
      untilStill(SELF),
      release(kid),
      together({turnToward(SELF, kid), pose(SELF, "placing", "smile_normal"), pauseFor(1.5)}),
      together({atEase(kid), walkTo(kid, positionOf(POOL_KID_STARTING_NODE_ID))}),
      atEase(SELF),
  });
}

}  // namespace

Units extra2() {
  return {
      {"barbecue_x2/default", prepare},
      {"barbecue_x2/init", init},
      {"barbecue_x2/interactable_activate", fetchKid},
  };
}

}  // namespace kalira::barbecue
