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

}  // namespace kalira
