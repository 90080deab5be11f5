/*
 * Paints the game's ground pictures: the full map, a sheet of bare floor cut from under the wall
 * places, and a small road map for the minimap. The map and the minimap share one blurred road
 * field, built on first use from the walked areas, so their roads agree. Painting the map runs
 * from the ground up: pixel noise for soil and asphalt first, then ruins, plants, debris and road
 * wear placed by seeded random tries, and last the plaza, wall outlines and node markers. The
 * floor sheet is copied out of a finished map that the caller hands in.
 */
#include "tools/map/mapart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "rendering/wallplaces.h"
#include "simulation/maptables.h"
#include "tools/common/noise.h"
#include "tools/common/toolkit.h"

namespace vh::mapart {

namespace {

constexpr int W = kMapWidth;
constexpr int H = kMapHeight;
constexpr QPointF kCentre(1700, 1521);  // node 1
constexpr double kPlazaRadius = 215;    // takes in the ring nodes (up to 167 out) with their pads
// A zombie is drawn 50 pixels wide around its path, so the road reaches half that beyond the area
// its centre walks.
constexpr double kRoadMargin = 24;

// ---- Deterministic randomness -------------------------------------------------------------------

std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // Unsigned arithmetic wraps modulo 2^32, so negative coordinates and overflowing products are
  // well defined here. The xor fold joins seed, x and y, and the shift and multiply rounds after
  // it spread small input changes over the whole word. Changing a constant or a shift changes the
  // noise made from it across the map.
  std::uint32_t h =
      seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

float hashf(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // Dropping 8 bits leaves 24, which a float holds exactly, so the result lies in [0, 1) and never
  // rounds up to 1.
  return float(hash3(x, y, seed) >> 8) / float(1u << 24);
}

// Value noise in [0, 1] on a lattice of spacing 1, and its fractal sum.
float noise(float x, float y, std::uint32_t seed) {
  return toolkit::valueNoise(x, y, [seed](int ix, int iy) { return hashf(ix, iy, seed); });
}

float fbm(float x, float y, int octaves, std::uint32_t seed) {
  return toolkit::fractalNoise(x, y, seed, octaves, 9.7f, noise);
}

using Rng = toolkit::Rng<double>;
using toolkit::clamp01;
using toolkit::kPi;
using toolkit::smooth;

// Colour channels on the 0 to 255 scale, kept as floats so that many blends can follow each other
// without rounding. Scaling may push a channel past 255; nothing is clamped until pack().
struct Rgb {
  float r, g, b;
};
Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scaled(Rgb a, float k) {
  return {a.r * k, a.g * k, a.b * k};
}
QRgb pack(Rgb c) {
  // The clamp has to come before the cast, and adding 0.5 rounds to the nearest whole number:
  // 141.6 becomes 142, while 255 becomes 255.5 and is cut back to 255.
  auto q = [](float v) { return int(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  return qRgb(q(c.r), q(c.g), q(c.b));
}

// ---- Geometry -----------------------------------------------------------------------------------

QPolygonF hull(std::vector<QPointF> p) {
  // Monotone chain needs the points ordered by x, with ties ordered by y. The list must not be
  // empty, since the second pass starts from size() - 1; the callers here pass eight corners.
  std::sort(p.begin(), p.end(), [](const QPointF& a, const QPointF& b) {
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  });
  // Positive when o, a, b turn one way, negative when they turn the other, and zero when they lie
  // on a line. Popping on <= 0 therefore also drops duplicates and points in the middle of a side.
  auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
  };
  std::vector<QPointF> h(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The way back from the rightmost point builds the other chain. With t = k + 1 its pops cannot
  // reach into the chain already finished.
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The return pass ends on the point it started from, so the repeated last entry is cut off. The
  // hulls built this way from real areas wind in the same direction, which the clip path in
  // paintMap() relies on.
  h.resize(k - 1);
  return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// The corners go in row by row, not round the outline; hull() sorts them, so the order does not
// matter.
void addCorners(std::vector<QPointF>& p, double x0, double y0, double w, double h) {
  p.push_back({x0, y0});
  p.push_back({x0 + w, y0});
  p.push_back({x0, y0 + h});
  p.push_back({x0 + w, y0 + h});
}

QPointF rectCentre(int w) {
  const WaypointRect& r = waypoints[w];
  return {r.x0 + r.width / 2.0, r.y0 + r.height / 2.0};
}

// Where a gate's road meets the map's edge: the middle of its spawn band, on the edge.
QPointF gateEdgePoint(int t) {
  // A band centred outside the map is pulled back to its border. One starting at x = -60 and 40
  // wide has its middle at -40, which becomes 0.
  const Gate& g = gates[t];
  const double cx = std::clamp(g.spawnx0 + g.spawnwidth / 2.0, 0.0, double(W));
  const double cy = std::clamp(g.spawny0 + g.spawnheight / 2.0, 0.0, double(H));
  return {cx, cy};
}

// The centre lines of the roads: one per route edge, from rectangle centre to rectangle centre
// (from the map's edge for a gate).
std::vector<QLineF> centreLines() {
  std::vector<QLineF> lines;
  for (const RouteEdge& e : routeedges) {
    // An edge from 0 stands for arrival through a gate. The search goes over all gates, so several
    // gates leading to the same waypoint get a line each.
    if (e.from == 0) {
      for (int t = 1; t <= kGates; ++t)
        if (gates[t].waypoint == e.to) lines.emplace_back(gateEdgePoint(t), rectCentre(e.to));
    } else {
      lines.emplace_back(rectCentre(e.from), rectCentre(e.to));
    }
  }
  return lines;
}

// ---- The road field -----------------------------------------------------------------------------

// The walked areas widened by the road margin, blurred so that a noisy threshold gives crumbling
// edges: 1 deep inside a road, 0.5 on the widened outline, 0 well away from it.
struct RoadField {
  // Row by row, W values to a row.
  std::vector<float> s;
  // Nothing checks the range, so callers must keep x in 0 to W - 1 and y in 0 to H - 1.
  float at(int x, int y) const { return s[std::size_t(y) * W + x]; }
};

// Averages over 2r + 1 pixels along the rows into tmp, then down the columns back into v. A
// running sum makes the cost independent of r. Beyond the picture the border pixel is repeated, so
// roads leaving the map do not fade at its edge.
void boxBlur(std::vector<float>& v, int w, int h, int r) {
  std::vector<float> tmp(v.size());
  const float inv = 1.0f / float(2 * r + 1);
  for (int y = 0; y < h; ++y) {
    const float* in = &v[std::size_t(y) * w];
    float* out = &tmp[std::size_t(y) * w];
    float acc = 0;
    for (int i = -r; i <= r; ++i) acc += in[std::clamp(i, 0, w - 1)];
    for (int x = 0; x < w; ++x) {
      out[x] = acc * inv;
      // Slides the window one pixel on: the pixel at x + r + 1 enters and the one at x - r leaves.
      // The input must still be unblurred for this, which is why the result goes to a second
      // buffer.
      acc += in[std::min(x + r + 1, w - 1)] - in[std::max(x - r, 0)];
    }
  }
  for (int x = 0; x < w; ++x) {
    float acc = 0;
    for (int i = -r; i <= r; ++i) acc += tmp[std::size_t(std::clamp(i, 0, h - 1)) * w + x];
    for (int y = 0; y < h; ++y) {
      v[std::size_t(y) * w + x] = acc * inv;
      acc += tmp[std::size_t(std::min(y + r + 1, h - 1)) * w + x] -
             tmp[std::size_t(std::max(y - r, 0)) * w + x];
    }
  }
}

const RoadField& roadField() {
  // Built on the first call and kept for the rest of the run, so later callers get the same field
  // at no cost.
  static const RoadField field = [] {
    QImage mask(W, H, QImage::Format_Grayscale8);
    mask.fill(0);
    {
      QPainter p(&mask);
      p.setRenderHint(QPainter::Antialiasing);
      // The pen is centred on the outline, so a width of 48 reaches 24 pixels beyond the walked
      // area. The fill covers the inside.
      p.setPen(QPen(Qt::white, 2 * kRoadMargin, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::white);
      for (const QPolygonF& a : walkedAreas()) p.drawPolygon(a);
      p.setPen(Qt::NoPen);
      p.drawEllipse(kCentre, kPlazaRadius, kPlazaRadius);
    }
    RoadField f;
    f.s.resize(std::size_t(W) * H);
    for (int y = 0; y < H; ++y) {
      const uchar* line = mask.constScanLine(y);
      for (int x = 0; x < W; ++x) f.s[std::size_t(y) * W + x] = line[x] / 255.0f;
    }
    // Two passes with a 19 pixel window reach 18 pixels to either side. Across a straight outline,
    // 24 pixels out from the walked area, the field thus falls from 1 at 6 pixels out to 0 at 42.
    boxBlur(f.s, W, H, 9);
    boxBlur(f.s, W, H, 9);
    return f;
  }();
  return field;
}

// How much of pixel (x, y) is asphalt, and how much is the gravel shoulder beside it.
struct RoadCover {
  float road, shoulder;
};
RoadCover roadCover(const RoadField& f, int x, int y) {
  const float s = f.at(x, y);
  // Most waste ground ends here without paying for the noise. It also keeps stray gravel from
  // showing where the field is zero but the noise runs high.
  if (s <= 0.001f) return {0, 0};
  // The noise shifts s by up to 0.21 + 0.025 = 0.235 either way. Asphalt is therefore certain
  // above 0.53 + 0.235 = 0.765 and ruled out below 0.47 - 0.235 = 0.235, with the ragged edge
  // between. It depends on map pixels alone, so the minimap sees the same edge as the map.
  const float ragged =
      s + (fbm(x / 23.0f, y / 23.0f, 3, 71) - 0.5f) * 0.42f + (hashf(x, y, 5) - 0.5f) * 0.05f;
  const float road = smooth(0.47f, 0.53f, ragged);
  // The shoulder takes only what the asphalt leaves, so the two shares never add up to more than
  // 1.
  const float shoulder = smooth(0.22f, 0.40f, ragged) * (1 - road);
  return {road, shoulder};
}

// ---- Ground, roads and road paint, pixel by pixel ---------------------------------------------

void paintGround(QImage& img, const RoadField& f, const QImage& paint) {
  // `img` must have 32-bit pixels and `paint` 8-bit ones, both W by H, because the rows are read
  // and written through raw pointers. `paint` holds how strongly the road lines cover each pixel.
  const Rgb dirtLight{122, 106, 82}, dirtDark{88, 76, 60};
  const Rgb grassLight{104, 102, 60}, grassDark{70, 74, 44};
  const Rgb ash{96, 94, 90};
  const Rgb gravel{134, 126, 110};
  const Rgb asphaltLight{80, 78, 74}, asphaltDark{54, 53, 50};
  const Rgb linePaint{206, 194, 150};
  for (int y = 0; y < H; ++y) {
    auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
    const uchar* pl = paint.constScanLine(y);
    for (int x = 0; x < W; ++x) {
      // Broad patches that choose between dirt and grass. The tufts in paintMap() evaluate the
      // same noise with the same scale, octaves and seed to find the green parts, so change both
      // together.
      const float zones = fbm(x / 520.0f, y / 520.0f, 4, 11);
      const float mottle = fbm(x / 70.0f, y / 70.0f, 3, 23);
      const float grain = noise(x / 5.0f, y / 5.0f, 31) * 0.6f + hashf(x, y, 37) * 0.4f;
      Rgb ground = mix(mix(dirtLight, dirtDark, mottle), mix(grassLight, grassDark, mottle),
                       smooth(0.48f, 0.62f, zones) * 0.9f);
      ground = mix(ground, ash, smooth(0.62f, 0.72f, fbm(x / 260.0f, y / 260.0f, 3, 41)) * 0.6f);
      // Brightness varies between 0.86 and 1.12 of the base colour.
      ground = scaled(ground, 0.86f + 0.26f * grain);
      // Integer division gives each 2 by 2 block one value, so pebbles are two pixels wide. About
      // 0.8 percent of the blocks pass the threshold.
      const float pebble = hashf(x / 2, y / 2, 43);
      if (pebble > 0.992f) ground = mix(ground, gravel, 0.7f);

      const RoadCover c = roadCover(f, x, y);
      Rgb px = ground;
      // Gravel goes on before the asphalt, so the road's soft edge blends into the shoulder and
      // not into bare ground.
      if (c.shoulder > 0) {
        const float g = hashf(x, y, 47);
        px = mix(px, scaled(gravel, 0.75f + 0.35f * g), c.shoulder * 0.85f);
      }
      if (c.road > 0) {
        const float wear = fbm(x / 45.0f, y / 45.0f, 3, 53);
        const float fine = noise(x / 2.2f, y / 2.2f, 59) * 0.5f + hashf(x, y, 61) * 0.5f;
        Rgb asphalt = mix(asphaltDark, asphaltLight, 0.2f + 0.6f * smooth(0.25f, 0.75f, wear));
        asphalt = scaled(asphalt, 0.88f + 0.24f * fine);
        // Dust blown onto the road where it meets the ground.
        const float dust = smooth(0.55f, 0.8f, fbm(x / 30.0f, y / 30.0f, 2, 67)) *
                           (1 - smooth(0.55f, 0.75f, f.at(x, y)));
        // Uses the finished ground colour of this very pixel, so the dust matches the soil beside
        // the road. The field term ends it at 0.75, which leaves the middle of the road free of
        // it.
        asphalt = mix(asphalt, ground, dust * 0.6f);
        const float line = pl[x] / 255.0f;
        if (line > 0) {
          // Fine noise wears the line away in patches, and even where it is kept 20 percent of the
          // asphalt shows through.
          const float kept = smooth(0.3f, 0.55f, fbm(x / 9.0f, y / 9.0f, 2, 73));
          asphalt = mix(asphalt, scaled(linePaint, 0.85f + 0.2f * fine), line * kept * 0.8f);
        }
        px = mix(px, asphalt, c.road);
      }
      out[x] = pack(px);
    }
  }
}

// ---- Features painted on top
// ---------------------------------------------------------------------

bool nearNode(const QRectF& r, double gap) {
  // Node tables are counted from 1. The rectangle grows by `gap` on each side before the test, so
  // the distance is measured in x and y separately, not as a circle.
  for (int n = 1; n <= kNodes; ++n) {
    const QPointF p(nodepositions[n].x, nodepositions[n].y);
    if (r.adjusted(-gap, -gap, gap, gap).contains(p)) return true;
  }
  return false;
}

bool nearWallPlace(const QRectF& r, double gap) {
  // Entry 0 is skipped; the wall places in use are 1 to 12.
  for (int w = 1; w <= 12; ++w) {
    const WallPlace& wp = kWallPlaces[w];
    if (r.adjusted(-gap, -gap, gap, gap).intersects(QRectF(wp.x, wp.y, wp.w, wp.h))) return true;
  }
  return false;
}

// Whether the rectangle stays off the roads and their shoulders (sampled on a grid).
bool offRoad(const RoadField& f, const QRectF& r, float limit) {
  // Samples 8 pixels apart are enough for a field that has been blurred over a wider distance. A
  // lower limit keeps the rectangle farther from the road.
  for (double y = r.top(); y <= r.bottom(); y += 8) {
    for (double x = r.left(); x <= r.right(); x += 8) {
      // The rectangle may stick out of the map: a ruin 10 pixels from the edge is tested with a 16
      // pixel border, which starts at -6. Such samples read the border pixel.
      const int ix = std::clamp(int(x), 0, W - 1), iy = std::clamp(int(y), 0, H - 1);
      if (f.at(ix, iy) > limit) return false;
    }
  }
  return true;
}

bool insideAny(const std::vector<QRectF>& rects, QPointF c, double gap) {
  for (const QRectF& r : rects)
    if (r.adjusted(-gap, -gap, gap, gap).contains(c)) return true;
  return false;
}

QColor shade(QColor c, double k) {
  // Factors above 1 lighten, hence the upper clamp; the alpha value is passed on unchanged.
  return QColor(std::clamp(int(c.red() * k), 0, 255), std::clamp(int(c.green() * k), 0, 255),
                std::clamp(int(c.blue() * k), 0, 255), c.alpha());
}

// A soft round stain of `colour`, fading to nothing at `rad` from `c`.
void stain(QPainter& p, QPointF c, double rad, QColor colour) {
  QRadialGradient g(c, rad);
  g.setColorAt(0, colour);
  // The rim keeps the stain's own colour and loses only its alpha, so the fade does not drift
  // towards another colour on its way out.
  colour.setAlpha(0);
  g.setColorAt(1, colour);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, rad, rad);
}

void rubbleChunk(QPainter& p, Rng& rng, QPointF at, double size, QColor base) {
  QPolygonF poly;
  // Four to six corners at roughly even angles, with the height squashed to 0.8. The shadow goes
  // first, then the chunk over it, then one lit edge between the first two corners.
  const int corners = 4 + rng.below(3);
  const double turn = rng.range(0, 2 * kPi);
  for (int i = 0; i < corners; ++i) {
    const double a = turn + 2 * kPi * i / corners + rng.range(-0.3, 0.3);
    const double r = size * rng.range(0.6, 1.0);
    poly << at + QPointF(std::cos(a) * r, std::sin(a) * r * 0.8);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawPolygon(poly.translated(size * 0.35 + 1, size * 0.35 + 1));
  p.setBrush(shade(base, rng.range(0.8, 1.15)));
  p.drawPolygon(poly);
  p.setPen(QPen(shade(base, 1.3), 1));
  p.drawLine(poly[0], poly[1]);
}

// A ruined house seen from above: a cracked floor slab, broken brick walls with their shadows,
// rubble spilled around them.
void ruin(QPainter& p, Rng& rng, const QRectF& r) {
  const QColor floor =
      QColor::fromRgb(112 + rng.below(20), 106 + rng.below(16), 96 + rng.below(12));
  p.setPen(Qt::NoPen);
  p.setBrush(floor);
  p.drawRect(r);
  // Floor tiles, partly lost.
  const double tile = rng.range(16, 28);
  p.setPen(QPen(shade(floor, 0.8), 1));
  for (double x = r.left() + tile; x < r.right(); x += tile)
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  for (double y = r.top() + tile; y < r.bottom(); y += tile)
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  // Stains and burnt patches.
  for (int i = 0; i < 4; ++i) {
    const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
    const double rad = rng.range(15, 45);
    stain(p, c, rad, QColor(20, 18, 16, 50));
  }
  const QColor brick = QColor::fromRgb(118 + rng.below(30), 66 + rng.below(20), 50 + rng.below(14));
  const double t = rng.range(8, 12);
  // Pieces are collected before any is drawn, so that all the shadows can go down first and none
  // falls on top of a neighbouring wall.
  std::vector<QRectF> walls;
  auto side = [&](QPointF a, QPointF b) {
    // A side breaks into pieces with gaps; some pieces are gone altogether.
    const double len = QLineF(a, b).length();
    double pos = 0;
    while (pos < len) {
      const double piece = rng.range(25, 90);
      const double end = std::min(len, pos + piece);
      if (rng.uniform() > 0.3) {
        const QPointF s = a + (b - a) * (pos / len), e = a + (b - a) * (end / len);
        // A piece starts as a rectangle without thickness; growing it by t / 2 makes it t thick
        // and also t longer. Gaps shrink by the same amount: with t = 10 a gap of 20 shows as 10,
        // and one of 8 closes up.
        walls.push_back(QRectF(s, e).normalized().adjusted(-t / 2, -t / 2, t / 2, t / 2));
      }
      pos = end + rng.range(8, 30);
    }
  };
  // Pulled in by half the wall's thickness, so the outer faces of the walls line up with the edge
  // of the floor slab.
  const QRectF in = r.adjusted(t / 2, t / 2, -t / 2, -t / 2);
  side(in.topLeft(), in.topRight());
  side(in.topRight(), in.bottomRight());
  side(in.bottomLeft(), in.bottomRight());
  side(in.topLeft(), in.bottomLeft());
  // An inner wall needs room. Above 140 wide, with t at most 12, `in` is over 128 wide, so keeping
  // 50 clear on both sides still leaves a range to pick from.
  if (r.width() > 140 && rng.uniform() < 0.7) {
    const double x = rng.range(in.left() + 50, in.right() - 50);
    side(QPointF(x, in.top()), QPointF(x, in.bottom()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 95));
  for (const QRectF& w : walls) p.drawRect(w.translated(6, 6));
  for (const QRectF& w : walls) {
    p.setBrush(brick);
    p.drawRect(w);
    p.setPen(QPen(shade(brick, 0.7), 1));
    // Courses of bricks along the wall's length.
    if (w.width() > w.height()) {
      for (double x = w.left() + 7; x < w.right(); x += 14)
        p.drawLine(QPointF(x, w.top()), QPointF(x, w.bottom()));
    } else {
      for (double y = w.top() + 7; y < w.bottom(); y += 14)
        p.drawLine(QPointF(w.left(), y), QPointF(w.right(), y));
    }
    p.setPen(QPen(shade(brick, 1.25), 1));
    p.drawLine(w.topLeft(), w.topRight());
    p.setPen(Qt::NoPen);
  }
  // Rubble spilled from the broken walls.
  const int chunks = int(r.width() * r.height() / 900);
  for (int i = 0; i < chunks; ++i) {
    // All the pieces may have been lost to chance; the rubble is then strewn over the whole house,
    // as there is no wall to index.
    const QRectF& w = walls.empty() ? r : walls[std::size_t(rng.below(int(walls.size())))];
    const QPointF c(rng.range(w.left() - 14, w.right() + 14),
                    rng.range(w.top() - 14, w.bottom() + 14));
    rubbleChunk(p, rng, c, rng.range(2.5, 6.5),
                rng.uniform() < 0.7 ? brick : QColor(128, 124, 116));
  }
}

// A burnt-out car from above, its roof caved in.
void wreck(QPainter& p, Rng& rng, QPointF at, double angle) {
  // The car is drawn round the origin, 70 long and 32 wide, and moved into place by the painter.
  // The matching restore() undoes this, or later features would be shifted and turned too.
  p.save();
  p.translate(at);
  p.rotate(angle);
  const QColor body = QColor::fromRgb(96 + rng.below(40), 52 + rng.below(20), 34 + rng.below(16));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 100));
  p.drawRoundedRect(QRectF(-35 + 5, -16 + 5, 70, 32), 9, 9);
  p.setBrush(body);
  p.drawRoundedRect(QRectF(-35, -16, 70, 32), 9, 9);
  p.setBrush(QColor(34, 36, 40));
  p.drawRoundedRect(QRectF(-14, -13, 30, 26), 4, 4);  // the cabin, windows gone
  p.setBrush(shade(body, 0.65));
  p.drawRect(QRectF(-8, -10, 18, 20));
  p.setPen(QPen(shade(body, 1.3), 1.5));
  p.drawLine(QPointF(-33, -12), QPointF(-33, 12));
  p.setPen(QPen(QColor(24, 22, 20), 3));
  for (double x : {-22.0, 22.0}) {
    p.drawLine(QPointF(x - 6, -17), QPointF(x + 6, -17));
    p.drawLine(QPointF(x - 6, 17), QPointF(x + 6, 17));
  }
  // Scorch and rust.
  for (int i = 0; i < 5; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 14, 110));
    p.drawEllipse(QPointF(rng.range(-30, 30), rng.range(-12, 12)), rng.range(3, 8),
                  rng.range(2, 6));
  }
  p.restore();
}

// A dead tree: bare branches splitting from the trunk, with the shadow they cast.
void branch(QPainter& p, Rng& rng, QPointF from, double angle, double len, double width,
            int depth) {
  const QPointF to = from + QPointF(std::cos(angle) * len, std::sin(angle) * len);
  p.setPen(QPen(QColor(48, 38, 30), width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  // Ends the recursion. Started at depth 2, a limb has one piece, then two or three, then up to
  // nine, with widths of 4.5, about 2.9 and about 1.9.
  if (depth == 0) return;
  const int kids = 2 + rng.below(2);
  for (int i = 0; i < kids; ++i)
    branch(p, rng, to, angle + rng.range(-0.8, 0.8), len * rng.range(0.55, 0.75), width * 0.65,
           depth - 1);
}

void deadTree(QPainter& p, Rng& rng, QPointF at) {
  const double size = rng.range(24, 40);
  QRadialGradient g(at + QPointF(6, 6), size * 1.2);
  g.setColorAt(0, QColor(0, 0, 0, 80));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(at + QPointF(6, 6), size * 1.2, size * 1.2);
  const int limbs = 4 + rng.below(3);
  for (int i = 0; i < limbs; ++i)
    branch(p, rng, at, 2 * kPi * i / limbs + rng.range(-0.3, 0.3), size * rng.range(0.4, 0.6), 4.5,
           2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 32, 26));
  // Covers the point where the limbs meet, so it must come after them.
  p.drawEllipse(at, 5, 5);
}

void crater(QPainter& p, Rng& rng, QPointF at) {
  // Built from the outside in: a scorch mark fading out at twice the radius, a pale rim of
  // thrown-up earth slightly larger than the pit, then the pit over it, which leaves the rim
  // showing as a thin band.
  const double r = rng.range(22, 55);
  QRadialGradient scorch(at, r * 2.0);
  scorch.setColorAt(0, QColor(16, 14, 12, 140));
  scorch.setColorAt(1, QColor(16, 14, 12, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(scorch);
  p.drawEllipse(at, r * 2.0, r * 2.0);
  p.setBrush(QColor(150, 138, 116, 150));
  p.drawEllipse(at, r * 1.12, r * 1.05);
  QRadialGradient pit(at + QPointF(-r * 0.15, -r * 0.15), r);
  pit.setColorAt(0, QColor(44, 38, 32));
  pit.setColorAt(0.8, QColor(70, 62, 52));
  pit.setColorAt(1, QColor(98, 88, 72));
  p.setBrush(pit);
  p.drawEllipse(at, r, r * 0.94);
}

// Cracks creeping across the asphalt.
void crack(QPainter& p, Rng& rng, QPointF at, double angle, int steps, double width) {
  QPainterPath path(at);
  QPointF pos = at;
  for (int i = 0; i < steps; ++i) {
    // The turn adds to the last direction, so the crack wanders instead of jittering about a
    // straight line. Side cracks have 0.6 of the width and half the steps, and none start from a
    // crack of 1.2 or thinner: 2.2 gives 1.32, which gives 0.79, and there it stops.
    angle += rng.range(-0.45, 0.45);
    pos += QPointF(std::cos(angle), std::sin(angle)) * rng.range(5, 11);
    path.lineTo(pos);
    if (width > 1.2 && rng.uniform() < 0.06)
      crack(p, rng, pos, angle + rng.range(-1.4, 1.4), steps / 2, width * 0.6);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(28, 27, 26, 150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void pothole(QPainter& p, Rng& rng, QPointF at) {
  const double r = rng.range(6, 16);
  QPolygonF poly;
  // Nine corners at even angles with uneven radii give a rough outline that does not cross itself.
  // The smaller ellipse afterwards is dirt lying off centre in the hole.
  for (int i = 0; i < 9; ++i) {
    const double a = 2 * kPi * i / 9;
    poly << at + QPointF(std::cos(a), std::sin(a)) * r * rng.range(0.7, 1.1);
  }
  p.setPen(QPen(QColor(96, 92, 86), 1.5));
  p.setBrush(QColor(30, 28, 26));
  p.drawPolygon(poly);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 60, 48, 160));
  p.drawEllipse(at + QPointF(r * 0.2, r * 0.2), r * 0.45, r * 0.4);
}

// The square at the centre: flagstones in rings, a kerb, and a painted target around node 1.
void plaza(QPainter& p) {
  const double R = kPlazaRadius;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawEllipse(kCentre + QPointF(4, 4), R + 10, R + 10);
  p.setBrush(QColor(92, 88, 82));
  p.drawEllipse(kCentre, R + 10, R + 10);  // kerb
  // A generator of its own keeps the paving the same however many numbers the rest of the map has
  // drawn.
  Rng rng(0xC3A7);
  // Flagstones: each ring of stones is cut into arcs of about the same length.
  for (double r0 = 0; r0 < R; r0 += 26) {
    // The last ring is cut short at the plaza's edge: with a radius of 215 it runs from 208 to
    // 215.
    const double r1 = std::min(R, r0 + 26);
    // Counted along the middle of the ring, for stones about 34 long. The first ring gives 81.7 /
    // 34, so 2 stones, and the second 245 / 34, so 7.
    const int stones = std::max(1, int(2 * kPi * (r0 + 13) / 34));
    const double turn = rng.range(0, 2 * kPi);
    for (int i = 0; i < stones; ++i) {
      const double a0 = turn + 2 * kPi * i / stones, a1 = turn + 2 * kPi * (i + 1) / stones;
      QPainterPath stone;
      const int steps = 6;
      // The outline follows the outer arc forwards and the inner arc back, so it does not cross
      // itself. In the first ring the inner arc shrinks to the centre point and the stones become
      // wedges.
      for (int k = 0; k <= steps; ++k) {
        const double a = a0 + (a1 - a0) * k / steps;
        const QPointF q = kCentre + QPointF(std::cos(a), std::sin(a)) * r1;
        if (k == 0)
          stone.moveTo(q);
        else
          stone.lineTo(q);
      }
      for (int k = steps; k >= 0; --k) {
        const double a = a0 + (a1 - a0) * k / steps;
        stone.lineTo(kCentre + QPointF(std::cos(a), std::sin(a)) * r0);
      }
      stone.closeSubpath();
      const int base = 132 + rng.below(26);
      p.setPen(QPen(QColor(70, 66, 60), 2));
      p.setBrush(QColor(base, base - 6, base - 16));
      p.drawPath(stone);
    }
  }
  // Grime on the stones, darker toward the roads.
  for (int i = 0; i < 60; ++i) {
    // The square root spreads the stains evenly over the area; a plain uniform radius would crowd
    // them round the centre.
    const double a = rng.range(0, 2 * kPi), r = std::sqrt(rng.uniform()) * R;
    const QPointF c = kCentre + QPointF(std::cos(a), std::sin(a)) * r;
    const double rad = rng.range(10, 40);
    stain(p, c, rad, QColor(40, 34, 28, 70));
  }
  // The painted target: a red ring and cross, worn.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(176, 40, 32, 200), 9));
  p.drawEllipse(kCentre, 62, 62);
  p.setPen(QPen(QColor(176, 40, 32, 170), 4));
  p.drawEllipse(kCentre, 44, 44);
  for (int i = 0; i < 4; ++i) {
    // The four strokes lie on the diagonals and start at 70, just clear of the ring, whose outer
    // edge is at 62 + 4.5 = 66.5.
    const double a = kPi / 4 + i * kPi / 2;
    const QPointF d(std::cos(a), std::sin(a));
    p.setPen(QPen(QColor(176, 40, 32, 190), 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(kCentre + d * 70, kCentre + d * 88);
  }
}

void wallOutline(QPainter& p, const WallPlace& wp) {
  // With an inset of 3.5, the 5 wide pen covers pixels 1 to 6 from the edge, so the outline stays
  // within the wall place and floorPatches() copies it along with the floor. The 3 wide line on
  // top leaves a dark rim of 1 on both sides.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 60, 26, 160), 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(wp.x + 3.5, wp.y + 3.5, wp.w - 7, wp.h - 7));
  p.setPen(QPen(toolkit::wallColour(), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(wp.x + 3.5, wp.y + 3.5, wp.w - 7, wp.h - 7));
}

// A node's marker: a dark pad that makes it stand out from any ground, a ring that shows around a
// unit standing on it, and a solid spot in the middle.
void nodeMarker(QPainter& p, QPointF at, QColor c) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(14, 14, 16, 120));
  p.drawEllipse(at, 30, 30);
  p.setBrush(Qt::NoBrush);
  // The dark ring is 8 wide and the coloured one over it 4.5, which leaves 1.75 of dark on either
  // side. The order of these strokes is what makes the borders.
  p.setPen(QPen(QColor(12, 12, 12), 8));
  p.drawEllipse(at, 24.5, 24.5);
  p.setPen(QPen(c, 4.5));
  p.drawEllipse(at, 24.5, 24.5);
  p.setPen(QPen(QColor(12, 12, 12), 2));
  p.setBrush(c);
  p.drawEllipse(at, 11, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(c.lighter(135));
  p.drawEllipse(at + QPointF(-3, -3), 4, 4);
}

}  // namespace

std::vector<QPolygonF> walkedAreas() {
  std::vector<QPolygonF> areas;
  for (const RouteEdge& e : routeedges) {
    // Gate edges are left to the second loop, which uses the spawn band in place of a waypoint
    // rectangle.
    if (e.from == 0) continue;
    std::vector<QPointF> pts;
    const WaypointRect& a = waypoints[e.from];
    const WaypointRect& b = waypoints[e.to];
    addCorners(pts, a.x0, a.y0, a.width, a.height);
    addCorners(pts, b.x0, b.y0, b.width, b.height);
    // The hull of both rectangles is convex, so a straight walk from any point of one to any point
    // of the other stays inside it.
    areas.push_back(hull(pts));
  }
  for (int t = 1; t <= kGates; ++t) {
    const Gate& g = gates[t];
    const WaypointRect& b = waypoints[g.waypoint];
    std::vector<QPointF> pts;
    addCorners(pts, g.spawnx0, g.spawny0, g.spawnwidth, g.spawnheight);
    addCorners(pts, b.x0, b.y0, b.width, b.height);
    areas.push_back(hull(pts));
  }
  return areas;
}

QImage paintMap() {
  const RoadField& f = roadField();
  // The road lines go into a mask of their own, so that paintGround() can wear them down and limit
  // them to the asphalt.
  QImage paint(W, H, QImage::Format_Grayscale8);
  paint.fill(0);
  {
    QPainter p(&paint);
    p.setRenderHint(QPainter::Antialiasing);
    QPen dash(Qt::white, 5, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({8, 7});  // in pen widths: 40 on, 35 off
    p.setPen(dash);
    QPainterPath outside;
    outside.addRect(0, 0, W, H);
    QPainterPath square;
    square.addEllipse(kCentre, kPlazaRadius + 14, kPlazaRadius + 14);
    // Keeps the dashes out of a circle of 229, a little more than the kerb's 225, although the
    // centre lines run on to the middle of their rectangles.
    p.setClipPath(outside.subtracted(square));
    for (const QLineF& l : centreLines()) p.drawLine(l);
  }
  QImage img(W, H, QImage::Format_RGB32);
  paintGround(img, f, paint);

  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The features up to the road wear draw from this one sequence. Adding, removing or reordering a
  // draw moves everything placed after it.
  Rng rng(0x5EED0001);

  // Ruined houses wherever they leave the roads, the nodes and the wall places free.
  std::vector<QRectF> ruins;
  // Random tries with two limits: it stops at 95 houses, or after 6000 tries if the free ground
  // runs out. A rejected try still uses up random numbers.
  for (int tries = 0; tries < 6000 && ruins.size() < 95; ++tries) {
    const double w = rng.range(90, 250), h = rng.range(80, 220);
    // Whole pixels keep the straight edges of the slab crisp under antialiasing.
    const QRectF r(std::round(rng.range(10, W - 10 - w)), std::round(rng.range(10, H - 10 - h)),
                   std::round(w), std::round(h));
    if (!offRoad(f, r.adjusted(-16, -16, 16, 16), 0.12f)) continue;
    if (nearNode(r, 42) || nearWallPlace(r, 20)) continue;
    if (QLineF(r.center(), kCentre).length() < kPlazaRadius + 200) continue;
    bool clash = false;
    for (const QRectF& o : ruins) clash = clash || o.adjusted(-40, -40, 40, 40).intersects(r);
    if (clash) continue;
    // Remembered for the later passes, which is why the ruins have to come before grass, craters,
    // trees and wrecks.
    ruins.push_back(r);
    ruin(p, rng, r);
  }
  // Tufts of dry grass where the ground is greener.
  for (int i = 0; i < 60000; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    const float zone = fbm(float(c.x()) / 520.0f, float(c.y()) / 520.0f, 4, 11);
    // The chance of a tuft rises with the grass noise, so tufts thin out towards the dirt instead
    // of stopping at a line.
    if (rng.uniform() > smooth(0.45f, 0.65f, zone) || f.at(int(c.x()), int(c.y())) > 0.25f)
      continue;
    if (insideAny(ruins, c, 4)) continue;
    const int tone = rng.below(40);
    p.setPen(
        QPen(QColor(118 + tone, 112 + tone, 62 + tone / 2, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    const int blades = 3 + rng.below(4);
    for (int b = 0; b < blades; ++b) {
      // y grows downwards, so -kPi / 2 points up the picture; blades lean up to one radian to
      // either side.
      const double a = -kPi / 2 + rng.range(-1.0, 1.0), len = rng.range(4, 9);
      p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * len);
    }
  }
  // Loose rubble and scrap over the waste ground.
  for (int i = 0; i < 2600; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    // Only roads are avoided here, so rubble may also land on the ruins' floors.
    if (f.at(int(c.x()), int(c.y())) > 0.3f) continue;
    rubbleChunk(p, rng, c, rng.range(2, 5.5),
                rng.uniform() < 0.5 ? QColor(120, 116, 108) : QColor(120, 76, 56));
  }
  // This counts tries, not craters: a spot that fails a test is dropped without a replacement.
  for (int i = 0; i < 26; ++i) {
    const QPointF c(rng.range(80, W - 80), rng.range(80, H - 80));
    const QRectF box(c - QPointF(60, 60), c + QPointF(60, 60));
    if (!offRoad(f, box, 0.2f) || nearNode(box, 10) || nearWallPlace(box, 10)) continue;
    if (insideAny(ruins, c, 70)) continue;
    crater(p, rng, c);
  }
  std::vector<QPointF> trees;
  for (int i = 0; i < 140; ++i) {
    const QPointF c(rng.range(40, W - 40), rng.range(40, H - 40));
    const QRectF box(c - QPointF(40, 40), c + QPointF(40, 40));
    if (!offRoad(f, box, 0.25f) || nearNode(box, 0) || nearWallPlace(box, 0)) continue;
    if (insideAny(ruins, c, 30)) continue;
    bool crowded = false;
    // Keeps trunks at least 90 apart.
    for (const QPointF& o : trees) crowded = crowded || QLineF(o, c).length() < 90;
    if (crowded) continue;
    deadTree(p, rng, c);
    trees.push_back(c);
  }
  // Wrecks left at the roadside.
  std::vector<QPointF> wrecks;
  for (int i = 0; i < 4000 && wrecks.size() < 30; ++i) {
    const QPointF c(rng.range(60, W - 60), rng.range(60, H - 60));
    const float s = f.at(int(c.x()), int(c.y()));
    // A narrow band of the field just outside the widened outline, where it is 0.5: close enough
    // to look left at the roadside, but off the middle of the road.
    if (s < 0.2f || s > 0.42f) continue;
    // The car's corner is about 38.5 from its centre (35 along, 16 across), so the body fits this
    // box at any angle.
    const QRectF box(c - QPointF(45, 45), c + QPointF(45, 45));
    if (nearNode(box, 5) || nearWallPlace(box, 10)) continue;
    if (QLineF(c, kCentre).length() < kPlazaRadius + 80) continue;
    bool clash = false;
    for (const QRectF& r : ruins) clash = clash || r.intersects(box);
    for (const QPointF& o : wrecks) clash = clash || QLineF(o, c).length() < 160;
    if (clash) continue;
    wreck(p, rng, c, rng.range(0, 360));
    wrecks.push_back(c);
  }

  // Wear of the roads: cracks and potholes, kept on the asphalt.
  QPainterPath roads;
  for (const QPolygonF& a : walkedAreas()) roads.addPolygon(a);
  // Walked areas overlap at the waypoints. The default odd-even rule would turn a double overlap
  // into a hole; with the winding rule and hulls that all turn the same way, overlaps stay filled.
  roads.setFillRule(Qt::WindingFill);
  p.save();
  p.setClipPath(roads);
  // `placed` counts the successes and `i` the tries, so the loop ends even when few points fall on
  // a road.
  for (int i = 0, placed = 0; i < 30000 && placed < 420; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    if (f.at(int(c.x()), int(c.y())) < 0.7f) continue;
    crack(p, rng, c, rng.range(0, 2 * kPi), 4 + rng.below(12), rng.range(1.0, 2.2));
    ++placed;
  }
  for (int i = 0, placed = 0; i < 20000 && placed < 160; ++i) {
    const QPointF c(rng.range(0, W), rng.range(0, H));
    // QRectF(c, c) has no size, but nearNode() widens it by 36 on each side, so the test covers a
    // 72 pixel square round the hole.
    if (f.at(int(c.x()), int(c.y())) < 0.8f || nearNode(QRectF(c, c), 36)) continue;
    pothole(p, rng, c);
    ++placed;
  }
  // Drops the clip; otherwise the plaza, outlines and markers below would be cut off at the edge
  // of the walked areas.
  p.restore();

  // Comes after the wear so that the paving hides cracks running into the square. Wall outlines
  // and node markers follow it, so no other feature covers them.
  plaza(p);
  for (int w = 1; w <= 12; ++w) wallOutline(p, kWallPlaces[w]);
  for (int n = 1; n <= kNodes; ++n)
    nodeMarker(p, QPointF(nodepositions[n].x, nodepositions[n].y), toolkit::nodeColour(n));
  return img;
}

QImage floorPatches(const QImage& decodedMap) {
  // The copy below reads pixels as QRgb, so the decoded picture is first brought to a 32-bit
  // format whatever the decoder returned.
  const QImage map = decodedMap.convertToFormat(QImage::Format_RGB32);
  QImage sheet(kWallSheetWidth, kWallSheetHeight, QImage::Format_RGB32);
  // Parts of the sheet that no patch covers stay pure red.
  sheet.fill(qRgb(255, 0, 0));
  for (int w = 1; w <= 12; ++w) {
    const WallPlace& wp = kWallPlaces[w];
    for (int y = 0; y < wp.h; ++y) {
      // (x, y) is the place on the map and (sx, sy) its spot on the sheet. Rows are copied without
      // range checks, so each place must lie fully inside both pictures.
      const auto* from = reinterpret_cast<const QRgb*>(map.constScanLine(wp.y + y)) + wp.x;
      auto* to = reinterpret_cast<QRgb*>(sheet.scanLine(wp.sy + y)) + wp.sx;
      std::copy(from, from + wp.w, to);
    }
  }
  return sheet;
}

QImage minimapBackground() {
  const RoadField& f = roadField();
  // Map pixels to one minimap pixel, in each direction. The minimap's size times 20 must not go
  // beyond the map, because the field is read without a check.
  constexpr int kScale = 20;
  QImage img(kMinimapWidth, kMinimapHeight, QImage::Format_RGB32);
  const Rgb ground{66, 66, 66}, road{0, 0, 0};
  for (int my = 0; my < kMinimapHeight; ++my) {
    auto* out = reinterpret_cast<QRgb*>(img.scanLine(my));
    for (int mx = 0; mx < kMinimapWidth; ++mx) {
      float cover = 0;
      for (int y = my * kScale; y < (my + 1) * kScale; y += 2)
        for (int x = mx * kScale; x < (mx + 1) * kScale; x += 2) cover += roadCover(f, x, y).road;
      // Every second pixel in both directions is sampled, so a cell of 20 by 20 has 10 * 10 = 100
      // samples, which is 400 / 4.
      cover /= float(kScale * kScale / 4);
      // The factor strengthens thin roads: a cell 80 percent covered is already fully black, and
      // one at 40 percent gets 0.5, a grey of 33. Shoulders do not count as road.
      out[mx] = pack(mix(ground, road, clamp01(cover * 1.25f)));
    }
  }
  return img;
}

}  // namespace vh::mapart
