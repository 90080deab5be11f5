#include "interface/hittest.h"

namespace vh {

int nodeAt(const GameState& s, double x, double y) {
  const double vx = s.viewstate.viewx;
  const double vy = s.viewstate.viewy;
  for (int n = 1; n <= kNodes; ++n) {
    // Compared in window terms exactly as the press arrives, so a fractional view behaves the same.
    if (s.unitx[n] - kNodeReach - vx < x && x < s.unitx[n] + kNodeReach - vx &&
        s.unity[n] - kNodeReach - vy < y && y < s.unity[n] + kNodeReach - vy)
      return n;
  }
  return 0;
}

int wallAt(double mx, double my) {
  for (int w = 1; w <= kWalls; ++w) {
    const WallBox& b = wallboxes[w];
    if (b.x0 < mx && mx < b.x1 && b.y0 < my && my < b.y1) return w;
  }
  return 0;
}

}  // namespace vh
