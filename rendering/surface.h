// A 32-bit pixel surface and the one rectangle copy that every picture of the play field goes
// through. Pixels are 0xAARRGGBB with the alpha byte always 0xFF, so AND and OR of two pixels keep
// it, and a surface can be shown by the window code without conversion.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vh {

inline constexpr std::uint32_t kOpaque = 0xFF000000u;
inline constexpr std::uint32_t rgb(int r, int g, int b) {
  return kOpaque | (std::uint32_t(r & 0xFF) << 16) | (std::uint32_t(g & 0xFF) << 8) |
         std::uint32_t(b & 0xFF);
}
inline constexpr std::uint32_t kBlack = rgb(0, 0, 0);
inline constexpr std::uint32_t kWhite = rgb(255, 255, 255);

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const Rect&) const = default;
};

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, std::uint32_t fill = kBlack);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const std::uint32_t* row(int y) const {
    return pixels_.data() + std::size_t(y) * std::size_t(width_);
  }
  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
  // Points outside the surface are lost.
  void setPixel(int x, int y, std::uint32_t c) {
    if (contains(x, y)) row(y)[x] = c;
  }
  void fill(std::uint32_t c);
  void fillRect(Rect r, std::uint32_t c);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// The three raster operations of every copy.
enum class RasterOp {
  SrcCopy,   // destination = source
  SrcAnd,    // destination = destination AND source (masks)
  SrcPaint,  // destination = destination OR source (colour pictures, fire, caltrops)
};

// Copies the w x h rectangle at (sx, sy) of `src` to (dx, dy) of `dst` with `op`. The copy is
// clipped against both surfaces: only pixels whose source and destination both exist are touched.
// Returns the destination rectangle actually written (empty when nothing was).
Rect blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op);

// The mask convention in one pass: the same as blit(mask, SrcAnd) followed by blit(colour,
// SrcPaint) to the same place, for two sources of which both cover the copied rectangle the same
// way after clipping. Returns false, having done nothing, when their clipping differs.
bool blitMasked(Surface& dst, int dx, int dy, int w, int h, const Surface& mask, int mx, int my,
                const Surface& colour, int cx, int cy);

// A masked picture packed for drawing: the rows of its mask and of its colour picture stored one
// after the other in one block. Sheets are wide and the pictures narrow, so drawing straight from
// the sheets touches a fresh cache line for every row of both; from here the rows come in order.
struct PackedMasked {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;  // row y: w mask pixels, then w colour pixels
  // Row y changes an opaque destination only in columns [span[y].first, span[y].second): outside
  // them the mask is white and the colour black, which leave an opaque pixel as it is.
  std::vector<std::pair<std::uint16_t, std::uint16_t>> span;
};

// Packs the w x h rectangles at (mx, my) of `mask` and (cx, cy) of `colour`. Returns an empty
// picture (w == 0) unless both rectangles lie wholly inside their surfaces and w, h > 0.
PackedMasked packMasked(const Surface& mask, int mx, int my, const Surface& colour, int cx, int cy,
                        int w, int h);

// The same pixels as blitMasked from the surfaces `p` was packed from, to (dx, dy) of `dst`, whose
// pixels must be opaque (as every surface's are).
void blitPacked(Surface& dst, int dx, int dy, const PackedMasked& p);

// A real pixel position as a whole pixel: nearest whole number, halves to the even neighbour.
// Values too large for a pixel position are held far outside every surface.
int pixelPos(double v);

}  // namespace vh

namespace vh {

// Copies, with SRCCOPY, every rectangle of `rects` (destination coordinates) from `src` at the
// same place shifted by (offx, offy) into `dst`, touching each destination pixel once: the result
// equals copying the rectangles one after another, since all share one source and one shift.
// Clipped against both surfaces like blit. `rects` is reordered.
void copyUnion(Surface& dst, const Surface& src, int offx, int offy, std::vector<Rect>& rects);

// Fills with `c` the part of each rectangle of `rects` (destination coordinates, clipped to `dst`)
// whose source, at the same place shifted by (offx, offy), lies outside `src`: what copyUnion of
// the same rectangles leaves untouched because there is nothing to copy. Nothing when `src` is
// empty.
void fillBeyond(Surface& dst, const Surface& src, int offx, int offy, const std::vector<Rect>& rects,
                std::uint32_t c);

}  // namespace vh
