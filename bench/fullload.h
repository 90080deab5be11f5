// A game at full load for the benchmarks: 400 living zombies spread over the route edges, 149
// armed nodes, all walls standing.
#pragma once

#include "simulation/facing.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/units.h"

namespace vh::bench {

struct Point {
  double x, y;
};

inline Point centreOf(int waypoint, int gate) {
  if (waypoint == 0) {
    const Gate& g = gates[gate];
    return {g.spawnx0 + g.spawnwidth / 2.0, g.spawny0 + g.spawnheight / 2.0};
  }
  const WaypointRect& r = waypoints[waypoint];
  return {r.x0 + r.width / 2.0, r.y0 + r.height / 2.0};
}

inline int gateOf(int firstWaypoint) {
  for (int t = 1; t <= kGates; ++t) {
    if (gates[t].waypoint == firstWaypoint) return t;
  }
  return 1;
}

inline Game fullLoad() {
  Game g;
  GameState& s = g.st;
  g.rng.seed(42);
  for (int n = 1; n <= kNodes; ++n) {
    s.unitx[n] = nodepositions[n].x;
    s.unity[n] = nodepositions[n].y;
    s.rightgun[n] = 2 * n - 1;
    s.leftgun[n] = 2 * n;
  }
  s.money = 95;
  s.wave = 12;
  s.zombiespeed = 16;
  s.zombiebasehp = 40;
  for (int w = 1; w <= kWalls; ++w) s.wallhp[w] = 600;
  // Armed units everywhere, a few heroes among them; the far nodes hold Snipers only.
  const int right[] = {kMinigun, kMp5, kPulse, kShotgun};
  const int left[] = {kMinigun, kMp5, kPulse, kSniper};
  for (int n = 1; n <= kNodes; ++n) {
    if (n % 10 == 5 && n <= 119) {
      pickmeahero(g, n, (n / 10) % 21);
    } else {
      pickmeadulm(g, n);
    }
    calcbonuses(g);
    if (n <= kLastFullShopNode) {
      givegun(g, n, left[n % 4], kLeftHand);
      givegun(g, n, right[(n / 4) % 4], kRightHand);
    } else {
      givegun(g, n, kSniper, kLeftHand);
    }
    findd(g, n);
  }
  // 400 zombies of every kind spread along the 44 route edges, too tough to die during the run.
  for (int z = 1; z <= kMaxZombies; ++z) {
    const RouteEdge& e = routeedges[z % kRouteEdges];
    const int gate = gateOf(e.from == 0 ? e.to : 1);
    const Point a = centreOf(e.from, gate);
    const Point b = centreOf(e.to, gate);
    const double f = ((z * 37) % 100) / 100.0;
    s.zombietype[z] = 1 + z % 3;
    s.zombiex[z] = a.x + (b.x - a.x) * f;
    s.zombiey[z] = a.y + (b.y - a.y) * f;
    s.zombiegox[z] = static_cast<Whole>(b.x);
    s.zombiegoy[z] = static_cast<Whole>(b.y);
    s.zombielaststage[z] = e.from;
    s.zombiestage[z] = e.to;
    s.zombiefacing[z] = e.facing;
    s.zombiewantfacing[z] = e.facing;
    s.zombiehp[z] = 1e9;  // the most a save file holds
  }
  s.zombiecount = kMaxZombies;
  return g;
}

}  // namespace vh::bench
