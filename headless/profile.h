// The player's profile: named lists of texts, in memory or in a JSON file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "headless/content.h"

namespace headless {

class Profile {
 public:
  Profile() = default;
  // A file that does not exist yet is an empty profile. Throws BadInput for one that is unreadable.
  explicit Profile(const std::filesystem::path& file);

  // Replaces the file in one step, so that a crash leaves the old profile or the new one. The first
  // save of a run also clears what saves that were killed left beside the file.
  void save();
  // Why a save has failed, if one has.
  const std::optional<std::string>& saveError() const { return save_error_; }

  ByName<StringArray> arrays;

 private:
  std::filesystem::path file_;
  std::optional<std::string> save_error_;
  bool left_overs_cleared_ = false;
};

}  // namespace headless
