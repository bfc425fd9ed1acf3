// What a cutscene of episode 5 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/area/doors.h"
#include "data/lib/staging/cutscene.h"
#include "data/lib/staging/rides.h"
#include "data/maps/steve_restaurant/scripts/elevator.h"

namespace kalira::steve_restaurant {

// In the restaurant.

// Puts the cabin below the floor, ready for a ride up.
void lowerCabin();
// Hidden, in the lowered cabin.
StepList enterInCabin(Role& role, Name data_object, Name id);
StepList moreyPlaysPiano();

inline constexpr double RING_TIME = 1.7;
// The prop "smartphone" rings once. It holds for that long.
StepList smartphoneRings();

// In the hospital.

StepList enterRichardInBed(Spot spot);
StepList enterTopsyTyping(Spot seat);
// She enters at the end of the corridor and walks to the doors, in one step.
StepList kaliraSetsOffForTheDoors();
// The same, holding until she is there.
StepList kaliraComesToTheDoors();

// In both.

// One prop of the restaurant's own sheet.
StepList putDown(Name id, Name item, Spot spot, int offset_z = 84);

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

}  // namespace kalira::steve_restaurant
