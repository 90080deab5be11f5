#include "simulation/route.h"

#include "simulation/maptables.h"

namespace vh {

namespace {

// The hit points at which a wall's picture changes: the damaged barricade from here down.
constexpr Whole kDamagedWallHp = 30;

// The only edge leaving a waypoint that has one (inner waypoints and corners), or -1.
int onlyEdgeFrom(int s) {
  int found = -1;
  for (int i = 0; i < kRouteEdges; ++i) {
    if (routeedges[i].from != s) continue;
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

void losegame(Game& g) {
  playsound(g, "loser");
  if (!g.ctl) return;
  Controls& c = *g.ctl;
  c.setEnabled("Command33", false);
  c.setEnabled("Command36", false);
  for (const char* panel : {"Picture1", "Picture5", "Picture6", "Picture11", "Picture12"}) {
    c.setVisible(panel, false);
  }
  c.setVisible("Picture14", true);
  c.setInterval("Timer1", 0);
}

void takeedge(Game& g, int z, int s, int t) {
  GameState& st = g.st;
  const WaypointRect& r = waypoints[t];
  st.zombiegox[z] = r.x0 + g.rng.below(r.width);
  st.zombiegoy[z] = r.y0 + g.rng.below(r.height);
  st.zombiestage[z] = t;
  st.zombielaststage[z] = s;
  st.zombiewantfacing[z] = routeedges[routeEdgeIndex(s, t)].facing;
}

}  // namespace

void wheretonow(Game& g, int z) {
  GameState& st = g.st;
  const int s = st.zombiestage[z];
  int r = g.rng.below(2) + 1;  // drawn on every call, used only at crossings
  if (s == kCentreWaypoint) {
    losegame(g);
    return;
  }
  if (s < 1 || s > kWaypoints) return;
  if (const int w = wallAtCrossing(s); w != 0) {
    if (st.wallhp[w] > 0) r = 2;
    if (r == 1) {
      takeedge(g, z, s, walls[w].inward);
    } else {
      takeedge(g, z, s, walls[w].ring);
      st.wallhp[w] = st.wallhp[w] - 1;
      walldown(g, w);
    }
    return;
  }
  if (s == 19 || s == 24) {
    const int fork = g.rng.below(2) + 1;
    if (s == 19) takeedge(g, z, s, fork == 1 ? 18 : 20);
    if (s == 24) takeedge(g, z, s, fork == 1 ? 22 : 26);
    return;
  }
  // The corners and the one-way inner waypoints.
  if (const int e = onlyEdgeFrom(s); e >= 0) takeedge(g, z, s, routeedges[e].to);
}

void walldown(Game& g, int z) {
  GameState& st = g.st;
  if (st.wallhp[z] < 0) st.wallhp[z] = 0;
  if (g.panels && g.ctl && g.ctl->visible("Picture12")) g.panels->dopicture13();
  if (st.wallhp[z] == 0 && g.draw) g.draw->drawwallnow(z);
  if (st.wallhp[z] == kDamagedWallHp && g.draw) g.draw->drawwallnow(z);
}

}  // namespace vh
