// Saving and loading a full game: every node armed, 400 zombies on the map. As text alone, and
// through a file on disk as the menu's Save and Load do it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/fullload.h"
#include "simulation/tick.h"
#include "state/savefile.h"

namespace vh {
namespace {

// Built once, on the first call, and then shared by every benchmark here, which is why it is
// handed out as const. The 40 ticks turn the fresh full load into a running fight before it is
// saved.
const Game& savedGame() {
  static const Game g = [] {
    Game s = bench::fullLoad();
    for (int t = 0; t < 40; ++t) timer1Tick(s);
    return s;
  }();
  return g;
}

// Both disk benchmarks use this one path, so each removes the file when its loop is over.
std::string savePath() {
  return (std::filesystem::temp_directory_path() / "vh_bench_full.sav").string();
}

void BM_SaveText(benchmark::State& state) {
  const GameState& st = savedGame().st;
  for (auto _ : state) {
    SaveText t = writeSaveText(st);
    // A failed save stops the run with its reason, so no time is reported for work that was not
    // done.
    if (!t.ok()) {
      state.SkipWithError(t.reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(t.text.data());
  }
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

void BM_LoadText(benchmark::State& state) {
  const GameState& st = savedGame().st;
  // Written once outside the loop, so that only the reading is timed.
  const SaveText t = writeSaveText(st);
  if (!t.ok()) {
    state.SkipWithError(t.reason.c_str());
    return;
  }
  for (auto _ : state) {
    LoadOutcome o = readSaveText(t.text, st);
    if (!o.ok()) {
      state.SkipWithError(o.reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(o.state->money);
  }
  // The size of the text, so that the load time can be set against it.
  state.counters["bytes"] = static_cast<double>(t.text.size());
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond);

void BM_SaveToDisk(benchmark::State& state) {
  const GameState& st = savedGame().st;
  const std::string path = savePath();
  for (auto _ : state) {
    SaveOutcome o = saveGameToFile(st, path);
    if (!o.ok()) {
      state.SkipWithError(o.reason.c_str());
      break;
    }
  }
  // A failed save breaks out of the loop and still comes past here.
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

void BM_LoadFromDisk(benchmark::State& state) {
  const GameState& st = savedGame().st;
  const std::string path = savePath();
  // The file has to exist before the first timed load, and writing it is not part of the
  // measurement.
  const SaveOutcome saved = saveGameToFile(st, path);
  if (!saved.ok()) {
    state.SkipWithError(saved.reason.c_str());
    return;
  }
  for (auto _ : state) {
    LoadOutcome o = loadGameFromFile(path, st);
    if (!o.ok()) {
      state.SkipWithError(o.reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(o.state->money);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh
