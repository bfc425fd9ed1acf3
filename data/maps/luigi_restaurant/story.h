// What a cutscene of episode 3 is written with, and the cutscenes themselves.
#pragma once

#include "data/lib/staging/cutscene.h"
#include "data/lib/staging/effects.h"
#include "data/maps/luigi_restaurant/scripts/area.h"

namespace kalira::luigi_restaurant {

// The door at the right of the room. Who goes through it fades.
inline constexpr Position2 BACK_DOOR{1470, 580};
// Dorothea's Bool at the party. Luigi and Morey keep out of her way while it is true.
inline constexpr Name DOROTHEA_SPEAKING = "lr_dorothea_speaking_with_jennifer";

// The first step of an opening: the time of day, indoors and out, without the player's heroine.
StepList openByDay();
StepList openByNight();

// One prop of the restaurant's own sheet.
StepList putDown(Name id, Name item, Spot spot, int offset_z = 84);
// From the back door: the last few pixels, slowly, while he fades.
StepList slipOut(const Who& who);
// The stations of day 2's task stand only in play.
StepList hidePastaStations();

// The eight guests of the party: five at two tables, and three who stand.
StepList enterGuests();
StepList guestsRaiseTheirGlasses();
// They chat and drink at random.
StepList guestsChat(PoseInterval interval);
// How they take Tony's proposal, at the end of day 9 and the start of day 10.
StepList guestsAreDivided();

Units story();

StepList luigiMingle();
StepList moreyServingChampagne();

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

}  // namespace kalira::luigi_restaurant
