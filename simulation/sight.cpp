#include "simulation/sight.h"

#include <array>

#include "simulation/maptables.h"

namespace vh {

namespace {

constexpr bool rowsFollowEdges() {
  for (int i = 0; i < kRouteEdges; ++i) {
    if (sightlines[i].from != routeedges[i].from || sightlines[i].to != routeedges[i].to) {
      return false;
    }
  }
  return true;
}
static_assert(rowsFollowEdges(), "sightlines[i] must belong to routeedges[i]");

// Stages outside this range come only from a loaded file and name no route edge.
constexpr int kStages = kWaypoints + 1;

struct SightLookup {
  // The route edge (index into sightlines) of each pair of stages, -1 for none.
  std::array<std::array<int, kStages>, kStages> edge{};
  // The nodes each edge's row allows, by node number.
  std::array<std::array<bool, kNodes + 1>, kRouteEdges> nodes{};
};

constexpr SightLookup buildLookup() {
  SightLookup t;
  for (auto& row : t.edge) row.fill(-1);
  for (int i = 0; i < kRouteEdges; ++i) {
    const SightRow& r = sightlines[i];
    t.edge[r.from][r.to] = i;
    for (int k = 0; k < r.count; ++k) {
      for (int n = r.ranges[k].first; n <= r.ranges[k].last; ++n) t.nodes[i][n] = true;
    }
  }
  return t;
}

// Built by the compiler: asking costs two table reads.
constexpr SightLookup kLookup = buildLookup();

}  // namespace

bool sightallows(int z, int laststage, int stage) {
  if (z == kCentreNode) return true;
  if (z < 1 || z > kNodes) return false;
  if (laststage < 0 || laststage >= kStages || stage < 0 || stage >= kStages) return false;
  const int e = kLookup.edge[laststage][stage];
  return e >= 0 && kLookup.nodes[e][z];
}

void mayi(const Game& g, int z, int w, Whole& ok) {
  ok = 0;
  if (z == kCentreNode) {
    ok = 1;
    return;
  }
  if (sightallows(z, g.st.zombielaststage[w], g.st.zombiestage[w])) ok = 1;
}

}  // namespace vh
