#include "tools/sheets/fire.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "tools/sheets/art.h"

namespace vh::sheets {

using namespace vh::art;

namespace {

constexpr int kFrames = 36;
constexpr int kFireW = 110, kFireH = 100;
constexpr int kCaltropFrames = 30;
constexpr int kCaltropW = 75, kCaltropH = 70;

// Noise that drifts upward and returns to its start after one cycle (t in [0, 1)), so the 36
// frames play as an endless loop without a jump.
float loopNoise(float x, float y, float t, float drift, std::uint32_t seed) {
  float a = fbm(x, y + t * drift, seed);
  float b = fbm(x, y + (t - 1) * drift, seed);
  float w = smooth(0, 1, t);
  float v = a * (1 - w) + b * w;
  // Blending two fields flattens the contrast mid-cycle; stretch it back.
  float flat = 1.0f - 0.5f * std::sin(kPi * t);
  return clamp01(0.5f + (v - 0.5f) / std::sqrt(flat * flat + (1 - flat) * (1 - flat)));
}

// The node sits at (50, 40) of a fire frame: the spill spreads around it and flames rise above.
Rgba bigFire(float x, float y, float t) {
  const float cx = 52, cy = 60;
  float n = loopNoise(x * 0.09f, y * 0.045f, t, 4.0f, 41);
  float n2 = loopNoise(x * 0.2f, y * 0.1f, t, 7.0f, 42);
  float heat;
  if (y >= cy) {
    float dx = (x - cx) / 46.0f, dy = (y - cy) / 22.0f;
    float edge = 1 - (dx * dx + dy * dy);
    heat = std::min(edge * 1.6f, 0.55f + 0.35f * n) * (0.8f + 0.4f * n2) * 1.05f;
  } else {
    float h = (cy - y) / 60.0f;
    float sway = loopNoise(x * 0.04f, y * 0.025f, t, 2.0f, 44);
    float wob = (n2 - 0.5f) * 12.0f * h + (sway - 0.5f) * 36.0f * h;
    float half = 46.0f * std::pow(std::max(0.0f, 1 - h), 0.7f) + h;
    float across = std::fabs(x + wob - cx) / half;
    float shape = std::max(0.0f, 1 - across * across);
    heat = std::min(shape * 1.6f, 0.55f + 0.35f * n) * (0.8f + 0.4f * n2) * (1.05f - h) +
           (n - 0.5f) * 0.9f * h;
  }
  // The tallest tongues and the ones that sway furthest would reach past the frame and show a
  // straight cut edge on the ground; they die out a few pixels short of its top and sides instead.
  heat *= smooth(1.5f, 14.0f, y) * smooth(1.5f, 6.0f, std::min(x, kFireW - x));
  Rgb c = fireRamp((heat - 0.08f) * 1.35f);
  return {c.r, c.g, c.b, 1};
}

// A spent spill: glowing embers in a charred pool and a few low flames.
Rgba smallFire(float x, float y, float t) {
  const float cx = 51, cy = 52;
  float dx = (x - cx) / 40.0f, dy = (y - cy) / 20.0f;
  float pool = 1 - (dx * dx + dy * dy);
  Rgb c{0, 0, 0};
  if (pool > 0) {
    float ember = fbm(x * 0.35f, y * 0.35f, 51, 3);
    float pulse = 0.5f + 0.5f * std::sin(2 * kPi * (t * 2 + ember * 3));
    float glow =
        smooth(0.55f, 0.75f, ember) * (0.45f + 0.55f * pulse) * std::min(1.0f, pool * 2.5f);
    c = fireRamp(glow * 0.62f);
    c = add(c, scale(rgb(60, 10, 0), std::min(1.0f, pool * 2) * 0.6f));
  }
  float n = loopNoise(x * 0.12f, y * 0.1f, t, 3.0f, 52);
  float tongues = loopNoise(x * 0.2f, y * 0.05f, t, 2.0f, 53);
  float rise = (cy + 6 - y) / 24.0f;
  if (rise > 0 && rise < 1) {
    float col = smooth(0.45f, 0.7f, tongues) * (1 - std::fabs(dx) * 1.1f);
    float flame = col * (1 - rise) * (0.5f + 0.9f * n) - 0.1f;
    if (flame > 0) c = add(c, fireRamp(flame * 1.2f));
  }
  return {c.r, c.g, c.b, 1};
}

struct Caltrop {
  float x, y, turn;
};

void drawCaltrop(QPainter& p, const Caltrop& c) {
  p.save();
  p.translate(c.x, c.y);
  p.rotate(c.turn);
  // Three spikes lie on the ground; the fourth points up, seen as a bright knot in the middle.
  for (int k = 0; k < 3; ++k) {
    p.save();
    p.rotate(k * 120.0);
    QPainterPath spike;
    spike.moveTo(-1.2, 0);
    spike.lineTo(0, -4.6);
    spike.lineTo(1.2, 0);
    spike.closeSubpath();
    QLinearGradient g(QPointF(-1.3, 0), QPointF(1.3, 0));
    g.setColorAt(0, QColor(70, 74, 82));
    g.setColorAt(0.5, QColor(185, 190, 200));
    g.setColorAt(1, QColor(50, 54, 60));
    p.fillPath(spike, g);
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 238, 245));
  p.drawEllipse(QPointF(-0.3, -0.3), 1.2, 1.2);
  p.restore();
}

}  // namespace

void makeFireSheet(const QString& root) {
  QImage sheet = blank(3960, 270);
  for (int k = 0; k < kFrames; ++k) {
    float t = float(k) / kFrames;
    putOverBlack(sheet,
                 shade(kFireW, kFireH, 2, [&](float x, float y) { return bigFire(x, y, t); }),
                 kFireW * k, 0);
    putOverBlack(sheet,
                 shade(kFireW, kFireH, 2, [&](float x, float y) { return smallFire(x, y, t); }),
                 kFireW * k, 100);
  }
  // Caltrops: one scatter; later frames keep a shrinking prefix of it, so caltrops vanish one by
  // one.
  Rng rng(2203);
  std::vector<Caltrop> scatter;
  for (int attempt = 0; scatter.size() < 36 && attempt < 100000; ++attempt) {
    float x = rng.range(-1, 1), y = rng.range(-1, 1);
    if (x * x + y * y > 1) continue;
    Caltrop c{35 + x * 31, 31 + y * 26, rng.range(0, 120)};
    bool crowded = false;
    for (const Caltrop& o : scatter)
      if (std::hypot(o.x - c.x, o.y - c.y) < 7.0f) crowded = true;
    if (!crowded) scatter.push_back(c);
  }
  for (int k = 0; k < kCaltropFrames; ++k) {
    int n = int(scatter.size());
    int keep = int(std::lround(n - k * (n - 5) / 29.0));
    QImage frame(kCaltropW, kCaltropH, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::black);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < keep; ++i) drawCaltrop(p, scatter[std::size_t(i)]);
    p.end();
    QPainter s(&sheet);
    s.drawImage(kCaltropW * k, 200, frame);
  }
  QPainter s(&sheet);
  s.fillRect(QRect(kCaltropW * kCaltropFrames, 200, 3960 - kCaltropW * kCaltropFrames, 70),
             Qt::white);
  s.end();
  save(sheet, root, "assets/pictures/data22.png");
}

}  // namespace vh::sheets
