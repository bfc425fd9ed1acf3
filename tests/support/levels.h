// What the tests of each episode's levels share.
#pragma once

#include "tests/support/play.h"

namespace kalira {

bool isTaskOver();
// The usual "exclamation_mark" shows.
bool isCloudUp();
Condition shows(Name id);
Condition isIn(const Customer& guest, State state);
Condition waitsForService(const Customer& guest);

// Variables of the game state.
Int counter(Name variable);
bool isSet(Name variable);

// A party sets out for the table or the line of that name. Gives its leader.
Customer invite(const StringArray& ids, Name queue, const StringArray& order = {});
// No new guest finds a table, or room at the counter.
void keepOthersOut();

// A task that fails for a player who does nothing. Each episode instantiates the test with its own.
struct Neglect {
  Name level;
  double earliest;  // game time of the failure
  double latest;
  bool fails_level;
};

class NeglectedLevel : public testing::TestWithParam<Neglect> {};

}  // namespace kalira
