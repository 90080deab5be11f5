/*
 * Checks which nodes may fire at a zombie walking a given route edge, both by asking sightallows
 * directly and through mayi, which takes the edge from the zombie's last and current stage. Edges
 * have a direction, and a pair that is no edge leaves only node 1 seeing it.
 */
#include "simulation/sight.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "simulation/maptables.h"

namespace vh {
namespace {

std::set<int> nodesSeeing(int from, int to) {
  std::set<int> out;
  // Goes one past the node range at both ends, so a node wrongly accepted there would appear in
  // the set.
  for (int n = 0; n <= kNodes + 1; ++n) {
    if (sightallows(n, from, to)) out.insert(n);
  }
  return out;
}

TEST(Sight, RowsAsListed) {
  EXPECT_EQ(nodesSeeing(0, 1), (std::set<int>{1, 110, 111, 112, 113, 149}));
  EXPECT_TRUE(sightallows(128, 6, 22));
  for (int n = 34; n <= 39; ++n) {
    EXPECT_TRUE(sightallows(n, 8, 23)) << n;
    EXPECT_FALSE(sightallows(n, 9, 23)) << n;
  }
  EXPECT_EQ(nodesSeeing(26, 27),
            (std::set<int>{1, 8, 9, 10, 11, 67, 68, 69, 70, 71, 72, 124, 133}));
}

// The pairs cover a reversed edge, a stage paired with itself, stages with no edge between them
// and numbers off the graph.
TEST(Sight, NoRouteEdgeMeansTheCentreOnly) {
  const std::pair<int, int> pairs[] = {{22, 6}, {1, 1},  {27, 18}, {0, 2},
                                       {-1, 5}, {5, 28}, {400, 1}};
  for (auto [from, to] : pairs) {
    EXPECT_EQ(nodesSeeing(from, to), std::set<int>{1}) << from << " -> " << to;
  }
}

TEST(Sight, EdgesANodeSees) {
  auto edgesSeenBy = [](int node) {
    std::set<std::pair<int, int>> out;
    for (const RouteEdge& e : routeedges) {
      if (sightallows(node, e.from, e.to)) out.insert({e.from, e.to});
    }
    return out;
  };
  using Edges = std::set<std::pair<int, int>>;
  EXPECT_EQ(edgesSeenBy(2), (Edges{{18, 27}, {20, 27}}));
  EXPECT_EQ(edgesSeenBy(120), (Edges{{17, 18}, {19, 18}, {19, 20}, {21, 20}, {18, 27}, {20, 27}}));
  EXPECT_EQ(edgesSeenBy(1).size(), 44u);
}

TEST(Mayi, AlwaysWritesOk) {
  Game g;
  g.st.zombielaststage[3] = 22;
  g.st.zombiestage[3] = 6;  // the reverse of an edge: no edge
  g.st.zombielaststage[4] = 6;
  g.st.zombiestage[4] = 22;
  struct Case {
    int node, zombie;
    Whole want;
  };
  const Case cases[] = {{1, 3, 1}, {128, 3, 0}, {128, 4, 1}, {127, 4, 0}, {0, 4, 0}, {150, 4, 0}};
  for (const Case& c : cases) {
    // Starting from both values proves that mayi writes the 0 as well as the 1, so callers need
    // not reset ok first.
    for (Whole before : {0, 1}) {
      Whole ok = before;
      mayi(g, c.node, c.zombie, ok);
      EXPECT_EQ(ok, c.want) << c.node << " " << c.zombie << " from " << before;
    }
  }
}

}  // namespace
}  // namespace vh
