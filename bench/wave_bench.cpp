// A wave start at the highest wave a file may hold: some 1,080,000 zombies asked for, of which the
// table takes at most 400. It must stay far below one 50 ms tick whatever the table holds.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/fullload.h"
#include "simulation/waves.h"
#include "state/savefile.h"

namespace vh {
namespace {

using bench::fullLoad;

enum Table { kEmpty, kFullOfTheLiving, kFullOfCorpses };

void BM_WaveStartAtTheHighestWave(benchmark::State& state) {
  Game start = fullLoad();
  GameState& s = start.st;
  // The wave before, as a game played from wave 1 leaves it.
  const std::int64_t w = kMaxSavedWave - 1;
  s.wave = static_cast<Whole>(w);
  s.zombiespeed = static_cast<Whole>(w + 4);
  s.zombiebasehp = static_cast<Whole>(4 + w * w / 4);
  const int table = static_cast<int>(state.range(0));
  for (int z = 1; z <= kMaxZombies; ++z) {
    if (table == kEmpty) s.zombietype[z] = kFreeSlot;
    if (table == kFullOfCorpses) s.zombietype[z] = kDeadZombie;
  }
  if (table == kEmpty) s.zombiecount = 0;
  Game g = start;
  for (auto _ : state) {
    state.PauseTiming();
    g = start;
    state.ResumeTiming();
    timer2Tick(g);
    benchmark::DoNotOptimize(g.st.zombiecount);
  }
  state.SetLabel(table == kEmpty ? "empty table" : table == kFullOfTheLiving ? "full, all alive"
                                                                              : "full of corpses");
}
BENCHMARK(BM_WaveStartAtTheHighestWave)
    ->Arg(kEmpty)
    ->Arg(kFullOfTheLiving)
    ->Arg(kFullOfCorpses)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh
