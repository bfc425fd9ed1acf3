// What a cutscene of episode 6 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"
#include "data/lib/staging/effects.h"
#include "data/lib/staging/screen.h"

namespace kalira::barbecue {

// Both take the player's own Kalira off the stage. The dusk is drawn over the day.
StepList openByDay();
StepList openAtDusk();

// A prop whose id is its item's name, at some distance from someone's centre.
StepList propBeside(const Who& who, Name item, Position2 offset);

Units story();

// Each is in its level's start.cpp or finish.cpp.
StepList day1Start();
StepList day1Finish();
StepList day2Start();
StepList day2Finish();
StepList day3Start();
StepList day3Finish();
StepList day4Start();
StepList day4Finish();
StepList day5Start();
StepList day5Finish();
StepList day6Start();
StepList day6Finish();
StepList day7Start();
StepList day7Finish();
StepList day8Start();
StepList day8Finish();
StepList day9Start();
StepList day9Finish();
StepList day10Start();
StepList day10Finish();
StepList extra1Start();
StepList extra1Finish();

}  // namespace kalira::barbecue
