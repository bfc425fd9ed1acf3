// A task that is judged by the score against the pass mark.
#pragma once

namespace kalira {

enum class When { AtTimeLimit, AfterTimeLimit };

// What must have become of the customers, too, before the judgement.
enum class Room {
  AsItIs,
  Empty,       // all are leaving and out of sight
  AllLeaving,  // in sight or not
  AllServed,
  ServedAndEmpty,
};

enum class Needs { AtLeastPassMark, AbovePassMark };
enum class Below { StayOpen, FailTask, FailLevel };

struct ScoreGoal {
  When when = When::AtTimeLimit;
  Room room = Room::AsItIs;
  Needs needs = Needs::AtLeastPassMark;
  Below below = Below::StayOpen;
};

// For the rule block.
void judgeScore(const ScoreGoal& goal);

bool isRoom(Room room);
bool isScore(Needs needs);

}  // namespace kalira
