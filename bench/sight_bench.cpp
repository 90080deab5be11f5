// Line of sight at full load: every node asks about every zombie, as a tick can at worst.
#include <benchmark/benchmark.h>

#include "simulation/game.h"
#include "simulation/maptables.h"
#include "simulation/sight.h"

namespace vh {
namespace {

void BM_MayiEveryNodeEveryZombie(benchmark::State& state) {
  Game g;
  g.st.zombiecount = kMaxZombies;
  for (int w = 1; w <= kMaxZombies; ++w) {
    const RouteEdge& e = routeedges[w % kRouteEdges];
    g.st.zombietype[w] = kNormalZombie;
    g.st.zombielaststage[w] = e.from;
    g.st.zombiestage[w] = e.to;
  }
  for (auto _ : state) {
    int allowed = 0;
    for (int z = 1; z <= kNodes; ++z) {
      for (int w = 1; w <= kMaxZombies; ++w) {
        Whole ok = 0;
        mayi(g, z, w, ok);
        allowed += ok;
      }
    }
    benchmark::DoNotOptimize(allowed);
  }
}
BENCHMARK(BM_MayiEveryNodeEveryZombie)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh
