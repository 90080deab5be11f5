// The route tables as the zombies live them: every waypoint, gate, wall and edge, walked to the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "simulation/maptables.h"
#include "simulation/route.h"
#include "simulation/waves.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

// The edge from -> to as the table lists it, found without the game's own lookup.
const RouteEdge* tableEdge(int from, int to) {
  for (const RouteEdge& e : routeedges) {
    if (e.from == from && e.to == to) return &e;
  }
  return nullptr;
}

bool insideRect(const WaypointRect& r, Whole x, Whole y) {
  return x >= r.x0 && x < r.x0 + r.width && y >= r.y0 && y < r.y0 + r.height;
}

// A zombie set down at every waypoint short of the centre, and one come in by every gate, walks
// to the centre. Each step is a table edge out of the waypoint it stood on, with that edge's
// facing and a target inside the rectangle it enters; a standing wall sends it along the ring and
// loses a hit point. Walls that start standing wear down until the zombie gets through.
TEST(RouteWalk, EveryStartReachesTheCentreByTheTableEdges) {
  std::set<const RouteEdge*> taken;
  struct Start {
    int gate;      // 1..4: spawned by the gate, else 0
    int waypoint;  // set down here when no gate
  };
  std::vector<Start> starts;
  for (int t = 1; t <= kGates; ++t) starts.push_back({t, 0});
  for (int w = 1; w < kCentreWaypoint; ++w) starts.push_back({0, w});

  for (const Start& start : starts) {
    for (Whole wallsAt : {0, 2}) {
      for (std::uint64_t seed : {1u, 2u, 3u}) {
        const std::string what = (start.gate ? "gate " + std::to_string(start.gate)
                                             : "waypoint " + std::to_string(start.waypoint)) +
                                 ", walls at " + std::to_string(wallsAt) + ", seed " +
                                 std::to_string(seed);
        Game g;
        simtest::setUpMap(g);
        g.rng.seed(seed);
        GameState& st = g.st;
        st.zombiebasehp = 4;
        for (int w = 1; w <= kWalls; ++w) st.wallhp[w] = wallsAt;
        if (start.gate) {
          makeazombie(g, start.gate, kNormalZombie);
          ASSERT_EQ(st.zombiecount, 1) << what;
          const RouteEdge* e = tableEdge(0, st.zombiestage[1]);
          ASSERT_NE(e, nullptr) << what;
          EXPECT_EQ(st.zombielaststage[1], 0) << what;
          EXPECT_EQ(st.zombiewantfacing[1], e->facing) << what;
          taken.insert(e);
        } else {
          st.zombiecount = 1;
          st.zombietype[1] = kNormalZombie;
          st.zombiestage[1] = start.waypoint;
        }

        int steps = 0;
        while (st.zombiestage[1] != kCentreWaypoint && steps < 500) {
          const int from = st.zombiestage[1];
          const int wall = wallAtCrossing(from);
          const Whole hpBefore = wall ? st.wallhp[wall] : 0;
          wheretonow(g, 1);
          ++steps;
          const int to = st.zombiestage[1];
          const RouteEdge* e = tableEdge(from, to);
          ASSERT_NE(e, nullptr) << what << ": no edge " << from << " -> " << to;
          taken.insert(e);
          EXPECT_EQ(st.zombielaststage[1], from) << what;
          EXPECT_EQ(st.zombiewantfacing[1], e->facing) << what << ": " << from << " -> " << to;
          EXPECT_TRUE(insideRect(waypoints[to], st.zombiegox[1], st.zombiegoy[1]))
              << what << ": target outside waypoint " << to;
          if (wall && hpBefore > 0) {
            EXPECT_EQ(e->kind, EdgeKind::ring) << what << ": through standing wall " << wall;
            EXPECT_EQ(e->wall, wall) << what;
            EXPECT_EQ(st.wallhp[wall], hpBefore - 1) << what;
          }
        }
        EXPECT_EQ(st.zombiestage[1], kCentreWaypoint) << what << " stood at "
                                                      << st.zombiestage[1];
      }
    }
  }
  EXPECT_EQ(taken.size(), routeedges.size()) << "some route edge was never walked";
}

// Every wall, standing, turns a zombie at its crossing along the ring and loses a hit point;
// fallen, it lets the zombie in when the route draw says so. Nothing happens to the other walls.
TEST(RouteWalk, EveryWallTurnsZombiesUntilItFalls) {
  struct Case {
    Whole hp;
    double route;  // the route draw: below 0.5 goes in when the wall is down
    bool inward;
    Whole hpAfter;
  };
  const Case cases[] = {{60, 0.1, false, 59}, {1, 0.1, false, 0}, {0, 0.1, true, 0},
                        {0, 0.9, false, 0}};
  for (int w = 1; w <= kWalls; ++w) {
    for (const Case& c : cases) {
      simtest::WiredGame r;
      simtest::setUpMap(r.g);
      GameState& st = r.g.st;
      for (int v = 1; v <= kWalls; ++v) st.wallhp[v] = 40;
      st.wallhp[w] = c.hp;
      st.zombiecount = 1;
      st.zombietype[1] = kNormalZombie;
      st.zombiestage[1] = walls[w].crossing;
      r.g.rng.script({c.route, 0, 0});
      wheretonow(r.g, 1);
      const int want = c.inward ? walls[w].inward : walls[w].ring;
      EXPECT_EQ(st.zombiestage[1], want) << "wall " << w << " at " << c.hp;
      EXPECT_EQ(st.zombielaststage[1], walls[w].crossing) << "wall " << w;
      for (int v = 1; v <= kWalls; ++v) {
        EXPECT_EQ(st.wallhp[v], v == w ? c.hpAfter : 40) << "wall " << w << " at " << c.hp
                                                         << ", wall " << v;
      }
      // The wall's picture changes when it falls.
      EXPECT_EQ(simtest::count(r.log, "drawwallnow " + std::to_string(w)),
                c.hpAfter == 0 && !c.inward ? 1 : 0)
          << "wall " << w << " at " << c.hp;
    }
  }
}

}  // namespace
}  // namespace vh
