// What the tests of each episode's levels share.
#pragma once

#include <span>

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

// The updates that pass until the condition holds no more, a minute's at most: the time between two
// looks, as the player sees it.
int updatesWhile(Play& play, const Condition& holds);

// A beat of play and the seconds that it lasts: `updates` brings it about and counts its updates.
struct TimedBeat {
  const char* beat;
  Name level;
  int (*updates)(Play&);
  double seconds;
};
// Each beat keeps its seconds, in whole updates, where each step takes an update.
void expectTheirSeconds(std::span<const TimedBeat> beats, headless::Options options = NO_STORY);

// A pause of a list of play: after `begin`, the time from the look `from` to the look `to`.
struct TimedPause {
  Name level;
  Name what;
  void (*begin)(Play&);
  bool (*from)();
  bool (*to)();
  double seconds;
  bool upgraded = false;
};
// Each lasts its seconds, in whole updates, where each step takes an update, with nobody let in.
void expectTheirLengths(std::span<const TimedPause> pauses, void (*shut)() = keepOthersOut);

// A task that fails after a blunder, the player doing nothing from then on. Each episode
// instantiates the test with its own.
struct Failure {
  Name level;
  void (*blunder)(Play&);
  double earliest;  // game time of the failure
  double latest;
  bool fails_level;
};

// The blunder of most: to leave the task alone.
void doNothing(Play& play);

class FailingTask : public testing::TestWithParam<Failure> {};

}  // namespace kalira
