// Where to press, in a saved game, to open the side panel of every kind of unit on the map: a dulm
// of each look, each hero there, a Moltov spill, Caltrops and a wall. bench/startup-memory.sh
// drives the real program with these presses.
//
//   vh_panel_tour <save file> <window width> <window height>
//
// Prints two lines per panel, in window pixels: "minimap X Y", the press on the minimap that
// brings the unit into view, then "press X Y WHAT", the press on the play field that opens its
// panel. A press never lands on a control that lies over the play field.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "interface/hittest.h"
#include "rendering/view.h"
#include "simulation/heroes.h"
#include "state/savefile.h"

namespace {

// The minimap: 170 x 150 pixels at 20 from the left and 170 from the bottom, one pixel for 20.
constexpr int kMinimapLeft = 20;
constexpr int kMinimapFromBottom = 170;
constexpr int kMinimapScale = 20;
constexpr int kMinimapWidth = vh::kMapWidth / kMinimapScale;
constexpr int kMinimapHeight = vh::kMapHeight / kMinimapScale;

struct Box {
  int x, y, w, h;
  bool holds(int px, int py, int margin) const {
    return px >= x - margin && px < x + w + margin && py >= y - margin && py < y + h + margin;
  }
};

struct Tour {
  const vh::GameState& s;
  int w, h;

  // The controls over the play field while a side panel is open: the MENU button, the money
  // panel, the side panels' place, and the minimap with its labels.
  bool covered(int x, int y) const {
    const Box boxes[] = {{0, 0, 57, 23},
                         {24, 24, 161, 56},
                         {24, 80, 161, 409},
                         {0, h - kMinimapFromBottom - 30, 220, kMinimapFromBottom + 30}};
    for (const Box& b : boxes)
      if (b.holds(x, y, 4)) return true;
    return x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
  }

  // The view after a minimap press at minimap pixel (mx, my), as the drawing computes it.
  std::pair<double, double> viewAfter(int mx, int my) const {
    const vh::ViewLimits lim = vh::viewLimits(w, h);
    return {lim.x.clamp(static_cast<float>(kMinimapScale * mx - w / 2.0)),
            lim.y.clamp(static_cast<float>(kMinimapScale * my - h / 2.0))};
  }

  // Brings map point (tx, ty) into view and finds a press near it that `hits`; false when none.
  template <typename Hits>
  bool visit(double tx, double ty, const std::string& what, Hits hits) const {
    const int mx =
        std::clamp(static_cast<int>(std::lround(tx / kMinimapScale)), 0, kMinimapWidth - 1);
    const int my =
        std::clamp(static_cast<int>(std::lround(ty / kMinimapScale)), 0, kMinimapHeight - 1);
    vh::GameState v = s;
    std::tie(v.viewstate.viewx, v.viewstate.viewy) = viewAfter(mx, my);
    const int cx = static_cast<int>(tx - v.viewstate.viewx);
    const int cy = static_cast<int>(ty - v.viewstate.viewy);
    for (int r = 0; r <= vh::kNodeReach * 4; ++r) {
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          if (std::abs(dx) != r && std::abs(dy) != r) continue;
          const int x = cx + dx, y = cy + dy;
          if (covered(x, y) || !hits(v, x, y)) continue;
          std::printf("minimap %d %d\npress %d %d %s\n", kMinimapLeft + mx,
                      h - kMinimapFromBottom + my, x, y, what.c_str());
          return true;
        }
      }
    }
    std::fprintf(stderr, "no press reaches %s\n", what.c_str());
    return false;
  }

  bool node(int n, const std::string& what) const {
    return visit(s.unitx[n], s.unity[n], what + " on node " + std::to_string(n),
                 [n](const vh::GameState& v, int x, int y) { return vh::nodeAt(v, x, y) == n; });
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <save file> <window width> <window height>\n", argv[0]);
    return 2;
  }
  const vh::LoadOutcome loaded = vh::loadGameFromFile(argv[1], vh::GameState{});
  if (!loaded.ok()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], loaded.reason.c_str());
    return 1;
  }
  const vh::GameState& s = *loaded.state;
  const Tour tour{s, std::atoi(argv[2]), std::atoi(argv[3])};
  if (tour.w < 400 || tour.h < 400) {
    std::fprintf(stderr, "the window is too small\n");
    return 2;
  }

  // One node for each kind: the dulms by their look, the heroes by name, the two traps.
  std::map<std::string, int> kinds;
  for (int n = 1; n <= vh::kNodes; ++n) {
    const std::string& name = s.unitname[n];
    std::string kind;
    if (name == "Dulm")
      kind = "dulm (sheet " + std::to_string(s.unitsheet[n]) + ")";
    else if (vh::heroNumber(name) >= 0 || name == "Moltov" || name == "Caltrops")
      kind = name;
    if (!kind.empty()) kinds.emplace(kind, n);
  }
  bool ok = kinds.count("Moltov") && kinds.count("Caltrops");
  if (!ok) std::fprintf(stderr, "the game has not both traps\n");
  for (const auto& [kind, n] : kinds) ok = tour.node(n, kind) && ok;

  int wall = 1;
  for (int w = 1; w <= vh::kWalls; ++w) {
    if (s.wallhp[w] > 0) {
      wall = w;
      break;
    }
  }
  const vh::WallBox& b = vh::wallboxes[static_cast<std::size_t>(wall)];
  ok = tour.visit((b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0, "wall " + std::to_string(wall),
                  [wall](const vh::GameState& v, int x, int y) {
                    return vh::nodeAt(v, x, y) == 0 &&
                           vh::wallAt(x + v.viewstate.viewx, y + v.viewstate.viewy) == wall;
                  }) &&
       ok;
  return ok ? 0 : 1;
}
