// What the tests of each episode's levels share.
#pragma once

#include "tests/support/play.h"

namespace kalira {

bool isTaskOver();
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
