// The five guns seen from above. Each is a handful of flat parts laid out along the gun (u from the
// butt at -0.5 to the muzzle at +0.5) and across it (v, the outer side positive), then stretched to
// the pose's length and thickness and turned to its facing. The ends taper so that the diagonal
// facings stay compact.
#include <algorithm>
#include <cmath>

#include "guns.h"

namespace vh::guns {
namespace {

struct Shape {
  std::vector<QPointF> pts;  // (u, v)
  QColor colour;
  Finish finish;
  double vc, vh;  // centre line and half width of the part, for its shading
};

struct Model {
  std::vector<Shape> parts;
  double bore = 0;  // v of the barrel's axis, where the muzzle flash sits
};

Shape rect(double u0, double u1, double v0, double v1, QColor c, Finish f = Finish::Metal) {
  return Shape{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, c, f, (v0 + v1) / 2, (v1 - v0) / 2};
}

// A part whose half width runs from h0 at u0 to h1 at u1, about the centre line vc.
Shape taper(double u0, double u1, double h0, double h1, QColor c, double vc = 0,
            Finish f = Finish::Metal) {
  return Shape{
      {{u0, vc - h0}, {u1, vc - h1}, {u1, vc + h1}, {u0, vc + h0}}, c, f, vc, std::max(h0, h1)};
}

// A rectangle with its four corners cut.
Shape chamfer(double u0, double u1, double v0, double v1, double cu, double cv, QColor c,
              Finish f = Finish::Metal) {
  return Shape{{{u0 + cu, v0},
                {u1 - cu, v0},
                {u1, v0 + cv},
                {u1, v1 - cv},
                {u1 - cu, v1},
                {u0 + cu, v1},
                {u0, v1 - cv},
                {u0, v0 + cv}},
               c,
               f,
               (v0 + v1) / 2,
               (v1 - v0) / 2};
}

Model minigun() {
  Model m;
  QColor housing(86, 90, 98), dark(34, 36, 40), barrel(112, 116, 124), ring(150, 154, 162);
  QColor brass(196, 150, 60), belt(120, 88, 36);
  auto& p = m.parts;
  // Ammunition box and feed on the outer side, behind the grip.
  p.push_back(chamfer(-0.44, -0.12, 0.28, 0.5, 0.03, 0.05, belt, Finish::Flat));
  for (double u = -0.42; u < -0.14; u += 0.055) p.push_back(rect(u, u + 0.03, 0.3, 0.48, brass));
  // Motor housing with a carrying handle on top.
  p.push_back(chamfer(-0.5, -0.08, -0.4, 0.36, 0.07, 0.14, housing));
  p.push_back(rect(-0.36, -0.14, -0.13, 0.13, dark, Finish::Flat));
  p.push_back(rect(-0.34, -0.16, -0.07, 0.07, ring));
  // The barrel cluster: three of the six barrels show from above, held by two clamps.
  p.push_back(rect(-0.1, 0.46, -0.26, 0.26, dark, Finish::Flat));
  for (double v : {-0.17, 0.0, 0.17}) p.push_back(rect(-0.1, 0.47, v - 0.075, v + 0.075, barrel));
  p.push_back(rect(-0.12, -0.06, -0.32, 0.32, ring));
  p.push_back(rect(0.08, 0.13, -0.3, 0.3, ring));
  p.push_back(rect(0.38, 0.43, -0.3, 0.3, ring));
  p.push_back(taper(0.47, 0.5, 0.24, 0.2, dark));
  return m;
}

Model mp5() {
  Model m;
  QColor body(74, 77, 84), polymer(52, 54, 60), steel(124, 128, 136), light(156, 160, 168);
  auto& p = m.parts;
  // Retracted stock: butt plate on a short strut.
  p.push_back(chamfer(-0.5, -0.44, -0.34, 0.34, 0.02, 0.1, polymer, Finish::Flat));
  p.push_back(taper(-0.46, -0.26, 0.13, 0.17, steel));
  // Receiver with the drum sight at the back and the cocking tube along the top.
  p.push_back(chamfer(-0.28, 0.16, -0.34, 0.34, 0.02, 0.08, body));
  p.push_back(rect(-0.22, -0.15, -0.2, 0.2, light));
  p.push_back(rect(-0.12, 0.36, -0.08, 0.08, steel));
  // The wide handguard that makes the gun's outline, then the short barrel.
  p.push_back(chamfer(0.14, 0.38, -0.5, 0.5, 0.03, 0.14, polymer));
  p.push_back(rect(0.36, 0.5, -0.14, 0.14, steel));
  return m;
}

Model pulse() {
  Model m;
  QColor shell(64, 80, 68), panel(98, 116, 102), steel(110, 116, 126), dark(36, 40, 40);
  QColor cell(90, 226, 255);
  auto& p = m.parts;
  p.push_back(Shape{{{-0.5, -0.3},
                     {-0.42, -0.5},
                     {0.06, -0.5},
                     {0.16, -0.32},
                     {0.16, 0.32},
                     {0.06, 0.5},
                     {-0.42, 0.5},
                     {-0.5, 0.3}},
                    shell,
                    Finish::Metal,
                    0,
                    0.5});
  p.push_back(chamfer(-0.4, 0.04, -0.24, 0.2, 0.03, 0.06, panel));
  // The glowing power cell on the outer flank.
  p.push_back(rect(-0.32, -0.02, 0.26, 0.42, cell, Finish::Glow));
  // Vented shroud and the forked emitter with its glowing tip.
  p.push_back(rect(0.14, 0.42, -0.3, 0.3, steel));
  for (double u = 0.18; u < 0.4; u += 0.06) p.push_back(rect(u, u + 0.025, -0.26, 0.26, dark));
  p.push_back(rect(0.38, 0.5, 0.2, 0.34, steel));
  p.push_back(rect(0.38, 0.5, -0.34, -0.2, steel));
  p.push_back(rect(0.42, 0.5, -0.1, 0.1, cell, Finish::Glow));
  return m;
}

Model sniper() {
  Model m;
  QColor stock(104, 108, 70), steel(84, 88, 96), scope(34, 36, 42), lens(120, 200, 255);
  QColor light(140, 146, 156);
  auto& p = m.parts;
  p.push_back(Shape{
      {{-0.5, -0.42}, {-0.44, -0.44}, {-0.12, -0.2}, {-0.12, 0.2}, {-0.44, 0.44}, {-0.5, 0.42}},
      stock,
      Finish::Metal,
      0,
      0.44});
  p.push_back(rect(-0.14, 0.1, -0.2, 0.2, steel));
  // Bolt handle on the outer side, the scope on top.
  p.push_back(taper(-0.08, -0.03, 0.03, 0.03, light, 0.38));
  p.push_back(rect(-0.07, -0.04, 0.18, 0.36, light));
  p.push_back(rect(-0.2, 0.1, -0.26, 0.26, scope));
  p.push_back(rect(-0.24, -0.18, -0.34, 0.34, scope));
  p.push_back(taper(0.06, 0.13, 0.3, 0.38, scope));
  p.push_back(rect(0.12, 0.14, -0.3, 0.3, lens, Finish::Glow));
  // The long barrel and its muzzle brake.
  p.push_back(taper(0.1, 0.45, 0.13, 0.1, steel));
  p.push_back(rect(0.44, 0.5, -0.18, 0.18, light));
  return m;
}

Model shotgun() {
  Model m;
  QColor wood(132, 84, 46), pad(44, 36, 32), steel(96, 100, 108), dark(52, 54, 60);
  QColor groove(92, 58, 32);
  QColor bead(220, 220, 200);
  auto& p = m.parts;
  p.push_back(chamfer(-0.5, -0.46, -0.44, 0.44, 0.01, 0.08, pad, Finish::Flat));
  p.push_back(Shape{
      {{-0.46, -0.46}, {-0.12, -0.26}, {-0.12, 0.26}, {-0.46, 0.46}}, wood, Finish::Flat, 0, 0.46});
  p.push_back(rect(-0.14, 0.1, -0.3, 0.3, dark));
  p.push_back(rect(0.08, 0.49, -0.2, 0.2, steel));
  // The pump: grooved wood around the magazine tube.
  p.push_back(chamfer(0.14, 0.36, -0.5, 0.5, 0.02, 0.15, wood, Finish::Flat));
  for (double u = 0.18; u < 0.33; u += 0.07)
    p.push_back(rect(u, u + 0.015, -0.4, 0.4, groove, Finish::Flat));
  p.push_back(rect(0.47, 0.5, -0.12, 0.12, bead, Finish::Flat));
  return m;
}

// The union of the parts is scaled to exactly [-0.5, 0.5] both ways.
Model normalised(Model m) {
  double u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
  for (const Shape& s : m.parts)
    for (QPointF q : s.pts) {
      u0 = std::min(u0, q.x());
      u1 = std::max(u1, q.x());
      v0 = std::min(v0, q.y());
      v1 = std::max(v1, q.y());
    }
  double um = (u0 + u1) / 2, vm = (v0 + v1) / 2, us = u1 - u0, vs = v1 - v0;
  for (Shape& s : m.parts) {
    for (QPointF& q : s.pts) q = QPointF((q.x() - um) / us, (q.y() - vm) / vs);
    s.vc = (s.vc - vm) / vs;
    s.vh /= vs;
  }
  m.bore = (m.bore - vm) / vs;
  return m;
}

const Model& model(Kind kind) {
  static const Model models[] = {normalised(minigun()), normalised(mp5()), normalised(pulse()),
                                 normalised(sniper()), normalised(shotgun())};
  return models[static_cast<int>(kind)];
}

}  // namespace

std::vector<Part> gunParts(Kind kind, const Pose& pose) {
  const Model& m = model(kind);
  QPointF d(std::sin(pose.angle), std::cos(pose.angle));
  QPointF n = QPointF(-std::cos(pose.angle), std::sin(pose.angle)) * pose.hand;
  QPointF c(pose.cx, pose.cy);
  auto at = [&](double u, double v) {
    return c + d * (u * pose.length) + n * (v * pose.thickness);
  };
  std::vector<Part> out;
  for (const Shape& s : m.parts) {
    Part p;
    double um = 0;
    for (QPointF q : s.pts) {
      p.poly << at(q.x(), q.y());
      um += q.x();
    }
    um /= static_cast<double>(s.pts.size());
    p.colour = s.colour;
    p.finish = s.finish;
    p.across = n;
    p.centre = at(um, s.vc);
    p.halfWidth = std::max(0.5, s.vh * pose.thickness);
    out.push_back(p);
  }
  if (pose.firing) {
    // The flash: an orange flame from the muzzle, a yellow one inside it and a white-hot core.
    QPointF m0 = at(0.5, m.bore);
    double L = pose.flashLength, W = pose.flashWidth;
    auto flame = [&](double len, double w, QColor colour) {
      Part p;
      auto fp = [&](double a, double b) { return m0 + d * a + n * b; };
      p.poly << fp(0, -0.28 * w) << fp(0.22 * len, -0.5 * w) << fp(0.45 * len, -0.3 * w)
             << fp(0.62 * len, -0.42 * w) << fp(len, 0) << fp(0.62 * len, 0.42 * w)
             << fp(0.45 * len, 0.3 * w) << fp(0.22 * len, 0.5 * w) << fp(0, 0.28 * w);
      p.colour = colour;
      p.finish = Finish::Flash;
      p.across = n;
      p.centre = m0;
      p.halfWidth = w / 2;
      out.push_back(p);
    };
    flame(L, W, QColor(255, 136, 24));
    flame(L * 0.72, W * 0.66, QColor(255, 204, 64));
    flame(L * 0.4, W * 0.36, QColor(255, 246, 200));
  }
  return out;
}

QRectF partsBounds(const std::vector<Part>& parts) {
  QRectF r;
  for (const Part& p : parts)
    r = r.isNull() ? p.poly.boundingRect() : r.united(p.poly.boundingRect());
  return r;
}

}  // namespace vh::guns
