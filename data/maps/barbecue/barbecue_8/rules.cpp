// Day 8: James chats up each new group, and comes back disheartened. Cheer him up five times. The
// task cannot fail.
#include "data/lib/rules/table_visits.h"
#include "data/maps/barbecue/levels.h"

namespace kalira::barbecue {
namespace {

// Keeps James going round in a loop until he has been cheered up often enough. The update hook
// calls watchJames, which looks for groups worth a visit and loads the tour on him; the tour ends
// by making him sad and showing his cloud. A click then runs cheerUp, which clears the sadness and
// raises the count, so that the next update can send him off again. The parts meet only through
// variables of the game state and the visited flag on each leader.
constexpr Name JAMES_ID = "james";
constexpr Name EXCLAMATION_MARK = "exclamation_mark";
constexpr Name TOUR_UNIT = "barbecue_8/james_cycling_pattern";
constexpr Position2 HOME{1540, 440};
constexpr int CHEER_UPS = 5;
constexpr int REPLIES = 10;

// Variables of the game state.
constexpr Name INDICATOR_COUNTER = "indicator_counter";
constexpr Name JAMES_SAD = "james_sad";
constexpr Name INTERPETER_STARTED = "interpreter_started";
constexpr Name CAN_VISIT_LEFT_TABLE = "can_visit_left_table";
constexpr Name CAN_VISIT_RIGHT_TABLE = "can_visit_right_table";
// A leader's Bool.
constexpr Name CUSTOMER_GROUP_VISITED = "customer_group_visited";

// These three return references, so an assignment or an increment through them writes straight
// into the game state.
Int& cheerUps() { return gameState().variable<Int>(INDICATOR_COUNTER); }
Bool& isSad() { return gameState().variable<Bool>(JAMES_SAD); }
Bool& isOnTour() { return gameState().variable<Bool>(INTERPETER_STARTED); }

// A table on his tour.
struct Stop {
  // A Stop holds just names and looks up its table and flag at each use. That lets it be a
  // constant, and lets the steps of the tour keep a copy of it.
  Table table() const { return MAP->findCustomerMultiQueue(queue); }
  Bool& canVisit() const { return gameState().variable<Bool>(flag); }
  // For a step of the tour. Only at the left table must he stand on its node.
  bool isVisitingNow() const {
    return canVisit() && (!only_on_its_node || isStandingOn(self(), visitorNodeOf(queue)));
  }

  // An empty table keeps its flag.
  void refresh() const {
    const Customer leader = firstCustomerAt(table());
    if (!leader) return;
    const State state = leader->getCurrentState();
    // The flag follows the group from update to update: a group still thinking or waiting to be
    // served gives true, and it falls back to false once the group moves on to another state or
    // has been visited. The mark sits on the leader, so the next group starts with its own.
    canVisit() = !leader->variable<Bool>(CUSTOMER_GROUP_VISITED) &&
                 (state == State::WaitingThinking || state == State::WaitingForServe);
  }

  Name queue;
  Name flag;
  bool only_on_its_node;
};

// The left flag can rise after the tour has already passed over the walk there. Without the test
// for his place he would then chat with the left table from wherever he stands.
constexpr Stop LEFT{TABLE_LEFT_QUEUE, CAN_VISIT_LEFT_TABLE, true};
constexpr Stop RIGHT{TABLE_RIGHT_QUEUE, CAN_VISIT_RIGHT_TABLE, false};

// Each step looks afresh, for he breaks off as soon as the group has its food.
StepList chatAt(Stop stop) {
  return {
      [stop] {
        // A step that returns here starts no wait, so a chat that is broken off runs through its
        // remaining steps without delay.
        if (!stop.isVisitingNow()) return;
        setPose(self(), "positive", "happy");
        if (firstCustomerAt(stop.table())) {
          gameState().showMessage(self(), "barbecue.TasksExtra_barbecue_8_james_0", 1.5);
        }
        startWaiting(1.5);
      },
      [stop] {
        if (!stop.isVisitingNow()) return;
        setPose(self(), "thoughtful", "happy");
        if (const Customer leader = firstCustomerAt(stop.table())) {
          const String reply =
              concat("barbecue.TasksExtra_barbecue_8_customer_", qbind::rand(0, REPLIES));
          // The reply is given 1.75 against a wait of 1.5, so it is still up when the next step
          // begins.
          gameState().showMessage(leader, reply, 1.75);
        }
        startWaiting(1.5);
      },
      [stop] {
        if (!stop.isVisitingNow()) return;
        const Customer leader = firstCustomerAt(stop.table());
        // The group counts as visited only if its table has no activation script at this moment.
        // Otherwise the mark stays off, and a later tour may call on the same group again.
        if (leader && stop.table()->activation_object->activation_script.empty()) {
          leader->variable<Bool>(CUSTOMER_GROUP_VISITED) = true;
        }
        setPose(self(), "welcoming", "happy");
        startWaiting(0.5);
      },
  };
}

StepList tour() {
  return {
      // The right table is on his way, and gets a wave even when he has nobody to greet there.
      setOffForTable(RIGHT.queue),
      untilStill(SELF),
      chatAt(RIGHT),
      pose(SELF, "welcoming", "happy"),

      [] {
        // If he does not set off, the wait for stillness and the chat below have nothing to hold
        // them, and he goes straight home.
        if (!LEFT.canVisit()) return;
        setPose(self(), "normal", "neutral");
        const Position2 spot = MAP->findNodePosition(visitorNodeOf(LEFT.queue)).value_or(HOME);
        self()->moveTo(spot.x, spot.y);
      },
      untilStill(SELF),
      chatAt(LEFT),

      together({atEase(SELF), walkTo(SELF, HOME)}),
      untilStill(SELF),
      [] {
        // While he is sad, watchJames neither refreshes the flags nor starts a tour, so what is
        // cleared here stays cleared until cheerUp is through.
        isSad() = true;
        isOnTour() = LEFT.canVisit() = RIGHT.canVisit() = false;
        // The tour that is started along with the completion ends here, without a cloud that would
        // invite another click.
        if (tasks::isCompleted()) return;
        setVisible(EXCLAMATION_MARK, true);
        setPose(self(), "arms_crossed", "sad");
      },
  };
}

void startTour() {
  // Steps he still has are dropped first, so the tour begins at its first step.
  object(JAMES_ID)->interpreter.reset();
  object(JAMES_ID)->interpreter.loadScript(TOUR_UNIT);
}

void watchJames() {
  if (!isSad()) {
    LEFT.refresh();
    RIGHT.refresh();
    // Without the isOnTour test each update would load the tour anew, and he would never get
    // beyond its start.
    if ((LEFT.canVisit() || RIGHT.canVisit()) && !isOnTour()) {
      startTour();
      isOnTour() = true;
    }
  }
  // Counts 0 to 4 return here. At 5 he is sent off once more, even if no table wants him, and the
  // task is completed.
  if (cheerUps() < CHEER_UPS) return;
  startTour();
  tasks::_showDescription();
  tasks::complete();
}

void prepare() {
  openGreenNecklaceBox();
  if (!gameState().isLevelStarted()) return;

  // The values are set before the hook is installed, so its first update finds him at home, not
  // sad and with a count of 0.
  cheerUps() = 0;
  isSad() = isOnTour() = LEFT.canVisit() = RIGHT.canVisit() = false;
  tasks::setupGui();
  tasks::setupIndicatorGui(CHEER_UPS);
  hireMoreyAndDj();
  hooks()._onSceneUpdateLogic = [] {
    updateStaff();
    if (tasks::isOpen()) watchJames();
  };
}

void init() {
  if (!gameState().isLevelStarted()) return;

  const Object james = createTaskObject({.id = JAMES_ID,
                                         .data_object = "JamesInteractable",
                                         .at = HOME,
                                         .stand = Position2{1496, 487},
                                         .activation_script = "barbecue_8/interactable_activate"});
  createCloud(james, {.id = EXCLAMATION_MARK, .height = 250, .offset_z = 200, .hidden = true});
}

void cheerUp() {
  const Object james = tempState().selected;
  // A refused click must free the lock itself, since the steps that do so otherwise are not sent.
  if (!tasks::isOpen() || !isShown(EXCLAMATION_MARK)) return james->releaseActivationLock();
  // Hidden at once, not on her arrival: a second click while she is on her way then fails the test
  // above, and one sadness cannot count twice.
  setVisible(EXCLAMATION_MARK, false);
  sendHeroine({
      walkUpToUnlessThere(james),
      turnAndRelease(james),
      together({pose(SELF, "positive", "happy"), pauseFor(0.75)}),
      together({pose(SELF, "dramatic", "smug"), pauseFor(0.75)}),
      atEase(SELF),
      atEase(james),
      [] {
        // Comes last, so he does not set off on a new tour while she is still with him. The count
        // goes up before it is shown: the first time turns 0 into 1 and sets one indicator.
        isSad() = false;
        tasks::setIndicators(++cheerUps());
      },
  });
}

}  // namespace

Units day8() {
  return {
      {"barbecue_8/default", prepare},
      {"barbecue_8/init", init},
      {"barbecue_8/interactable_activate", cheerUp},
      {TOUR_UNIT, tour},
  };
}

}  // namespace kalira::barbecue
