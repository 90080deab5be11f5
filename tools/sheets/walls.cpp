/*
 * Draws the barricade pictures for the numbered wall places and saves them as colour and mask
 * sheets, one pair intact and one pair damaged. For a wall, layout decides where the crates and
 * barrels stand, paintPlace draws them into a transparent picture of the place's size, and the
 * pixels are then split between the two sheets. The layout depends on the wall number alone, so
 * the damaged barricade is the intact one with pieces smashed or twisted.
 */
#include "tools/sheets/walls.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "rendering/wallplaces.h"
#include "simulation/maptables.h"
#include "tools/sheets/art.h"

namespace vh::sheets {

using namespace vh::art;

namespace {

// Positions are item centres in pixels from the place's top left corner; size is a crate's side or
// a barrel's diameter, and turn is in degrees.
struct Item {
  bool barrel;
  QPointF at;
  double size;
  double turn;
  int colour;
  bool keepWhenDamaged;
};

const QColor kBarrelColours[4] = {QColor(150, 52, 34), QColor(52, 84, 124), QColor(88, 102, 50),
                                  QColor(168, 128, 40)};

}  // namespace

// Draws around the centre in the crate's own turned axes, so shading and highlight turn with it.
// The save and restore pair gives the caller its painter state back.
void paintCrate(QPainter& p, QPointF at, double size, double turn, bool battered) {
  p.save();
  p.translate(at);
  p.rotate(turn);
  const double h = size / 2;
  QRectF box(-h, -h, size, size);
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, battered ? QColor(150, 112, 70) : QColor(184, 136, 80));
  g.setColorAt(1, battered ? QColor(92, 62, 34) : QColor(118, 80, 42));
  // Line widths scale with the crate but stop at one pixel: size 36 gives 2, and size 10 still
  // gives 1.
  p.setPen(QPen(QColor(58, 36, 18), std::max(1.0, size / 18)));
  p.setBrush(g);
  p.drawRect(box);
  // Planks, a diagonal brace and iron corners, as a crate looks from above.
  p.setPen(QPen(QColor(86, 56, 28), std::max(1.0, size / 26)));
  for (int k = 1; k < 4; ++k)
    p.drawLine(QPointF(-h, -h + k * size / 4), QPointF(h, -h + k * size / 4));
  p.setPen(QPen(QColor(140, 98, 54), std::max(1.5, size / 9)));
  p.drawLine(QPointF(-h * 0.8, h * 0.8), QPointF(h * 0.8, -h * 0.8));
  p.setPen(QPen(QColor(70, 46, 22), 1));
  // Shifting this thin line towards the lower right puts it on the brace's shaded side.
  p.drawLine(QPointF(-h * 0.8, h * 0.8 + size / 18), QPointF(h * 0.8 + size / 18, -h * 0.8));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 120, 126));
  const double c = size / 7;
  for (QPointF k : {QPointF(-h, -h), QPointF(h - c, -h), QPointF(-h, h - c), QPointF(h - c, h - c)})
    p.drawRect(QRectF(k, QSizeF(c, c)));
  // Light from the top left.
  p.setPen(QPen(QColor(255, 230, 180, 90), 1));
  p.drawLine(QPointF(-h + 1, -h + 1), QPointF(h - 1, -h + 1));
  if (battered) {
    p.setPen(QPen(QColor(40, 24, 10), std::max(1.0, size / 20)));
    p.drawLine(QPointF(-h * 0.2, -h), QPointF(h * 0.1, -h * 0.1));
    p.drawLine(QPointF(h * 0.1, -h * 0.1), QPointF(-h * 0.1, h * 0.5));
  }
  p.restore();
}

void paintBarrel(QPainter& p, QPointF at, double radius, QColor colour, bool battered) {
  p.save();
  p.translate(at);
  // The centre sits about 0.5 radius up and left, so the far rim is about 1.5 radii away, past the
  // gradient's end at 1.4, and gets the darkest shade.
  QRadialGradient g(QPointF(-radius * 0.35, -radius * 0.35), radius * 1.4);
  g.setColorAt(0, colour.lighter(150));
  g.setColorAt(0.6, colour);
  g.setColorAt(1, colour.darker(220));
  p.setPen(QPen(colour.darker(300), std::max(1.0, radius / 9)));
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), radius, radius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour.darker(180), std::max(1.0, radius / 10)));
  p.drawEllipse(QPointF(0, 0), radius * 0.78, radius * 0.78);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 64));
  p.drawEllipse(QPointF(radius * 0.42, radius * 0.1), radius * 0.13, radius * 0.13);
  if (battered) {
    p.setBrush(QColor(70, 30, 12, 200));
    p.drawEllipse(QPointF(-radius * 0.3, radius * 0.35), radius * 0.28, radius * 0.18);
  }
  p.restore();
}

namespace {

// A barricade across its place: two staggered lanes of crates and barrels along a line through the
// place, across the road that the wall bars.
std::vector<Item> layout(int wall) {
  const WallPlace& wp = kWallPlaces[std::size_t(wall)];
  const double w = wp.w, h = wp.h;
  QPointF a, b;
  double thick;
  bool slanted = false;
  // A 200 x 100 place gets a barricade along its width; 150 x 100 falls short of the 1.8 ratio
  // both ways and counts as slanted.
  if (w > 1.8 * h) {
    a = QPointF(0, h / 2), b = QPointF(w, h / 2), thick = h;
  } else if (h > 1.8 * w) {
    a = QPointF(w / 2, 0), b = QPointF(w / 2, h), thick = w;
  } else {
    // A squarish place stands on a slanting road: lay the barricade square to the road.
    const WaypointRect& from = waypoints[std::size_t(walls[std::size_t(wall)].crossing)];
    const WaypointRect& to = waypoints[std::size_t(walls[std::size_t(wall)].inward)];
    double dx = (to.x0 + to.width / 2.0) - (from.x0 + from.width / 2.0);
    double dy = (to.y0 + to.height / 2.0) - (from.y0 + from.height / 2.0);
    double len = std::hypot(dx, dy);
    // Turns the road direction by a right angle: (3, 4) has length 5 and gives (-0.8, 0.6). The
    // two waypoint centres must differ, because len is a divisor.
    double px = -dy / len, py = dx / len;
    // Half the diagonal lets the line reach the corners at any slant; items too far over the edge
    // are dropped below.
    double reach = 0.5 * std::hypot(w, h);
    a = QPointF(w / 2 - px * reach, h / 2 - py * reach);
    b = QPointF(w / 2 + px * reach, h / 2 + py * reach);
    thick = std::min(w, h) * 0.75;
    slanted = true;
  }
  const double ux = b.x() - a.x(), uy = b.y() - a.y();
  const double length = std::hypot(ux, uy);
  const double dx = ux / length, dy = uy / length;
  const double angle = std::atan2(dy, dx) * 180 / kPi;
  const double unit = std::min(thick * 0.45, 46.0);
  // The seed leaves out the damage state, so both passes get identical items. Adding or reordering
  // a draw in the loop changes the items after it.
  Rng rng(std::uint64_t(wall) * 977u + 5u);
  std::vector<Item> items;
  for (int lane = 0; lane < 2; ++lane) {
    double side = (lane == 0 ? -1 : 1) * thick * 0.24;
    // The second lane starts almost half a unit later, so its items cover the gaps in the first.
    // Steps just under one unit keep neighbours close together.
    for (double s = unit * (lane == 0 ? 0.5 : 0.95); s < length - unit * 0.4;
         s += unit * rng.range(0.86f, 0.96f)) {
      Item it;
      it.barrel = rng.uniform() < 0.38f;
      it.size = unit * rng.range(0.86f, 1.0f);
      double jitter = rng.range(-2.0f, 2.0f);
      it.at = QPointF(a.x() + dx * s - dy * (side + jitter), a.y() + dy * s + dx * (side + jitter));
      it.turn = angle + rng.range(-9, 9);
      it.colour = rng.below(4);
      it.keepWhenDamaged = rng.uniform() < 0.5f;
      // Keep every picture inside its place (a crate cut by the place's edge would look sliced):
      // shrink it to fit across the place, then push it back inside.
      double reach = it.barrel ? 0.5 : 0.62;
      // This limit also keeps the clamps below valid: 2 * r + 2 may not exceed the place's width
      // or height, or the lower bound would pass the upper.
      it.size = std::min(it.size, (std::min(w, h) - 2) / (2 * reach));
      double r = it.size * reach;
      bool outside =
          it.at.x() < r - 3 || it.at.y() < r - 3 || it.at.x() > w - r + 3 || it.at.y() > h - r + 3;
      // Clamping far-out items would pile them up at the edge of a slanted place, so they are
      // skipped; about three pixels of overhang is still pushed back.
      if (slanted && outside) continue;
      it.at.setX(std::clamp(it.at.x(), r + 1, w - r - 1));
      // In a wide place 100 high, a crate of size 45 has r = 27.9; at y = 74 it would reach 101.9,
      // so it moves up to 71.1.
      it.at.setY(std::clamp(it.at.y(), r + 1, h - r - 1));
      items.push_back(it);
    }
  }
  return items;
}

void paintPlace(QImage& colour, QImage& mask, int wall, bool damaged) {
  const WallPlace& wp = kWallPlaces[std::size_t(wall)];
  QImage pic(wp.w, wp.h, QImage::Format_ARGB32_Premultiplied);
  pic.fill(Qt::transparent);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  // A separate generator for the damage leaves the layout's own sequence untouched.
  Rng rng(std::uint64_t(wall) * 131u + (damaged ? 17u : 3u));
  for (const Item& it : layout(wall)) {
    if (damaged && !it.keepWhenDamaged) {
      // A smashed item leaves a few planks behind.
      if (!it.barrel && rng.uniform() < 0.7f) {
        for (int k = 0; k < 3; ++k) {
          p.save();
          p.translate(it.at + QPointF(rng.range(-8, 8), rng.range(-8, 8)));
          p.rotate(rng.range(0, 180));
          p.setPen(QPen(QColor(60, 38, 18), 1));
          p.setBrush(QColor(150, 106, 60));
          p.drawRect(QRectF(-it.size * 0.4, -2.5, it.size * 0.8, 5));
          p.restore();
        }
      }
      continue;
    }
    // Only crates show this extra twist, as barrels are drawn without a turn.
    double turn = it.turn + (damaged ? rng.range(-22, 22) : 0);
    if (it.barrel)
      paintBarrel(p, it.at, it.size / 2, kBarrelColours[it.colour], damaged);
    else
      paintCrate(p, it.at, it.size, turn, damaged);
  }
  p.end();
  for (int y = 0; y < wp.h; ++y)
    for (int x = 0; x < wp.w; ++x) {
      QRgb px = pic.pixel(x, y);
      // The sheets hold no partial transparency, so smooth edges are cut at half: alpha 128
      // becomes solid with a black mask, 127 becomes black with a white mask.
      bool solid = qAlpha(px) >= 128;
      colour.setPixel(wp.sx + x, wp.sy + y,
                      solid ? qRgb(qRed(px), qGreen(px), qBlue(px)) : qRgb(0, 0, 0));
      mask.setPixel(wp.sx + x, wp.sy + y, solid ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
}

}  // namespace

void makeWallSheets(const QString& root) {
  for (bool damaged : {false, true}) {
    QImage colour = blank(kWallSheetWidth, kWallSheetHeight);
    QImage mask = blank(kWallSheetWidth, kWallSheetHeight, Qt::white);
    // Wall numbers index the place table directly and start at 1, so entry 0 is not painted.
    for (int wall = 1; wall <= 12; ++wall) paintPlace(colour, mask, wall, damaged);
    enforcePair(colour, mask);
    int c = damaged ? kWallColourDamaged : kWallColourIntact;
    int m = damaged ? kWallMaskDamaged : kWallMaskIntact;
    save(colour, root, QString("assets/pictures/data%1.png").arg(c));
    save(mask, root, QString("assets/pictures/data%1.png").arg(m));
  }
}

}  // namespace vh::sheets
