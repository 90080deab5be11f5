/*
 * Checks the pixel copies against results worked out in a simpler way: by hand for small surfaces,
 * pixel by pixel, or with plain blits. The plain blit comes first, with its raster operations and
 * its clipping, because later tests take it as the reference for copyUnion, blitMasked and the
 * packed copy. The union tests draw their rectangles from a generator with a fixed seed, so a
 * failing round comes back on the next run. Destinations start with known contents, so a write
 * outside the expected area shows as well as a missing one.
 */
#include "rendering/surface.h"

#include <gtest/gtest.h>

#include <utility>

namespace vh {
namespace {

// A 4 x 4 destination of one colour and a 3 x 3 source whose pixel (x, y) is distinct.
Surface source3() {
  Surface s(3, 3);
  // Column and row go into separate channels, so a copy shifted along either axis shows up: pixel
  // (2, 1) is rgb(21, 11, 15).
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) s.setPixel(x, y, rgb(10 * x + 1, 10 * y + 1, 0x0F));
  return s;
}

// The operations work bit by bit in each channel. In red, 0xF0 and 0x3C give 0x30 for SrcAnd and
// 0xFC for SrcPaint.
TEST(Blit, RasterOpsCombinePixels) {
  const std::uint32_t d = rgb(0xF0, 0x0F, 0x33);
  const std::uint32_t s = rgb(0x3C, 0xFF, 0x0F);
  struct Case {
    RasterOp op;
    std::uint32_t want;
  } cases[] = {
      {RasterOp::SrcCopy, s},
      {RasterOp::SrcAnd, rgb(0x30, 0x0F, 0x03)},
      {RasterOp::SrcPaint, rgb(0xFC, 0xFF, 0x3F)},
  };
  for (const auto& c : cases) {
    // Two pixels wide, with only the right one copied: the left one shows whether the copy kept to
    // its rectangle.
    Surface dst(2, 1, d), src(2, 1, s);
    blit(dst, 1, 0, 1, 1, src, 0, 0, c.op);
    EXPECT_EQ(dst.pixel(1, 0), c.want) << int(c.op);
    EXPECT_EQ(dst.pixel(0, 0), d) << "outside the rectangle";
  }
}

// Black in the mask clears the ground and white keeps it; painting then adds the colour to the
// cleared pixel, while black colour adds nothing. The mask has to go first, or it would wipe out
// the sprite just painted.
TEST(Blit, MaskThenColourKeepsTheGroundAroundTheSprite) {
  Surface ground(2, 1, rgb(1, 2, 3));
  Surface mask(2, 1, kWhite), colour(2, 1, kBlack);
  mask.setPixel(0, 0, kBlack);
  colour.setPixel(0, 0, rgb(200, 100, 50));
  blit(ground, 0, 0, 2, 1, mask, 0, 0, RasterOp::SrcAnd);
  blit(ground, 0, 0, 2, 1, colour, 0, 0, RasterOp::SrcPaint);
  EXPECT_EQ(ground.pixel(0, 0), rgb(200, 100, 50));
  EXPECT_EQ(ground.pixel(1, 0), rgb(1, 2, 3));
}

TEST(Blit, ClipsAgainstBothSurfaces) {
  struct Case {
    const char* what;
    int dx, dy, w, h, sx, sy;
    // Cutting off the left or top must move the source origin by the same amount, and a negative
    // source origin moves the destination instead: with source origin (-1, -2) the first pixel
    // that exists lands on (1, 2), leaving 2 x 1 of the 3 x 3.
    Rect want;  // destination rectangle written
  } cases[] = {
      {"inside", 1, 1, 3, 3, 0, 0, {1, 1, 3, 3}},
      {"left edge of the destination", -1, 0, 3, 3, 0, 0, {0, 0, 2, 3}},
      {"top edge of the destination", 0, -2, 3, 3, 0, 0, {0, 0, 3, 1}},
      {"right edge of the destination", 2, 0, 3, 3, 0, 0, {2, 0, 2, 3}},
      {"bottom edge of the destination", 0, 3, 3, 3, 0, 0, {0, 3, 3, 1}},
      {"negative source origin", 0, 0, 3, 3, -1, -2, {1, 2, 2, 1}},
      {"source beyond its right and bottom", 0, 0, 3, 3, 1, 2, {0, 0, 2, 1}},
      {"wholly outside the destination", 5, 0, 3, 3, 0, 0, {}},
      {"far outside, no overflow", -2000000000, 0, 3, 3, 0, 0, {}},
      {"wholly outside the source", 0, 0, 3, 3, 3, 0, {}},
      {"zero width", 0, 0, 0, 3, 0, 0, {}},
      {"zero height", 0, 0, 3, 0, 0, 0, {}},
      {"negative size", 0, 0, -3, 3, 0, 0, {}},
  };
  const Surface src = source3();
  for (const auto& c : cases) {
    Surface dst(4, 4, kWhite);
    const Rect done = blit(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, RasterOp::SrcCopy);
    EXPECT_EQ(done, c.want) << c.what;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        const bool in =
            x >= c.want.x && x < c.want.x + c.want.w && y >= c.want.y && y < c.want.y + c.want.h;
        // Maps a destination pixel back through the unclipped arguments, so a clip that trims the
        // rectangle but forgets to shift the source fails here.
        const std::uint32_t want = in ? src.pixel(x - c.dx + c.sx, y - c.dy + c.sy) : kWhite;
        ASSERT_EQ(dst.pixel(x, y), want) << c.what << " at " << x << "," << y;
      }
    }
  }
}

// A surface without pixels may stand on either side; the copy then reports an empty rectangle and
// leaves the other surface alone.
TEST(Blit, EmptySurfacesCopyNothing) {
  Surface empty, dst(2, 2, kWhite);
  EXPECT_TRUE(blit(dst, 0, 0, 2, 2, empty, 0, 0, RasterOp::SrcCopy).empty());
  EXPECT_TRUE(blit(empty, 0, 0, 2, 2, dst, 0, 0, RasterOp::SrcCopy).empty());
  EXPECT_EQ(dst.pixel(1, 1), kWhite);
}

// Halves go to the even neighbour, so 1188.5 gives 1188 but 1189.5 gives 1190. Huge values are
// held at 100000000, which still fits an int.
TEST(PixelPos, RoundsHalvesToEven) {
  struct Case {
    double v;
    int want;
  } cases[] = {{0.5, 0},     {1.5, 2},       {2.5, 2},          {-0.5, 0},
               {-1.5, -2},   {1188.5, 1188}, {1189.5, 1190},    {2.4999, 2},
               {-50.5, -50}, {-51.5, -52},   {1e300, 100000000}};
  for (const auto& c : cases) EXPECT_EQ(pixelPos(c.v), c.want) << c.v;
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// Many overlapping rectangles copied as one union give the pixels of copying them one by one.
TEST(CopyUnion, EqualsCopyingOneByOne) {
  // Ten pixels larger than the destination each way: with an offset of 10 the last column still
  // has a source (79 + 10 = 89), while negative offsets reach past the left or top edge.
  Surface src(90, 70);
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 90; ++x) src.setPixel(x, y, rgb(x, y, x ^ y));
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    // Unsigned arithmetic wraps, which this generator relies on. The low eight bits are dropped
    // because they repeat after few steps.
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % unsigned(n));
  };
  for (int round = 0; round < 50; ++round) {
    const int offx = next(21) - 10, offy = next(21) - 10;
    std::vector<Rect> rects;
    const int count = 1 + next(40);
    // Corners start at -20 and sizes at 0, so the list also holds empty rectangles and ones
    // hanging over an edge.
    for (int i = 0; i < count; ++i)
      rects.push_back({next(100) - 20, next(80) - 20, next(40), next(30)});
    Surface one(80, 60, kWhite), all(80, 60, kWhite);
    for (const Rect& r : rects)
      blit(one, r.x, r.y, r.w, r.h, src, r.x + offx, r.y + offy, RasterOp::SrcCopy);
    // One offset serves the whole list, so a pixel under several rectangles has the same source in
    // all of them; that is why copying it once must equal copying it repeatedly.
    copyUnion(all, src, offx, offy, rects);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x)
        ASSERT_EQ(all.pixel(x, y), one.pixel(x, y)) << round << " " << x << "," << y;
  }
}

// After copyUnion and fillBeyond of the same rectangles, each pixel they cover holds its source
// pixel where there is one and the fill colour where the source lies off the source surface;
// pixels outside every rectangle keep what they held.
TEST(FillBeyond, CoversWhatTheCopyCannotReach) {
  Surface src(40, 30);
  // Blue is 200 throughout, so a source pixel can't be mistaken for the fill (blue 3) or the white
  // ground.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) src.setPixel(x, y, rgb(x, y, 200));
  const std::uint32_t fill = rgb(1, 2, 3);
  std::uint32_t seed = 777;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % unsigned(n));
  };
  for (int round = 0; round < 60; ++round) {
    // The source can sit anywhere over the destination, also partly or wholly off it.
    const int offx = next(81) - 50, offy = next(61) - 40;
    std::vector<Rect> rects;
    const int count = 1 + next(12);
    for (int i = 0; i < count; ++i)
      rects.push_back({next(90) - 20, next(70) - 20, next(40), next(30)});
    Surface want(60, 45, kWhite), got(60, 45, kWhite);
    for (const Rect& r : rects)
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          // Rectangles may hang over the destination; those pixels are skipped, since setPixel is
          // meant for coordinates on the surface.
          if (!want.contains(x, y)) continue;
          const int sx = x + offx, sy = y + offy;
          want.setPixel(x, y, src.contains(sx, sy) ? src.pixel(sx, sy) : fill);
        }
    std::vector<Rect> copied = rects;
    // The fill runs first and the copy lays the source pixels over it. Where there is no source
    // pixel, the colour can come from the fill alone.
    fillBeyond(got, src, offx, offy, rects, fill);
    copyUnion(got, src, offx, offy, copied);
    for (int y = 0; y < 45; ++y)
      for (int x = 0; x < 60; ++x)
        ASSERT_EQ(got.pixel(x, y), want.pixel(x, y)) << round << " " << x << "," << y;
  }
  // An empty source fills nothing: a game without pictures draws nothing.
  Surface dst(10, 10, kWhite);
  fillBeyond(dst, Surface(), 0, 0, {{0, 0, 10, 10}}, fill);
  EXPECT_EQ(dst.pixel(5, 5), kWhite);
}

TEST(BlitMasked, EqualsAndThenPaintAndRefusesDifferentClipping) {
  Surface mask(6, 1, kWhite), colour(6, 1, kBlack), small(3, 1, kBlack);
  mask.setPixel(2, 0, kBlack);
  colour.setPixel(2, 0, rgb(9, 8, 7));
  colour.setPixel(3, 0, rgb(1, 0, 0));  // a faint fringe outside the mask
  Surface fused(6, 1, rgb(100, 100, 100)), twice = fused;
  // Starting at -1 shifts the sprite one to the left: the masked pixel 2 lands on 1 and the fringe
  // pixel 3 on 2, where painting red 1 over 100 gives 101.
  ASSERT_TRUE(blitMasked(fused, -1, 0, 6, 1, mask, 0, 0, colour, 0, 0));
  blit(twice, -1, 0, 6, 1, mask, 0, 0, RasterOp::SrcAnd);
  blit(twice, -1, 0, 6, 1, colour, 0, 0, RasterOp::SrcPaint);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(fused.pixel(x, 0), twice.pixel(x, 0)) << x;
  // The colour sheet is 3 wide and the mask 6, so the two would be clipped differently and one
  // shared pass can't stand for both copies.
  EXPECT_FALSE(blitMasked(fused, 0, 0, 6, 1, mask, 0, 0, small, 0, 0));
}

TEST(PackedMasked, EqualsAndThenPaintAtEveryEdge) {
  // Pictures come from inside bigger sheets; the packed copy must clip like the two copies.
  // The pictures' borders are see-through as in the sheets (white mask, black colour) on rows
  // of every kind: wholly see-through, trimmed at either end, see-through only inside.
  Surface mask(20, 12, kWhite), colour(20, 12, kBlack);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) {
      // Row 0 is clear for x below 5 and above 15, row 3 for x below 6 and above 14, so the
      // trimmed ends vary by row; row 1 is clear just at 7 to 9.
      const bool clear = y == 4 || (y % 3 == 0 && (x < 5 + y / 3 || x > 15 - y / 3)) ||
                         (y % 3 == 1 && x > 6 && x < 10);
      if (clear) continue;
      // Some coloured pixels keep a white mask, so the packed form must also carry colour that is
      // painted over ground the mask does not clear.
      if ((x * 7 + y * 3) % 5 < 2) mask.setPixel(x, y, kBlack);
      colour.setPixel(x, y, rgb(x * 11, y * 17, (x + y) % 3));
    }
  const Surface ground = [] {
    Surface s(16, 10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 16; ++x) s.setPixel(x, y, rgb(x * 9, 200, y * 13));
    return s;
  }();
  // The mask and colour pictures start at different points of their sheets, which catches a
  // packing that uses one origin for both.
  const PackedMasked p = packMasked(mask, 3, 2, colour, 5, 1, 9, 7);
  ASSERT_EQ(p.w, 9);
  for (auto [dx, dy] : {std::pair{0, 0},
                        {4, 2},
                        {-3, 1},
                        {12, 5},
                        {-8, -6},
                        {7, -5},
                        {16, 0},
                        {-9, 0},
                        {3, 10},
                        {-100000000, 3}}) {
    // The positions range from fully inside to just off an edge, such as x = 16 or x = -9 for a
    // picture 9 wide. At (-8, -6) a single corner pixel remains visible.
    Surface packed = ground, twice = ground;
    blitPacked(packed, dx, dy, p);
    blit(twice, dx, dy, 9, 7, mask, 3, 2, RasterOp::SrcAnd);
    blit(twice, dx, dy, 9, 7, colour, 5, 1, RasterOp::SrcPaint);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 16; ++x)
        ASSERT_EQ(packed.pixel(x, y), twice.pixel(x, y)) << dx << "," << dy << " " << x << "," << y;
  }
  // A picture reaching out of either sheet is not packed.
  EXPECT_EQ(packMasked(mask, 12, 0, colour, 0, 0, 9, 7).w, 0);
  // A width of 0 marks the refusal. Here the colour rows run to 6 + 7 = 13 of 12; in the check
  // before, the mask columns run to 12 + 9 = 21 of 20.
  EXPECT_EQ(packMasked(mask, 0, 0, colour, 0, 6, 9, 7).w, 0);
  EXPECT_EQ(packMasked(mask, -1, 0, colour, 0, 0, 9, 7).w, 0);
}

}  // namespace
}  // namespace vh
