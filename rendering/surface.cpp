/*
 * Copies, masks and fills rectangles of 32-bit pixels. Each copying routine first clips in offsets
 * relative to the requested rectangle, so source and destination stay aligned, and then works row
 * by row. Masked pictures are drawn either straight from two surfaces or from a packed block,
 * which has to be built first and then carries, for each row, the columns worth touching. Runs of
 * plain copies sharing one shift are merged by a downward sweep, and a companion routine paints
 * the parts of those rectangles that have no source.
 */
#include "rendering/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "state/numbers.h"

// The masked copies are most of the drawing; where the processor has wider vector instructions
// the loop is also built for them and the wider form is chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__)
#define VH_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define VH_WIDE_LOOPS
#endif

namespace vh {

// Negative sizes become zero. The pixel count uses the clamped members, which are declared, and so
// initialised, before the vector.
Surface::Surface(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

void Surface::fill(std::uint32_t c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
}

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
  // A negative position on either side moves the start inward for both. With dx = -5, sx = 0 and w
  // = 20, x0 becomes 5, so source columns 5 to 19 land on destination columns 0 to 14.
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
        // When the destination lies to the right in the same row, going forwards would read pixels
        // this loop has already changed, so it runs from the right end. SrcCopy needs no such
        // choice because memmove handles overlap.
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

namespace {
struct Clip {
  long long x0, y0, x1, y1;
  bool operator==(const Clip&) const = default;
};
Clip clipCopy(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
              int sy) {
  Clip c{0, 0, w, h};
  c.x0 = std::max({c.x0, -(long long)dx, -(long long)sx});
  c.y0 = std::max({c.y0, -(long long)dy, -(long long)sy});
  c.x1 = std::min({c.x1, (long long)dst.width() - dx, (long long)src.width() - sx});
  c.y1 = std::min({c.y1, (long long)dst.height() - dy, (long long)src.height() - sy});
  return c;
}
}  // namespace

bool blitMasked(Surface& dst, int dx, int dy, int w, int h, const Surface& mask, int mx, int my,
                const Surface& colour, int cx, int cy) {
  // With a shared surface, the colour pass would have to read pixels that the mask pass had
  // already altered, which one combined pass cannot reproduce.
  if (&dst == &mask || &dst == &colour) return false;
  const Clip c = clipCopy(dst, dx, dy, w, h, mask, mx, my);
  // Different clipping would leave some pixels with only the AND or only the OR, so the caller has
  // to make two separate copies instead.
  if (!(c == clipCopy(dst, dx, dy, w, h, colour, cx, cy))) return false;
  if (w <= 0 || h <= 0 || dst.empty() || mask.empty() || colour.empty()) return true;
  if (c.x1 <= c.x0 || c.y1 <= c.y0) return true;
  const int n = int(c.x1 - c.x0);
  constexpr int kAhead = 4;
  for (long long oy = c.y0; oy < c.y1; ++oy) {
    std::uint32_t* d = dst.row(int(dy + oy)) + (dx + c.x0);
    const std::uint32_t* m = mask.row(int(my + oy)) + (mx + c.x0);
    const std::uint32_t* s = colour.row(int(cy + oy)) + (cx + c.x0);
    // Sprites are small and scattered over large surfaces: ask for the rows ahead early, the
    // copy waits on memory rather than on arithmetic.
    if (oy + kAhead < c.y1) {
      for (int i = 0; i < n; i += 16) {
        __builtin_prefetch(d + kAhead * dst.width() + i, 1);
        __builtin_prefetch(m + kAhead * mask.width() + i);
        __builtin_prefetch(s + kAhead * colour.width() + i);
      }
    }
    // A white mask pixel with opaque black colour keeps the destination; a mask of 0xFF000000
    // clears it to black, and the OR then puts the colour in.
    for (int i = 0; i < n; ++i) d[i] = (d[i] & m[i]) | s[i];
  }
  return true;
}

PackedMasked packMasked(const Surface& mask, int mx, int my, const Surface& colour, int cx, int cy,
                        int w, int h) {
  // The sums are made in 64 bits so that a position near the int limit cannot wrap round and pass
  // as inside.
  const auto inside = [w, h](const Surface& s, int x, int y) {
    return x >= 0 && y >= 0 && (long long)x + w <= s.width() && (long long)y + h <= s.height();
  };
  if (w <= 0 || h <= 0 || !inside(mask, mx, my) || !inside(colour, cx, cy)) return {};
  // Spans are kept in 16 bits; wider pictures (none of the sheets has one) keep whole rows.
  const bool spans = w <= 0xFFFF;
  // Row y starts at 2 * y * w. For w = 3, row 2 has its mask at 12 to 14 and its colour at 15 to
  // 17.
  PackedMasked p{w, h, std::vector<std::uint32_t>(2 * std::size_t(w) * std::size_t(h)), {}};
  p.span.resize(std::size_t(h));
  for (int y = 0; y < h; ++y) {
    std::uint32_t* out = p.px.data() + 2 * std::size_t(y) * std::size_t(w);
    std::memcpy(out, mask.row(my + y) + mx, std::size_t(w) * sizeof(std::uint32_t));
    std::memcpy(out + w, colour.row(cy + y) + cx, std::size_t(w) * sizeof(std::uint32_t));
    // True for a pixel that leaves an opaque destination unchanged. The colour's alpha is ignored,
    // since the OR cannot alter an alpha of 0xFF.
    const auto keeps = [&](int x) {
      return out[x] == 0xFFFFFFFFu && (out[w + x] | kOpaque) == kOpaque;
    };
    // Only the two ends are trimmed; gaps inside stay in the span. If columns 0, 1 and 4 of a
    // 5-wide row change nothing, the span is [2, 4). A row that changes nothing ends with lo ==
    // hi.
    int lo = 0, hi = w;
    if (spans) {
      while (lo < hi && keeps(lo)) ++lo;
      while (hi > lo && keeps(hi - 1)) --hi;
    }
    p.span[std::size_t(y)] = {std::uint16_t(spans ? lo : 0), std::uint16_t(spans ? hi : 0)};
  }
  return p;
}

VH_WIDE_LOOPS void blitPacked(Surface& dst, int dx, int dy, const PackedMasked& p) {
  if (p.w <= 0 || p.h <= 0 || dst.empty()) return;
  // The picture lies wholly inside its sheets, so only the destination clips.
  const long long x0 = std::max(0LL, -(long long)dx), y0 = std::max(0LL, -(long long)dy);
  const long long x1 = std::min<long long>(p.w, (long long)dst.width() - dx);
  const long long y1 = std::min<long long>(p.h, (long long)dst.height() - dy);
  if (x1 <= x0 || y1 <= y0) return;
  // This has to be the same limit as in packMasked, which stores (0, 0) for wider pictures;
  // reading those spans here would skip every row.
  const bool spans = p.w <= 0xFFFF;
  for (long long oy = y0; oy < y1; ++oy) {
    long long a = x0, b = x1;
    if (spans) {
      a = std::max<long long>(a, p.span[std::size_t(oy)].first);
      b = std::min<long long>(b, p.span[std::size_t(oy)].second);
      if (b <= a) continue;
    }
    const int n = int(b - a);
    // The packed pixels are held in the picture's own vector, apart from the destination, so the
    // no-overlap promise holds and the loop can be vectorised.
    std::uint32_t* __restrict d = dst.row(int(dy + oy)) + (dx + a);
    const std::uint32_t* __restrict m = p.px.data() + 2 * std::size_t(oy) * std::size_t(p.w) + a;
    const std::uint32_t* __restrict s = m + p.w;
    for (int i = 0; i < n; ++i) d[i] = (d[i] & m[i]) | s[i];
  }
}

int pixelPos(double v) {
  constexpr double kFar = 1e8;
  // Limiting comes before the conversion, because turning a double outside int's range into an int
  // is undefined. The negated test catches NaN, for which every comparison is false.
  if (!(v > -kFar)) return -int(kFar);  // also NaN
  if (v > kFar) return int(kFar);
  return int(roundHalfEven(v));
}

}  // namespace vh

namespace vh {

// Besides being reordered, the list is clipped in place and loses rectangles with nothing to copy,
// so a caller that still needs the original ones must use them beforehand.
void copyUnion(Surface& dst, const Surface& src, int offx, int offy, std::vector<Rect>& rects) {
  if (dst.empty() || src.empty()) return;
  // Within one surface an earlier copy can change what a later one reads, so the rectangles are
  // copied one at a time in the given order.
  if (&dst == &src) {
    for (const Rect& r : rects)
      blit(dst, r.x, r.y, r.w, r.h, src, r.x + offx, r.y + offy, RasterOp::SrcCopy);
    return;
  }
  // Clip each rectangle against both surfaces.
  const long long dx0 = std::max(0, -offx), dy0 = std::max(0, -offy);
  // The source position is the destination plus the offset. With offx = -30, destination columns
  // below 30 have no source, so dx0 is 30.
  const long long dx1 = std::min<long long>(dst.width(), (long long)src.width() - offx);
  const long long dy1 = std::min<long long>(dst.height(), (long long)src.height() - offy);
  std::size_t kept = 0;
  for (const Rect& r : rects) {
    const long long x0 = std::max<long long>(r.x, dx0), y0 = std::max<long long>(r.y, dy0);
    const long long x1 = std::min<long long>((long long)r.x + r.w, dx1);
    const long long y1 = std::min<long long>((long long)r.y + r.h, dy1);
    // Compacting in place works because kept never runs ahead of the rectangle being read.
    if (x1 > x0 && y1 > y0) rects[kept++] = Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
  }
  rects.resize(kept);
  if (rects.empty()) return;
  // The sweep takes rectangles in order of their top row. It keeps pointers into this vector,
  // which must not be resized from here on.
  std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });

  // Sweep the rows. The spans of a row change only where a rectangle starts or ends, so they are
  // worked out again only there.
  std::vector<const Rect*> active;
  std::vector<std::pair<int, int>> spans;
  std::size_t next = 0;
  int y = rects[0].y;
  while (next < rects.size() || !active.empty()) {
    // With nothing active, jump over the empty rows to the next rectangle, which also ensures that
    // the loop below adds at least one.
    if (active.empty()) y = std::max(y, rects[next].y);
    while (next < rects.size() && rects[next].y <= y) {
      const Rect* r = &rects[next++];
      // Keeping the active rectangles ordered by x means that a new one can only join the last
      // span.
      active.insert(std::upper_bound(active.begin(), active.end(), r,
                                     [](const Rect* a, const Rect* b) { return a->x < b->x; }),
                    r);
    }
    spans.clear();
    // The current spans hold until the next rectangle starts or the first active one ends,
    // whichever comes sooner.
    int yEnd = next < rects.size() ? rects[next].y : std::numeric_limits<int>::max();
    for (const Rect* r : active) {
      yEnd = std::min(yEnd, r->y + r->h);
      // Touching spans merge too: [0, 10) and [10, 15) become [0, 15). The maximum keeps the end
      // from shrinking when a rectangle lies inside an earlier one.
      if (!spans.empty() && r->x <= spans.back().second) {
        spans.back().second = std::max(spans.back().second, r->x + r->w);
      } else {
        spans.emplace_back(r->x, r->x + r->w);
      }
    }
    for (; y < yEnd; ++y) {
      std::uint32_t* d = dst.row(y);
      const std::uint32_t* s = src.row(y + offy) + offx;
      for (const auto& [a, b] : spans) {
        std::memcpy(d + a, s + a, std::size_t(b - a) * sizeof(std::uint32_t));
      }
    }
    std::erase_if(active, [y](const Rect* r) { return r->y + r->h <= y; });
  }
}

// Given the same list, this has to run before copyUnion, whose clipping removes exactly the parts
// to be filled here.
void fillBeyond(Surface& dst, const Surface& src, int offx, int offy, const std::vector<Rect>& rects,
                std::uint32_t c) {
  if (dst.empty() || src.empty()) return;
  // The source surface in destination coordinates.
  const long long sx0 = -(long long)offx, sy0 = -(long long)offy;
  // For a source 100 wide and offx = -20, the covered columns are 20 to 119; a rectangle over
  // columns 0 to 149 is then filled at 0 to 19 and 120 to 149.
  const long long sx1 = sx0 + src.width(), sy1 = sy0 + src.height();
  // Pieces that come out empty or reversed are dropped here, so the four calls below need no case
  // distinctions.
  const auto fill = [&dst, c](long long x0, long long y0, long long x1, long long y1) {
    if (x1 > x0 && y1 > y0) dst.fillRect({int(x0), int(y0), int(x1 - x0), int(y1 - y0)}, c);
  };
  for (const Rect& r : rects) {
    const long long x0 = std::max<long long>(r.x, 0), y0 = std::max<long long>(r.y, 0);
    const long long x1 = std::min<long long>((long long)r.x + r.w, dst.width());
    const long long y1 = std::min<long long>((long long)r.y + r.h, dst.height());
    if (x1 <= x0 || y1 <= y0) continue;
    if (x0 >= sx0 && y0 >= sy0 && x1 <= sx1 && y1 <= sy1) continue;  // all of it has a source
    // Above and below the source, whole rows; beside it, the rows it spans.
    fill(x0, y0, x1, std::min(y1, sy0));
    fill(x0, std::max(y0, sy1), x1, y1);
    // Limiting the side pieces to the source's rows keeps them from overlapping the pieces above
    // and below.
    const long long my0 = std::max(y0, sy0), my1 = std::min(y1, sy1);
    fill(x0, my0, std::min(x1, sx0), my1);
    fill(std::max(x0, sx1), my0, x1, my1);
  }
}

}  // namespace vh
