/*
 * Tracks which sounds would still be playing and which playlist is on, and reports both as events.
 * Each sound counts down the length given in the content, and the manager classes at the end pass
 * the game's calls on to the engine's Audio.
 */
#include "headless/scene/audio.h"

#include <algorithm>

#include "headless/engine.h"

using headless::engine;

namespace headless {

void Audio::play(std::string_view sound) {
  const double* length = lookUp(content_.sounds, sound);
  // An unknown sound only gives a warning: it is neither counted as playing nor reported as an
  // event.
  if (!length) return engine().warnMissing("sound", sound);
  playing_.push_back({std::string(sound), *length});
  engine().emit(event::Sound{std::string(sound)});
}

int Audio::playingCount(std::string_view sound) const {
  return static_cast<int>(std::count_if(playing_.begin(), playing_.end(),
                                        [&](const Playing& one) { return one.name == sound; }));
}

void Audio::advance(double seconds) {
  for (Playing& sound : playing_) sound.left -= seconds;
  // The tolerance ends a sound on time even if the subtracted steps leave a tiny remainder.
  std::erase_if(playing_, [](const Playing& sound) { return sound.left <= TIME_TOLERANCE; });
}

}  // namespace headless

namespace sonra {

AudioManager manager() { return {}; }

void AudioManager::play(std::string_view sound) const { engine().audio.play(sound); }

int AudioManager::getPlayingCount(std::string_view sound) const {
  return engine().audio.playingCount(sound);
}

}  // namespace sonra

namespace vistal {

void SceneManager::registerPlaylist(std::string_view name, const osprel::StringArray& tracks,
                                    const std::vector<bool>& /*flags*/) const {
  engine().audio.playlists[std::string(name)] = tracks;
}

void SceneManager::tryPlayPlaylist(std::string_view name) const {
  // The music that is on stays on when the name is unknown.
  if (!engine().audio.playlists.contains(name)) return engine().warnMissing("playlist", name);
  engine().audio.music = name;
  engine().emit(headless::event::Music{engine().audio.music});
}

void SceneManager::stopPlaylists(double /*fade_seconds*/) const {
  engine().audio.music.reset();
  // An event without a name tells that the music has stopped.
  engine().emit(headless::event::Music{});
}

}  // namespace vistal
