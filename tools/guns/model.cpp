// The eight tables: their fixed entries, and the poses from which every other entry's size and
// place follow. A gun's length, thickness and place in the hand run smoothly round the 36 facings
// through the fixed entries of rows 0 and 1; diagonal facings are drawn a little shorter so that
// the pictures fit the sheets.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "guns.h"

namespace vh::guns {
namespace {

Pin pin(int row, int facing, std::array<int, 8> v) {
  return Pin{row, facing, Box{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]}};
}

// The fixed entries of the six smaller tables come at the same five places.
std::vector<Pin> fivePins(std::array<int, 8> f0, std::array<int, 8> f9, std::array<int, 8> fire9,
                          std::array<int, 8> f18, std::array<int, 8> f27) {
  return {pin(0, 0, f0), pin(0, 9, f9), pin(1, 9, fire9), pin(0, 18, f18), pin(0, 27, f27)};
}

// Fourier series through four samples at 0, 90, 180 and 270 degrees: smooth all the way round.
struct Round4 {
  double a0 = 0, a1 = 0, b1 = 0, a2 = 0;
  static Round4 through(double v0, double v9, double v18, double v27) {
    Round4 s;
    s.a0 = (v0 + v9 + v18 + v27) / 4;
    s.a1 = (v0 - v18) / 2;
    s.b1 = (v9 - v27) / 2;
    s.a2 = (v0 - v9 + v18 - v27) / 4;
    return s;
  }
  static Round4 constant(double v) { return through(v, v, v, v); }
  double at(double phi) const {
    return a0 + a1 * std::cos(phi) + b1 * std::sin(phi) + a2 * std::cos(2 * phi);
  }
};

constexpr double kPi = std::numbers::pi;
double facingAngle(int f) {
  return f * kPi / 18;
}
QPointF ahead(double phi) {
  return {std::sin(phi), std::cos(phi)};
}
QPointF rightOf(double phi) {
  return {-std::cos(phi), std::sin(phi)};
}
double dot(QPointF a, QPointF b) {
  return a.x() * b.x() + a.y() * b.y();
}

const Box* findPin(const TableDef& def, int row, int facing) {
  for (const Pin& p : def.pins)
    if (p.row == row && p.facing == facing) return &p.box;
  return nullptr;
}

// Extent of a box along a screen direction.
void extent(const Box& b, QPointF dir, double& lo, double& hi) {
  lo = 1e9;
  hi = -1e9;
  for (int i = 0; i < 4; ++i) {
    QPointF c(b.offx + (i & 1 ? b.w : 0), b.offy + (i & 2 ? b.h : 0));
    double v = dot(c, dir);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
}

// A computed entry's size and offset: the drawn gun's bounds, rounded, kept inside the gun box.
Box sizedBox(const TableDef& def, const Pose& pose) {
  QRectF q = partsBounds(gunParts(def.kind, pose));
  Box b;
  b.offx = static_cast<int>(std::lround(q.left()));
  b.offy = static_cast<int>(std::lround(q.top()));
  b.w = std::max(1, static_cast<int>(std::lround(q.right())) - b.offx);
  b.h = std::max(1, static_cast<int>(std::lround(q.bottom())) - b.offy);
  b.offx = std::clamp(b.offx, 0, 150 - b.w);
  b.offy = std::clamp(b.offy, 0, def.boxBottom - b.h);
  return b;
}

// The walking rows of a right-hand gun: the gun bobs down in the first half of the walk and up in
// the second, turning a little; the left hand moves the other way.
struct Sway {
  double dy, turnDegrees, along;
};
constexpr Sway kSway[6] = {{0, 0, 0},  {0, 0, 0},     {1, 1, -0.5},
                           {2, 2, -1}, {-1, -1, 0.5}, {-2, -2, 1}};
int swapHalves(int row) {
  return row >= 2 ? (row <= 3 ? row + 2 : row - 2) : row;
}

struct Model {
  Round4 length, thickness, forward, side, flash;
  double recoil = 0, widen = 0;
};

Model fitModel(const TableDef& def) {
  Model m;
  double L[4], T[4], A[4], S[4], F[4];
  double recoilSum = 0, widenSum = 0;
  int fired = 0;
  for (int i = 0; i < 4; ++i) {
    int f = 9 * i;
    const Box* b = findPin(def, 0, f);
    double phi = facingAngle(f);
    QPointF d = ahead(phi), r = rightOf(phi);
    L[i] = std::abs(d.x()) * b->w + std::abs(d.y()) * b->h;
    T[i] = std::abs(r.x()) * b->w + std::abs(r.y()) * b->h;
    QPointF rel(b->offx + b->w / 2.0 - 75, b->offy + b->h / 2.0 - 70);
    A[i] = dot(rel, d);
    S[i] = def.hand * dot(rel, r);
    F[i] = -1;
    if (const Box* b1 = findPin(def, 1, f)) {
      double p0, q0, p1, q1;
      extent(*b, d, p0, q0);
      extent(*b1, d, p1, q1);
      double recoil = p0 - p1;
      F[i] = q1 - q0 + recoil;
      recoilSum += recoil;
      widenSum += (std::abs(r.x()) * b1->w + std::abs(r.y()) * b1->h) - T[i];
      ++fired;
    }
  }
  m.length = Round4::through(L[0], L[1], L[2], L[3]);
  m.thickness = Round4::through(T[0], T[1], T[2], T[3]);
  m.forward = Round4::through(A[0], A[1], A[2], A[3]);
  m.side = Round4::through(S[0], S[1], S[2], S[3]);
  m.recoil = recoilSum / fired;
  m.widen = widenSum / fired;
  if (fired == 4) {
    m.flash = Round4::through(F[0], F[1], F[2], F[3]);
  } else {
    double sum = 0;
    for (double v : F)
      if (v >= 0) sum += v;
    m.flash = Round4::constant(sum / fired);
  }
  return m;
}

}  // namespace

const std::vector<TableDef>& tableDefs() {
  static const std::vector<TableDef> defs = {
      {"kMinigunFrameRight",
       "data2.png",
       2026,
       Kind::Minigun,
       1,
       -1,
       150,
       std::nullopt,
       {pin(0, 0, {0, 0, 17, 83, 20, 0, 39, 46}), pin(0, 9, {160, 80, 88, 21, 0, 85, 47, 86}),
        pin(0, 18, {690, 0, 18, 66, 690, 70, 92, 29}),
        pin(0, 27, {140, 225, 76, 15, 490, 225, 22, 44}),
        pin(1, 0, {55, 255, 17, 94, 650, 270, 39, 44}),
        pin(1, 9, {295, 435, 99, 21, 395, 435, 45, 86}),
        pin(1, 18, {690, 420, 18, 74, 160, 485, 92, 23}),
        pin(1, 27, {585, 590, 86, 15, 0, 600, 14, 44}),
        pin(2, 0, {205, 650, 17, 82, 225, 650, 40, 48}),
        pin(5, 0, {215, 1570, 18, 85, 540, 1590, 38, 43})}},
      {"kMinigunFrameLeft",
       "data3.png",
       2017,
       Kind::Minigun,
       -1,
       0,
       150,
       std::nullopt,
       {pin(0, 0, {0, 0, 16, 83, 20, 0, 93, 46}), pin(0, 9, {0, 85, 76, 15, 375, 90, 51, 44}),
        pin(0, 18, {520, 110, 17, 66, 540, 110, 40, 29}),
        pin(0, 27, {250, 210, 88, 21, 340, 220, 14, 85}),
        pin(1, 0, {660, 120, 17, 94, 50, 275, 93, 44}),
        pin(1, 9, {605, 410, 87, 15, 0, 425, 48, 44}),
        pin(1, 18, {280, 455, 18, 74, 300, 455, 39, 23}),
        pin(1, 27, {100, 570, 101, 21, 495, 580, 4, 85})}},
      {"kMp5FrameRight", "data4.png", 656, Kind::Mp5, 1, -1, 140, Reach{7.7, 19.3, 16.1, 25.0},
       fivePins({0, 0, 7, 45, 10, 0, 47, 63}, {580, 0, 51, 9, 635, 0, 65, 89},
                {60, 135, 58, 10, 120, 135, 63, 89}, {670, 25, 6, 42, 215, 35, 94, 41},
                {490, 70, 45, 11, 630, 70, 38, 48})},
      {"kMp5FrameLeft", "data5.png", 656, Kind::Mp5, -1, 2, 140, Reach{7.2, 16.5, 16.5, 25.6},
       fivePins({0, 0, 7, 45, 10, 0, 96, 63}, {580, 0, 45, 11, 625, 0, 66, 48},
                {50, 135, 50, 9, 100, 135, 65, 48}, {660, 15, 5, 41, 450, 30, 49, 41},
                {545, 70, 51, 10, 600, 70, 33, 89})},
      {"kPulseFrameRight", "data6.png", 1485, Kind::Pulse, 1, -1, 140, Reach{7.9, 21.5, 15.0, 25.0},
       fivePins({0, 0, 8, 73, 10, 0, 46, 53}, {190, 65, 78, 14, 380, 65, 53, 87},
                {130, 300, 87, 13, 220, 300, 51, 87}, {100, 75, 8, 62, 465, 85, 92, 31},
                {520, 155, 68, 14, 230, 170, 25, 47})},
      {"kPulseFrameLeft", "data18.png", 1470, Kind::Pulse, -1, 4, 140, Reach{7.5, 20.9, 16.5, 25.8},
       fivePins({0, 0, 9, 73, 10, 0, 96, 53}, {230, 55, 68, 14, 410, 60, 56, 46},
                {445, 295, 76, 13, 310, 300, 53, 46}, {130, 70, 8, 62, 290, 70, 48, 31},
                {75, 155, 78, 13, 240, 155, 18, 88})},
      {"kSniperFrameLeft", "data19.png", 910, Kind::Sniper, -1, -1, 140,
       Reach{3.0, 13.1, 16.0, 25.6},
       fivePins({0, 0, 7, 53, 10, 0, 95, 56}, {580, 15, 54, 7, 635, 15, 57, 49},
                {185, 175, 61, 7, 250, 180, 56, 49}, {260, 40, 7, 50, 150, 45, 47, 40},
                {315, 95, 61, 8, 380, 95, 33, 91})},
      {"kShotgunFrameRight", "data23.png", 901, Kind::Shotgun, 1, -1, 140,
       Reach{12.3, 24.4, 16.7, 27.0},
       fivePins({0, 0, 9, 53, 10, 0, 44, 65}, {580, 15, 61, 8, 645, 15, 66, 90},
                {65, 180, 72, 9, 140, 180, 61, 89}, {340, 40, 7, 49, 240, 45, 95, 32},
                {445, 95, 51, 5, 500, 95, 29, 48})},
  };
  return defs;
}

std::optional<Reach> reachOf(int t) {
  const auto& defs = tableDefs();
  std::optional<Reach> r = defs[t].reach;
  for (const TableDef& other : defs)
    if (r && other.mirrorOf == t && other.reach) {
      r->aheadLo = std::max(r->aheadLo, other.reach->aheadLo);
      r->aheadHi = std::min(r->aheadHi, other.reach->aheadHi);
      r->sideLo = std::max(r->sideLo, other.reach->sideLo);
      r->sideHi = std::min(r->sideHi, other.reach->sideHi);
    }
  return r;
}

QPointF centreReach(const TableDef& def, int f, const Box& b) {
  double phi = facingAngle(f);
  QPointF rel(b.offx + b.w / 2.0 - 75, b.offy + b.h / 2.0 - 70);
  return {dot(rel, ahead(phi)), def.hand * dot(rel, rightOf(phi))};
}

void buildPoses(int t, double d, const Poses* right, Poses& out) {
  const TableDef& def = tableDefs()[t];
  if (def.mirrorOf >= 0) {
    // The left hand holds the mirror image of the right hand's gun, about the gun box's middle.
    for (int r = 0; r < 6; ++r)
      for (int f = 0; f < 36; ++f) {
        Pose p = (*right)[swapHalves(r)][(36 - f) % 36];
        p.angle = -p.angle;
        p.cx = 150 - p.cx;
        p.hand = -p.hand;
        out[r][f] = p;
      }
    return;
  }
  Model m = fitModel(def);
  for (int r = 0; r < 6; ++r)
    for (int f = 0; f < 36; ++f) {
      double phi = facingAngle(f);
      double k = 1 - d * std::abs(std::sin(2 * phi));
      QPointF dir = ahead(phi), side = rightOf(phi) * def.hand;
      Pose p;
      p.hand = def.hand;
      p.length = m.length.at(phi) * k;
      p.thickness = m.thickness.at(phi) * k;
      QPointF c = QPointF(75, 70) + dir * m.forward.at(phi) + side * m.side.at(phi);
      p.angle = phi;
      if (r == 1) {
        p.firing = true;
        c -= dir * m.recoil;
        p.flashLength = m.flash.at(phi) * k;
        p.flashWidth = m.widen > 0 ? p.thickness + m.widen : 0.85 * p.thickness;
      } else if (r >= 2) {
        const Sway& s = kSway[def.hand > 0 ? r : swapHalves(r)];
        c += dir * s.along + QPointF(0, s.dy);
        p.angle = phi + def.hand * s.turnDegrees * kPi / 180;
      }
      p.cx = c.x();
      p.cy = c.y();
      out[r][f] = p;
    }

  // The smooth curves through the fixed entries overshoot between them, and a turned gun's box is
  // not centred where the gun is held, so a standing picture can end up too far out or ahead. Such
  // a facing moves all six of its pictures back by the same amount: the walk and the flash keep
  // their places relative to the standing gun. Facings whose standing picture is fixed stay as they
  // are.
  const std::optional<Reach> reach = reachOf(t);
  if (!reach) return;
  for (int f = 0; f < 36; ++f) {
    if (findPin(def, 0, f)) continue;
    double phi = facingAngle(f);
    QPointF dir = ahead(phi), side = rightOf(phi) * def.hand;
    auto back = [](double v, double lo, double hi) {
      // Aims a tenth of a pixel inside; the box is measured again after its rounding.
      return v < lo ? lo - v + 0.1 : v > hi ? hi - v - 0.1 : 0.0;
    };
    QPointF shift(0, 0);
    for (int step = 0; step < 8; ++step) {
      Pose p = out[0][f];
      p.cx += shift.x();
      p.cy += shift.y();
      QPointF at = centreReach(def, f, sizedBox(def, p));
      double da = back(at.x(), reach->aheadLo, reach->aheadHi);
      double ds = back(at.y(), reach->sideLo, reach->sideHi);
      if (da == 0 && ds == 0) break;
      shift += dir * da + side * ds;
    }
    for (int r = 0; r < 6; ++r) {
      out[r][f].cx += shift.x();
      out[r][f].cy += shift.y();
    }
  }
}

void buildBoxes(int t, const Poses& poses, const Grid* rightBoxes, Grid& out) {
  const TableDef& def = tableDefs()[t];
  for (int r = 0; r < 6; ++r)
    for (int f = 0; f < 36; ++f) {
      Box b;
      if (def.mirrorOf >= 0) {
        const Box& rb = (*rightBoxes)[swapHalves(r)][(36 - f) % 36];
        b.w = rb.w;
        b.h = rb.h;
        b.offx = 150 - rb.offx - rb.w;
        b.offy = rb.offy;
        b.offx = std::clamp(b.offx, 0, 150 - b.w);
        b.offy = std::clamp(b.offy, 0, def.boxBottom - b.h);
      } else {
        b = sizedBox(def, poses[r][f]);
      }
      out[r][f] = b;
    }
  for (const Pin& p : def.pins) out[p.row][p.facing] = p.box;
  // A walking or firing picture never repeats the standing one.
  for (int r = 1; r < 6; ++r)
    for (int f = 0; f < 36; ++f) {
      Box& b = out[r][f];
      const Box& s = out[0][f];
      if (b.w == s.w && b.h == s.h && b.offx == s.offx && b.offy == s.offy && !findPin(def, r, f))
        b.offy += (b.offy + b.h < def.boxBottom) ? 1 : -1;
    }
}

}  // namespace vh::guns
