// Small painting kit shared by the sheet generator: deterministic noise, colours, supersampled
// per-pixel shading into cells, and the rules that make a masked picture safe to draw with
// AND-then-OR copies (pure black/white masks, colour black wherever the mask is white).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/common/toolkit.h"

namespace vh::art {

using toolkit::clamp01;
using toolkit::kPi;
using toolkit::smooth;

// Colour with coverage; r, g, b are straight (not premultiplied), 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};
struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb rgb(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f};
}
inline Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb scale(Rgb a, float k) {
  return {a.r * k, a.g * k, a.b * k};
}
inline Rgb add(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline QColor qc(Rgb c) {
  return QColor(int(clamp01(c.r) * 255 + 0.5f), int(clamp01(c.g) * 255 + 0.5f),
                int(clamp01(c.b) * 255 + 0.5f));
}

// Deterministic generator for scatter and layout decisions.
using Rng = toolkit::Rng<float>;

// Value noise in [0, 1] and its fractal sum; seeded so that each use gets its own field.
float noise(float x, float y, std::uint32_t seed);
float fbm(float x, float y, std::uint32_t seed, int octaves = 4);

// Fire colour ramp: 0 black, through deep red, orange and yellow to a pale white-yellow at 1.
Rgb fireRamp(float heat);

// A straight-colour RGBA float picture used while shading.
struct Canvas {
  int w = 0, h = 0;
  std::vector<Rgba> px;
  Canvas(int width, int height) : w(width), h(height), px(std::size_t(width) * height) {}
  Rgba& at(int x, int y) { return px[std::size_t(y) * w + x]; }
  const Rgba& at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

// Shades a w x h picture with ss x ss samples per pixel. The shader gets the sample's position in
// pixels (0..w, 0..h) and returns a straight colour with coverage; the result is the
// coverage-weighted colour and the mean coverage of each pixel.
using Shader = std::function<Rgba(float x, float y)>;
Canvas shade(int w, int h, int ss, const Shader& shader);

// Writes a canvas into a 24-bit picture at (ox, oy): the colour over black, scaled by coverage.
void putOverBlack(QImage& dst, const Canvas& c, int ox, int oy);
// Writes a mask: black where coverage >= threshold, white elsewhere.
void putMask(QImage& dst, const Canvas& c, int ox, int oy, float threshold = 0.5f);

// Makes the pair safe: every pixel that is white in the mask becomes black in the colour picture,
// and any mask pixel that is neither pure black nor pure white becomes white.
void enforcePair(QImage& colour, QImage& mask);

// New 24-bit picture filled with one colour.
QImage blank(int w, int h, QColor fill = Qt::black);

// Saves a picture as PNG below root, creating the folder; aborts the program on failure.
void save(const QImage& img, const QString& root, const QString& relPath);

// The bundled-with-Debian fonts the pictures use, registered by file so that the output does not
// depend on the machine's font configuration.
QString sansFamily();
QString sansBoldFamily();
QString serifBoldFamily();
QString serifFamily();

}  // namespace vh::art
