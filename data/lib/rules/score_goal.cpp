/*
 * Judges a task by time, then by the state of the room, then by score. Until the first two hold
 * nothing happens, so the rule can be run on every update. A score that falls short fails the task
 * or the level, or with StayOpen leaves the task to be judged again.
 */
#include "data/lib/rules/score_goal.h"

#include <algorithm>

#include "data/lib/rules/timer.h"
#include "data/lib/util/tasks.h"
#include "data/lib/util/upkeep.h"

namespace kalira {

void judgeScore(const ScoreGoal& goal) {
  const bool is_time = goal.when == When::AtTimeLimit ? hasReachedTimeLimit() : isPastTimeLimit();
  if (!is_time || !isRoom(goal.room)) return;
  if (isScore(goal.needs)) {
    tasks::complete();
  } else if (goal.below == Below::FailTask) {
    tasks::fail();
  } else if (goal.below == Below::FailLevel) {
    tasks::failLevel();
  }
}

bool isRoom(Room room) {
  const auto isLeaving = [](const Customer& one) {
    return one->getCurrentState() == State::Leaving;
  };
  const auto isServed = [](const Customer& one) { return one->isOrderServed(); };
  switch (room) {
    case Room::AsItIs: break;
    case Room::Empty: return !checkForInstalledCustomers();
    // On a map without customers this and AllServed are true, as all_of is for an empty list.
    case Room::AllLeaving: return std::ranges::all_of(MAP->customers, isLeaving);
    case Room::AllServed: return std::ranges::all_of(MAP->customers, isServed);
    case Room::ServedAndEmpty: return isRoom(Room::AllServed) && isRoom(Room::Empty);
  }
  return true;
}

bool isScore(Needs needs) {
  // The pass mark is the first of the level's scores, so there must be one. With a mark of 100, a
  // score of 100 meets AtLeastPassMark but not AbovePassMark.
  const int pass_mark = gameState().level.scores.at(0);
  return needs == Needs::AbovePassMark ? gameState().score > pass_mark
                                       : gameState().score >= pass_mark;
}

}  // namespace kalira
