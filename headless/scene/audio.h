// Sounds and music: nothing is heard, but each lasts its time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "headless/content.h"

namespace headless {

class Audio {
 public:
  explicit Audio(const Content& content) : playlists(content.playlists), content_(content) {}

  void play(std::string_view sound);
  int playingCount(std::string_view sound) const;
  void advance(double seconds);

  ByName<StringArray> playlists;  // their tracks
  std::optional<std::string> music;

 private:
  struct Playing {
    std::string name;
    double left = 0;
  };

  const Content& content_;
  std::vector<Playing> playing_;
};

}  // namespace headless
