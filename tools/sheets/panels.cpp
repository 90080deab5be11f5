/*
 * Builds the panel pictures in memory from per-pixel noise and QPainter shapes, then saves them
 * under the given root. The sign panels follow one path: a wall is generated, the sign is drawn on
 * a transparent layer, and that layer's alpha decides where the wall turns to paint. The sign
 * functions therefore supply only coverage, and whatever they leave open shows the wall. The money
 * panel reuses the wall without a sign, while the hit-point box and the menu face start from blank
 * images. Seeds handed down from makePanels fix the stains, cracks and wear.
 */
#include "tools/sheets/panels.h"

#include <QPainter>
#include <QPainterPath>

#include "tools/sheets/art.h"
#include "tools/sheets/walls.h"

namespace vh::sheets {

using namespace vh::art;

namespace {

// Weathered whitewash over brick: stains, cracks and chipped plaster, inside a grey bevelled frame.
QImage weatheredWall(int w, int h, std::uint32_t seed) {
  // Works in two passes: noise colours the pixels, then a painter adds the cracks and the frame.
  // The frame comes last so that cracks reaching the border disappear beneath it.
  QImage img(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The coarse noise places broad stains, pale below 0.45 and fully tan above 0.75; the fine
      // noise shifts brightness almost pixel by pixel, so 0.5 scales the colour by 0.98.
      float n = fbm(x * 0.05f, y * 0.05f, seed, 5);
      float fine = noise(x * 0.7f, y * 0.7f, seed + 9);
      Rgb c = mix(rgb(232, 230, 218), rgb(196, 188, 168), smooth(0.45f, 0.75f, n));
      c = scale(c, 0.94f + 0.08f * fine);
      // Chips in the plaster show the brick behind it.
      float chip = fbm(x * 0.09f + 40, y * 0.09f, seed + 3, 3);
      if (chip > 0.77f) {
        // Courses are 8 pixels high and bricks 18 wide, with a one-pixel joint; odd courses shift
        // by 9. At y = 2 the upright joints fall at x = 0 and 18, at y = 10 at x = 9 and 27.
        bool mortar = (y % 8) < 1 || ((x + ((y / 8) % 2) * 9) % 18) < 1;
        c = mortar ? rgb(160, 156, 146) : mix(rgb(150, 110, 92), rgb(124, 92, 78), fine);
      } else if (chip > 0.755f) {
        // This narrow band of values lies around the chips as the noise falls off, so darkening it
        // gives the plaster a shadowed broken edge.
        c = scale(c, 0.7f);
      }
      // Rust-coloured streaks running down from the top.
      float streak = noise(x * 0.35f, y * 0.01f, seed + 5);
      // The streak noise advances 35 times more slowly down the wall than across it, which
      // stretches its blobs into vertical runs. The tint starts from nothing at 0.8, so there is
      // no hard border; a value of 0.9 mixes in 20 percent rust.
      if (streak > 0.8f) c = mix(c, rgb(160, 120, 80), (streak - 0.8f) * 2.0f);
      img.setPixelColor(x, y, qc(c));
    }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(seed);
  p.setPen(QPen(QColor(90, 86, 78), 1));
  // Taller walls get more cracks: a height of 408 gives 7, and 56 gives 3 because the division
  // drops the fraction.
  for (int k = 0; k < 3 + h / 100; ++k) {
    QPointF at(rng.range(10, float(w - 10)), rng.range(10, float(h - 10)));
    QPainterPath crack(at);
    for (int s = 0; s < 8; ++s) {
      // The downward step is at least 2, so a crack wanders sideways but keeps falling, 16 to 64
      // pixels over its eight steps.
      at += QPointF(rng.range(-6, 6), rng.range(2, 8));
      crack.lineTo(at);
    }
    p.drawPath(crack);
  }
  // The frame: grey, lit from the top left.
  const int f = 5;
  // Without a pen the bars cover exactly f pixels; an outline would make them wider.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(128, 128, 128));
  p.drawRect(0, 0, w, f);
  p.drawRect(0, h - f, w, f);
  p.drawRect(0, 0, f, h);
  p.drawRect(w - f, 0, f, h);
  // Light falls on the outer top and left edges and on the inner bottom and right ones; the darker
  // pen below takes the opposite edges. Swapping the two colours would make the frame look sunken.
  p.setPen(QColor(190, 190, 190));
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.drawLine(f, h - f - 1, w - f - 1, h - f - 1);
  p.drawLine(w - f - 1, f, w - f - 1, h - f - 1);
  p.setPen(QColor(70, 70, 70));
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  p.drawLine(f - 1, f - 1, w - f, f - 1);
  p.drawLine(f - 1, f - 1, f - 1, h - f);
  return img;
}

// Lays a painted sign onto the wall: red paint, worn away in patches and thin along its edges.
void paintSign(QImage& wall, const std::function<void(QPainter&)>& draw, std::uint32_t seed) {
  QImage layer(wall.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    // The block ends the painter before the layer's pixels are read back.
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
  }
  for (int y = 0; y < wall.height(); ++y)
    for (int x = 0; x < wall.width(); ++x) {
      // Only the alpha is used. The colour a sign was drawn in is dropped, and antialiased edges
      // carry over as partial paint.
      float a = qAlpha(layer.pixel(x, y)) / 255.0f;
      if (a <= 0) continue;
      float wear = fbm(x * 0.12f, y * 0.12f, seed, 3);
      float keep =
          a * smooth(0.2f, 0.4f, wear) * (0.85f + 0.15f * noise(x * 0.8f, y * 0.8f, seed + 1));
      Rgb base{wall.pixelColor(x, y).redF(), wall.pixelColor(x, y).greenF(),
               wall.pixelColor(x, y).blueF()};
      // The paint follows the wall's own brightness, so stains and cracks stay visible through it:
      // a red channel of 0.9 scales the paint by 1.025, one of 0.5 by 0.925.
      Rgb paint = scale(rgb(186, 22, 20), 0.8f + 0.25f * base.r);
      wall.setPixelColor(x, y, qc(mix(base, paint, keep)));
    }
}

// Outline of a flame with three tongues, traced from the base up the left side, over the tips and
// down the right. The screen's y grows downward, so negative offsets point up; the shape reaches
// from 1.05 s above c to s below it.
QPainterPath flamePath(QPointF c, double s) {
  QPainterPath f;
  f.moveTo(c + QPointF(0, s));
  f.cubicTo(c + QPointF(-s * 0.9, s * 0.95), c + QPointF(-s * 0.85, s * 0.1),
            c + QPointF(-s * 0.35, -s * 0.35));
  f.cubicTo(c + QPointF(-s * 0.3, 0), c + QPointF(-s * 0.15, s * 0.1),
            c + QPointF(-s * 0.1, -s * 0.2));
  f.cubicTo(c + QPointF(-s * 0.05, -s * 0.6), c + QPointF(s * 0.1, -s * 0.8),
            c + QPointF(s * 0.05, -s * 1.05));
  f.cubicTo(c + QPointF(s * 0.5, -s * 0.6), c + QPointF(s * 0.35, -s * 0.3),
            c + QPointF(s * 0.4, -s * 0.05));
  f.cubicTo(c + QPointF(s * 0.55, -s * 0.25), c + QPointF(s * 0.6, -s * 0.3),
            c + QPointF(s * 0.62, -s * 0.45));
  f.cubicTo(c + QPointF(s * 0.95, s * 0.1), c + QPointF(s * 0.85, s * 0.95), c + QPointF(0, s));
  f.closeSubpath();
  return f;
}

// A skull with its eyes, nose and tooth gaps cut out as real holes, so that the wall shows through
// them. It reaches from 0.73 s above c to 0.65 s below.
QPainterPath skullPath(QPointF c, double s) {
  QPainterPath skull;
  skull.addEllipse(c + QPointF(0, -s * 0.15), s * 0.62, s * 0.58);
  skull.addRoundedRect(QRectF(c.x() - s * 0.36, c.y() + s * 0.2, s * 0.72, s * 0.45), s * 0.1,
                       s * 0.1);
  QPainterPath holes;
  holes.addEllipse(c + QPointF(-s * 0.24, -s * 0.1), s * 0.17, s * 0.19);
  holes.addEllipse(c + QPointF(s * 0.24, -s * 0.1), s * 0.17, s * 0.19);
  QPainterPath nose;
  nose.moveTo(c + QPointF(0, s * 0.08));
  nose.lineTo(c + QPointF(-s * 0.08, s * 0.24));
  nose.lineTo(c + QPointF(s * 0.08, s * 0.24));
  nose.closeSubpath();
  holes.addPath(nose);
  // Three slits separate four teeth. They end at 0.65 s, level with the bottom of the jaw, so they
  // are open below.
  for (int k = -1; k <= 1; ++k)
    holes.addRect(QRectF(c.x() + k * s * 0.16 - s * 0.025, c.y() + s * 0.4, s * 0.05, s * 0.25));
  // Merging comes first: cranium and jaw overlap, and under the path's default odd-even fill that
  // overlap would count as outside.
  return skull.simplified().subtracted(holes);
}

// Corners lie on a circle of radius r, the first one at turnDeg, where 0 is right and -90 is up.
// Three corners from -90 give a triangle standing on its base; eight from 22.5 give an octagon
// with a level top and bottom.
QPolygonF regular(QPointF c, double r, int n, double turnDeg) {
  QPolygonF poly;
  for (int k = 0; k < n; ++k) {
    double a = (turnDeg + k * 360.0 / n) * kPi / 180;
    poly << c + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return poly;
}

// The band is centred on the outline, half its width falling outside, so a sign reaches a little
// beyond its nominal size. Mitred joins keep the corners of triangles and octagons pointed.
void ring(QPainter& p, const QPainterPath& outline, double width) {
  QPainterPathStroker st;
  st.setWidth(width);
  st.setJoinStyle(Qt::MiterJoin);
  p.fillPath(st.createStroke(outline), Qt::red);
}

// The flame's middle is lowered a little and its size kept to 0.62 r, which puts it between 0.57 r
// above and 0.70 r below c, clear of the ring's inner edge at 0.92 r.
void signFlame(QPainter& p, QPointF c, double r) {
  QPainterPath circle;
  circle.addEllipse(c, r, r);
  ring(p, circle, r * 0.16);
  p.fillPath(flamePath(c + QPointF(0, r * 0.08), r * 0.62), Qt::red);
}

void signExplosion(QPainter& p, QPointF c, double r) {
  QPainterPath tri;
  tri.addPolygon(regular(c + QPointF(0, r * 0.15), r * 1.1, 3, -90));
  // The stroker would treat an unclosed polygon as a line with two ends and leave out the last
  // side, so the outline must be closed before ring.
  tri.closeSubpath();
  ring(p, tri, r * 0.14);
  QPolygonF burst;
  QPointF bc = c + QPointF(0, r * 0.3);
  for (int k = 0; k < 20; ++k) {
    double a = (k * 18.0 - 90) * kPi / 180;
    // Even points are ray tips and odd ones the notches between them, ten of each. Tip lengths
    // cycle through 0.45, 0.53 and 0.61 of r so that the burst looks ragged.
    double rr = (k % 2 == 0) ? r * (0.45 + 0.08 * ((k / 2) % 3)) : r * 0.2;
    burst << bc + QPointF(rr * std::cos(a), rr * std::sin(a));
  }
  QPainterPath b;
  b.addPolygon(burst);
  p.fillPath(b, Qt::red);
}

void signSkullBones(QPainter& p, QPointF c, double r) {
  QPainterPathStroker st;
  st.setWidth(r * 0.16);
  st.setCapStyle(Qt::RoundCap);
  for (int s : {-1, 1}) {
    QPainterPath bone;
    // The sign s mirrors the bone, and the two cross at 0.625 r below c. The jaw ends near 0.35 r,
    // so the bones do not fill the gaps between the teeth.
    QPointF a = c + QPointF(-r * 0.85 * s, r * 0.25), b = c + QPointF(r * 0.85 * s, r * 1.0);
    bone.moveTo(a);
    bone.lineTo(b);
    p.fillPath(st.createStroke(bone), Qt::red);
    for (QPointF end : {a, b}) {
      // d is the unit direction along the bone and n is perpendicular to it; the two knobs sit on
      // either side of the shaft's end.
      QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
      QPointF n(-d.y(), d.x());
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::red);
      p.drawEllipse(end + n * r * 0.1, r * 0.12, r * 0.12);
      p.drawEllipse(end - n * r * 0.1, r * 0.12, r * 0.12);
    }
  }
  p.fillPath(skullPath(c - QPointF(0, r * 0.2), r * 0.85), Qt::red);
}

void signSkullOctagon(QPainter& p, QPointF c, double r) {
  QPainterPath oct;
  oct.addPolygon(regular(c, r, 8, 22.5));
  oct.closeSubpath();
  ring(p, oct, r * 0.13);
  p.fillPath(skullPath(c - QPointF(0, r * 0.05), r * 0.62), Qt::red);
}

// The eyepieces are built from two radii: holes of 0.25 r are cut from the face, then discs of
// 0.14 r are filled inside them, leaving a bare rim. With r = 56 that rim is about 6 pixels wide.
void signGasMask(QPainter& p, QPointF c, double r) {
  QPainterPath face;
  face.moveTo(c + QPointF(0, -r));
  face.cubicTo(c + QPointF(r * 0.95, -r), c + QPointF(r * 0.9, r * 0.2),
               c + QPointF(r * 0.45, r * 0.6));
  face.lineTo(c + QPointF(-r * 0.45, r * 0.6));
  face.cubicTo(c + QPointF(-r * 0.9, r * 0.2), c + QPointF(-r * 0.95, -r), c + QPointF(0, -r));
  face.closeSubpath();
  QPainterPath holes;
  QPainterPath lenses;
  for (int s : {-1, 1}) {
    holes.addEllipse(c + QPointF(s * r * 0.36, -r * 0.3), r * 0.25, r * 0.25);
    lenses.addEllipse(c + QPointF(s * r * 0.36, -r * 0.3), r * 0.14, r * 0.14);
  }
  p.fillPath(face.subtracted(holes), Qt::red);
  p.fillPath(lenses, Qt::red);
  // Straps running off to the sides.
  for (int s : {-1, 1}) {
    QPainterPath strap;
    strap.moveTo(c + QPointF(s * r * 0.8, -r * 0.45));
    strap.lineTo(c + QPointF(s * r * 1.2, -r * 0.65));
    strap.lineTo(c + QPointF(s * r * 1.2, -r * 0.45));
    strap.lineTo(c + QPointF(s * r * 0.82, -r * 0.2));
    strap.closeSubpath();
    p.fillPath(strap, Qt::red);
  }
  // The filter canister below the chin, with its ribs left bare.
  QPainterPath can;
  // The canister starts at 0.55 r while the face ends at 0.6 r; the overlap prevents a gap at the
  // chin.
  can.addRoundedRect(QRectF(c.x() - r * 0.32, c.y() + r * 0.55, r * 0.64, r * 0.5), r * 0.08,
                     r * 0.08);
  QPainterPath ribs;
  for (int k = 0; k < 3; ++k)
    ribs.addRect(QRectF(c.x() - r * 0.26, c.y() + r * (0.68 + k * 0.12), r * 0.52, r * 0.04));
  p.fillPath(can.subtracted(ribs), Qt::red);
}

QString panelPath(const char* control) {
  return QString("assets/pictures/panel-%1.png").arg(control);
}

}  // namespace

void makePanels(const QString& root) {
  struct Sign {
    const char* control;
    int w, h;
    std::function<void(QPainter&)> draw;
  };
  const Sign signs[] = {
      {"Picture1", 160, 408, [](QPainter& p) { signFlame(p, QPointF(80, 214), 52); }},
      {"Picture5", 160, 168, [](QPainter& p) { signExplosion(p, QPointF(80, 80), 50); }},
      {"Picture6", 160, 216, [](QPainter& p) { signSkullBones(p, QPointF(80, 118), 50); }},
      {"Picture12", 160, 168, [](QPainter& p) { signSkullOctagon(p, QPointF(80, 92), 52); }},
      {"Picture14", 160, 296, [](QPainter& p) { signGasMask(p, QPointF(80, 160), 56); }},
  };
  // Seeds advance by 11 per sign, more than the largest offset of 9 used inside a wall, so no two
  // walls share a noise field. Inserting a sign before others changes the look of those after it.
  std::uint32_t seed = 700;
  for (const Sign& s : signs) {
    QImage wall = weatheredWall(s.w, s.h, seed);
    paintSign(wall, s.draw, seed + 50);
    save(wall, root, panelPath(s.control));
    seed += 11;
  }

  // Money and wave panel: the same wall with a thin black frame for the money.
  QImage money = weatheredWall(160, 56, 777);
  {
    QPainter p(&money);
    p.setPen(QPen(Qt::black, 2));
    // No brush, or the rectangle would hide the wall.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(10, 10, 140, 36));
  }
  save(money, root, panelPath("Picture10"));

  // Wall hit-point box: crates and barrels on black, darker where the hit points are printed.
  QImage hp = blank(145, 57);
  {
    QPainter p(&hp);
    p.setRenderHint(QPainter::Antialiasing);
    paintCrate(p, QPointF(16, 36), 24, -4, false);
    paintBarrel(p, QPointF(40, 38), 11, QColor(150, 52, 34), false);
    paintCrate(p, QPointF(63, 35), 24, 6, false);
    paintCrate(p, QPointF(29, 14), 20, 3, false);
    paintBarrel(p, QPointF(52, 14), 9, QColor(52, 84, 124), false);
    paintBarrel(p, QPointF(85, 38), 10, QColor(88, 102, 50), false);
    paintCrate(p, QPointF(128, 44), 20, -8, false);
    // Must follow the crates and barrels, since it darkens what is already there. It covers x = 92
    // up to the right edge at 145.
    p.fillRect(QRectF(92, 0, 53, 57), QColor(0, 0, 0, 150));
  }
  save(hp, root, panelPath("Picture13"));

  // The menu's title picture: a red face glaring out of the dark.
  QImage face = blank(120, 30);
  {
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(60, 15), 58);
    g.setColorAt(0, QColor(200, 30, 24));
    g.setColorAt(0.7, QColor(120, 10, 10));
    g.setColorAt(1, QColor(30, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The ellipse runs from y = -6 to 38, taller than the 30-pixel picture, so forehead and chin
    // are cut off and the face fills the frame.
    p.drawEllipse(QRectF(6, -6, 108, 44));
    for (int s : {-1, 1}) {
      QPainterPath brow;
      brow.moveTo(60 + s * 8, 9);
      brow.lineTo(60 + s * 34, 6);
      brow.lineTo(60 + s * 32, 11);
      brow.closeSubpath();
      p.fillPath(brow, QColor(50, 0, 0));
      QRadialGradient eye(QPointF(60 + s * 21, 14), 7);
      eye.setColorAt(0, QColor(255, 255, 210));
      eye.setColorAt(0.45, QColor(255, 200, 40));
      // The last stop is fully transparent and lies at 7 pixels, inside the 9-pixel half width of
      // the ellipse, so the glow fades out sideways without an edge.
      eye.setColorAt(1, QColor(160, 20, 0, 0));
      p.setBrush(eye);
      p.drawEllipse(QPointF(60 + s * 21, 14), 9, 5);
      p.setBrush(QColor(30, 0, 0));
      p.drawEllipse(QPointF(60 + s * 21, 14), 1.5, 2.5);
    }
    QPainterPath mouth;
    mouth.moveTo(44, 24);
    // Two curves between the same corners bulge up and down; each reaches half way to its control
    // point, so the mouth spans y = 22 to 26.
    mouth.quadTo(60, 20, 76, 24);
    mouth.quadTo(60, 28, 44, 24);
    p.fillPath(mouth, QColor(40, 0, 0));
  }
  save(face, root, panelPath("Picture15"));
}

}  // namespace vh::sheets
