// One game tick of the rules at full load: 400 living zombies spread over the route edges, 149
// armed nodes, all walls standing. No drawing or sound: the rules alone, with every random draw.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/fullload.h"
#include "simulation/tick.h"

namespace vh {
namespace {

using bench::fullLoad;

void BM_TickFullLoad(benchmark::State& state) {
  const Game start = fullLoad();
  Game g = start;
  // Warm up into a running fight: targets chosen, guns cycling.
  for (int t = 0; t < 40; ++t) timer1Tick(g);
  const Game warmed = g;
  int sinceReset = 0;
  std::uint64_t draws = 0;
  for (auto _ : state) {
    if (++sinceReset == 200) {
      // Keep the load: start again from the warmed state before the zombies thin out at walls.
      state.PauseTiming();
      g = warmed;
      sinceReset = 0;
      state.ResumeTiming();
    }
    const std::uint64_t before = g.rng.draws();
    timer1Tick(g);
    draws += g.rng.draws() - before;
    benchmark::DoNotOptimize(g.st.money);
  }
  // Random draws per tick: blood of every hit, look-arounds, route steps.
  state.counters["draws"] =
      benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickFullLoad)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vh
