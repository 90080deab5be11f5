// The eight gun sheets and their gun-frame tables: each sheet is a packed atlas whose every
// rectangle the table names, and the drawing copies those rectangles blindly, so a single stray
// pixel of filler, a grey mask pixel or an overlap shows on screen.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "rendering/gunframes.h"

namespace vh {
namespace {

using Lookup = void (*)(double, double, std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&,
                        std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&);

// Where the centre of a standing picture may lie, in pixels from the unit's centre: ahead along
// the facing and out toward the hand's side. The Mini-gun has no such band: its pictures' centres
// only keep a distance from the unit's centre.
struct Reach {
  // Both ends of a band are allowed values. The right MP5's standing picture at facing 0 lies 15.5
  // ahead and 24.5 to the side, inside its bands of 7.7 to 19.3 and 16.1 to 25.0.
  double aheadLo, aheadHi, sideLo, sideHi;
};

// Ties a sheet on disk to the table that cuts it and to the lookup that answers from that table.
// The tests read the table through the pointer and compare the lookup against it, so the three
// must belong to the same gun and hand; a swapped pair fails in EveryLookupAnswersFromItsOwnTable.
struct Atlas {
  const char* name;
  const GunFrameTable* table;
  Lookup lookup;
  const char* file;
  int height;
  int hand;       // +1 right, -1 left
  // Compared with offsety plus frameheight, so it is the first row below the permitted area, not
  // the last row inside it.
  int boxBottom;  // the Mini-gun may use the whole 150 x 150 box, the others its top 140 rows
  // Empty for the two Mini-guns, which sends StandingPicturesKeepTheirReachAndTurnSmoothly to its
  // distance check instead of the bands.
  std::optional<Reach> reach;
};

// Feeds both the parameterised GunSheet suite and the two lookup tests that loop over it, so a
// sheet added here is covered by all of them. The array size and the suite's AllEight prefix have
// to follow such a change.
const std::array<Atlas, 8> kAtlases = {{
    {"minigunframeright", &kMinigunFrameRight, minigunframeright, "data2.png", 2026, 1, 150,
     std::nullopt},
    {"minigunframeleft", &kMinigunFrameLeft, minigunframeleft, "data3.png", 2017, -1, 150,
     std::nullopt},
    {"mp5frameright", &kMp5FrameRight, mp5frameright, "data4.png", 656, 1, 140,
     Reach{7.7, 19.3, 16.1, 25.0}},
    {"mp5frameleft", &kMp5FrameLeft, mp5frameleft, "data5.png", 656, -1, 140,
     Reach{7.2, 16.5, 16.5, 25.6}},
    {"pulseframeright", &kPulseFrameRight, pulseframeright, "data6.png", 1485, 1, 140,
     Reach{7.9, 21.5, 15.0, 25.0}},
    {"pulseframeleft", &kPulseFrameLeft, pulseframeleft, "data18.png", 1470, -1, 140,
     Reach{7.5, 20.9, 16.5, 25.8}},
    {"sniperframeleft", &kSniperFrameLeft, sniperframeleft, "data19.png", 910, -1, 140,
     Reach{3.0, 13.1, 16.0, 25.6}},
    {"shotgunframeright", &kShotgunFrameRight, shotgunframeright, "data23.png", 901, 1, 140,
     Reach{12.3, 24.4, 16.7, 27.0}},
}};

// The centre of an entry's picture seen from the unit's centre, which sits at (75, 70) in the gun
// box: how far ahead along facing f (0 looks down, 9 right) and how far out toward the hand.
struct Centre {
  double x, y, ahead, side;
};
// Takes the middle of the picture relative to the unit and turns it into the unit's own axes.
// Facings are ten degrees apart. For the right Mini-gun, row 0, facing 0, the entry is 17 x 83 at
// (39, 46): x = 39 + 8.5 - 75 = -27.5 and y = 46 + 41.5 - 70 = 17.5, which gives 17.5 ahead and
// 27.5 to the side.
Centre centreOf(const Atlas& a, int row, int facing) {
  const GunFrame& e = (*a.table)[row][facing];
  const double phi = facing * std::acos(-1.0) / 18;
  Centre c;
  c.x = e.offsetx + e.framewidth / 2.0 - 75;
  c.y = e.offsety + e.frameheight / 2.0 - 70;
  // Screen y grows downward, so facing 0 has its forward direction along +y and facing 9 along +x.
  // For the right MP5 at facing 9, x = 15.5 and y = 23.5 therefore become 15.5 ahead and 23.5 to
  // the side.
  c.ahead = std::sin(phi) * c.x + std::cos(phi) * c.y;
  // Facing down, the unit's right hand is on the screen's left.
  c.side = a.hand * (-std::cos(phi) * c.x + std::sin(phi) * c.y);
  return c;
}

// A sheet rectangle that covers x up to but not including x + w, and y likewise, so rectangles
// that merely touch do not overlap.
struct Rect {
  int x, y, w, h;
};

// Names the parameter in test output instead of dumping its bytes.
void PrintTo(const Atlas& a, std::ostream* os) {
  *os << a.name;
}

// A null image is handed back unconverted for the caller to assert on. The conversion to
// Format_RGB32 gives 32 bits a pixel, which the scan line cast to QRgb in the tiling test depends
// on.
QImage loadSheet(const Atlas& a) {
  QImage img(QString(VH_ASSETS_DIR) + "/pictures/" + a.file);
  return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

// The three colour tests are exact and ignore alpha. That works because PNG is lossless; there is
// no tolerance for a shade that is nearly right.
bool isRed(QRgb c) {
  return qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 0;
}
bool isBlack(QRgb c) {
  return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}
bool isWhite(QRgb c) {
  return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

class GunSheet : public ::testing::TestWithParam<Atlas> {};

// Paints every rectangle's index into a map of the sheet, which exposes overlaps at once, and then
// compares that map with the red pixels. Red must appear exactly where no rectangle lies, so the
// check catches both filler inside a picture and picture remains outside one.
TEST_P(GunSheet, RectanglesTileTheSheetOnTheGridOverRedFiller) {
  const Atlas& a = GetParam();
  QImage sheet = loadSheet(a);
  ASSERT_FALSE(sheet.isNull()) << a.file;
  ASSERT_EQ(sheet.width(), 710);
  ASSERT_EQ(sheet.height(), a.height);

  std::vector<Rect> rects;
  for (const auto& row : *a.table)
    for (const GunFrame& e : row) {
      // Colour and mask rectangles are pushed in turn and share one size, so entry k gives
      // rectangles 2k and 2k + 1. The trace below recovers the entry as i / 2: rectangle 91 is the
      // mask of entry 45, which is row 1, facing 9.
      rects.push_back({e.colourx, e.coloury, e.framewidth, e.frameheight});
      rects.push_back({e.maskx, e.masky, e.framewidth, e.frameheight});
    }
  // Six rows of 36 facings with two rectangles apiece: 6 * 36 * 2 = 432.
  ASSERT_EQ(rects.size(), 432u);

  // One cell per sheet pixel holding the index of the rectangle that covers it, or -1 while it is
  // free.
  std::vector<int> owner(static_cast<size_t>(710) * a.height, -1);
  int lowest = 0;
  for (size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    SCOPED_TRACE("rectangle " + std::to_string(i) + " of entry " + std::to_string(i / 2));
    ASSERT_GT(r.w, 0);
    ASSERT_GT(r.h, 0);
    // Must stay fatal and come before the painting loop: the indices into owner are computed from
    // these numbers, and a rectangle over the edge would write outside the vector or into the next
    // line.
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 710 && r.y + r.h <= a.height);
    EXPECT_EQ(r.x % 5, 0);
    EXPECT_EQ(r.y % 5, 0);
    // Tracks the first row below the lowest rectangle so far. The assertion above keeps it within
    // the sheet's height, so the difference checked after the loop cannot be negative; data2.png,
    // 2026 rows high, needs a rectangle reaching at least row 2023.
    lowest = std::max(lowest, r.y + r.h);
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        int& o = owner[static_cast<size_t>(y) * 710 + x];
        ASSERT_EQ(o, -1) << "overlaps rectangle " << o << " at (" << x << ", " << y << ")";
        o = static_cast<int>(i);
      }
  }
  EXPECT_LE(a.height - lowest, 3) << "pixel rows below the lowest rectangle";

  int strayRed = 0, missingRed = 0;
  for (int y = 0; y < a.height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
    for (int x = 0; x < 710; ++x) {
      bool covered = owner[static_cast<size_t>(y) * 710 + x] >= 0;
      if (covered && isRed(line[x])) ++strayRed;
      if (!covered && !isRed(line[x])) ++missingRed;
    }
  }
  EXPECT_EQ(strayRed, 0) << "red pixels inside rectangles";
  EXPECT_EQ(missingRed, 0) << "filler pixels that are not pure red";
}

// Walks colour and mask together, since both are cut with the same width and height. Black in the
// mask marks the gun and white marks the ground that has to show through.
TEST_P(GunSheet, MasksArePureAndColourIsBlackOutsideThem) {
  const Atlas& a = GetParam();
  QImage sheet = loadSheet(a);
  ASSERT_FALSE(sheet.isNull()) << a.file;
  for (int r = 0; r < 6; ++r)
    for (int f = 0; f < 36; ++f) {
      const GunFrame& e = (*a.table)[r][f];
      SCOPED_TRACE("row " + std::to_string(r) + " facing " + std::to_string(f));
      int impure = 0, litOutside = 0, blackInside = 0, solid = 0;
      // The limits start crossed over, so a picture with no lit pixel leaves them at width and -1
      // and fails the edge checks below instead of passing as a zero-sized box.
      int minX = e.framewidth, maxX = -1, minY = e.frameheight, maxY = -1;
      for (int y = 0; y < e.frameheight; ++y)
        for (int x = 0; x < e.framewidth; ++x) {
          QRgb m = sheet.pixel(e.maskx + x, e.masky + y);
          QRgb c = sheet.pixel(e.colourx + x, e.coloury + y);
          if (!isBlack(m) && !isWhite(m)) ++impure;
          // Channels up to 16 are tolerated under a white mask here. Such a dim pixel still counts
          // for the bounding box below, because that test asks for anything other than pure black.
          if (isWhite(m) && (qRed(c) > 16 || qGreen(c) > 16 || qBlue(c) > 16)) ++litOutside;
          if (isBlack(m)) {
            ++solid;
            // Pure black is reserved for the outside of the picture, so even the darkest part of a
            // gun needs a channel above zero.
            if (isBlack(c)) ++blackInside;
          }
          if (!isBlack(c)) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
          }
        }
      EXPECT_EQ(impure, 0) << "mask pixels neither black nor white";
      EXPECT_EQ(litOutside, 0) << "colour pixels lit where the mask is white";
      EXPECT_EQ(blackInside, 0) << "gun pixels that are pure black";
      EXPECT_GT(solid, 0);
      // Cut to the bounding box: the picture touches all four edges of its rectangle.
      EXPECT_EQ(minX, 0);
      EXPECT_EQ(minY, 0);
      EXPECT_EQ(maxX, e.framewidth - 1);
      EXPECT_EQ(maxY, e.frameheight - 1);
    }
}

// Works on the table alone and loads no sheet. It covers the six rows, whereas the narrower reach
// bands apply to row 0.
TEST_P(GunSheet, PicturesStayInTheGunBoxOnTheHandsSide) {
  const Atlas& a = GetParam();
  for (int r = 0; r < 6; ++r)
    for (int f = 0; f < 36; ++f) {
      const GunFrame& e = (*a.table)[r][f];
      SCOPED_TRACE("row " + std::to_string(r) + " facing " + std::to_string(f));
      EXPECT_GE(e.offsetx, 0);
      EXPECT_GE(e.offsety, 0);
      EXPECT_LE(e.offsetx + e.framewidth, 150);
      EXPECT_LE(e.offsety + e.frameheight, a.boxBottom);
      EXPECT_GT(centreOf(a, r, f).side, 10.0)
          << "the gun is not beside the body on its hand's side";
      // Compares size and placement but not the sheet coordinates. A row 0 entry copied to another
      // row is caught even if its pixels were packed elsewhere; one differing field is enough to
      // pass, as with the right Mini-gun at facing 0, whose offsetx goes from 39 in row 0 to 40 in
      // row 2.
      if (r > 0) {
        const GunFrame& s = (*a.table)[0][f];
        EXPECT_FALSE(e.framewidth == s.framewidth && e.frameheight == s.frameheight &&
                     e.offsetx == s.offsetx && e.offsety == s.offsety)
            << "repeats the standing picture";
      }
    }
}

// Being on the hand's side is not enough: a gun held too far out or too far ahead floats beside
// the body, and one that jumps between neighbouring facings twitches as the unit turns.
TEST_P(GunSheet, StandingPicturesKeepTheirReachAndTurnSmoothly) {
  const Atlas& a = GetParam();
  for (int f = 0; f < 36; ++f) {
    SCOPED_TRACE("facing " + std::to_string(f));
    if (a.reach) {
      const Centre c = centreOf(a, 0, f);
      const double slack = 1e-9;  // the turn's sine and cosine are not exact
      EXPECT_GE(c.ahead, a.reach->aheadLo - slack);
      EXPECT_LE(c.ahead, a.reach->aheadHi + slack);
      EXPECT_GE(c.side, a.reach->sideLo - slack);
      EXPECT_LE(c.side, a.reach->sideHi + slack);
      // Adding 35 instead of subtracting 1 keeps the index from going negative: facing 0 has 35
      // before it and facing 35 has 0 after it.
      const Centre before = centreOf(a, 0, (f + 35) % 36), after = centreOf(a, 0, (f + 1) % 36);
      // Measures how far the centre lies from the midpoint of its two neighbours. An even turn is
      // not zero here: on a circle of radius 30 with ten-degree steps the gap is 30 * (1 - cos
      // 10°), about 0.5, so the limit of 2.3 leaves room for rounding and changing picture sizes.
      EXPECT_LE(std::hypot(c.x - (before.x + after.x) / 2, c.y - (before.y + after.y) / 2), 2.3)
          << "jumps away from its neighbouring facings";
    } else {
      // Without bands, the distance from the unit's centre is limited in the walking and firing
      // rows too. The right Mini-gun's (-27.5, 17.5) at row 0, facing 0 is about 32.6 pixels away.
      for (int r = 0; r < 6; ++r) {
        const Centre c = centreOf(a, r, f);
        const double away = std::hypot(c.x, c.y);
        EXPECT_GE(away, 18.0) << "row " << r;
        EXPECT_LE(away, 37.0) << "row " << r;
      }
    }
  }
}

// The generator puts the lookup's name at the end of each test's name. GoogleTest needs these to
// be unique and made of letters, digits or underscores, so a new atlas name must keep to that.
INSTANTIATE_TEST_SUITE_P(AllEight, GunSheet, ::testing::ValuesIn(kAtlases),
                         [](const auto& info) { return std::string(info.param.name); });

// One pinned table entry. The eight values stand in the order colourx, coloury, framewidth,
// frameheight, maskx, masky, offsetx, offsety, the same order in which a lookup fills its
// arguments.
struct Fixed {
  const GunFrameTable* table;
  int row, facing;
  std::array<int, 8> v;
};

// Pins chosen entries to literal numbers. The other tests check that tables and sheets agree with
// each other, which would still hold if both were repacked together; here a repacking shows up as
// changed coordinates.
TEST(GunFrames, FixedEntriesAreExact) {
  const std::vector<Fixed> fixed = {
      {&kMinigunFrameRight, 0, 0, {0, 0, 17, 83, 20, 0, 39, 46}},
      {&kMinigunFrameRight, 0, 9, {160, 80, 88, 21, 0, 85, 47, 86}},
      {&kMinigunFrameRight, 0, 18, {690, 0, 18, 66, 690, 70, 92, 29}},
      {&kMinigunFrameRight, 0, 27, {140, 225, 76, 15, 490, 225, 22, 44}},
      {&kMinigunFrameRight, 1, 0, {55, 255, 17, 94, 650, 270, 39, 44}},
      {&kMinigunFrameRight, 1, 9, {295, 435, 99, 21, 395, 435, 45, 86}},
      {&kMinigunFrameRight, 1, 18, {690, 420, 18, 74, 160, 485, 92, 23}},
      {&kMinigunFrameRight, 1, 27, {585, 590, 86, 15, 0, 600, 14, 44}},
      {&kMinigunFrameRight, 2, 0, {205, 650, 17, 82, 225, 650, 40, 48}},
      {&kMinigunFrameRight, 5, 0, {215, 1570, 18, 85, 540, 1590, 38, 43}},
      {&kMinigunFrameLeft, 0, 0, {0, 0, 16, 83, 20, 0, 93, 46}},
      {&kMinigunFrameLeft, 0, 9, {0, 85, 76, 15, 375, 90, 51, 44}},
      {&kMinigunFrameLeft, 0, 18, {520, 110, 17, 66, 540, 110, 40, 29}},
      {&kMinigunFrameLeft, 0, 27, {250, 210, 88, 21, 340, 220, 14, 85}},
      {&kMinigunFrameLeft, 1, 0, {660, 120, 17, 94, 50, 275, 93, 44}},
      {&kMinigunFrameLeft, 1, 9, {605, 410, 87, 15, 0, 425, 48, 44}},
      {&kMinigunFrameLeft, 1, 18, {280, 455, 18, 74, 300, 455, 39, 23}},
      {&kMinigunFrameLeft, 1, 27, {100, 570, 101, 21, 495, 580, 4, 85}},
      {&kMp5FrameRight, 0, 0, {0, 0, 7, 45, 10, 0, 47, 63}},
      {&kMp5FrameRight, 0, 9, {580, 0, 51, 9, 635, 0, 65, 89}},
      {&kMp5FrameRight, 1, 9, {60, 135, 58, 10, 120, 135, 63, 89}},
      {&kMp5FrameRight, 0, 18, {670, 25, 6, 42, 215, 35, 94, 41}},
      {&kMp5FrameRight, 0, 27, {490, 70, 45, 11, 630, 70, 38, 48}},
      {&kMp5FrameLeft, 0, 0, {0, 0, 7, 45, 10, 0, 96, 63}},
      {&kMp5FrameLeft, 0, 9, {580, 0, 45, 11, 625, 0, 66, 48}},
      {&kMp5FrameLeft, 1, 9, {50, 135, 50, 9, 100, 135, 65, 48}},
      {&kMp5FrameLeft, 0, 18, {660, 15, 5, 41, 450, 30, 49, 41}},
      {&kMp5FrameLeft, 0, 27, {545, 70, 51, 10, 600, 70, 33, 89}},
      {&kPulseFrameRight, 0, 0, {0, 0, 8, 73, 10, 0, 46, 53}},
      {&kPulseFrameRight, 0, 9, {190, 65, 78, 14, 380, 65, 53, 87}},
      {&kPulseFrameRight, 1, 9, {130, 300, 87, 13, 220, 300, 51, 87}},
      {&kPulseFrameRight, 0, 18, {100, 75, 8, 62, 465, 85, 92, 31}},
      {&kPulseFrameRight, 0, 27, {520, 155, 68, 14, 230, 170, 25, 47}},
      {&kPulseFrameLeft, 0, 0, {0, 0, 9, 73, 10, 0, 96, 53}},
      {&kPulseFrameLeft, 0, 9, {230, 55, 68, 14, 410, 60, 56, 46}},
      {&kPulseFrameLeft, 1, 9, {445, 295, 76, 13, 310, 300, 53, 46}},
      {&kPulseFrameLeft, 0, 18, {130, 70, 8, 62, 290, 70, 48, 31}},
      {&kPulseFrameLeft, 0, 27, {75, 155, 78, 13, 240, 155, 18, 88}},
      {&kSniperFrameLeft, 0, 0, {0, 0, 7, 53, 10, 0, 95, 56}},
      {&kSniperFrameLeft, 0, 9, {580, 15, 54, 7, 635, 15, 57, 49}},
      {&kSniperFrameLeft, 1, 9, {185, 175, 61, 7, 250, 180, 56, 49}},
      {&kSniperFrameLeft, 0, 18, {260, 40, 7, 50, 150, 45, 47, 40}},
      {&kSniperFrameLeft, 0, 27, {315, 95, 61, 8, 380, 95, 33, 91}},
      {&kShotgunFrameRight, 0, 0, {0, 0, 9, 53, 10, 0, 44, 65}},
      {&kShotgunFrameRight, 0, 9, {580, 15, 61, 8, 645, 15, 66, 90}},
      {&kShotgunFrameRight, 1, 9, {65, 180, 72, 9, 140, 180, 61, 89}},
      {&kShotgunFrameRight, 0, 18, {340, 40, 7, 49, 240, 45, 95, 32}},
      {&kShotgunFrameRight, 0, 27, {445, 95, 51, 5, 500, 95, 29, 48}},
  };
  for (const Fixed& x : fixed) {
    const GunFrame& e = (*x.table)[x.row][x.facing];
    std::array<int, 8> got = {e.colourx, e.coloury, e.framewidth, e.frameheight,
                              e.maskx,   e.masky,   e.offsetx,    e.offsety};
    EXPECT_EQ(got, x.v) << "row " << x.row << " facing " << x.facing;
  }
}

// The left-hand table of the Mini-gun, the MP5 and the Pulse rifle is the right-hand one mirrored
// about the gun box's middle, facing (36 - f) mod 36, with the two halves of the walk swapped: the
// Mini-gun's within 2 pixels in every field, the others' within 10 (MP5) or 3 (Pulse rifle) and
// within 1 on average.
TEST(GunFrames, LeftHandTablesMirrorTheRightHandOnes) {
  struct Pair {
    const char* name;
    const GunFrameTable* right;
    const GunFrameTable* left;
    int mirrorWidth;  // a mirrored picture's offsetx is this minus offsetx and framewidth
    int most;
    double mean;
  } pairs[] = {
      {"Mini-gun", &kMinigunFrameRight, &kMinigunFrameLeft, 150, 2, 2},
      {"MP5", &kMp5FrameRight, &kMp5FrameLeft, 149, 10, 1},
      {"Pulse rifle", &kPulseFrameRight, &kPulseFrameLeft, 149, 3, 1},
  };
  // Rows 2 and 3 of one hand are compared with rows 4 and 5 of the other, and the reverse; rows 0
  // and 1 keep their partner.
  const int partnerRow[6] = {0, 1, 4, 5, 2, 3};
  for (const Pair& p : pairs) {
    double sum = 0;
    for (int r = 0; r < 6; ++r)
      for (int f = 0; f < 36; ++f) {
        const GunFrame& l = (*p.left)[r][f];
        // Mirroring turns facing 9 into 27 and leaves 0 and 18 in place; the modulo brings 36 back
        // to 0. The right MP5 at row 0, facing 9 is 51 wide at offsetx 65, so its mirror belongs
        // at 149 - 65 - 51 = 33, which is what the left table has at facing 27.
        const GunFrame& m = (*p.right)[partnerRow[r]][(36 - f) % 36];
        SCOPED_TRACE(std::string(p.name) + " row " + std::to_string(r) + " facing " +
                     std::to_string(f));
        const int apart[4] = {std::abs(l.framewidth - m.framewidth),
                              std::abs(l.frameheight - m.frameheight),
                              std::abs(l.offsetx - (p.mirrorWidth - m.offsetx - m.framewidth)),
                              std::abs(l.offsety - m.offsety)};
        for (int a : apart) {
          EXPECT_LE(a, p.most);
          sum += a;
        }
      }
    // The mean runs over 6 * 36 * 4 = 864 differences. For the MP5 and the Pulse rifle it is
    // stricter than the single limit, so a few larger deviations pass but a general shift does
    // not.
    EXPECT_LE(sum / (6 * 36 * 4), p.mean) << p.name;
  }
}

TEST(GunFrames, EveryLookupAnswersFromItsOwnTable) {
  for (const Atlas& a : kAtlases)
    for (int r = 0; r < 6; ++r)
      for (int f = 0; f < 36; ++f) {
        // Filled with a value that a valid entry cannot hold, so an output the lookup leaves
        // unwritten makes the comparison fail.
        std::int16_t v[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
        a.lookup(r, f, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        const GunFrame& e = (*a.table)[r][f];
        std::array<int, 8> want = {e.colourx, e.coloury, e.framewidth, e.frameheight,
                                   e.maskx,   e.masky,   e.offsetx,    e.offsety};
        std::array<int, 8> got = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
        ASSERT_EQ(got, want) << a.name << " row " << r << " facing " << f;
      }
}

// The lookups take doubles, so a row or facing has to be a whole number within the table to match.
// On a miss the eight outputs keep their former values, and a caller that reuses its variables
// goes on with the previous picture.
TEST(GunFrames, WholeRealsMatchAndAnythingElseWritesNothing) {
  std::int16_t v[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  mp5frameright(0.0, 35.0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
  EXPECT_EQ(v[2], kMp5FrameRight[0][35].framewidth);
  EXPECT_EQ(v[7], kMp5FrameRight[0][35].offsety);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Covers one step past either end, fractions and NaN. NaN compares false with everything, so a
  // lookup that merely rejected values below 0 or above the last index would let it through.
  const std::array<std::pair<double, double>, 9> misses = {
      {{6, 0}, {-1, 0}, {0, 36}, {0, -1}, {0, 0.5}, {0, 35.5}, {1.5, 3}, {nan, 0}, {0, nan}}};
  for (const Atlas& a : kAtlases)
    for (auto [row, facing] : misses) {
      std::int16_t w[8] = {-3, -3, -3, -3, -3, -3, -3, -3};
      a.lookup(row, facing, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
      for (std::int16_t x : w) EXPECT_EQ(x, -3) << a.name << " row " << row << " facing " << facing;
    }
}

// Where the drawing puts a picture: 75 left of and 70 above the unit's centre, plus the offset.
TEST(GunFrames, RightMinigunStandingDownLandsLeftOfTheBody) {
  std::int16_t v[8] = {};
  minigunframeright(0, 0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
  // With the unit at (1000, 1000), offsetx 39 and offsety 46 give 964 and 976.
  EXPECT_EQ(1000 - 75 + v[6], 964);
  EXPECT_EQ(1000 - 70 + v[7], 976);
  std::int16_t l[8] = {};
  minigunframeleft(0, 0, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
  // Column 75 of the gun box is the unit's centre. The right gun ends at 39 + 17 = 56, left of it,
  // and the left gun starts at 93, right of it.
  EXPECT_LT(v[6] + v[2], 75);
  EXPECT_GT(l[6], 75);
}

}  // namespace
}  // namespace vh
