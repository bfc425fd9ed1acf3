// Checks a day's two cutscenes against a short account of their lines and their music.
#pragma once

#include "tests/support/play.h"

namespace kalira {

// A scene's lines are written as "<speaker's id>[@<dy>]", with blanks between; "-" is narration.
struct DayScenes {
  Name level;
  Name start;
  Name finish;
  Name finish_map;
  Name finish_playlist;  // "": the finish hands nothing over
};

void expectScenes(const DayScenes& day);

// The built-in player plays until that line of the scene, counted from 0, is open.
[[nodiscard]] bool playUntilLine(Play& play, Phase phase, std::size_t index);

// Someone the scene has waited for: when that line opens he stands there, shown and still, and in
// the pose his track ended with where one is given. Walks, rides and tracks run beside the lines,
// so this must hold however fast the player reads.
struct Arrival {
  Name level;
  Phase phase;
  std::size_t line;
  Name id;
  Position2 place;
  Name pose = "";
};

// For a reader who closes each line at once and for one who takes 10 s. Rows of one moment in a
// row share their plays.
void expectArrivals(const std::vector<Arrival>& arrivals);

// The pose and the expression in which the speaker says the line whose key ends in `line`.
struct SpokenPose {
  Name level;
  Phase phase;
  Name line;
  Name pose;
  Name expression;
};

void expectSpokenPoses(const std::vector<SpokenPose>& lines);

}  // namespace kalira
