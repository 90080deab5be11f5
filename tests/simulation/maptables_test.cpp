// The constant map tables: every node's place and rest facing written out, and the consistency
// between the tables that a slip in copying a figure would break.
#include "simulation/maptables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "simulation/facing.h"
#include "simulation/game.h"

namespace vh {
namespace {

// Where each of nodes 1..149 stands, as the table is read directly and through findab.
constexpr MapPoint kPlaces[kNodes] = {
    {1700, 1521}, {1701, 1367}, {1783, 1392}, {1848, 1444}, {1857, 1523}, {1849, 1588},
    {1789, 1622}, {1699, 1613}, {1616, 1622}, {1549, 1592}, {1542, 1521}, {1550, 1447},
    {1611, 1392}, {1898, 1282}, {1909, 1220}, {1969, 1274}, {2052, 1130}, {2059, 1067},
    {2121, 1121}, {2248, 971}, {2174, 903}, {2251, 840}, {2326, 904}, {2074, 740}, {2002, 732},
    {2062, 680}, {2411, 745}, {2420, 685}, {2481, 737}, {2562, 545}, {2641, 481}, {2717, 550},
    {2642, 614}, {1933, 1730}, {1943, 1795}, {2004, 1741}, {2084, 1885}, {2093, 1948}, {2153, 1896},
    {2260, 2038}, {2233, 2111}, {2349, 2020}, {2333, 2097}, {2420, 2081}, {2304, 2173},
    {2403, 2158}, {2485, 1899}, {2499, 1839}, {2559, 1893}, {2663, 1768}, {2675, 1707},
    {2736, 1761}, {2587, 2290}, {2508, 2358}, {2661, 2358}, {2584, 2423}, {2059, 2270},
    {1986, 2279}, {2046, 2331}, {1832, 2418}, {1822, 2481}, {1762, 2429}, {1701, 2478},
    {1635, 2428}, {1562, 2419}, {1576, 2480}, {1462, 1731}, {1391, 1743}, {1453, 1796},
    {1311, 1884}, {1241, 1897}, {1303, 1949}, {1112, 2043}, {1189, 2111}, {1034, 2111},
    {1110, 2176}, {1328, 2271}, {1400, 2278}, {1338, 2332}, {949, 2244}, {880, 2255}, {942, 2308},
    {798, 2429}, {719, 2360}, {646, 2426}, {719, 2494}, {1488, 1280}, {1480, 1218}, {1418, 1270},
    {1338, 1127}, {1328, 1064}, {1268, 1118}, {1161, 974}, {1189, 900}, {1072, 993}, {1089, 915},
    {1117, 838}, {1017, 854}, {1003, 931}, {1342, 742}, {1415, 734}, {1354, 681}, {1570, 578},
    {1579, 514}, {1640, 569}, {1700, 519}, {1765, 569}, {1825, 517}, {1837, 577}, {833, 723},
    {761, 656}, {911, 654}, {839, 590}, {916, 1112}, {903, 1176}, {842, 1123}, {740, 1242},
    {727, 1304}, {665, 1252}, {1701, 1180}, {1398, 883}, {1700, 670}, {1995, 883}, {1699, 1737},
    {1404, 2034}, {2003, 2035}, {1699, 2248}, {2016, 1458}, {2338, 1128}, {2664, 785}, {2658, 1409},
    {2289, 1762}, {1386, 1459}, {1063, 1790}, {736, 2133}, {743, 1510}, {1112, 1155}, {2131, 380},
    {2281, 380}, {2605, 2062}, {2891, 1997}, {2892, 2126}, {2281, 2287}, {1268, 2537}, {1120, 2537},
    {797, 853}, {510, 921}, {510, 793}, {1119, 629}
};

// The rest facing of nodes 1..49.
constexpr int kRestFacings[kLastRestFacingNode] = {
    18, 18, 27, 9, 27, 9, 0, 27, 0, 0, 0, 9, 22, 13, 31, 4, 22, 13, 13, 4, 4, 4, 31, 31, 31, 31, 22,
    22, 0, 18, 9, 0, 27, 31, 31, 31, 13, 4, 4, 4, 22, 13, 13, 13, 31, 22, 22, 22, 4
};

// The game's tables count nodes from 1 and kPlaces counts from 0, hence n - 1 throughout. The
// second half leaves kPlaces aside and checks properties of the set as a whole, so a slip copied
// into both tables can still show up there.
TEST(MapTables, NodePositions) {
  for (int n = 1; n <= kNodes; ++n) {
    EXPECT_EQ(nodepositions[n].x, kPlaces[n - 1].x) << "node " << n;
    EXPECT_EQ(nodepositions[n].y, kPlaces[n - 1].y) << "node " << n;
    // No place has a negative coordinate, so if findab left either output unwritten, the -7 would
    // fail the comparison.
    Whole x = -7;
    Whole y = -7;
    findab(n, x, y);
    EXPECT_EQ(x, kPlaces[n - 1].x) << "node " << n;
    EXPECT_EQ(y, kPlaces[n - 1].y) << "node " << n;
  }
  std::set<std::pair<int, int>> seen;
  double nearest = 1e9;
  std::pair<int, int> nearestPair;
  for (int n = 1; n <= kNodes; ++n) {
    const MapPoint p = nodepositions[n];
    // The bounds are the extremes of the listed places themselves: x runs from 510 to 2892 and y
    // from 380 to 2537.
    EXPECT_TRUE(p.x >= 510 && p.x <= 2892 && p.y >= 380 && p.y <= 2537) << "node " << n;
    EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "node " << n << " shares its place";
    // Taking m below n visits each pair once, and the strict comparison keeps the first pair found
    // on a tie. The pair is stored smaller number first, as the expectation below needs.
    for (int m = 1; m < n; ++m) {
      const double d = std::hypot(p.x - nodepositions[m].x, p.y - nodepositions[m].y);
      if (d < nearest) {
        nearest = d;
        nearestPair = {m, n};
      }
    }
  }
  // Node 27 at (2411, 745) and node 28 at (2420, 685) differ by 9 and 60, which gives a distance
  // of about 60.67. A wrong figure that brings two nodes closer than that changes the pair.
  EXPECT_EQ(nearestPair, std::make_pair(27, 28));
  EXPECT_NEAR(nearest, 61, 0.5);
}

// Nodes 1..49 turn to their rest facing; the others keep their facing. Either way the wanted
// facing follows.
TEST(MapTables, RestFacingsAreEightDirections) {
  // Facings count tens of degrees, so these are the multiples of 45 degrees with the half dropped:
  // 45 gives 4, 135 gives 13, 315 gives 31.
  const std::set<int> directions = {0, 4, 9, 13, 18, 22, 27, 31};
  Game g;
  for (int n = 1; n <= kNodes; ++n) {
    if (n <= kLastRestFacingNode) {
      EXPECT_EQ(nodefacings[n], kRestFacings[n - 1]) << "node " << n;
      EXPECT_TRUE(directions.count(nodefacings[n])) << "node " << n;
    }
    // Neither 12.5 nor 3 is a rest facing, and they differ from each other. The result therefore
    // shows whether findd set the facing, and whether it copied it into the wanted facing: node 1
    // ends with 18 in both, node 50 with 12.5 in both.
    g.st.unitfacing[n] = 12.5;
    g.st.unitwantfacing[n] = 3;
    findd(g, n);
    const double want = n <= 49 ? kRestFacings[n - 1] : 12.5;
    EXPECT_EQ(g.st.unitfacing[n], want) << "node " << n;
    EXPECT_EQ(g.st.unitwantfacing[n], want) << "node " << n;
  }
}

// Every edge's facing points from the centre of the rectangle it leaves (for a gate edge, the
// gate's spawn area) to the centre of the one it enters, within about 12 degrees (the forks' edges
// 19 -> 20 and 24 -> 26 miss by 12.5 and 12.04): a check on every coordinate and facing copied.
TEST(MapTables, EdgeFacingsFollowTheRectangles) {
  // Four gate edges, two from each of the 12 wall crossings, two from each of the 2 forks and one
  // from each of the 12 other waypoints short of the centre: 4 + 24 + 4 + 12.
  ASSERT_EQ(routeedges.size(), 44u);
  for (const RouteEdge& e : routeedges) {
    double fx, fy;
    // From 0 marks a gate edge. It doesn't say which gate, so the gate is found by its first
    // waypoint, which works because no two gates share one.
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
      // The centre lies midway between the first and last pixel, hence width - 1: a rectangle
      // starting at 1685 and 31 wide ends at 1715 and has its centre at 1700.
      fx = a.x0 + (a.width - 1) / 2.0;
      fy = a.y0 + (a.height - 1) / 2.0;
    }
    const WaypointRect& b = waypoints[e.to];
    const double tx = b.x0 + (b.width - 1) / 2.0, ty = b.y0 + (b.height - 1) / 2.0;
    // Facing 0 looks down (+y), 9 right (+x).
    const double degrees = std::atan2(tx - fx, ty - fy) * 180 / M_PI;
    // atan2 gives -180 to 180 while facings run from 0 up to 360, so the same direction can differ
    // by a whole turn. Edge 1 -> 17 comes out near -45.1 against 320: the difference of 365.1
    // reduces to 5.1. A remainder above 180 is measured the other way round.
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
    // The lookup gives -1 for an edge that isn't there, so these must stop the test before the
    // result is used as an index.
    ASSERT_GE(inward, 0) << "wall " << w;
    ASSERT_GE(ring, 0) << "wall " << w;
    EXPECT_EQ(routeedges[inward].kind, EdgeKind::inward);
    EXPECT_EQ(routeedges[ring].kind, EdgeKind::ring);
    EXPECT_EQ(routeedges[ring].wall, w);
  }
  EXPECT_EQ(crossings, (std::set<int>{1, 2, 3, 5, 6, 8, 9, 10, 11, 13, 14, 16}));
  // 0 means no wall: waypoint 4 has a single way on, and 27 is the centre.
  EXPECT_EQ(wallAtCrossing(4), 0);
  EXPECT_EQ(wallAtCrossing(27), 0);
  // Only ring edges leaving a crossing carry a wall.
  int withWall = 0;
  // The loop above found the 12 ring edges that carry their wall's number, so a total of 12 leaves
  // none for any other edge.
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
    // A wall crossing leads inward or along the ring, and 19 and 24 fork without a wall;
    // everywhere else there is one way on.
    const int expected = (wallAtCrossing(w) || w == 19 || w == 24) ? 2 : 1;
    EXPECT_EQ(out[w], expected) << "waypoint " << w;
  }
  EXPECT_EQ(out[kCentreWaypoint], 0);
  // Looking up each edge by its ends must give back its own index, which could not hold for all of
  // them if two edges shared both ends.
  for (int i = 0; i < kRouteEdges; ++i) {
    EXPECT_EQ(routeEdgeIndex(routeedges[i].from, routeedges[i].to), i);
  }
  // The edge 6 -> 22 exists, so this shows that the lookup respects direction.
  EXPECT_EQ(routeEdgeIndex(22, 6), -1);
}

TEST(MapTables, GatesStartAtTheirFirstWaypoints) {
  // Slot 0 is a filler, since gates count from 1.
  const int first[] = {0, 1, 5, 9, 13};
  const int facing[] = {0, 0, 27, 18, 9};
  for (int t = 1; t <= kGates; ++t) {
    EXPECT_EQ(gates[t].waypoint, first[t]);
    EXPECT_EQ(gates[t].facing, facing[t]);
    // The spawn area lies wholly off the 3400 x 3000 map.
    const Gate& g = gates[t];
    // Start plus size is one past the last pixel, so a sum of 0 still means the area ends at -1,
    // just off the map.
    const bool off = g.spawnx0 + g.spawnwidth <= 0 || g.spawnx0 >= 3400 ||
                     g.spawny0 + g.spawnheight <= 0 || g.spawny0 >= 3000;
    EXPECT_TRUE(off) << "gate " << t;
  }
}

TEST(MapTables, SightLinesCoverTheRouteEdges) {
  int entries = 0;
  std::set<int> everyNode;
  for (int i = 0; i < kRouteEdges; ++i) {
    // Sight rows run parallel to routeedges: row i belongs to edge i, so reordering one table
    // means reordering the other.
    const SightRow& r = sightlines[i];
    EXPECT_EQ(r.from, routeedges[i].from);
    EXPECT_EQ(r.to, routeedges[i].to);
    ASSERT_GT(r.count, 0);
    for (int k = 0; k < r.count; ++k) {
      ASSERT_LE(r.ranges[k].first, r.ranges[k].last);
      // Ranges include both ends, so a range with first equal to last holds one node.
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
  // This counts a node once for every range that holds it, so a range end off by one changes the
  // total even when the node is still covered elsewhere.
  EXPECT_EQ(entries, 544);
  EXPECT_EQ(everyNode.size(), 148u);  // every node but the centre, which sees all
}

}  // namespace
}  // namespace vh
