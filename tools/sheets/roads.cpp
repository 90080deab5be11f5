/*
 * Turns the route tables into polygons by wrapping the rectangles at both ends of a stretch in
 * their convex hull. That hull holds every straight path from a point in one rectangle to a point
 * in the other. Route edges come first in the result, then one approach for each gate.
 */
#include "tools/sheets/roads.h"

#include <algorithm>

#include "simulation/maptables.h"

namespace vh::sheets {

namespace {

double cross(QPointF o, QPointF a, QPointF b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Convex hull (monotone chain) of the corners of two rectangles.
QPolygonF hull(QRectF a, QRectF b) {
  // For 10 x 10 squares at x = 0 and x = 20, four of these eight corners survive, outlining a 30 x
  // 10 strip.
  std::vector<QPointF> pts = {a.topLeft(), a.topRight(), a.bottomLeft(), a.bottomRight(),
                              b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()};
  std::sort(pts.begin(), pts.end(), [](QPointF p, QPointF q) {
    return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y());
  });
  std::vector<QPointF> h(2 * pts.size());
  std::size_t k = 0;
  for (QPointF p : pts) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p) <= 0) --k;
    h[k++] = p;
  }
  // The bound t keeps the returning chain from removing points of the first.
  for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    QPointF p = pts[i];
    while (k >= t && cross(h[k - 2], h[k - 1], p) <= 0) --k;
    h[k++] = p;
  }
  // The last point repeats the first.
  h.resize(k - 1);
  QPolygonF poly;
  for (QPointF p : h) poly << p;
  return poly;
}

QRectF rectOf(int w) {
  const WaypointRect& r = waypoints[std::size_t(w)];
  return QRectF(r.x0, r.y0, r.width, r.height);
}

}  // namespace

std::vector<QPolygonF> roadPolygons() {
  std::vector<QPolygonF> out;
  for (const RouteEdge& e : routeedges) {
    if (e.from == 0) continue;
    out.push_back(hull(rectOf(e.from), rectOf(e.to)));
  }
  for (int g = 1; g <= kGates; ++g) {
    const Gate& gate = gates[std::size_t(g)];
    QRectF spawn(gate.spawnx0, gate.spawny0, gate.spawnwidth, gate.spawnheight);
    QRectF first = rectOf(gate.waypoint);
    // Only the stretch nearest the waypoint matters: clamp the spawn area to just beyond the map.
    QRectF near = spawn.intersected(QRectF(-200, -200, 3800, 3400));
    // An empty intersection has its corners at the origin and would draw a stray road there.
    if (near.isEmpty()) near = spawn;
    out.push_back(hull(near, first));
  }
  return out;
}

}  // namespace vh::sheets
