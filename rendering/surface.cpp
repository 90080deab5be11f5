#include "rendering/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "startup/numbers.h"

namespace vh {

Surface::Surface(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

void Surface::fill(std::uint32_t c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Surface::fillRect(Rect r, std::uint32_t c) {
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.w, width_), y1 = std::min(r.y + r.h, height_);
  for (int y = y0; y < y1; ++y) std::fill(row(y) + x0, row(y) + x1, c);
}

Rect blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op) {
  if (w <= 0 || h <= 0 || dst.empty() || src.empty()) return {};
  // Work in 64 bits: positions far outside (zombies spawn up to 1000 pixels off the map, loaded
  // games may hold anything) must not overflow while clipping.
  long long x0 = 0, y0 = 0, x1 = w, y1 = h;  // offsets inside the copied rectangle
  x0 = std::max({x0, -(long long)dx, -(long long)sx});
  y0 = std::max({y0, -(long long)dy, -(long long)sy});
  x1 = std::min({x1, (long long)dst.width() - dx, (long long)src.width() - sx});
  y1 = std::min({y1, (long long)dst.height() - dy, (long long)src.height() - sy});
  if (x1 <= x0 || y1 <= y0) return {};
  const int n = int(x1 - x0);
  const bool same = &dst == &src;
  for (long long oy = y0; oy < y1; ++oy) {
    // A copy within one surface whose rows overlap must read rows in the right order.
    const long long ry = (same && dy > sy) ? (y1 - 1 - (oy - y0)) : oy;
    std::uint32_t* d = dst.row(int(dy + ry)) + (dx + x0);
    const std::uint32_t* s = src.row(int(sy + ry)) + (sx + x0);
    switch (op) {
      case RasterOp::SrcCopy:
        std::memmove(d, s, std::size_t(n) * sizeof(std::uint32_t));
        break;
      case RasterOp::SrcAnd:
        if (same && d > s) {
          for (int i = n - 1; i >= 0; --i) d[i] &= s[i];
        } else {
          for (int i = 0; i < n; ++i) d[i] &= s[i];
        }
        break;
      case RasterOp::SrcPaint:
        if (same && d > s) {
          for (int i = n - 1; i >= 0; --i) d[i] |= s[i];
        } else {
          for (int i = 0; i < n; ++i) d[i] |= s[i];
        }
        break;
    }
  }
  return {int(dx + x0), int(dy + y0), n, int(y1 - y0)};
}

int pixelPos(double v) {
  constexpr double kFar = 1e8;
  if (!(v > -kFar)) return -int(kFar);  // also NaN
  if (v > kFar) return int(kFar);
  return int(roundHalfEven(v));
}

}  // namespace vh
