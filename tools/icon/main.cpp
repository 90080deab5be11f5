// gen_icon ROOT: draws the desktop icon, assets/vornhelm.png (256 x 256): a zombie seen from above
// on the dark forest floor of the map, reaching for the middle, caught in a red sight ring, with
// blood splashed round it. Fixed shapes and a fixed seed: the same file every run.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <random>

#include "tools/common/toolkit.h"

namespace {

constexpr int kSize = 256;

void floor(QPainter& p) {
  QPainterPath tile;
  tile.addRoundedRect(QRectF(4, 4, kSize - 8, kSize - 8), 40, 40);
  QRadialGradient ground(QPointF(128, 118), 170);
  ground.setColorAt(0, QColor(58, 62, 40));
  ground.setColorAt(0.6, QColor(30, 34, 22));
  ground.setColorAt(1, QColor(10, 12, 8));
  p.fillPath(tile, ground);
  p.setClipPath(tile);
  // Leaf litter and stones: small dull flecks.
  std::mt19937 rng(1217);
  std::uniform_real_distribution<double> pos(0, kSize);
  std::uniform_int_distribution<int> shade(-12, 12);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 420; ++i) {
    const double x = pos(rng);
    const double y = pos(rng);
    const int s = shade(rng);
    p.setBrush(QColor(48 + s, 50 + s, 32 + s, 150));
    p.drawEllipse(QPointF(x, y), 1.5 + (i % 3), 1 + (i % 2));
  }
  // Blood splashed round the zombie.
  std::normal_distribution<double> spread(0, 34);
  for (int i = 0; i < 160; ++i) {
    const double x = 128 + spread(rng);
    const double y = 150 + spread(rng) * 0.8;
    p.setBrush(QColor(110 + i % 60, 8, 8, 170));
    p.drawEllipse(QPointF(x, y), 2 + (i % 4), 2 + (i % 3));
  }
}

void arm(QPainter& p, QPointF shoulder, QPointF hand) {
  QPen sleeve(QColor(72, 58, 46), 17, Qt::SolidLine, Qt::RoundCap);
  p.setPen(sleeve);
  p.drawLine(shoulder, hand);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(118, 140, 78));
  p.drawEllipse(hand, 10, 10);
}

void zombie(QPainter& p) {
  p.setPen(Qt::NoPen);
  // Shadow, then shoulders in a torn shirt, arms reaching up the picture, the head on top.
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawEllipse(QPointF(134, 166), 74, 36);
  arm(p, QPointF(72, 160), QPointF(86, 78));
  arm(p, QPointF(184, 160), QPointF(172, 84));
  QRadialGradient shirt(QPointF(118, 150), 70);
  shirt.setColorAt(0, QColor(104, 84, 64));
  shirt.setColorAt(1, QColor(52, 40, 30));
  p.setBrush(shirt);
  p.drawEllipse(QPointF(128, 160), 66, 28);
  QRadialGradient skin(QPointF(118, 130), 44);
  skin.setColorAt(0, QColor(156, 178, 104));
  skin.setColorAt(0.7, QColor(104, 128, 70));
  skin.setColorAt(1, QColor(60, 78, 40));
  p.setBrush(skin);
  p.drawEllipse(QPointF(128, 150), 32, 34);
  // Rot and a wound on the scalp.
  p.setBrush(QColor(70, 92, 46, 200));
  p.drawEllipse(QPointF(114, 146), 8, 11);
  p.drawEllipse(QPointF(140, 164), 9, 6);
  p.setBrush(QColor(150, 16, 16));
  p.drawEllipse(QPointF(136, 134), 9, 5);
}

void sight(QPainter& p) {
  const QPointF c(128, 128);
  for (int glow = 4; glow >= 1; --glow) {
    QPen pen(QColor(255, 40, 20, 30 + 10 * (4 - glow)), 4 + 4 * glow);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 96, 96);
  }
  QPen ring(QColor(230, 24, 16), 6);
  p.setPen(ring);
  p.drawEllipse(c, 96, 96);
  QPen tick(QColor(230, 24, 16), 6, Qt::SolidLine, Qt::FlatCap);
  p.setPen(tick);
  for (int k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2;
    const QPointF dir(std::cos(a), std::sin(a));
    p.drawLine(c + dir * 80, c + dir * 116);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_icon SOURCE_ROOT\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QImage icon(kSize, kSize, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  {
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    floor(p);
    zombie(p);
    sight(p);
  }
  const QString path = QString::fromLocal8Bit(argv[1]) + "/assets/vornhelm.png";
  vh::toolkit::writePicture(icon, path, -1);
  std::printf("%s\n", qPrintable(path));
  return 0;
}
