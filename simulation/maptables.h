// The map's constant tables: where the nodes stand and face, the waypoints zombies walk between,
// the walls that bar the way in, the route edges, the gates, what each node can see, and the wave
// and zombie-kind figures. One copy for the whole game: the rules, the drawing, the minimap and the
// map picture all read these. Every table is indexed the way the rules index it; an entry 0 that
// the rules never use is kept wherever the game's numbers start at 1.
#pragma once

#include <array>

#include "state/gamestate.h"

namespace vh {

// ---- Nodes -------------------------------------------------------------------------------------

inline constexpr int kCentreNode = 1;     // node 1: the centre, sees every zombie
inline constexpr int kFirstRingNode = 2;  // nodes 2..13 ring the centre
inline constexpr int kLastRingNode = 13;
inline constexpr int kLastRestFacingNode = 49;  // nodes 1..49 have a rest facing, 50..149 none
inline constexpr int kLastFullShopNode = 119;   // nodes above this take only a dulm and the Sniper

struct MapPoint {
  int x = 0;
  int y = 0;
};

// nodepositions[n]: the map point a unit on node n is centred on (n = 1..149).
inline constexpr std::array<MapPoint, kNodes + 1> nodepositions = {{
    {0, 0},       {1700, 1521}, {1701, 1367}, {1783, 1392}, {1848, 1444}, {1857, 1523},
    {1849, 1588}, {1789, 1622}, {1699, 1613}, {1616, 1622}, {1549, 1592}, {1542, 1521},
    {1550, 1447}, {1611, 1392}, {1898, 1282}, {1909, 1220}, {1969, 1274}, {2052, 1130},
    {2059, 1067}, {2121, 1121}, {2248, 971},  {2174, 903},  {2251, 840},  {2326, 904},
    {2074, 740},  {2002, 732},  {2062, 680},  {2411, 745},  {2420, 685},  {2481, 737},
    {2562, 545},  {2641, 481},  {2717, 550},  {2642, 614},  {1933, 1730}, {1943, 1795},
    {2004, 1741}, {2084, 1885}, {2093, 1948}, {2153, 1896}, {2260, 2038}, {2233, 2111},
    {2349, 2020}, {2333, 2097}, {2420, 2081}, {2304, 2173}, {2403, 2158}, {2485, 1899},
    {2499, 1839}, {2559, 1893}, {2663, 1768}, {2675, 1707}, {2736, 1761}, {2587, 2290},
    {2508, 2358}, {2661, 2358}, {2584, 2423}, {2059, 2270}, {1986, 2279}, {2046, 2331},
    {1832, 2418}, {1822, 2481}, {1762, 2429}, {1701, 2478}, {1635, 2428}, {1562, 2419},
    {1576, 2480}, {1462, 1731}, {1391, 1743}, {1453, 1796}, {1311, 1884}, {1241, 1897},
    {1303, 1949}, {1112, 2043}, {1189, 2111}, {1034, 2111}, {1110, 2176}, {1328, 2271},
    {1400, 2278}, {1338, 2332}, {949, 2244},  {880, 2255},  {942, 2308},  {798, 2429},
    {719, 2360},  {646, 2426},  {719, 2494},  {1488, 1280}, {1480, 1218}, {1418, 1270},
    {1338, 1127}, {1328, 1064}, {1268, 1118}, {1161, 974},  {1189, 900},  {1072, 993},
    {1089, 915},  {1117, 838},  {1017, 854},  {1003, 931},  {1342, 742},  {1415, 734},
    {1354, 681},  {1570, 578},  {1579, 514},  {1640, 569},  {1700, 519},  {1765, 569},
    {1825, 517},  {1837, 577},  {833, 723},   {761, 656},   {911, 654},   {839, 590},
    {916, 1112},  {903, 1176},  {842, 1123},  {740, 1242},  {727, 1304},  {665, 1252},
    {1701, 1180}, {1398, 883},  {1700, 670},  {1995, 883},  {1699, 1737}, {1404, 2034},
    {2003, 2035}, {1699, 2248}, {2016, 1458}, {2338, 1128}, {2664, 785},  {2658, 1409},
    {2289, 1762}, {1386, 1459}, {1063, 1790}, {736, 2133},  {743, 1510},  {1112, 1155},
    {2131, 380},  {2281, 380},  {2605, 2062}, {2891, 1997}, {2892, 2126}, {2281, 2287},
    {1268, 2537}, {1120, 2537}, {797, 853},   {510, 921},   {510, 793},   {1119, 629},
}};

// nodefacings[n]: the rest facing of node n (n = 1..49).
inline constexpr std::array<int, kLastRestFacingNode + 1> nodefacings = {
    0,  18, 18, 27, 9, 27, 9, 0, 27, 0,  0,  0,  9,  22, 13, 31, 4,  22, 13, 13, 4,  4,  4,  31, 31,
    31, 31, 22, 22, 0, 18, 9, 0, 27, 31, 31, 31, 13, 4,  4,  4,  22, 13, 13, 13, 31, 22, 22, 22, 4,
};

// ---- Waypoints ---------------------------------------------------------------------------------

inline constexpr int kWaypoints = 27;  // 1..16 ring, 17..26 inner, 27 the centre
inline constexpr int kCentreWaypoint = 27;

// The rectangle a target point is drawn in: x = x0 + Int(Rnd * width), then y = y0 + Int(Rnd *
// height).
struct WaypointRect {
  int x0 = 0;
  int width = 0;
  int y0 = 0;
  int height = 0;
};

// waypoints[w] for w = 0..27; entry 0 (off the map) has no rectangle.
inline constexpr std::array<WaypointRect, kWaypoints + 1> waypoints = {{
    {0, 0, 0, 0},            // 0: off the map, the gate a zombie entered by
    {1215, 59, 182, 104},    // 1: ring, top side; crossing of wall 2, gate 1
    {1605, 187, 180, 107},   // 2: ring, top side; crossing of wall 3
    {2886, 61, 181, 106},    // 3: ring, top side; crossing of wall 4
    {3001, 193, 181, 106},   // 4: ring, top-right corner
    {3002, 193, 890, 87},    // 5: ring, right side; crossing of wall 5, gate 2
    {3002, 193, 1262, 95},   // 6: ring, right side; crossing of wall 6
    {3002, 192, 2686, 103},  // 7: ring, bottom-right corner
    {2931, 67, 2686, 105},   // 8: ring, bottom side; crossing of wall 7
    {2092, 108, 2686, 104},  // 9: ring, bottom side; crossing of wall 8, gate 3
    {1608, 184, 2686, 105},  // 10: ring, bottom side; crossing of wall 9
    {454, 61, 2686, 104},    // 11: ring, bottom side; crossing of wall 10
    {197, 193, 2686, 104},   // 12: ring, bottom-left corner
    {197, 193, 2006, 81},    // 13: ring, left side; crossing of wall 11, gate 4
    {197, 192, 1630, 91},    // 14: ring, left side; crossing of wall 12
    {197, 193, 181, 105},    // 15: ring, top-left corner
    {392, 63, 181, 105},     // 16: ring, top side; crossing of wall 1
    {776, 87, 616, 83},      // 17: inner, upper left, outer of two
    {1057, 110, 855, 111},   // 18: inner, upper left, next to the centre
    {1613, 153, 399, 72},    // 19: inner, top middle; a fork
    {2236, 113, 845, 106},   // 20: inner, upper right, next to the centre
    {2614, 88, 452, 84},     // 21: inner, upper right, outer of two
    {2234, 108, 2008, 104},  // 22: inner, lower right, next to the centre
    {2531, 96, 2289, 87},    // 23: inner, lower right, outer of two
    {1663, 98, 2490, 113},   // 24: inner, bottom middle; a fork
    {662, 120, 2403, 122},   // 25: inner, lower left, outer of two
    {1060, 107, 2026, 107},  // 26: inner, lower left, next to the centre
    {1685, 31, 1512, 31},    // 27: the centre; arriving here loses the game
}};

// ---- Walls -------------------------------------------------------------------------------------

// Wall w bars the inward edge crossing -> inward; while it stands, zombies take crossing -> ring.
struct WallCrossing {
  int crossing = 0;
  int inward = 0;
  int ring = 0;
};

// walls[w] for w = 1..12, numbered clockwise from the top-left.
inline constexpr std::array<WallCrossing, kWalls + 1> walls = {{
    {0, 0, 0},
    {16, 17, 1},   // wall 1
    {1, 17, 2},    // wall 2
    {2, 19, 3},    // wall 3
    {3, 21, 4},    // wall 4
    {5, 21, 6},    // wall 5
    {6, 22, 7},    // wall 6
    {8, 23, 9},    // wall 7
    {9, 23, 10},   // wall 8
    {10, 24, 11},  // wall 9
    {11, 25, 12},  // wall 10
    {13, 25, 14},  // wall 11
    {14, 18, 15},  // wall 12
}};

// The wall whose crossing is waypoint `w`, or 0 when w is no crossing.
constexpr int wallAtCrossing(int w) {
  for (int i = 1; i <= kWalls; ++i) {
    if (walls[i].crossing == w) return i;
  }
  return 0;
}

// ---- Route edges -------------------------------------------------------------------------------

inline constexpr int kRouteEdges = 44;

enum class EdgeKind { fromgate, ring, inward, inner, intocentre };

// One edge a zombie can walk: from waypoint `from` (its zombielaststage) to `to` (its zombiestage),
// wanting `facing` while it walks; `wall` is the wall that loses a hit point when the edge is taken
// from a crossing (ring edges past a crossing), else 0.
struct RouteEdge {
  int from = 0;
  int to = 0;
  int facing = 0;
  EdgeKind kind = EdgeKind::ring;
  int wall = 0;
};

// routeedges: the 44 edges, in the order gates, ring, inward, inner, into the centre.
inline constexpr std::array<RouteEdge, kRouteEdges> routeedges = {{
    {0, 1, 0, EdgeKind::fromgate, 0},      {0, 5, 27, EdgeKind::fromgate, 0},
    {0, 9, 18, EdgeKind::fromgate, 0},     {0, 13, 9, EdgeKind::fromgate, 0},
    {1, 2, 9, EdgeKind::ring, 2},          {2, 3, 9, EdgeKind::ring, 3},
    {3, 4, 9, EdgeKind::ring, 4},          {4, 5, 0, EdgeKind::ring, 0},
    {5, 6, 0, EdgeKind::ring, 5},          {6, 7, 0, EdgeKind::ring, 6},
    {7, 8, 27, EdgeKind::ring, 0},         {8, 9, 27, EdgeKind::ring, 7},
    {9, 10, 27, EdgeKind::ring, 8},        {10, 11, 27, EdgeKind::ring, 9},
    {11, 12, 27, EdgeKind::ring, 10},      {12, 13, 18, EdgeKind::ring, 0},
    {13, 14, 18, EdgeKind::ring, 11},      {14, 15, 18, EdgeKind::ring, 12},
    {15, 16, 9, EdgeKind::ring, 0},        {16, 1, 9, EdgeKind::ring, 1},
    {1, 17, 32, EdgeKind::inward, 0},      {16, 17, 4, EdgeKind::inward, 0},
    {2, 19, 0, EdgeKind::inward, 0},       {3, 21, 32, EdgeKind::inward, 0},
    {5, 21, 22, EdgeKind::inward, 0},      {6, 22, 32, EdgeKind::inward, 0},
    {8, 23, 22, EdgeKind::inward, 0},      {9, 23, 13, EdgeKind::inward, 0},
    {10, 24, 18, EdgeKind::inward, 0},     {11, 25, 13, EdgeKind::inward, 0},
    {13, 25, 4, EdgeKind::inward, 0},      {14, 18, 13, EdgeKind::inward, 0},
    {17, 18, 4, EdgeKind::inner, 0},       {19, 18, 32, EdgeKind::inner, 0},
    {19, 20, 4, EdgeKind::inner, 0},       {21, 20, 32, EdgeKind::inner, 0},
    {23, 22, 22, EdgeKind::inner, 0},      {24, 22, 13, EdgeKind::inner, 0},
    {24, 26, 22, EdgeKind::inner, 0},      {25, 26, 13, EdgeKind::inner, 0},
    {18, 27, 4, EdgeKind::intocentre, 0},  {20, 27, 32, EdgeKind::intocentre, 0},
    {22, 27, 22, EdgeKind::intocentre, 0}, {26, 27, 13, EdgeKind::intocentre, 0},
}};

// The index into routeedges (and sightlines) of the edge from -> to, or -1 when there is none.
constexpr int routeEdgeIndex(int from, int to) {
  for (int i = 0; i < kRouteEdges; ++i) {
    if (routeedges[i].from == from && routeedges[i].to == to) return i;
  }
  return -1;
}

// ---- Gates -------------------------------------------------------------------------------------

inline constexpr int kGates = 4;  // 1 north, 2 east, 3 south, 4 west

// Where a gate's zombies appear (x = x0 + Int(Rnd * width), then y likewise), the waypoint they
// walk to first (whose rectangle gives the first target point) and the facing they start with.
struct Gate {
  int spawnx0 = 0;
  int spawnwidth = 0;
  int spawny0 = 0;
  int spawnheight = 0;
  int waypoint = 0;
  int facing = 0;
};

// gates[t] for t = 1..4.
inline constexpr std::array<Gate, kGates + 1> gates = {{
    {0, 0, 0, 0, 0, 0},
    {968, 336, -1050, 1000, 1, 0},    // gate 1: north
    {3450, 1000, 619, 325, 5, 27},    // gate 2: east
    {2095, 336, 3000, 1000, 9, 18},   // gate 3: south
    {-1050, 1000, 2021, 350, 13, 9},  // gate 4: west
}};

// ---- Line of sight -----------------------------------------------------------------------------

struct NodeRange {
  int first = 0;
  int last = 0;
};

inline constexpr int kMaxSightRanges = 7;

// The nodes (besides the centre, which sees everything) whose units may fire at a zombie walking
// the edge from -> to. Row i belongs to routeedges[i].
struct SightRow {
  int from = 0;
  int to = 0;
  int count = 0;  // ranges in use
  std::array<NodeRange, kMaxSightRanges> ranges{};
};

// sightlines: 544 node entries over the 44 edges, node 1 not counted.
inline constexpr std::array<SightRow, kRouteEdges> sightlines = {{
    {0, 1, 2, {{{110, 113}, {149, 149}}}},
    {0, 5, 3, {{{30, 33}, {130, 130}, {131, 131}}}},
    {0, 9, 2, {{{53, 56}, {143, 143}}}},
    {0, 13, 2, {{{83, 86}, {135, 135}}}},
    {1, 2, 5, {{{106, 109}, {122, 122}, {138, 138}, {139, 139}, {149, 149}}}},
    {2, 3, 6, {{{30, 33}, {103, 106}, {122, 122}, {130, 130}, {138, 138}, {139, 139}}}},
    {3, 4, 4, {{{30, 33}, {130, 130}, {138, 138}, {139, 139}}}},
    {4, 5, 4, {{{30, 33}, {129, 131}, {138, 138}, {139, 139}}}},
    {5, 6, 3, {{{47, 52}, {129, 132}, {140, 142}}}},
    {6, 7, 2, {{{50, 52}, {140, 142}}}},
    {7, 8, 3, {{{40, 46}, {53, 56}, {140, 143}}}},
    {8, 9, 3, {{{53, 56}, {140, 140}, {143, 143}}}},
    {9, 10, 4, {{{53, 56}, {63, 65}, {125, 127}, {143, 145}}}},
    {10, 11, 7, {{{60, 63}, {83, 86}, {125, 125}, {127, 127}, {135, 135}, {144, 144}, {145, 145}}}},
    {11, 12, 6, {{{83, 86}, {125, 125}, {134, 134}, {135, 135}, {144, 144}, {145, 145}}}},
    {12, 13, 4, {{{83, 86}, {134, 136}, {144, 144}, {145, 145}}}},
    {13, 14, 3, {{{83, 86}, {114, 119}, {134, 136}}}},
    {14, 15, 2, {{{117, 119}, {146, 148}}}},
    {15, 16, 2, {{{110, 113}, {146, 148}}}},
    {16, 1, 2, {{{110, 113}, {146, 149}}}},
    {1, 17, 5, {{{93, 99}, {110, 113}, {137, 137}, {146, 146}, {149, 149}}}},
    {16, 17, 6, {{{93, 99}, {110, 113}, {121, 121}, {137, 137}, {146, 146}, {149, 149}}}},
    {2, 19, 5, {{{24, 26}, {100, 109}, {121, 123}, {138, 138}, {149, 149}}}},
    {3, 21, 5, {{{27, 33}, {123, 123}, {129, 129}, {130, 130}, {139, 139}}}},
    {5, 21, 4, {{{27, 33}, {123, 123}, {129, 129}, {130, 130}}}},
    {6, 22, 5, {{{37, 52}, {128, 128}, {131, 131}, {132, 132}, {140, 140}}}},
    {8, 23, 6, {{{34, 46}, {53, 56}, {126, 126}, {132, 132}, {140, 140}, {143, 143}}}},
    {9, 23, 5, {{{40, 46}, {53, 56}, {132, 132}, {140, 140}, {143, 143}}}},
    {10, 24, 5, {{{57, 66}, {77, 79}, {125, 127}, {132, 132}, {143, 143}}}},
    {11, 25, 5, {{{73, 76}, {80, 86}, {125, 125}, {134, 134}, {135, 135}}}},
    {13, 25, 3, {{{80, 86}, {125, 125}, {135, 135}}}},
    {14, 18, 6, {{{90, 99}, {114, 119}, {133, 133}, {136, 136}, {137, 137}, {146, 146}}}},
    {17, 18, 5, {{{87, 99}, {120, 120}, {121, 121}, {133, 133}, {137, 137}}}},
    {19, 18, 6, {{{90, 106}, {120, 120}, {121, 121}, {123, 123}, {137, 137}, {149, 149}}}},
    {19, 20, 5, {{{17, 26}, {120, 120}, {121, 121}, {123, 123}, {129, 129}}}},
    {21, 20, 6, {{{14, 23}, {27, 29}, {120, 120}, {123, 123}, {128, 128}, {129, 129}}}},
    {23, 22, 5, {{{34, 46}, {124, 124}, {126, 126}, {128, 128}, {132, 132}}}},
    {24, 22, 5, {{{37, 46}, {57, 59}, {124, 126}, {132, 132}, {143, 143}}}},
    {24, 26, 3, {{{70, 79}, {124, 126}, {134, 134}}}},
    {25, 26, 5, {{{67, 76}, {80, 82}, {124, 124}, {125, 125}, {133, 135}}}},
    {18, 27, 5, {{{2, 2}, {11, 13}, {87, 92}, {120, 120}, {133, 133}}}},
    {20, 27, 4, {{{2, 5}, {14, 19}, {120, 120}, {128, 128}}}},
    {22, 27, 4, {{{5, 8}, {34, 39}, {124, 124}, {128, 128}}}},
    {26, 27, 4, {{{8, 11}, {67, 72}, {124, 124}, {133, 133}}}},
}};

// ---- Zombie kinds and waves --------------------------------------------------------------------

inline constexpr Whole kFreeSlot = -1;
inline constexpr Whole kDeadZombie = 0;
inline constexpr Whole kNormalZombie = 1;
inline constexpr Whole kFastZombie = 2;
inline constexpr Whole kToughZombie = 3;

// What a zombie kind does with the wave's base figures: its step per tick is speed x zombiespeed
// (before crippling), its health at spawn hp x zombiebasehp.
struct ZombieKind {
  double speed = 0;
  double hp = 0;
};

// zombietypes[code] for the living codes 1..3; entry 0 (dead) does not move.
inline constexpr std::array<ZombieKind, 4> zombietypes = {{
    {0, 0},
    {1, 1},      // normal
    {1.5, 0.5},  // fast
    {0.5, 2},    // tough
}};

// Zombies per gate of each kind.
struct WaveMix {
  int normal = 0;
  int fast = 0;
  int tough = 0;
};

// Wave 1 of a game.
inline constexpr WaveMix kFirstWaveMix = {8, 1, 1};
inline constexpr Whole kFirstWaveSpeed = 5;
inline constexpr Whole kFirstWaveBaseHp = 4;

// Later waves: the wave number plus wavemix[wave mod 3] of each kind (mostly fast, mostly tough,
// mostly normal); each such wave adds 1 to zombiespeed and Fix(wave / 2) to zombiebasehp.
inline constexpr std::array<WaveMix, 3> wavemix = {{
    {2, 7, 1},
    {2, 1, 7},
    {16, 1, 1},
}};

inline constexpr Whole kWaveSeconds = 60;  // the countdown a wave starts

}  // namespace vh
