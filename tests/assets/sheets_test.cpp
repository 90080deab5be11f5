// The body, fire and wall sheets, the panel pictures and the title slides. The drawing code copies
// fixed rectangles out of them with AND/OR raster operations, so a wrong size, a grey mask pixel or
// a colour pixel outside its mask shows on screen as a stray shape or a lightened square.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "rendering/sheets.h"
#include "rendering/wallplaces.h"

namespace vh {
namespace {

QString picturePath(const QString& file) {
  return QString(VH_ASSETS_DIR) + "/pictures/" + file;
}

// A file that is missing or cannot be read comes back as a null image for the caller to assert on.
// Converting the rest to Format_RGB32 sets alpha to 0xFF, which the comparisons with kBlack and
// kWhite rely on.
QImage load(const QString& file) {
  QImage img(picturePath(file));
  return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}
QImage sheet(int index) {
  return load(QString("data%1.png").arg(index));
}

// Both include the opaque alpha byte, so they compare equal only with pixels of an opaque image
// such as load returns.
constexpr QRgb kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;

// These colour sheets share the mask data1, and the zombie sheets below share data13, so a changed
// outline in either mask affects its whole group.
constexpr int kUnitSheets[14] = {0, 7, 8, 9, 10, 11, 14, 15, 16, 17, 24, 25, 26, 27};
constexpr int kZombieSheets[6] = {12, 28, 29, 30, 31, 32};
constexpr int kFloorSheet = 37;  // cut from the decoded map picture by the map generator

TEST(Sheets, EverySheetHasItsCatalogueSize) {
  for (int i = 0; i < kSheetCount; ++i) {
    // The floor sheet may be absent and is then passed over, but when it exists its size is
    // checked like the others.
    if (i == kFloorSheet && !QFile::exists(picturePath("data37.png"))) continue;
    QImage img = sheet(i);
    ASSERT_FALSE(img.isNull()) << "data" << i << ".png missing";
    EXPECT_EQ(img.width(), kSheetSizes[std::size_t(i)].w) << "data" << i;
    EXPECT_EQ(img.height(), kSheetSizes[std::size_t(i)].h) << "data" << i;
  }
}

TEST(Sheets, PanelPicturesAndSlidesHaveTheirSizes) {
  const struct {
    const char* file;
    int w, h;
  } pictures[] = {
      {"panel-Picture1.png", 160, 408}, {"panel-Picture5.png", 160, 168},
      {"panel-Picture6.png", 160, 216}, {"panel-Picture12.png", 160, 168},
      {"panel-Picture13.png", 145, 57}, {"panel-Picture14.png", 160, 296},
      {"panel-Picture15.png", 120, 30}, {"panel-Picture10.png", 160, 56},
      {"panel-Picture9.png", 170, 150}, {"slide0.png", 640, 480},
      {"slide1.png", 640, 480},         {"slide2.png", 640, 480},
      {"slide3.png", 640, 480},         {"slide4.png", 640, 480},
      {"slide5.png", 640, 480},
  };
  for (const auto& p : pictures) {
    QImage img = load(p.file);
    ASSERT_FALSE(img.isNull()) << p.file << " missing";
    EXPECT_EQ(img.size(), QSize(p.w, p.h)) << p.file;
  }
}

// Counts the pixels of a picture that are neither pure black nor pure white.
int greyPixels(const QImage& img) {
  // Compares whole 32-bit pixels along each scan line, so the image must have come through load;
  // another pixel format would make the cast read wrong values.
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (row[x] != kBlack && row[x] != kWhite) ++n;
  }
  return n;
}

TEST(Sheets, MasksArePureBlackAndWhite) {
  for (int i : {1, 13, 20, 34, 36}) {
    QImage img = sheet(i);
    ASSERT_FALSE(img.isNull()) << "data" << i;
    EXPECT_EQ(greyPixels(img), 0) << "data" << i;
  }
}

// Colour pixels that are not black where the mask is white: each one would lighten the ground.
int strayColour(const QImage& colour, const QImage& mask) {
  // Walks the mask's dimensions and reads the colour picture at the same places, so the two must
  // be equally large; the caller asserts that first. Unlike the gun sheets, no dim shade is
  // tolerated.
  int n = 0;
  for (int y = 0; y < mask.height(); ++y) {
    const QRgb* c = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
    const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < mask.width(); ++x)
      if (m[x] == kWhite && c[x] != kBlack) ++n;
  }
  return n;
}

// Under a white mask the AND keeps the ground and the OR then adds the colour's bits, so black is
// the one colour that changes nothing. A ground channel of 64 with a stray 8 over it would come
// out as 72.
TEST(Sheets, ColourIsBlackWhereverItsMaskIsWhite) {
  std::vector<std::pair<int, int>> pairs;
  for (int s : kUnitSheets) pairs.push_back({s, 1});
  for (int s : kZombieSheets) pairs.push_back({s, 13});
  pairs.push_back({21, 20});
  pairs.push_back({33, 34});
  pairs.push_back({35, 36});
  for (auto [c, m] : pairs) {
    QImage colour = sheet(c), mask = sheet(m);
    ASSERT_EQ(colour.size(), mask.size()) << "data" << c << " / data" << m;
    EXPECT_EQ(strayColour(colour, mask), 0) << "data" << c << " over mask data" << m;
  }
}

// Body sheets hold 36 facings across and 6 rows down in cells of 50 pixels, 1800 x 300 in total.
// Facing 9 in row 2 starts at (450, 100).
QImage cell(const QImage& img, int facing, int row) {
  return img.copy(50 * facing, 50 * row, 50, 50);
}

bool rowsEqual(const QImage& img, int a, int b) {
  return img.copy(0, 50 * a, img.width(), 50) == img.copy(0, 50 * b, img.width(), 50);
}

// Row 0 is the standing pose and row 1 the firing one. The masks 13 and 20 are included with the
// colour sheets, so neither the picture nor its outline changes between the two rows.
TEST(Sheets, ZombiesAndBurningHaveNoFiringPose) {
  std::vector<int> sheets(std::begin(kZombieSheets), std::end(kZombieSheets));
  sheets.insert(sheets.end(), {13, 20, 21});
  for (int s : sheets) EXPECT_TRUE(rowsEqual(sheet(s), 0, 1)) << "data" << s;
}

TEST(Sheets, UnitMaskIsOneDiscForStandingAndFiring) {
  QImage mask = sheet(1);
  EXPECT_TRUE(rowsEqual(mask, 0, 1));
  QImage first = cell(mask, 0, 0);
  int across = 0;
  // Measures the disc along the cell's middle line. A width of 40 to 48 leaves at least two of the
  // 50 pixels free, so the disc does not fill the cell from edge to edge.
  for (int x = 0; x < 50; ++x) across += first.pixel(x, 25) == kBlack ? 1 : 0;
  EXPECT_GE(across, 40);
  EXPECT_LE(across, 48);
  for (int f = 0; f < 36; ++f)
    for (int r = 0; r < 6; ++r)
      EXPECT_EQ(cell(mask, f, r), first) << "facing " << f << " row " << r;
}

bool hasLight(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != kBlack) return true;
  return false;
}

TEST(Sheets, EveryBodyCellShowsSomethingAndFacingsDiffer) {
  std::vector<int> sheets(std::begin(kUnitSheets), std::end(kUnitSheets));
  sheets.insert(sheets.end(), std::begin(kZombieSheets), std::end(kZombieSheets));
  sheets.push_back(21);
  for (int s : sheets) {
    QImage img = sheet(s);
    for (int r = 0; r < 6; ++r)
      for (int f = 0; f < 36; ++f) {
        QImage c = cell(img, f, r);
        EXPECT_TRUE(hasLight(c)) << "data" << s << " facing " << f << " row " << r;
        // Sheet 21 has to show something in each cell but may repeat a picture from one facing to
        // the next. For the others, facing 35 is compared with 0, so the turn is checked all the
        // way round.
        if (s != 21) {
          EXPECT_NE(c, cell(img, (f + 1) % 36, r))
              << "data" << s << " facing " << f << " row " << r;
        }
      }
  }
}

// Zombies must differ from standing in the walking rows 2 to 5. Units are checked in row 1
// instead, the row that has to stay unchanged for zombies.
TEST(Sheets, WalkingRowsMoveAndFiringRowLightsUnits) {
  for (int s : kZombieSheets) {
    QImage img = sheet(s);
    for (int r = 2; r < 6; ++r) EXPECT_FALSE(rowsEqual(img, 0, r)) << "data" << s << " row " << r;
  }
  for (int s : kUnitSheets) EXPECT_FALSE(rowsEqual(sheet(s), 0, 1)) << "data" << s;
}

// The band is 70 pixels high from y = 200. Its 30 frames of 75 pixels end at x = 30 * 75 = 2250,
// and the rest, up to the sheet's width of 36 * 110 = 3960, has to be white.
TEST(Sheets, CaltropsBandIsWhiteFromX2250AndThinsOut) {
  QImage fire = sheet(22);
  int stray = 0;
  for (int y = 200; y < 270; ++y)
    for (int x = 2250; x < 3960; ++x) stray += fire.pixel(x, y) != kWhite ? 1 : 0;
  EXPECT_EQ(stray, 0);
  // Frame 0 is the full scatter; each later frame shows no more caltrops than the one before.
  auto lit = [&](int k) {
    int n = 0;
    for (int y = 200; y < 270; ++y)
      for (int x = 75 * k; x < 75 * k + 75; ++x) n += fire.pixel(x, y) != kBlack ? 1 : 0;
    return n;
  };
  int before = lit(0);
  EXPECT_GT(before, 0);
  for (int k = 1; k < 30; ++k) {
    int now = lit(k);
    EXPECT_LE(now, before) << "frame " << k;
    before = now;
  }
  EXPECT_GT(before, 0) << "frame 29 still shows a few";
  // By now before holds the count of frame 29. If that frame has 10 lit pixels, frame 0 needs at
  // least 31, so a scatter that hardly thins out fails even though no step increases.
  EXPECT_GT(lit(0), 3 * before);
}

// Both fires run in 36 frames of 110 x 100 pixels, the bands starting at y = 0 and y = 100. The
// last frame is compared with the first as well, since the modulo takes 35 on to 0.
TEST(Sheets, FireFramesAnimate) {
  QImage fire = sheet(22);
  for (int band : {0, 100})
    for (int k = 0; k < 36; ++k) {
      QImage frame = fire.copy(110 * k, band, 110, 100);
      EXPECT_TRUE(hasLight(frame)) << "band " << band << " frame " << k;
      EXPECT_NE(frame, fire.copy(110 * ((k + 1) % 36), band, 110, 100))
          << "band " << band << " frame " << k;
    }
}

// A frame is copied on its own, so anything lit on its outermost rows or columns is a flame or a
// caltrop cut off by the frame's edge: on the ground it shows as a straight edge.
TEST(Sheets, FireAndCaltropsFramesStayInsideTheirEdges) {
  QImage fire = sheet(22);
  struct Band {
    const char* name;
    int y, frames, w, h;
  };
  const Band bands[] = {{"large fire", 0, 36, 110, 100},
                        {"small fire", 100, 36, 110, 100},
                        {"caltrops", 200, 30, 75, 70}};
  for (const Band& b : bands)
    for (int k = 0; k < b.frames; ++k) {
      // Frames lie side by side without a gap, so the right edge of one is next to the left edge
      // of the following one. The last caltrops frame covers x = 2175 to 2249.
      const int x0 = b.w * k;
      int top = 0, bottom = 0, left = 0, right = 0;
      for (int x = x0; x < x0 + b.w; ++x) {
        top += fire.pixel(x, b.y) != kBlack ? 1 : 0;
        bottom += fire.pixel(x, b.y + b.h - 1) != kBlack ? 1 : 0;
      }
      for (int y = b.y; y < b.y + b.h; ++y) {
        left += fire.pixel(x0, y) != kBlack ? 1 : 0;
        right += fire.pixel(x0 + b.w - 1, y) != kBlack ? 1 : 0;
      }
      // Corner pixels are counted in two of the four sums, which does not matter because the
      // expected total is zero.
      EXPECT_EQ(top + bottom + left + right, 0)
          << b.name << " frame " << k << ": lit pixels on the top " << top << ", bottom " << bottom
          << ", left " << left << ", right " << right << " edge";
    }
}

// Counts the black mask pixels of each wall in both states. The damaged one must keep some but
// fewer than the intact one, and the intact one must fill more than a fifth of its place: over
// 1000 pixels for a place of 100 x 50.
TEST(Sheets, BarricadesStandInsideTheirPlacesAndDamageRemovesSome) {
  QImage intact = sheet(34), damaged = sheet(36);
  QImage inPlace(intact.size(), QImage::Format_RGB32);
  inPlace.fill(kBlack);
  // Walls are numbered from 1, so entry 0 of kWallPlaces is left out. The coordinates sx and sy
  // refer to the sheet, not to the map.
  for (int w = 1; w <= 12; ++w) {
    const WallPlace& p = kWallPlaces[std::size_t(w)];
    auto solid = [&](const QImage& m) {
      int n = 0;
      for (int y = p.sy; y < p.sy + p.h; ++y)
        for (int x = p.sx; x < p.sx + p.w; ++x) n += m.pixel(x, y) == kBlack ? 1 : 0;
      return n;
    };
    int a = solid(intact), b = solid(damaged);
    EXPECT_GT(a, p.w * p.h / 5) << "wall " << w;
    EXPECT_GT(b, 0) << "wall " << w;
    EXPECT_LT(b, a) << "wall " << w;
    // Marks this place in white on a sheet-sized black picture. After the last wall, whatever is
    // still black there lies outside the twelve places and is what the final loop examines.
    for (int y = p.sy; y < p.sy + p.h; ++y)
      for (int x = p.sx; x < p.sx + p.w; ++x) inPlace.setPixel(x, y, kWhite);
  }
  // Outside the twelve places nothing is ever copied: the masks stay white there.
  int outside = 0;
  for (int y = 0; y < intact.height(); ++y)
    for (int x = 0; x < intact.width(); ++x)
      if (inPlace.pixel(x, y) == kBlack)
        outside += (intact.pixel(x, y) != kWhite) + (damaged.pixel(x, y) != kWhite);
  EXPECT_EQ(outside, 0);
}

// Loads through the resource paths, where the tests above read from the assets directory. A
// picture left out of the build gives a null image of size 0 x 0, so comparing the size also
// proves that it is present.
TEST(Sheets, PicturesAreCompiledIntoTheProgram) {
  QImage unit(sheetResource(16));
  EXPECT_EQ(unit.size(), QSize(1800, 300));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(QImage(slideResource(i)).size(), QSize(640, 480)) << "slide " << i;
  EXPECT_EQ(QImage(panelResource("Picture9")).size(), QSize(170, 150));
  // The gun atlases come from another generator and are picked up the same way.
  EXPECT_EQ(QImage(sheetResource(2)).size(), QSize(710, 2026));
}

}  // namespace
}  // namespace vh
