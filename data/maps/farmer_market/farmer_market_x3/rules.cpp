// Extra level 3: Morey tries out his jokes on the waiting tables, and each costs them a step of
// mood. A score below the pass mark when the last guest has gone fails the level.
#include "data/lib/rules/score_goal.h"
#include "data/lib/rules/table_visits.h"
#include "data/maps/farmer_market/levels.h"

namespace kalira::farmer_market {
namespace {

constexpr Name MOREY_STAND_UP_TASK = "morey_stand_up_task";
constexpr Position2 HOME{1506, 650};
constexpr Name TABLES[] = {"table1queue", "table2queue", "table3queue"};
constexpr int JOKES = 10;
constexpr int RESPONSES = 3;

// Morey's variables, and the game state's.
constexpr Name SELECTED_TABLE = "selected_table";
constexpr Name TABLE_FOUND = "table_found";
constexpr Name SELECTED_LEADER_ID = "selected_leader_id";
// A leader who has this variable, whatever its value, has had his turn.
constexpr Name MOREY_VISITED = "morey_visited";

// All who wait are marked, but only the last of them is visited.
void pickAudience(const Object& morey) {
  for (const Name table : TABLES) {
    for (const Customer& guest : MAP->findCustomerMultiQueue(table)->customers) {
      if (!guest->isLeader() || guest->getCurrentState() != State::WaitingForServe) continue;
      if (!guest->createVariable<Bool>(MOREY_VISITED)) break;
      gameState().variable<String>(SELECTED_LEADER_ID) = guest->id;
      morey->variable<Bool>(TABLE_FOUND) = true;
      morey->variable<String>(SELECTED_TABLE) = table;
    }
  }
}

void sendMoreyRound() {
  const Object morey = object(MOREY_STAND_UP_TASK);
  if (morey->interpreter.running()) return;
  pickAudience(morey);
  if (!morey->valueOf<Bool>(TABLE_FOUND)) return;
  morey->interpreter.reset();
  morey->interpreter.loadScript(unitOfLevel("task_morey_actions"));
}

// The leader may have left by now.
void groan(int response) {
  const Customer leader = customer(gameState().valueOf<String>(SELECTED_LEADER_ID));
  if (!leader) return;
  leader->decreaseMood();
  gameState().showMessage(
      leader, concat("farmer_market.TasksExtra_farmer_market_x3_customer_", response), 1.5);
}

StepList tellJoke() {
  const int joke = qbind::rand(0, JOKES);
  const int response = qbind::rand(0, RESPONSES);
  qbind::log::warn(concat("Random joke: ", joke, " Random response: ", response));
  const String key = concat("farmer_market.TasksExtra_farmer_market_x3_morey_", joke);
  return {
      pauseFor(1),
      // To the table that he has now, by the node that its data names.
      [] {
        const String list = self()->valueOf<String>(SELECTED_TABLE);
        const Table table = MAP->findCustomerMultiQueue(list);
        const String node = visitorNodeOf(table ? table->data_name : list);
        qbind::log::warn(node);
        const auto spot = MAP->findNodePosition(node);
        if (!spot) return qbind::log::error(concat("Node '", node, "' is missing!"));
        self()->moveTo(spot->x, spot->y);
      },
      untilStill(SELF),

      // The joke, and its punch line.
      together({pose(SELF, "thoughtful", "thinking"), pauseFor(2)}),
      together({bubble(SELF, key + "_0", 2), pose(SELF, "normal2", "happy"), pauseFor(2)}),
      together({bubble(SELF, key + "_1", 2), pose(SELF, "laughing_pose", "ecstatic"), pauseFor(2)}),

      // Nobody laughs.
      together({[response] { groan(response); }, pauseFor(1.5)}),
      together({pose(SELF, "dejected", "sad"), pauseFor(1)}),
      together({pose(SELF, "normal", "sad"), walkTo(SELF, HOME)}),
      untilStill(SELF),
      together({atEase(SELF), [] { self()->variable<Bool>(TABLE_FOUND) = false; }}),
  };
}

void prepare() {
  hideAll({"juice_apple", "toast_flag", "walnut", "bacon", "baguette"});
  if (!gameState().isLevelStarted()) return;

  tasks::setupGui();
  letKaliraCleanForMorey();
  silenceMorey();
  hooks()._onSceneUpdateLogic = [] {
    cleaners::update();
    if (!tasks::isOpen()) return;
    judgeScore({.when = When::AtTimeLimit, .room = Room::Empty, .below = Below::FailLevel});
    sendMoreyRound();
  };
}

void init() {
  if (gameState().isLevelStarted()) createCharacter("Morey", MOREY_STAND_UP_TASK, HOME.x, HOME.y);
}

}  // namespace

Units extra3() {
  return {
      {"farmer_market_x3/default", prepare},
      {"farmer_market_x3/init", init},
      {"farmer_market_x3/task_morey_actions", tellJoke},
  };
}

}  // namespace kalira::farmer_market
