/*
 * Turns the command line into a printed list of levels or a run of them. The arguments are parsed
 * into settings first, then the content is loaded, and only then are the seed and the level names
 * read, since names can be judged only against loaded content. Helpers throw BadInput for bad
 * values, which ends, like a parse error, as a message and an exit status.
 */
#include "app/command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <numeric>

#include "app/run.h"

namespace app {
namespace {

using headless::BadInput;
using headless::Content;
using headless::LevelData;

constexpr int LOWEST_FPS = 10;
constexpr int HIGHEST_FPS = 1000;

// Counts the fewest letters to insert, delete or replace to turn one text into the other, keeping
// a single row of the table. From "ab" to "b" the row goes 0 1, then 1 1, then 2 1, so the answer
// is 1.
std::size_t editDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : from) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const std::size_t replaced = diagonal + (letter != to[i - 1]);
      // The old row[i] is saved as the next column's diagonal as it is overwritten.
      diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
    }
  }
  return row.back();
}

const LevelData& levelNamed(const Content& content, const std::string& name) {
  if (const LevelData* level = content.findLevel(name)) return *level;
  // On a tie the level that comes first in the content is suggested.
  const auto nearest = std::min_element(
      content.levels.begin(), content.levels.end(), [&](const LevelData& a, const LevelData& b) {
        return editDistance(name, a.name) < editDistance(name, b.name);
      });
  throw BadInput("there is no level '" + name + "'; did you mean " + nearest->name + "?");
}

// The pointers lead into content.levels, so the content must outlive the result. Names keep their
// order and may repeat; extra levels are played only when named.
std::vector<const LevelData*> chooseLevels(const Content& content,
                                           const std::vector<std::string>& names) {
  std::vector<const LevelData*> levels;
  for (const std::string& name : names) levels.push_back(&levelNamed(content, name));
  for (const LevelData& level : content.levels) {
    if (names.empty() && !level.extra) levels.push_back(&level);
  }
  return levels;
}

// The parser's own reading would wrap a negative number round.
std::uint64_t readSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  // For an unsigned type from_chars takes no sign or leading space, and it reports overflow. So
  // "-1" fails at once, and "12x" stops short of the end.
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (error != std::errc() || stop != end) {
    throw BadInput("--seed: '" + text + "' is not a whole number of 0 or more");
  }
  return seed;
}

}  // namespace

ExitStatus runCommand(const osprel::Game& game, const std::filesystem::path& content,
                      std::vector<std::string> arguments, Streams streams) {
  RunSettings settings;
  std::vector<std::string> level_names;
  std::string content_folder = content.string();
  std::string seed = "1";
  bool no_story = false;

  CLI::App command("Plays Kalira on a stand-in engine without pictures or sound.", "kalira");
  command.require_subcommand(1);
  CLI::App& list = *command.add_subcommand("list", "Print every level's name in play order");
  CLI::App& run = *command.add_subcommand("play", "Play levels in turn");
  run.add_option("LEVEL", level_names, "The levels; with none, the story days to the credits");
  run.add_flag("--manual", settings.manual, "Take commands from standard input");
  run.add_flag("--no-story", no_story, "Leave out cutscenes and the tutorial");
  run.add_flag("--upgraded", settings.engine.upgraded,
               "Every upgrade bought and every item variant unlocked");
  run.add_option("--seed", seed, "The seed of all chance (default 1)")->type_name("N");
  run.add_option("--fps", settings.engine.fps, "Updates a second (default 60)")
      ->type_name("N")
      ->check(CLI::Range(LOWEST_FPS, HIGHEST_FPS));
  run.add_option("--profile", settings.profile, "Keep the profile there, not in memory")
      ->type_name("FILE");
  run.add_option("--trace", settings.trace, "Write every event there, as JSON Lines")
      ->type_name("FILE");
  run.add_flag("--verbose", settings.verbose, "Tell what happens in every level");
  // Each part gets these options, so they may stand before or after the subcommand.
  for (CLI::App* part : {&command, &list, &run}) {
    part->add_option("--content", content_folder, "Read the content from there")->type_name("DIR");
    part->set_version_flag("--version", "kalira " KALIRA_VERSION);
  }

  try {
    // CLI11 takes a vector of arguments in reverse order, the last one first.
    std::reverse(arguments.begin(), arguments.end());
    command.parse(arguments);
    const Content loaded = Content::load(content_folder);
    if (list.parsed()) {
      for (const LevelData& level : loaded.levels) streams.out << level.name << '\n';
      return EXIT_PASSED;
    }
    settings.engine.seed = readSeed(seed);
    settings.engine.story = !no_story;
    settings.levels = chooseLevels(loaded, level_names);
    return play(game, loaded, settings, streams);
  } catch (const CLI::ParseError& error) {
    // Requests for help or the version also arrive as a ParseError, with exit code 0.
    return command.exit(error, streams.out, streams.errors) == 0 ? EXIT_PASSED : EXIT_BAD_INPUT;
  } catch (const BadInput& error) {
    streams.errors << "kalira: " << error.what() << '\n';
    return EXIT_BAD_INPUT;
  }
}

}  // namespace app
