// Damaged files and commands give an error, and a killed run leaves a whole profile.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "app/command.h"
#include "data/game.h"
#include "tests/support/diner.h"

namespace kalira {
namespace {

// Does one damage per call: it either cuts the text off or swaps one word for a scrap.
String damaged(String text, headless::Random& random) {
  const StringArray scraps = {"",   "0",  "-1",   "1e999", "99999999999", "null",
                              "[]", "{}", "\"\"", "\xff",  ",",           "\n"};
  const auto at = static_cast<std::size_t>(random.whole(0, static_cast<int>(text.size())));
  if (random.whole(0, 8) == 0) return text.substr(0, at);
  // Mostly a whole word or number, so that the syntax often survives.
  const std::size_t begin = text.find_last_of(" [\n", at) + 1;
  return text.replace(begin, text.find_first_of(" ,]}\n", begin) - begin, random.pick(scraps));
}

int run(const osprel::Game& played, const StringArray& arguments, const String& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream errors;
  const int status = app::runCommand(played, KALIRA_SOURCE_CONTENT, arguments, {in, out, errors});
  // Whatever was damaged, a refusal has to say so under the program's name.
  if (status == app::EXIT_BAD_INPUT) {
    EXPECT_THAT(errors.str(), testing::StartsWith("kalira: "));
  }
  return status;
}

TEST(Damage, ToTheContentIsRefusedOrHarmless) {
  const Scratch scratch;
  const String content = readFile(KALIRA_FIXTURE "/diner.json");
  // The fixed seed makes the same 400 damages on each run, so a failure can be repeated.
  headless::Random random(1, "content");
  int refusals = 0;
  for (int round = 0; round < 400; ++round) {
    writeFile(scratch / "diner.json", damaged(content, random));
    const int status =
        run({}, {"play", "diner_busy", "--fps", "10", "--content", scratch.folder()});
    EXPECT_NE(status, app::EXIT_FAULT) << readFile(scratch / "diner.json");
    refusals += status == app::EXIT_BAD_INPUT;
  }
  // Both outcomes have to occur, or the rounds would try just the refusals or just the play on
  // damaged content.
  EXPECT_GT(refusals, 0);
  EXPECT_LT(refusals, 400);
}

TEST(Damage, ToTheProfileOrTheCommandsIsRefusedOrHarmless) {
  const Scratch scratch;
  const String profile =
      R"({ "LevelsSecretsFound": [ "a|b" ], "MapsNewMapItems": [ "c|d", "e|f" ] })";
  const String commands = "wait 2\nclick soup_0\nlook\nnext\nwait 0.5\nskip\nclick guest_1\nhelp\n";
  headless::Random random(1, "profile");
  for (int round = 0; round < 40; ++round) {
    // A damaged profile may end the run before any command is read, so every other round keeps it
    // whole to let the damaged commands through.
    writeFile(scratch / "profile", round % 2 == 0 ? damaged(profile, random) : profile);
    const int status =
        run(game(), {"play", "carlos_restaurant_2", "--manual", "--profile", scratch / "profile"},
            damaged(damaged(commands, random) + "\n", random));
    EXPECT_NE(status, app::EXIT_FAULT);
  }
}

TEST(Damage, ByAKillLeavesEveryEntrySavedBefore) {
  const Scratch scratch;
  for (int round = 0; round < 20; ++round) {
    const std::size_t before = headless::Profile(scratch / "profile").arrays["entries"].size();
    // The child writes one byte here after each finished save, which tells the parent how many it
    // may count on.
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    // The child must not return into the test runner: it saves until it is killed, or leaves by
    // _exit if the pipe fails.
    if (saver == 0) {
      headless::Profile profile(scratch / "profile");
      do {
        profile.arrays["entries"].emplace_back(1000, 'x');
        profile.save();
      } while (::write(saved[1], "!", 1) == 1);
      ::_exit(1);
    }
    ::close(saved[1]);
    char mark = 0;
    // Waits for the first finished save before the kill. The pause after it grows by 137
    // microseconds a round, up to 2603, so the kills fall at different points of a save.
    std::size_t saves = ::read(saved[0], &mark, 1) == 1 ? 1 : 0;
    ::usleep(round * 137);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    while (::read(saved[0], &mark, 1) == 1) ++saves;
    ::close(saved[0]);
    // The file may hold more than the marks tell, as the kill can come between a save and its
    // mark. With 3 entries before and 2 marks, at least 5 must be there.
    EXPECT_GE(headless::Profile(scratch / "profile").arrays["entries"].size(),
              before + std::max<std::size_t>(saves, 1));
  }

  // The next run that saves clears what the killed ones left, and nothing else.
  const StringArray kept = {"profile", "profile.saving-1-abcdef", "profile.saving-old",
                            concat("profile.saving-", ::getppid(), "-abcdef"), "profile.backup"};
  for (const String& name : kept) {
    if (name != "profile") writeFile(scratch / name, "kept");
  }
  // Of the names with a process number, 1 and the parent's belong to processes that still run, so
  // their files are not leftovers.
  headless::Profile later(scratch / "profile");
  later.save();
  StringArray left;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.folder())) {
    left.push_back(entry.path().filename());
  }
  // Fails as well if anything of the killed savers is still there. The order is free because a
  // directory is listed in none in particular.
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
}

}  // namespace
}  // namespace kalira
