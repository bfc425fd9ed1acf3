// What a cutscene of episode 2 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"
#include "data/lib/staging/effects.h"
#include "data/lib/staging/split_screen.h"
#include "data/maps/sophie_restaurant/scripts/area.h"

namespace kalira::sophie_restaurant {

// One prop of the restaurant's own sheet. Its id is its item name.
StepList putDown(Name item, Spot spot, int offset_z = 84);

StepList hideNapkins();

// A phone call to one of the two homes.
SplitScreen callTo(Name home_layer, SplitScreen::Side side);

// The romantic sting, and after it the restaurant's music again. It runs beside the scene, on an
// object that the opening has to make.
StepList createDirector();
StepList romanticCue();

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

}  // namespace kalira::sophie_restaurant
