// The constant map tables: counts, spot values, and the consistency between the tables that a
// slip in copying a figure would break.
#include "simulation/maptables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace vh {
namespace {

TEST(MapTables, NodePositions) {
  EXPECT_EQ(nodepositions[1].x, 1700);
  EXPECT_EQ(nodepositions[1].y, 1521);
  EXPECT_EQ(nodepositions[149].x, 1119);
  EXPECT_EQ(nodepositions[149].y, 629);
  std::set<std::pair<int, int>> seen;
  double nearest = 1e9;
  std::pair<int, int> nearestPair;
  for (int n = 1; n <= kNodes; ++n) {
    const MapPoint p = nodepositions[n];
    EXPECT_TRUE(p.x >= 510 && p.x <= 2892 && p.y >= 380 && p.y <= 2537) << "node " << n;
    EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "node " << n << " shares its place";
    for (int m = 1; m < n; ++m) {
      const double d = std::hypot(p.x - nodepositions[m].x, p.y - nodepositions[m].y);
      if (d < nearest) {
        nearest = d;
        nearestPair = {m, n};
      }
    }
  }
  EXPECT_EQ(nearestPair, std::make_pair(27, 28));
  EXPECT_NEAR(nearest, 61, 0.5);
}

TEST(MapTables, RestFacingsAreEightDirections) {
  const std::set<int> directions = {0, 4, 9, 13, 18, 22, 27, 31};
  for (int n = 1; n <= kLastRestFacingNode; ++n) {
    EXPECT_TRUE(directions.count(nodefacings[n])) << "node " << n;
  }
  EXPECT_EQ(nodefacings[1], 18);
  EXPECT_EQ(nodefacings[5], 27);
  EXPECT_EQ(nodefacings[49], 4);
}

// Every edge's facing points from the centre of the rectangle it leaves (for a gate edge, the
// gate's spawn area) to the centre of the one it enters, within about 12 degrees (the forks' edges
// 19 -> 20 and 24 -> 26 miss by 12.5 and 12.04): a check on every coordinate and facing copied.
TEST(MapTables, EdgeFacingsFollowTheRectangles) {
  ASSERT_EQ(routeedges.size(), 44u);
  for (const RouteEdge& e : routeedges) {
    double fx, fy;
    if (e.from == 0) {
      const Gate* gate = nullptr;
      for (int t = 1; t <= kGates; ++t) {
        if (gates[t].waypoint == e.to) gate = &gates[t];
      }
      ASSERT_NE(gate, nullptr) << e.to;
      EXPECT_EQ(e.facing, gate->facing);
      fx = gate->spawnx0 + (gate->spawnwidth - 1) / 2.0;
      fy = gate->spawny0 + (gate->spawnheight - 1) / 2.0;
    } else {
      const WaypointRect& a = waypoints[e.from];
      fx = a.x0 + (a.width - 1) / 2.0;
      fy = a.y0 + (a.height - 1) / 2.0;
    }
    const WaypointRect& b = waypoints[e.to];
    const double tx = b.x0 + (b.width - 1) / 2.0, ty = b.y0 + (b.height - 1) / 2.0;
    // Facing 0 looks down (+y), 9 right (+x).
    const double degrees = std::atan2(tx - fx, ty - fy) * 180 / M_PI;
    double diff = std::fmod(std::abs(degrees - e.facing * 10.0), 360.0);
    if (diff > 180) diff = 360 - diff;
    EXPECT_LE(diff, 12.5) << e.from << " -> " << e.to;
  }
}

TEST(MapTables, WallsMatchTheRouteEdges) {
  std::set<int> crossings;
  for (int w = 1; w <= kWalls; ++w) {
    const WallCrossing& c = walls[w];
    crossings.insert(c.crossing);
    EXPECT_EQ(wallAtCrossing(c.crossing), w);
    const int inward = routeEdgeIndex(c.crossing, c.inward);
    const int ring = routeEdgeIndex(c.crossing, c.ring);
    ASSERT_GE(inward, 0) << "wall " << w;
    ASSERT_GE(ring, 0) << "wall " << w;
    EXPECT_EQ(routeedges[inward].kind, EdgeKind::inward);
    EXPECT_EQ(routeedges[ring].kind, EdgeKind::ring);
    EXPECT_EQ(routeedges[ring].wall, w);
  }
  EXPECT_EQ(crossings, (std::set<int>{1, 2, 3, 5, 6, 8, 9, 10, 11, 13, 14, 16}));
  EXPECT_EQ(wallAtCrossing(4), 0);
  EXPECT_EQ(wallAtCrossing(27), 0);
  // Only ring edges leaving a crossing carry a wall.
  int withWall = 0;
  for (const RouteEdge& e : routeedges) withWall += e.wall != 0;
  EXPECT_EQ(withWall, 12);
}

TEST(MapTables, RouteGraphShape) {
  std::set<std::pair<int, int>> pairs;
  int out[kWaypoints + 1] = {};
  for (const RouteEdge& e : routeedges) {
    EXPECT_TRUE(pairs.insert({e.from, e.to}).second) << e.from << " -> " << e.to;
    ++out[e.from];
  }
  EXPECT_EQ(out[0], 4);  // one edge from each gate
  for (int w = 1; w <= 26; ++w) {
    const int expected = (wallAtCrossing(w) || w == 19 || w == 24) ? 2 : 1;
    EXPECT_EQ(out[w], expected) << "waypoint " << w;
  }
  EXPECT_EQ(out[kCentreWaypoint], 0);
  for (int i = 0; i < kRouteEdges; ++i) {
    EXPECT_EQ(routeEdgeIndex(routeedges[i].from, routeedges[i].to), i);
  }
  EXPECT_EQ(routeEdgeIndex(22, 6), -1);
}

TEST(MapTables, GatesStartAtTheirFirstWaypoints) {
  const int first[] = {0, 1, 5, 9, 13};
  const int facing[] = {0, 0, 27, 18, 9};
  for (int t = 1; t <= kGates; ++t) {
    EXPECT_EQ(gates[t].waypoint, first[t]);
    EXPECT_EQ(gates[t].facing, facing[t]);
    // The spawn area lies wholly off the 3400 x 3000 map.
    const Gate& g = gates[t];
    const bool off = g.spawnx0 + g.spawnwidth <= 0 || g.spawnx0 >= 3400 ||
                     g.spawny0 + g.spawnheight <= 0 || g.spawny0 >= 3000;
    EXPECT_TRUE(off) << "gate " << t;
  }
}

TEST(MapTables, SightLinesCoverTheRouteEdges) {
  int entries = 0;
  std::set<int> everyNode;
  for (int i = 0; i < kRouteEdges; ++i) {
    const SightRow& r = sightlines[i];
    EXPECT_EQ(r.from, routeedges[i].from);
    EXPECT_EQ(r.to, routeedges[i].to);
    ASSERT_GT(r.count, 0);
    for (int k = 0; k < r.count; ++k) {
      ASSERT_LE(r.ranges[k].first, r.ranges[k].last);
      for (int n = r.ranges[k].first; n <= r.ranges[k].last; ++n) {
        ASSERT_TRUE(n >= 2 && n <= kNodes);
        ++entries;
        everyNode.insert(n);
        if (n <= kLastRingNode) {
          EXPECT_EQ(r.to, kCentreWaypoint) << "ring node " << n << " on " << r.from;
        }
      }
    }
  }
  EXPECT_EQ(entries, 544);
  EXPECT_EQ(everyNode.size(), 148u);  // every node but the centre, which sees all
}

}  // namespace
}  // namespace vh
