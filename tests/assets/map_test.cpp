// The committed map picture and the pictures cut from it: the sizes the drawing addresses, the
// floor patches that must repaint a bare wall place exactly as the map shows it, a marker of the
// right colour at every node, and the minimap's background.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "rendering/wallplaces.h"
#include "simulation/maptables.h"
#include "simulation/tick.h"

namespace {

const QString kAssets = QStringLiteral(VH_ASSETS_DIR);

QImage load(const QString& relative) {
  QImage image(kAssets + QLatin1Char('/') + relative);
  return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

class MapPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    map_ = new QImage(load(QStringLiteral("map.jpg")));
    patches_ = new QImage(load(QStringLiteral("pictures/data37.png")));
  }
  static void TearDownTestSuite() {
    delete map_;
    delete patches_;
  }
  static QImage* map_;
  static QImage* patches_;
};
QImage* MapPicture::map_ = nullptr;
QImage* MapPicture::patches_ = nullptr;

TEST_F(MapPicture, SizesAreThoseTheDrawingAddresses) {
  ASSERT_FALSE(map_->isNull()) << "map.jpg missing or unreadable";
  EXPECT_EQ(map_->size(), QSize(3400, 3000));
  ASSERT_FALSE(patches_->isNull()) << "data37.png missing or unreadable";
  EXPECT_EQ(patches_->size(), QSize(vh::kWallSheetWidth, vh::kWallSheetHeight));
  const QImage minimap = load(QStringLiteral("pictures/panel-Picture9.png"));
  ASSERT_FALSE(minimap.isNull()) << "panel-Picture9.png missing or unreadable";
  EXPECT_EQ(minimap.size(), QSize(170, 150));
}

// A bare wall place is repainted from the patch sheet over the map as decoded: any difference
// would show as a seam.
TEST_F(MapPicture, FloorPatchesEqualTheDecodedMapAtTheirPlaces) {
  ASSERT_EQ(map_->size(), QSize(3400, 3000));
  ASSERT_EQ(patches_->size(), QSize(718, 980));
  for (int w = 1; w <= 12; ++w) {
    const vh::WallPlace& p = vh::kWallPlaces[w];
    int differing = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x)
        differing += patches_->pixel(p.sx + x, p.sy + y) != map_->pixel(p.x + x, p.y + y);
    EXPECT_EQ(differing, 0) << "wall " << w;
  }
}

// Everything outside the twelve patches is filler, never copied: pure red.
TEST_F(MapPicture, PatchSheetIsRedOutsideThePlaces) {
  ASSERT_EQ(patches_->size(), QSize(718, 980));
  int notRed = 0;
  for (int y = 0; y < patches_->height(); ++y) {
    for (int x = 0; x < patches_->width(); ++x) {
      bool inPlace = false;
      for (int w = 1; w <= 12 && !inPlace; ++w) {
        const vh::WallPlace& p = vh::kWallPlaces[w];
        inPlace = x >= p.sx && x < p.sx + p.w && y >= p.sy && y < p.sy + p.h;
      }
      if (!inPlace) notRed += patches_->pixel(x, y) != qRgb(255, 0, 0);
    }
  }
  EXPECT_EQ(notRed, 0);
}

bool green(QRgb c) {
  return qGreen(c) > 150 && qRed(c) < 120 && qBlue(c) < 130;
}

// The map marks each wall place with a green outline of its footprint, so the patch shows it on
// all four sides.
TEST_F(MapPicture, EveryWallPlaceHasAGreenOutline) {
  ASSERT_EQ(map_->size(), QSize(3400, 3000));
  for (int w = 1; w <= 12; ++w) {
    const vh::WallPlace& p = vh::kWallPlaces[w];
    auto sideIsGreen = [&](int x0, int y0, int dx, int dy, int n) {
      int hits = 0;
      for (int i = 0; i < n; ++i) {
        bool any = false;
        for (int d = 0; d < 8 && !any; ++d)  // across the side, from its edge inward
          any = green(map_->pixel(x0 + dx * i + dy * d, y0 + dy * i + dx * d));
        hits += any;
      }
      return hits * 10 >= n * 9;
    };
    EXPECT_TRUE(sideIsGreen(p.x + 8, p.y, 1, 0, p.w - 16)) << "top of wall " << w;
    EXPECT_TRUE(sideIsGreen(p.x + 8, p.y + p.h - 8, 1, 0, p.w - 16)) << "bottom of wall " << w;
    EXPECT_TRUE(sideIsGreen(p.x, p.y + 8, 0, 1, p.h - 16)) << "left of wall " << w;
    EXPECT_TRUE(sideIsGreen(p.x + p.w - 8, p.y + 8, 0, 1, p.h - 16)) << "right of wall " << w;
  }
}

enum class Marker { yellow, blue, red, none };

// The colour of the spot under a node, averaged over a small square (the picture is JPEG).
Marker markerAt(const QImage& map, int cx, int cy) {
  int r = 0, g = 0, b = 0, n = 0;
  for (int y = cy - 3; y <= cy + 3; ++y)
    for (int x = cx - 3; x <= cx + 3; ++x, ++n) {
      const QRgb c = map.pixel(x, y);
      r += qRed(c);
      g += qGreen(c);
      b += qBlue(c);
    }
  r /= n;
  g /= n;
  b /= n;
  if (r > 190 && g > 160 && b < 110) return Marker::yellow;
  if (b > 170 && r < 110 && g < 160) return Marker::blue;
  if (r > 170 && g < 90 && b < 90) return Marker::red;
  return Marker::none;
}

Marker expectedMarker(int node) {
  if (node >= 120) return Marker::red;  // the Sniper-only nodes
  for (const vh::MoneyNode& m : vh::moneynodes)
    if (m.node == node) return Marker::yellow;
  return Marker::blue;
}

std::string name(Marker m) {
  switch (m) {
    case Marker::yellow:
      return "yellow";
    case Marker::blue:
      return "blue";
    case Marker::red:
      return "red";
    case Marker::none:
      break;
  }
  return "no marker";
}

TEST_F(MapPicture, EveryNodeHasAMarkerOfItsColour) {
  ASSERT_EQ(map_->size(), QSize(3400, 3000));
  int yellow = 0;
  for (int n = 1; n <= vh::kNodes; ++n) {
    const Marker want = expectedMarker(n);
    yellow += want == Marker::yellow;
    EXPECT_EQ(name(markerAt(*map_, vh::nodepositions[n].x, vh::nodepositions[n].y)), name(want))
        << "node " << n;
  }
  EXPECT_EQ(yellow, 31);  // the centre and thirty money nodes
}

// The markers stand out from the ground: away from the nodes, no spot of the map reads as one.
TEST_F(MapPicture, GroundHasNoMarkerColours) {
  ASSERT_EQ(map_->size(), QSize(3400, 3000));
  int strays = 0;
  for (int y = 40; y < 3000 - 40; y += 20) {
    for (int x = 40; x < 3400 - 40; x += 20) {
      bool nearNode = false;
      for (int n = 1; n <= vh::kNodes && !nearNode; ++n) {
        const int dx = x - vh::nodepositions[n].x, dy = y - vh::nodepositions[n].y;
        nearNode = dx * dx + dy * dy < 40 * 40;
      }
      if (!nearNode && markerAt(*map_, x, y) != Marker::none) ++strays;
    }
  }
  EXPECT_EQ(strays, 0);
}

// The minimap's background shows the roads dark on lighter ground: the centre and the first
// waypoint of every gate are on a road.
TEST(MinimapBackground, ShowsTheRoads) {
  const QImage bg = load(QStringLiteral("pictures/panel-Picture9.png"));
  ASSERT_EQ(bg.size(), QSize(170, 150));
  auto brightness = [&](int mapx, int mapy) { return qGray(bg.pixel(mapx / 20, mapy / 20)); };
  const int ground = brightness(1700, 1100);  // between the roads north of the centre
  EXPECT_GT(ground, 40);
  EXPECT_LT(brightness(1700, 1521), ground - 30);
  for (int t = 1; t <= vh::kGates; ++t) {
    const vh::WaypointRect& r = vh::waypoints[vh::gates[t].waypoint];
    EXPECT_LT(brightness(r.x0 + r.width / 2, r.y0 + r.height / 2), ground - 30) << "gate " << t;
  }
}

}  // namespace
