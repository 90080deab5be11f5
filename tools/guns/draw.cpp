// Draws one gun picture and its mask. The gun is painted eight times larger and averaged down: the
// mask takes every pixel that the gun covers at least half, the colour picture the gun's own colour
// there (never blended with the black around it, so no dark halo shows on the ground), and a
// slightly darker rim keeps the outline readable on any ground. The gun is stretched by a fraction
// of a pixel so that its outline touches all four edges of the entry's rectangle.
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "guns.h"

namespace vh::guns {
namespace {

constexpr int kScale = 8;

QColor scaled(const QColor& c, double k) {
  auto ch = [k](int v) { return std::clamp(static_cast<int>(v * k + 0.5), 0, 255); };
  return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

QBrush brushFor(const Part& p) {
  if (p.finish == Finish::Glow || p.finish == Finish::Flash) return QBrush(p.colour);
  // Light from the top left of the screen: the side of the part that faces it is brighter, with a
  // highlight off the middle toward it.
  const QPointF toLight(-0.6, -0.8);
  double lit = p.across.x() * toLight.x() + p.across.y() * toLight.y();  // outer side's share
  QLinearGradient g(p.centre - p.across * p.halfWidth, p.centre + p.across * p.halfWidth);
  double strength = p.finish == Finish::Metal ? 1.0 : 0.5;
  g.setColorAt(0, scaled(p.colour, 1 - strength * (0.3 + 0.15 * lit)));
  g.setColorAt(std::clamp(0.5 + 0.3 * lit, 0.15, 0.85), scaled(p.colour, 1 + strength * 0.35));
  g.setColorAt(1, scaled(p.colour, 1 - strength * (0.3 - 0.15 * lit)));
  return QBrush(g);
}

}  // namespace

void drawEntry(Kind kind, const Pose& pose, const Box& box, QImage& colour, QImage& mask) {
  const int W = box.w, H = box.h;
  std::vector<Part> parts = gunParts(kind, pose);
  QRectF bounds = partsBounds(parts);
  double sx = W / std::max(bounds.width(), 1e-6), sy = H / std::max(bounds.height(), 1e-6);
  QTransform toPicture(sx * kScale, 0, 0, sy * kScale, -bounds.left() * sx * kScale,
                       -bounds.top() * sy * kScale);

  QImage big(W * kScale, H * kScale, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  QImage flash(W * kScale, H * kScale, QImage::Format_Alpha8);
  flash.fill(0);
  {
    QPainter pt(&big);
    pt.setRenderHint(QPainter::Antialiasing, true);
    pt.setTransform(toPicture);
    pt.setPen(Qt::NoPen);
    QPainter pf(&flash);
    pf.setRenderHint(QPainter::Antialiasing, true);
    pf.setTransform(toPicture);
    pf.setPen(Qt::NoPen);
    for (const Part& p : parts) {
      pt.setBrush(brushFor(p));
      pt.drawPolygon(p.poly);
      if (p.finish == Finish::Flash) {
        pf.setBrush(Qt::black);
        pf.drawPolygon(p.poly);
      }
    }
  }

  // Average down: coverage, the covered area's own colour, and how much of it is flame.
  std::vector<double> cover(static_cast<size_t>(W) * H), flame(cover.size());
  std::vector<QRgb> rgb(cover.size());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double a = 0, r = 0, g = 0, b = 0, fl = 0;
      for (int j = 0; j < kScale; ++j) {
        const QRgb* line = reinterpret_cast<const QRgb*>(big.constScanLine(y * kScale + j));
        const uchar* fline = flash.constScanLine(y * kScale + j);
        for (int i = 0; i < kScale; ++i) {
          QRgb px = line[x * kScale + i];
          a += qAlpha(px);
          r += qRed(px);
          g += qGreen(px);
          b += qBlue(px);
          fl += fline[x * kScale + i];
        }
      }
      size_t k = static_cast<size_t>(y) * W + x;
      cover[k] = a / (255.0 * kScale * kScale);
      flame[k] = a > 0 ? fl / a : 0;
      rgb[k] = a > 0
                   ? qRgb(static_cast<int>(r * 255 / a + 0.5), static_cast<int>(g * 255 / a + 0.5),
                          static_cast<int>(b * 255 / a + 0.5))
                   : qRgb(0, 0, 0);
    }
  std::vector<bool> solid(cover.size());
  for (size_t k = 0; k < cover.size(); ++k) solid[k] = cover[k] >= 0.5;

  // Every edge of the rectangle must hold a piece of the gun: where the thinnest tip grazes an edge
  // by less than half a pixel, its best covered pixel on that edge is taken.
  auto mend = [&](bool vertical, int line) {
    int n = vertical ? H : W;
    int best = -1;
    double bestCover = -1;
    for (int i = 0; i < n; ++i) {
      size_t k = vertical ? static_cast<size_t>(i) * W + line : static_cast<size_t>(line) * W + i;
      if (solid[k]) return;
      if (cover[k] > bestCover) bestCover = cover[k], best = i;
    }
    size_t k =
        vertical ? static_cast<size_t>(best) * W + line : static_cast<size_t>(line) * W + best;
    solid[k] = true;
    if (cover[k] <= 0) {
      // Nothing at all reached this edge: borrow the colour of the next pixel inward.
      int ix = vertical ? (line == 0 ? 1 : line - 1) : best;
      int iy = vertical ? best : (line == 0 ? 1 : line - 1);
      if (ix >= 0 && ix < W && iy >= 0 && iy < H) rgb[k] = rgb[static_cast<size_t>(iy) * W + ix];
    }
  };
  mend(true, 0);
  mend(true, W - 1);
  mend(false, 0);
  mend(false, H - 1);

  colour = QImage(W, H, QImage::Format_RGB888);
  mask = QImage(W, H, QImage::Format_RGB888);
  auto isSolid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < W && y < H && solid[static_cast<size_t>(y) * W + x];
  };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      size_t k = static_cast<size_t>(y) * W + x;
      if (!solid[k]) {
        colour.setPixelColor(x, y, QColor(0, 0, 0));
        mask.setPixelColor(x, y, QColor(255, 255, 255));
        continue;
      }
      mask.setPixelColor(x, y, QColor(0, 0, 0));
      QColor c = QColor::fromRgb(rgb[k]);
      bool rim =
          !isSolid(x - 1, y) || !isSolid(x + 1, y) || !isSolid(x, y - 1) || !isSolid(x, y + 1);
      if (rim && flame[k] < 0.5) c = scaled(c, 0.7);
      // Never pure black (that would read as "nothing here") and never the sheet's red filler.
      if (c.red() < 10 && c.green() < 10 && c.blue() < 10) c = QColor(10, 10, 12);
      if (c.red() == 255 && c.green() == 0 && c.blue() == 0) c = QColor(255, 16, 0);
      colour.setPixelColor(x, y, c);
    }
}

}  // namespace vh::guns
