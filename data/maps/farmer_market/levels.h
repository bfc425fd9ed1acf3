// What a level of the farmer market is written with, and the levels themselves.
#pragma once

#include "data/lib/rules/level.h"
#include "data/maps/farmer_market/scripts/area.h"

namespace kalira::farmer_market {

// Each is in its level's rules.cpp.
Units day1();
Units day2();
Units day3();
Units day4();
Units day5();
Units day6();
Units day7();
Units day8();
Units day9();
Units day10();
Units extra1();
Units extra2();
Units extra3();
Units extra4();
Units extra5();

}  // namespace kalira::farmer_market
