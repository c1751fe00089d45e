// Whole headless matches: both fighters driven by bots, nothing drawn or heard, scenes reloaded each
// round as the game does. "x_realtime" is simulated game seconds per wall second, "fps" simulated frames
// per wall second, "peak_MiB" the process's peak resident memory. Goal: x_realtime of at least 6000 on
// one core in a release build (a 60-second round in 10 ms) within 64 MiB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "match_runner.h"

namespace {

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // reported in KiB
}

// The argument is the campaign stage, which sets the opponent's level (0: Level1, 4: Level3, 8: Level5);
// the autopilot plays at Level3. Each iteration plays a new seed.
void BM_MatchSim(benchmark::State& state) {
  app::MatchOptions options;
  options.quickStart.stage = static_cast<int>(state.range(0));
  options.seed = 1;
  long long frames = 0;
  long long decided = 0;
  for (auto _ : state) {
    const app::MatchReport report = app::RunMatch(options);
    if (report.exitCode != 0 && report.exitCode != 3) state.SkipWithError(report.error.c_str());
    frames += report.frames;
    decided += report.exitCode == 0;
    benchmark::DoNotOptimize(report.hash);
    ++options.seed;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
  state.counters["decided"] = static_cast<double>(decided);
  state.counters["peak_MiB"] = PeakMiB();
  state.counters["goal_x"] = 6000;
}
// Rates per wall second, as a player's clock runs; the frames after a decided match (the slow motion of
// the last blow up to the result panel) are not counted, so the figure errs low.
BENCHMARK(BM_MatchSim)->Arg(0)->Arg(4)->Arg(8)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
