// The rest of the engine: the screen, music, sound, input, the profile, the log and chance.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variables.h"
#include "engine/visuals.h"

namespace vistal {

// Both look-ups give none for a name that the scene lacks.
struct Scene {
  osprel::Handle<pavraui::Menu> getMenu(std::string_view path) const;
  osprel::Handle<pavraui::GuiObject> getObject(std::string_view id) const;
};

struct SceneManager {
  // A track whose flag is true plays once, ahead of the others.
  void registerPlaylist(std::string_view name, const osprel::StringArray& tracks,
                        const std::vector<bool>& flags = {}) const;
  void tryPlayPlaylist(std::string_view name) const;
  void stopPlaylists(double fade_seconds = 0) const;

  Scene scene;
  double time_delta = 0;  // seconds since the last update
};

const SceneManager& sceneManager();

struct Input {
  // True during the update of a click, wherever it lands, unless it closed a line.
  bool isMouseTriggered() const;
};

Input input();

}  // namespace vistal

namespace sonra {

struct AudioManager {
  void play(std::string_view sound) const;
  int getPlayingCount(std::string_view sound) const;
};

AudioManager manager();

}  // namespace sonra

namespace mesora {

struct Profile {
  // Empty when unset.
  osprel::StringArray getArray(std::string_view key) const;
  void setArray(std::string_view key, const osprel::StringArray& entries) const;
  void save() const;
};

Profile profile();

}  // namespace mesora

namespace qbind {

// A whole number from `min` to `max` - 1; `min` when the range is empty.
int rand(int min, int max);
inline int rand(int count) { return rand(0, count); }
// A real in [min, max).
double randf(double min, double max);

namespace log {

void warn(std::string_view text);
void error(std::string_view text);

}  // namespace log

namespace dir {

std::string joinPaths(std::initializer_list<std::string_view> parts);

}  // namespace dir
}  // namespace qbind

namespace System {

void activatePreCredits();

}  // namespace System
