/*
 * Turns per-pixel shader functions into finished cells of 24-bit sheets. shade() samples a shader
 * into a float Canvas, putOverBlack() and putMask() write that canvas into a colour picture and
 * its mask, and enforcePair() runs once both are filled, before save(). The noise and ramp
 * functions feed the shaders and keep no state; the font getters each hold one static family name.
 */
#include "tools/sheets/art.h"

#include <QFontDatabase>
#include <cstdio>

#include "tools/common/noise.h"

namespace vh::art {

namespace {

// Hashes a grid point to a repeatable value from 0 to 1, both ends included because 24 bits are
// divided by their own maximum. Negative coordinates simply wrap to unsigned.
float lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

QString registerFont(const char* path, const char* fallback) {
  int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
  // addApplicationFont returns -1 on failure; the fallback name is then returned and the program
  // carries on.
  if (id >= 0) {
    QStringList fams = QFontDatabase::applicationFontFamilies(id);
    if (!fams.isEmpty()) return fams.first();
  }
  std::fprintf(stderr, "gen_sheets: font %s missing, falling back to %s\n", path, fallback);
  return QString::fromUtf8(fallback);
}

}  // namespace

float noise(float x, float y, std::uint32_t seed) {
  return toolkit::valueNoise(x, y, [seed](int ix, int iy) { return lattice(ix, iy, seed); });
}

float fbm(float x, float y, std::uint32_t seed, int octaves) {
  return toolkit::fractalNoise(x, y, seed, octaves, 5.3f, noise);
}

Rgb fireRamp(float h) {
  // Heat above 1 stays at the palest colour. For example, 0.6 lies 0.4 of the way from orange to
  // yellow.
  h = clamp01(h);
  if (h < 0.25f) return mix(rgb(0, 0, 0), rgb(150, 12, 0), h / 0.25f);
  if (h < 0.5f) return mix(rgb(150, 12, 0), rgb(245, 90, 5), (h - 0.25f) / 0.25f);
  if (h < 0.75f) return mix(rgb(245, 90, 5), rgb(255, 190, 30), (h - 0.5f) / 0.25f);
  return mix(rgb(255, 190, 30), rgb(255, 250, 200), (h - 0.75f) / 0.25f);
}

Canvas shade(int w, int h, int ss, const Shader& shader) {
  Canvas out(w, h);
  const float inv = 1.0f / float(ss * ss);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < ss; ++sy) {
        for (int sx = 0; sx < ss; ++sx) {
          Rgba s = shader(x + (sx + 0.5f) / ss, y + (sy + 0.5f) / ss);
          float ca = clamp01(s.a);
          r += s.r * ca;
          g += s.g * ca;
          b += s.b * ca;
          a += ca;
        }
      }
      Rgba& p = out.at(x, y);
      p.a = a * inv;
      // Dividing by the summed coverage, not the sample count, keeps edge colours from darkening:
      // 4 covered samples of 16 give their own average colour and coverage 0.25. An uncovered
      // pixel stays zero and skips a division by zero.
      if (a > 0) {
        p.r = r / a;
        p.g = g / a;
        p.b = b / a;
      }
    }
  }
  return out;
}

void putOverBlack(QImage& dst, const Canvas& c, int ox, int oy) {
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      const Rgba& p = c.at(x, y);
      dst.setPixelColor(ox + x, oy + y, qc(Rgb{p.r * p.a, p.g * p.a, p.b * p.a}));
    }
  }
}

void putMask(QImage& dst, const Canvas& c, int ox, int oy, float threshold) {
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      dst.setPixelColor(ox + x, oy + y, c.at(x, y).a >= threshold ? Qt::black : Qt::white);
    }
  }
}

void enforcePair(QImage& colour, QImage& mask) {
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      QRgb m = mask.pixel(x, y);
      // Alpha is masked off, so RGB alone decides. The colour picture must be at least as large as
      // the mask.
      bool black = (m & 0xFFFFFF) == 0;
      if (!black) {
        mask.setPixel(x, y, 0xFFFFFFFFu);
        colour.setPixel(x, y, 0xFF000000u);
      }
    }
  }
}

QImage blank(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_RGB888);
  img.fill(fill);
  return img;
}

void save(const QImage& img, const QString& root, const QString& relPath) {
  toolkit::writePicture(img.convertToFormat(QImage::Format_RGB888), root + "/" + relPath, 9);
}

QString sansFamily() {
  // The static registers the file only on the first call.
  static QString f = registerFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans");
  return f;
}
QString sansBoldFamily() {
  static QString f =
      registerFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans");
  return f;
}
QString serifBoldFamily() {
  static QString f =
      registerFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "DejaVu Serif");
  return f;
}
QString serifFamily() {
  static QString f =
      registerFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "DejaVu Serif");
  return f;
}

}  // namespace vh::art
