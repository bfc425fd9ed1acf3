/*
 * Measures the engine on the loaded content: the whole game, single updates, waiting script lists,
 * level starts and days stretched tenfold. playLevel() drives three of these, alternating the
 * player's action with a callback that passes one update, and that callback is where a benchmark
 * puts its clock. The content is loaded once and shared, but profiles and engines are made anew
 * inside each benchmark, so passes do not inherit a profile from one another.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/player.h"
#include "data/game.h"
#include "data/lib/staging/words.h"
#include "data/lib/util/global_functions.h"

namespace {

using Clock = std::chrono::steady_clock;
using headless::Content;
using headless::Engine;
using headless::LevelData;

// The first call loads the content and bears the cost; later calls return the same object, which
// lives until the program exits.
const Content& content() {
  static const Content loaded = Content::load(KALIRA_SOURCE_CONTENT);
  return loaded;
}

double microsecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// `update` must pass one update.
template <class Update>
void playLevel(Engine& engine, const LevelData& level, const Update& update) {
  engine.course.begin(level);
  app::Player player(engine, app::tacticFor(level.name));
  // A stall reported by the course ends the loop as well, so a level need not reach Over for the
  // benchmark to go on.
  while (engine.course.phase() != headless::Phase::Over && !engine.course.stall()) {
    player.act();
    update();
  }
}

// Every level with its cutscenes, the stand-in and the player included.
void wholeGame(benchmark::State& state) {
  double game_seconds = 0;
  for ([[maybe_unused]] auto pass : state) {
    headless::Profile profile;
    Engine engine(content(), kalira::game(), profile, {});
    for (const LevelData& level : content().levels) {
      playLevel(engine, level, [&] { engine.update(); });
    }
    // Updates over updates per second give seconds of game: 36000 updates at 60 fps are 600.
    game_seconds += static_cast<double>(engine.updates()) / engine.options.fps;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // As a rate, the sum is divided by the measured time, which UseRealTime() makes wall-clock time.
  // The counter thus reads as game seconds per real second.
  state.counters["game_seconds"] = benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
  // Linux gives ru_maxrss in KiB, hence one division for MiB. It is the peak of the whole process,
  // benchmarks run earlier included.
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(wholeGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void updatePercentiles(benchmark::State& state) {
  std::vector<double> times;
  for ([[maybe_unused]] auto pass : state) {
    headless::Profile profile;
    Engine engine(content(), kalira::game(), profile, {});
    for (const LevelData& level : content().levels) {
      playLevel(engine, level, [&] {
        // The clock encloses the update alone, so the player's action is not part of the sample.
        const auto start = Clock::now();
        engine.update();
        times.push_back(microsecondsSince(start));
      });
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times[times.size() / 2];
  // Multiplies before dividing, since 999 / 1000 in integers would be 0. With 2000 samples this
  // takes index 1998, and the median index 1000.
  state.counters["p99.9_us"] = times[times.size() * 999 / 1000];
}
BENCHMARK(updatePercentiles)->Unit(benchmark::kMillisecond)->Iterations(1);

// The time of one list for one update.
void waitingList(benchmark::State& state, osprel::StepList (*hold)()) {
  // Each turn of the loop below runs all the lists and counts as this many iterations, so the
  // reported time is for one list. The tiny step of 1e-9 leaves a pause of 1e9 far from its end.
  constexpr int LISTS = 200;
  headless::Profile profile;
  Engine engine(content(), kalira::game(), profile, {.story = false});
  engine.course.begin(content().levels.front());
  engine.state.prepareMap("office");
  for (int i = 0; i < LISTS; ++i) {
    const kalira::Object waiter = kalira::createGeneric(kalira::concat("waiter_", i));
    waiter->moveTo(0, 0);  // never moved on, so never there
    waiter->interpreter.registerScript(hold());
  }
  while (state.KeepRunningBatch(LISTS)) engine.stage().runInterpreters(1e-9);
}
BENCHMARK_CAPTURE(waitingList, pause, [] { return kalira::pauseFor(1e9); });
BENCHMARK_CAPTURE(waitingList, untilStill, [] { return kalira::untilStill(kalira::SELF); });

// For play, with the area's and the level's units, and dropping the map before.
void prepareMap(benchmark::State& state) {
  // The time of a level is the mean of this many starts, each with its first update. The counter
  // keeps the slowest level's mean, not the slowest single start.
  constexpr int ROUNDS = 20;
  double slowest = 0;
  for ([[maybe_unused]] auto pass : state) {
    headless::Profile profile;
    Engine engine(content(), kalira::game(), profile, {.story = false});
    for (const LevelData& level : content().levels) {
      const auto start = Clock::now();
      for (int round = 0; round < ROUNDS; ++round) {
        engine.course.begin(level);
        engine.update();
      }
      slowest = std::max(slowest, microsecondsSince(start) / ROUNDS);
    }
  }
  state.counters["slowest_level_us"] = slowest;
}
BENCHMARK(prepareMap)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each day made ten times as long: its last tenth against its second, when the room has filled.
void longDay(benchmark::State& state) {
  constexpr int TENTHS = 10;
  // A copy, because the levels are stretched in place and the other benchmarks share content(). A
  // second pass would stretch them again, so this benchmark has to stay at one iteration.
  Content stretched = content();
  double early_time = 0;
  double late_time = 0;
  double most_growth = 0;
  for ([[maybe_unused]] auto pass : state) {
    for (LevelData& level : stretched.levels) {
      // Keeps the old length in `day` while storing the new one. The groups grow by the same
      // factor, so guests are as many per minute as before.
      const double day = std::exchange(level.time_limit, level.time_limit * TENTHS);
      level.groups *= TENTHS;
      headless::Profile profile;
      Engine engine(stretched, kalira::game(), profile, {.story = false});
      // The extra slot is for time at or past the stretched limit. With a day of 200 seconds, 450
      // falls in slot 2, and 2000 or more in slot 10.
      double time[TENTHS + 1] = {};
      double heap[TENTHS + 1] = {};
      playLevel(engine, level, [&] {
        const int tenth = std::min(TENTHS, static_cast<int>(engine.state.time / day));
        // Zero marks a slot not yet sampled, so the heap is read once per tenth, at its first
        // update and before the clock starts.
        if (heap[tenth] == 0)
          heap[tenth] = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
        const auto start = Clock::now();
        engine.update();
        time[tenth] += microsecondsSince(start);
      });
      if (heap[TENTHS] == 0) continue;  // the level was lost before its time
      early_time += time[1];
      late_time += time[TENTHS - 1];
      most_growth = std::max(most_growth, heap[TENTHS - 1] - heap[1]);
    }
  }
  // Compares sums over all levels, so levels with costlier updates weigh more. A value near 1
  // means that updates do not slow down as the day goes on.
  state.counters["late_by_early_time"] = late_time / early_time;
  state.counters["most_heap_growth_KiB"] = most_growth / 1024;
}
BENCHMARK(longDay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
