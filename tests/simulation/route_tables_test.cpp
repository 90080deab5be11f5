// The route tables as the zombies live them: every waypoint, gate, wall and edge, walked to the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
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

// Every route edge out of a waypoint of the map, taken when its condition holds: the waypoint it
// leads to, the facing wanted on it, the wall it wears down, and its target point anywhere in the
// rectangle of the waypoint it enters (the first and the last pixel of each axis).
TEST(RouteWalk, EveryEdgeAsTheMapListsIt) {
  enum When { kAlways, kWallStands, kWallDown, kForkDraw1, kForkDraw2 };
  struct Edge {
    int from, to, facing;
    When when;
    int wall;  // the wall of the crossing it leaves
  };
  const Edge edges[] = {
      {1, 2, 9, kWallStands, 2}, {2, 3, 9, kWallStands, 3}, {3, 4, 9, kWallStands, 4},
      {4, 5, 0, kAlways, 0}, {5, 6, 0, kWallStands, 5}, {6, 7, 0, kWallStands, 6},
      {7, 8, 27, kAlways, 0}, {8, 9, 27, kWallStands, 7}, {9, 10, 27, kWallStands, 8},
      {10, 11, 27, kWallStands, 9}, {11, 12, 27, kWallStands, 10}, {12, 13, 18, kAlways, 0},
      {13, 14, 18, kWallStands, 11}, {14, 15, 18, kWallStands, 12}, {15, 16, 9, kAlways, 0},
      {16, 1, 9, kWallStands, 1}, {1, 17, 32, kWallDown, 2}, {16, 17, 4, kWallDown, 1},
      {2, 19, 0, kWallDown, 3}, {3, 21, 32, kWallDown, 4}, {5, 21, 22, kWallDown, 5},
      {6, 22, 32, kWallDown, 6}, {8, 23, 22, kWallDown, 7}, {9, 23, 13, kWallDown, 8},
      {10, 24, 18, kWallDown, 9}, {11, 25, 13, kWallDown, 10}, {13, 25, 4, kWallDown, 11},
      {14, 18, 13, kWallDown, 12}, {17, 18, 4, kAlways, 0}, {19, 18, 32, kForkDraw1, 0},
      {19, 20, 4, kForkDraw2, 0}, {21, 20, 32, kAlways, 0}, {23, 22, 22, kAlways, 0},
      {24, 22, 13, kForkDraw1, 0}, {24, 26, 22, kForkDraw2, 0}, {25, 26, 13, kAlways, 0},
      {18, 27, 4, kAlways, 0}, {20, 27, 32, kAlways, 0}, {22, 27, 22, kAlways, 0},
      {26, 27, 13, kAlways, 0}
  };
  // Target rectangles of waypoints 1..27: x0, width, y0, height.
  const WaypointRect rects[] = {
      {1215, 59, 182, 104},  // 1
      {1605, 187, 180, 107},  // 2
      {2886, 61, 181, 106},  // 3
      {3001, 193, 181, 106},  // 4
      {3002, 193, 890, 87},  // 5
      {3002, 193, 1262, 95},  // 6
      {3002, 192, 2686, 103},  // 7
      {2931, 67, 2686, 105},  // 8
      {2092, 108, 2686, 104},  // 9
      {1608, 184, 2686, 105},  // 10
      {454, 61, 2686, 104},  // 11
      {197, 193, 2686, 104},  // 12
      {197, 193, 2006, 81},  // 13
      {197, 192, 1630, 91},  // 14
      {197, 193, 181, 105},  // 15
      {392, 63, 181, 105},  // 16
      {776, 87, 616, 83},  // 17
      {1057, 110, 855, 111},  // 18
      {1613, 153, 399, 72},  // 19
      {2236, 113, 845, 106},  // 20
      {2614, 88, 452, 84},  // 21
      {2234, 108, 2008, 104},  // 22
      {2531, 96, 2289, 87},  // 23
      {1663, 98, 2490, 113},  // 24
      {662, 120, 2403, 122},  // 25
      {1060, 107, 2026, 107},  // 26
      {1685, 31, 1512, 31},  // 27
  };
  for (const Edge& e : edges) {
    for (double draw : {0.0, 0.99999999}) {
      const std::string what = std::to_string(e.from) + " -> " + std::to_string(e.to);
      simtest::WiredGame r;
      simtest::setUpMap(r.g);
      GameState& st = r.g.st;
      // Every other wall the other way round, so that a crossing read as another wall's goes
      // the other way.
      for (int v = 1; v <= kWalls; ++v) st.wallhp[v] = e.when == kWallStands ? 0 : 60;
      if (e.when == kWallStands) st.wallhp[e.wall] = 60;
      if (e.when == kWallDown) st.wallhp[e.wall] = 0;
      Table<Whole, kWalls> hpAfter = st.wallhp;
      if (e.when == kWallStands) hpAfter[e.wall] = 59;
      st.zombiecount = 1;
      st.zombietype[1] = kNormalZombie;
      st.zombielaststage[1] = 0;
      st.zombiestage[1] = e.from;
      st.zombiewantfacing[1] = 35;
      std::deque<double> draws = {0.1};  // the route draw: 1
      if (e.when == kForkDraw1) draws.push_back(0.1);
      if (e.when == kForkDraw2) draws.push_back(0.9);
      draws.push_back(draw);
      draws.push_back(draw);
      r.g.rng.script(draws);
      wheretonow(r.g, 1);
      EXPECT_EQ(r.g.rng.scriptLeft(), 0u) << what;
      EXPECT_EQ(st.zombiestage[1], e.to) << what;
      EXPECT_EQ(st.zombielaststage[1], e.from) << what;
      EXPECT_EQ(st.zombiewantfacing[1], e.facing) << what;
      EXPECT_EQ(st.wallhp, hpAfter) << what;
      const WaypointRect& rect = rects[e.to - 1];
      EXPECT_EQ(st.zombiegox[1], draw == 0 ? rect.x0 : rect.x0 + rect.width - 1) << what;
      EXPECT_EQ(st.zombiegoy[1], draw == 0 ? rect.y0 : rect.y0 + rect.height - 1) << what;
    }
  }
}

}  // namespace
}  // namespace vh
