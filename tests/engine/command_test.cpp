/*
 * Runs the whole command in the test's own process, with string streams in place of the console,
 * and judges it by exit status, output and errors. Status 2 answers bad arguments, content or
 * profiles, and 3 a fault in a unit or in the built-in player. Files that a test writes lie in a
 * Scratch folder, so that content, profiles and traces can be damaged or compared. Most runs play
 * the real game; the last test swaps it for one with a faulty unit or with none.
 */
#include "app/command.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "data/game.h"
#include "tests/support/diner.h"

namespace kalira {
namespace {

struct Outcome {
  int status;
  String out;
  String errors;
};

// The input stands for what a player would type, and matters to runs with --manual. Another game
// can be passed in to see what the command makes of its units.
Outcome run(StringArray arguments, const String& input = "", const osprel::Game& played = game()) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream errors;
  const int status =
      app::runCommand(played, KALIRA_SOURCE_CONTENT, std::move(arguments), {in, out, errors});
  return {status, out.str(), errors.str()};
}

TEST(Command, RefusesBadArguments) {
  const std::pair<StringArray, Name> cases[] = {
      {{}, "subcommand"},
      {{"play", "carlos_restaurnt_7"}, "did you mean carlos_restaurant_7?"},
      {{"play", "--seed", "-1"}, "--seed"},
      {{"play", "--fps", "0"}, "--fps"},
      {{"play", "--content", "/no/such/folder"}, "/no/such/folder"},
      {{"play", "--trace", "/no/such/folder/trace"}, "cannot be written"},
  };
  // The complaint is just a piece of the message, so the wording around it may change.
  for (const auto& [arguments, complaint] : cases) {
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 2) << complaint;
    EXPECT_THAT(outcome.errors, HasSubstr(String(complaint)));
  }
}

TEST(Command, RefusesBadContentWithItsFileAndPlace) {
  // Each row swaps one piece of the fixture for a bad one. The complaint mostly gives the path to
  // the value, with array places counted from 0: in [10, 5] the 5 is at /scores/1. The third row
  // repeats a key, which many JSON parsers would accept without a word.
  const struct {
    Name good, bad, complaint;
  } cases[] = {
      {R"("groups": 4)", R"("groups": -4)", "/levels/diner_busy/groups: must be a number from 0"},
      {R"("groups": 4)", R"("gruops": 4)", "/levels/diner_busy/gruops: is unknown"},
      {R"("groups": 4)", R"("groups": 4, "groups": 5)", "stands twice"},
      {R"("groups": 4)", R"("groups": )", "line "},
      {R"("item": "Soup")", R"("item": "Stew")",
       "/objects/soup/item: \"Stew\" is not among the items"},
      {R"("object": "left_top")", R"("object": "lid")", "/tables/left/object"},
      {R"("in": "pan")", R"("in": "pot")", "/items/Omelette/in"},
      {"[10, 20, 30]", "[10, 5]", "/scores/1"},
      {R"("exit": [0, 320])", R"("exit": [0])", "must be a point"},
  };
  const Scratch scratch;
  for (const auto& [good, bad, complaint] : cases) {
    // Read afresh for each row, so that the damages do not add up. The good piece must stand in
    // the fixture: if find missed it, replace would throw.
    String text = readFile(KALIRA_FIXTURE "/diner.json");
    writeFile(scratch / "diner.json", text.replace(text.find(good), good.size(), bad));
    const Outcome outcome = run({"list", "--content", scratch.folder()});
    EXPECT_EQ(outcome.status, 2) << bad;
    EXPECT_THAT(outcome.errors,
                testing::AllOf(HasSubstr("diner.json"), HasSubstr(String(complaint))));
  }
}

TEST(Command, LeavesABadProfileAloneAndReportsOneItCannotSave) {
  const Scratch scratch;
  const String file = scratch / "profile.json";
  // An empty file, one cut off inside a string, a number where a string belongs, and an array in
  // place of the object.
  for (const Name text : {"", R"({"MapsNewMapItems": ["a)", R"({"MapsNewMapItems": [1]})", "[]"}) {
    writeFile(file, text);
    const Outcome outcome = run({"play", "carlos_restaurant_x1", "--profile", file});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.errors, HasSubstr(file));
    // The refused file must keep every byte, since a player may still want to mend it.
    EXPECT_EQ(readFile(file), text);
  }
  // The folder "gone" does not exist, so there is no profile to load and the trouble comes with
  // the save.
  const Outcome outcome =
      run({"play", "carlos_restaurant_x1", "--profile", scratch / "gone/profile.json"});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.errors, HasSubstr("cannot be saved"));
}

TEST(Command, SavesTheProfileWithTheFilesOwnPermissions) {
  namespace fs = std::filesystem;
  const Scratch scratch;
  const fs::path file = scratch / "profile.json";
  headless::Profile fresh(file);
  fresh.arrays["LevelsSecretsFound"] = {"a|b"};
  fresh.save();
  // The mask can be read only by setting another, so it is put back at once. A new file should get
  // what it leaves of 0666: with a mask of 022, that is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0666 & ~mask));

  // Now the file exists with a mode of its own. A save that puts a new file in its place has to
  // carry that mode over.
  fs::permissions(file, fs::perms(0640));
  headless::Profile kept(file);
  kept.arrays["LevelsSecretsFound"].push_back("c|d");
  kept.save();
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
  EXPECT_EQ(headless::Profile(file).arrays["LevelsSecretsFound"], StringArray({"a|b", "c|d"}));
}

TEST(Command, WritesTheSameTraceForTheSameSeed) {
  const Scratch scratch;
  const auto traceOf = [&](const String& seed) {
    EXPECT_EQ(
        run({"play", "carlos_restaurant_2", "--seed", seed, "--trace", scratch / "trace"}).status,
        0);
    // Each run writes to the same path, so the trace is read before the next run replaces it.
    return readFile(scratch / "trace");
  };
  const String trace = traceOf("5");
  // Compared inside EXPECT_TRUE, so that a failure does not print two whole traces.
  EXPECT_TRUE(trace == traceOf("5"));
  EXPECT_FALSE(trace == traceOf("6"));

  // Each line of the trace is a JSON object. Keeping three kinds of event leaves the course of the
  // day: two maps in the opening, play and its result, then the map of the ending.
  StringArray landmarks;
  std::istringstream lines(trace);
  for (String line; std::getline(lines, line);) {
    const auto entry = nlohmann::json::parse(line);
    if (!table::has({"map", "state", "result"}, entry.at("event").get<String>())) continue;
    landmarks.push_back(
        concat(entry.at("phase").get<String>(), " ", entry.at("event").get<String>()));
  }
  EXPECT_THAT(landmarks,
              ElementsAre("start map", "start map", "play state", "play result", "finish map"));
}

TEST(Command, PlaysByHandAndGoesOnAfterABadCommand) {
  // The four error lines come from "dance", "click ghost", "wait soon" and "wait nan"; the
  // commands after them still work. The level is then lost by waiting, so the second level never
  // starts and the status is 1.
  const Outcome outcome = run({"play", "carlos_restaurant_2", "carlos_restaurant_3", "--manual"},
                              "wait 100\nskip\ndance\nclick ghost\nwait soon\nwait nan\n"
                              "click soup_0\nwait 3\nlook\nwait 1000\nlook\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.out, HasSubstr("waiting   for next"));
  EXPECT_THAT(outcome.out, HasSubstr("tray      CR_SoupAjoblanco"));
  EXPECT_THAT(outcome.out, HasSubstr("LOST"));
  EXPECT_THAT(outcome.out, Not(HasSubstr("carlos_restaurant_3")));
  EXPECT_THAT(outcome.out, Not(HasSubstr("finish")));
  EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 4);
  // Input that ends while the level is still open is no failure.
  EXPECT_EQ(run({"play", "carlos_restaurant_2", "--manual"}, "look\n").status, 0);
}

TEST(Command, ListsNinetyLevelsAndPlaysTheStoryToTheCredits) {
  const String names = run({"list"}).out;
  EXPECT_EQ(std::ranges::count(names, '\n'), 90);
  EXPECT_THAT(names, testing::StartsWith("carlos_restaurant_1\ncarlos_restaurant_2\n"));

  // Without names, play goes through the 60 levels of the story, fewer than the 90 that list
  // gives.
  const Outcome outcome = run({"play"});
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_THAT(outcome.out, HasSubstr("60 of 60 levels passed, 60 tasks completed"));
  EXPECT_THAT(outcome.out, testing::EndsWith("The credits have rolled.\n"));
}

TEST(Command, ReportsAFaultWithItsUnit) {
  // The unit writes through an empty handle, which has to surface as a fault with the unit's name
  // and not as a crash.
  const Units units = {{"scripts/default", [] { Object()->visible = true; }}};
  const osprel::Game faulty{.areas = {{"carlos_restaurant", {units}}}};
  const Outcome outcome = run({"play", "carlos_restaurant_x1"}, "", faulty);
  EXPECT_EQ(outcome.status, 3);
  EXPECT_THAT(outcome.errors, HasSubstr("fault in scripts/default"));

  // Without its units the day lacks the objects that the player goes for.
  const Outcome baffled = run({"play", "carlos_restaurant_3"}, "", {});
  EXPECT_EQ(baffled.status, 3);
  EXPECT_THAT(baffled.errors, HasSubstr("fault in the built-in player"));
}

}  // namespace
}  // namespace kalira
