// A small restaurant for the tests of the engine and the library. Its units are the test's own.
#pragma once

#include <filesystem>

#include "data/lib/staging/words.h"
#include "tests/support/play.h"

namespace kalira {

struct DinerUnits {
  std::function<void()> init;       // in the play part of the level's init
  std::function<void()> activate;   // the unit "scripts/activate"
  std::function<StepList()> start;  // without it the story is left out
};

// Its levels are "diner_quiet", to which nobody comes, and "diner_busy".
const osprel::Game& dinerGame();

class Diner : public Play {
 public:
  explicit Diner(DinerUnits units = {}, Name level = "diner_quiet",
                 headless::Profile start_profile = {});

  // A lone guest with that order, once he has placed it.
  Customer seat(const String& id, Name queue, const StringArray& order = {"Soup"});
  // He is served, eats and gets up.
  void dineAt(Name table);
};

// A folder that is removed after the test.
class Scratch {
 public:
  Scratch();
  ~Scratch();

  std::filesystem::path operator/(Name file) const { return folder_ / file; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

String readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, Name text);

}  // namespace kalira
