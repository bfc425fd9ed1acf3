// What a cutscene of episode 4 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"

namespace kalira::farmer_market {

// The time of day: each shows one of the market's three backgrounds.
StepList inTheMorning();
StepList inDaylight();

// He turns to the table in front of him, and wipes it until he is stopped.
StepList quiernoWipesTable();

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

}  // namespace kalira::farmer_market
