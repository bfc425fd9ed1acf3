// What a cutscene of episode 1 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/area/doors.h"
#include "data/lib/staging/cutscene.h"
#include "data/lib/staging/rides.h"
#include "data/maps/carlos_restaurant/scripts/area.h"
#include "data/maps/office/scripts/office.h"

namespace kalira::carlos_restaurant {

// Six guests of the fiesta, who chat and drink at random.
StepList enterPartyGuests(PoseInterval interval = {});

// The office's lawyers. The first two type; the third goes between the copier and the printer.
StepList enterLawyer1();
StepList enterLawyer2();
// He takes up his round of the copier and the printer.
StepList lawyer3AtWork();
StepList enterLawyer3();
// After a rider has left it.
StepList sendCabinDown();

Units story();

StepList tutorial();
StepList carlosLoop();
StepList carlosLoop2();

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

}  // namespace kalira::carlos_restaurant
