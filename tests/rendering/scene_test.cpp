// Pixels: the map layer, walls, the window's front image and the minimap, on small synthetic
// sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "rendering/renderer.h"
#include "rendering/wallplaces.h"
#include "tests/rendering/recorder.h"

namespace vh {
namespace {

constexpr std::uint32_t kGround = rgb(20, 40, 20);
constexpr std::uint32_t kFloor = rgb(90, 90, 90);
constexpr std::uint32_t kIntact = rgb(150, 100, 50);
constexpr std::uint32_t kDamaged = rgb(100, 60, 30);

class Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    r.setListener(&rec);
    r.setMap(Surface(3400, 3000, kGround));
    r.createBackBuffer(1200, 800);
    r.setWindowSize(1000, 700);
    g.st.herobonuses.firedelay = 1;
    // Wall sheets: the floor everywhere; each barricade covers the left half of its place.
    r.sheets()[kWallFloor] = Surface(kWallSheetWidth, kWallSheetHeight, kFloor);
    for (int s : {kWallMaskIntact, kWallMaskDamaged})
      r.sheets()[s] = Surface(kWallSheetWidth, kWallSheetHeight, kWhite);
    for (int s : {kWallColourIntact, kWallColourDamaged})
      r.sheets()[s] = Surface(kWallSheetWidth, kWallSheetHeight, kBlack);
    for (int w = 1; w <= kWalls; ++w) {
      const WallPlace& p = kWallPlaces[w];
      const Rect half{p.sx, p.sy, p.w / 2, p.h};
      r.sheets()[kWallMaskIntact].fillRect(half, kBlack);
      r.sheets()[kWallMaskDamaged].fillRect(half, kBlack);
      r.sheets()[kWallColourIntact].fillRect(half, kIntact);
      r.sheets()[kWallColourDamaged].fillRect(half, kDamaged);
    }
  }
  Game g;
  Renderer r{g};
  Recorder rec;
};

TEST_F(Scene, MapPointsRoundHalfToEvenAndOutsidePointsAreLost) {
  r.mapPoint(10.5, 11.5, 50);
  r.mapPoint(13.25, 13.75, 149);
  r.mapPoint(-0.6, 5, 100);
  r.mapPoint(3400, 5, 100);
  EXPECT_EQ(r.map().pixel(10, 12), rgb(50, 0, 0));
  EXPECT_EQ(r.map().pixel(13, 14), rgb(149, 0, 0));
  EXPECT_EQ(r.map().pixel(0, 5), kGround);
  EXPECT_EQ(r.map().pixel(3399, 5), kGround);
}

TEST_F(Scene, WallLooksByHitPoints) {
  struct Case {
    int hp;
    std::uint32_t left, right;
  } cases[] = {{31, kIntact, kFloor},
               {200, kIntact, kFloor},
               {30, kDamaged, kFloor},
               {1, kDamaged, kFloor},
               {0, kFloor, kFloor}};
  for (int w = 1; w <= kWalls; ++w) {
    const WallPlace& p = kWallPlaces[w];
    for (const auto& c : cases) {
      r.map().fillRect({p.x - 1, p.y - 1, p.w + 2, p.h + 2}, kGround);
      r.mapPoint(p.x + 1, p.y + 1, 99);  // blood inside the place is painted over
      g.st.wallhp[w] = c.hp;
      r.drawwall(w);
      EXPECT_EQ(r.map().pixel(p.x + 1, p.y + 1), c.left) << "wall " << w << ", " << c.hp;
      EXPECT_EQ(r.map().pixel(p.x + p.w - 1, p.y + p.h - 1), c.right)
          << "wall " << w << ", " << c.hp;
      EXPECT_EQ(r.map().pixel(p.x + p.w, p.y), kGround) << "outside wall " << w << "'s place";
      EXPECT_EQ(r.map().pixel(p.x - 1, p.y), kGround) << "outside wall " << w << "'s place";
    }
  }
  r.drawwall(0);
  r.drawwall(13);  // nothing, no crash
}

// The full redraw repaints every wall place, the last one included, as its wall stands.
TEST_F(Scene, FullRedrawPaintsEveryWallAsItStands) {
  const std::uint32_t looks[3] = {kIntact, kDamaged, kFloor};
  const int hps[3] = {60, 10, 0};
  for (int w = 1; w <= kWalls; ++w) g.st.wallhp[w] = hps[w % 3];
  r.drawscreen();
  for (int w = 1; w <= kWalls; ++w) {
    const WallPlace& p = kWallPlaces[w];
    EXPECT_EQ(r.map().pixel(p.x + 1, p.y + 1), looks[w % 3]) << "wall " << w;
    EXPECT_EQ(r.map().pixel(p.x + p.w - 1, p.y + p.h - 1), kFloor) << "wall " << w;
  }
}

// A wall built or hit anywhere shows in the window at once where the view has it.
TEST_F(Scene, DrawwallnowShowsEveryWallInTheView) {
  for (int w = 1; w <= kWalls; ++w) {
    const WallPlace& p = kWallPlaces[w];
    g.st.wallhp[w] = 60;
    g.st.viewstate.viewx = p.x - 10;
    g.st.viewstate.viewy = p.y - 10;
    rec.rects.clear();
    r.drawwallnow(w);
    ASSERT_EQ(rec.rects.size(), 1u) << "wall " << w;
    EXPECT_EQ(rec.rects[0], (Rect{10, 10, p.w, p.h})) << "wall " << w;
    EXPECT_EQ(r.window().pixel(11, 11), kIntact) << "wall " << w;
    EXPECT_EQ(r.backBuffer().pixel(11, 11), kIntact) << "wall " << w;
  }
}

TEST_F(Scene, DrawwallnowShowsTheVisiblePartOfThePlace) {
  const WallPlace& p = kWallPlaces[2];  // 950, 360, 303 x 98
  g.st.wallhp[2] = 60;
  g.st.viewstate.viewx = p.x + 100;  // the place's left 100 columns lie left of the view
  g.st.viewstate.viewy = p.y - 650;  // and its lower part below it (window height 700)
  r.drawwallnow(2);
  ASSERT_EQ(rec.rects.size(), 1u);
  EXPECT_EQ(rec.rects[0], (Rect{0, 650, 203, 50}));
  // Window x 0 shows map x p.x + 100, inside the barricade's left half.
  EXPECT_EQ(r.window().pixel(0, 650), kIntact);
  EXPECT_EQ(r.window().pixel(202, 699), kFloor);
  EXPECT_EQ(r.backBuffer().pixel(0, 650), kIntact);
  // The back buffer is larger than the window and clips at its own edges.
  EXPECT_EQ(r.backBuffer().pixel(0, 747), kIntact);
  EXPECT_EQ(r.backBuffer().pixel(0, 748), kBlack);
}

TEST_F(Scene, DrawwallnowOutsideTheViewTouchesOnlyTheMap) {
  const WallPlace& p = kWallPlaces[2];
  g.st.wallhp[2] = 60;
  struct Case {
    double vx, vy;
  } cases[] = {
      {double(p.x + p.w), 0},   // the place's right edge on the view's left edge
      {double(p.x - 1000), 0},  // its left edge on the view's right edge
      {0, double(p.y + p.h)},
      {0, double(p.y - 700)},
  };
  for (const auto& c : cases) {
    g.st.viewstate.viewx = c.vx;
    g.st.viewstate.viewy = c.vy;
    rec.rects.clear();
    r.backBuffer().fill(kBlack);
    r.drawwallnow(2);
    EXPECT_TRUE(rec.rects.empty()) << c.vx << "," << c.vy;
    EXPECT_EQ(r.map().pixel(p.x, p.y), kIntact);
  }
  EXPECT_EQ(r.backBuffer().pixel(0, 0), kBlack);
}

TEST_F(Scene, EraseRestoresFromTheMapAndPresentReachesTheWindow) {
  g.st.viewstate.viewx = 1000;
  g.st.viewstate.viewy = 1000;
  r.backBuffer().fill(kBlack);
  g.st.unitname[1] = "Dulm";
  g.st.unitx[1] = 1150;
  g.st.unity[1] = 1150;
  g.st.unitsheet[1] = 16;
  r.mapPoint(1150, 1150, 77);
  r.eracedulm(1);
  EXPECT_EQ(r.backBuffer().pixel(50, 50), kGround);
  EXPECT_EQ(r.backBuffer().pixel(150, 150), rgb(77, 0, 0));
  EXPECT_EQ(r.window().pixel(150, 150), kBlack) << "the window changes only when presented";
  r.drawdulm(1);
  EXPECT_EQ(r.window().pixel(150, 150), rgb(77, 0, 0));
  ASSERT_EQ(rec.rects.size(), 1u);
  EXPECT_EQ(rec.rects[0], (Rect{50, 50, 200, 200}));
}

// Erases and presents are copied in runs; what comes after them must not leak into them.
TEST_F(Scene, CopiesKeepTheirOrder) {
  g.st.viewstate.viewx = 1000;
  g.st.viewstate.viewy = 1000;
  g.st.zombiecount = 1;
  g.st.zombietype[1] = 1;
  g.st.zombiex[1] = 1100;
  g.st.zombiey[1] = 1100;
  r.backBuffer().fillRect({75, 75, 50, 50}, rgb(0, 0, 250));  // the zombie's last picture
  r.drawzombie(1);                                            // shown in the window...
  r.eracezombie(1);                                           // ...then erased from the buffer
  EXPECT_EQ(r.window().pixel(100, 100), rgb(0, 0, 250));
  EXPECT_EQ(r.backBuffer().pixel(100, 100), kGround);
  r.eracezombie(1);
  r.mapPoint(1100, 1100, 66);  // blood after the erase reaches the buffer only with the next one
  EXPECT_EQ(r.backBuffer().pixel(100, 100), kGround);
  r.eracezombie(1);
  EXPECT_EQ(r.backBuffer().pixel(100, 100), rgb(66, 0, 0));
}

TEST_F(Scene, MasksKeepTheGroundAroundTheBody) {
  // Unit mask: a black cell at (facing 0, row 0) with a white border pixel; colour: red body.
  r.sheets()[kUnitMask] = Surface(1800, 300, kWhite);
  r.sheets()[kUnitMask].fillRect({1, 1, 48, 48}, kBlack);
  r.sheets()[16] = Surface(1800, 300, kBlack);
  r.sheets()[16].fillRect({1, 1, 48, 48}, rgb(200, 0, 0));
  g.st.unitname[1] = "Dulm";
  g.st.unitx[1] = 125;
  g.st.unity[1] = 125;
  g.st.unitsheet[1] = 16;
  r.backBuffer().fill(kGround);
  r.drawdulmtobuffer(1);
  EXPECT_EQ(r.backBuffer().pixel(100, 100), kGround);
  EXPECT_EQ(r.backBuffer().pixel(101, 101), rgb(200, 0, 0));
  EXPECT_EQ(r.backBuffer().pixel(148, 148), rgb(200, 0, 0));
  EXPECT_EQ(r.backBuffer().pixel(149, 149), kGround);
}

TEST_F(Scene, ChangedSheetsAreDrawnAsChanged) {
  // Drawing keeps packed copies of the pictures; a sheet changed afterwards must still show.
  r.sheets()[kUnitMask] = Surface(1800, 300, kBlack);
  r.sheets()[16] = Surface(1800, 300, rgb(200, 0, 0));
  g.st.unitname[1] = "Dulm";
  g.st.unitx[1] = 125;
  g.st.unity[1] = 125;
  g.st.unitsheet[1] = 16;
  r.drawdulmtobuffer(1);
  EXPECT_EQ(r.backBuffer().pixel(120, 120), rgb(200, 0, 0));
  r.sheets()[16].fill(rgb(0, 0, 90));
  r.drawdulmtobuffer(1);
  EXPECT_EQ(r.backBuffer().pixel(120, 120), rgb(0, 0, 90));
}

TEST_F(Scene, WindowResizeKeepsWhatItShowed) {
  r.backBuffer().fill(rgb(1, 2, 3));
  r.drawscreen();
  r.setWindowSize(1100, 600);
  EXPECT_EQ(r.window().width(), 1100);
  EXPECT_EQ(r.window().pixel(999, 599), rgb(1, 2, 3));
  EXPECT_EQ(r.window().pixel(1000, 0), kBlack);
}

// --- Minimap -----------------------------------------------------------------------------------

TEST_F(Scene, MinimapDotsOutlineAndWalls) {
  const std::uint32_t roads = rgb(64, 64, 64);
  r.setMinimapBackground(Surface(170, 150, roads));
  g.st.zombiecount = 4;
  g.st.zombietype = {};
  g.st.zombietype[1] = 1, g.st.zombiex[1] = 2000,
  g.st.zombiey[1] = 2010;  // (100, 100.5) -> (100, 100)
  g.st.zombietype[2] = 0, g.st.zombiex[2] = 2200, g.st.zombiey[2] = 2200;  // dead: no dot
  g.st.zombietype[3] = -1, g.st.zombiex[3] = 2400, g.st.zombiey[3] = 2400;
  g.st.zombietype[4] = 3, g.st.zombiex[4] = 1000, g.st.zombiey[4] = 3100;  // below the roads
  g.st.unitname[5] = "Caltrops", g.st.unitx[5] = 1600, g.st.unity[5] = 1800;
  g.st.viewstate.viewx = 0;
  g.st.viewstate.viewy = 0;
  struct Wall {
    int w, hp;
    std::uint32_t colour;
  } walls[] = {{2, 20, rgb(200, 0, 0)},  {3, 21, rgb(200, 200, 0)}, {4, 100, rgb(200, 200, 0)},
               {8, 101, rgb(0, 200, 0)}, {9, 60, rgb(200, 200, 0)}, {10, 0, roads}};
  for (const auto& w : walls) g.st.wallhp[w.w] = w.hp;
  r.drawminimap();
  const Surface& m = r.minimap();
  EXPECT_EQ(rec.minimaps, 1);
  EXPECT_EQ(m.pixel(100, 100), rgb(0, 150, 0));
  EXPECT_EQ(m.pixel(110, 110), roads);
  EXPECT_EQ(m.pixel(120, 120), roads);
  EXPECT_EQ(m.pixel(50, 155), rgb(0, 150, 0)) << "in the black strip below the roads";
  EXPECT_EQ(m.pixel(80, 90), rgb(200, 0, 0));
  EXPECT_EQ(m.pixel(60, 160), kBlack);
  // The view outline of a 1000 x 700 window at (0, 0): (0, 0) to (49, 34), not filled.
  for (auto [x, y] : {std::pair{0, 0}, {49, 0}, {0, 34}, {49, 34}, {25, 0}, {49, 20}})
    EXPECT_EQ(m.pixel(x, y), rgb(100, 100, 0)) << x << "," << y;
  EXPECT_EQ(m.pixel(50, 0), roads);
  EXPECT_EQ(m.pixel(0, 35), roads);
  EXPECT_EQ(m.pixel(20, 20), roads);
  const int lineY[] = {0, 0, 17, 17, 17, 0, 0, 0, 131, 131, 131};
  const int lineX[] = {0, 0, 56, 85, 138, 0, 0, 0, 113, 85, 30};
  for (const auto& w : walls)
    EXPECT_EQ(m.pixel(lineX[w.w], lineY[w.w]), w.colour) << "wall " << w.w;
  // Both ends of a line are drawn.
  EXPECT_EQ(m.pixel(48, 17), rgb(200, 0, 0));
  EXPECT_EQ(m.pixel(64, 17), rgb(200, 0, 0));
  // A wall that falls to 0 loses its line at the next redraw.
  g.st.wallhp[2] = 0;
  r.drawminimap();
  EXPECT_EQ(r.minimap().pixel(56, 17), roads);
}

// Each wall has its own line on the minimap from one end to the other, one pixel wide, lying over
// the wall's place on the map (a twentieth of its size); a wall at 0 hit points has none.
TEST_F(Scene, EveryWallsMinimapLineLiesOverItsPlace) {
  constexpr std::uint32_t kMiddle = rgb(200, 200, 0);
  struct Line {
    int x0, y0, x1, y1;
  };
  const Line lines[13] = {
      {},
      {24, 24, 36, 18},
      {48, 17, 64, 17},
      {78, 17, 91, 17},
      {130, 17, 146, 17},
      {146, 26, 146, 47},
      {146, 64, 146, 83},
      {133, 131, 145, 124},
      {106, 131, 121, 131},
      {78, 131, 91, 131},
      {24, 131, 38, 131},
      {23, 99, 23, 120},
      {23, 66, 23, 84},
  };
  for (int w = 1; w <= kWalls; ++w) {
    g.st.wallhp = {};
    g.st.wallhp[w] = 60;
    r.drawminimap();
    const Line& l = lines[w];
    EXPECT_EQ(r.minimap().pixel(l.x0, l.y0), kMiddle) << "wall " << w << "'s first end";
    EXPECT_EQ(r.minimap().pixel(l.x1, l.y1), kMiddle) << "wall " << w << "'s last end";
    const WallPlace& p = kWallPlaces[w];
    const double x0 = p.x / 20.0 - 3, x1 = (p.x + p.w) / 20.0 + 3;
    const double y0 = p.y / 20.0 - 3, y1 = (p.y + p.h) / 20.0 + 3;
    int on = 0, away = 0, beyondEnds = 0;
    for (int y = 0; y < kMinimapHeight; ++y)
      for (int x = 0; x < kMinimapWidth; ++x) {
        if (r.minimap().pixel(x, y) != kMiddle) continue;
        ++on;
        if (x < x0 || x > x1 || y < y0 || y > y1) ++away;
        if (x < std::min(l.x0, l.x1) || x > std::max(l.x0, l.x1) || y < std::min(l.y0, l.y1) ||
            y > std::max(l.y0, l.y1))
          ++beyondEnds;
      }
    // A one-pixel line has one pixel per step along its longer axis.
    EXPECT_EQ(on, std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)) + 1) << "wall " << w;
    EXPECT_EQ(beyondEnds, 0) << "wall " << w;
    EXPECT_EQ(away, 0) << "wall " << w;
  }
  g.st.wallhp = {};
  r.drawminimap();
  for (int y = 0; y < kMinimapHeight; ++y)
    for (int x = 0; x < kMinimapWidth; ++x) ASSERT_NE(r.minimap().pixel(x, y), kMiddle);
}

TEST_F(Scene, MinimapPressMovesTheView) {
  struct Case {
    int w, h;
    double x, y;
    double vx, vy;
  } cases[] = {
      {1000, 700, 85, 75, 1200, 1150},
      {1000, 700, 0, 0, 0, 0},
      {1000, 700, 169, 165, 2400, 2300},
      {1000, 700, 60, 160, 700, 2300},  // below the background picture still counts
      {1023, 700, 85, 75, 1188.5, 1150},
      {1000, 701, 85, 75, 1200, 1149.5},
      {3500, 700, 85, 75, -50, 1150},  // wider than the map: centred across, wherever pressed
  };
  for (const auto& c : cases) {
    r.setWindowSize(c.w, c.h);
    r.minimapPress(c.x, c.y);
    EXPECT_EQ(g.st.viewstate.viewx, c.vx) << c.w << " " << c.x;
    EXPECT_EQ(g.st.viewstate.viewy, c.vy) << c.h << " " << c.y;
    EXPECT_EQ(g.st.viewstate.minimapdrag, 1);
  }
}

TEST_F(Scene, MinimapViewCopyRoundsHalfToEven) {
  std::vector<BlitRecord> log;
  r.setBlitLog(&log);
  r.setWindowSize(1023, 700);
  r.minimapPress(85, 75);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0],
            (BlitRecord{kBackBuffer, 0, 0, 1023, 700, kMapLayer, 1188, 1150, RasterOp::SrcCopy}));
  // Then the full redraw: walls into the map, the back buffer to the window, the minimap.
  EXPECT_EQ(rec.minimaps, 1);
}

TEST_F(Scene, MinimapDragFollowsOnlyWhileHeld) {
  g.st.viewstate.viewx = 5;
  g.st.viewstate.viewy = 6;
  r.minimapMove(85, 75);
  EXPECT_EQ(g.st.viewstate.viewx, 5);
  EXPECT_EQ(rec.minimaps, 0);
  r.minimapPress(0, 0);
  r.minimapMove(85, 75);
  EXPECT_EQ(g.st.viewstate.viewx, 1200);
  r.minimapMove(-40, 500);  // outside the box: clamped like any other
  EXPECT_EQ(g.st.viewstate.viewx, 0);
  EXPECT_EQ(g.st.viewstate.viewy, 2300);
  r.minimapRelease();
  EXPECT_EQ(g.st.viewstate.minimapdrag, 0);
  r.minimapMove(85, 75);
  EXPECT_EQ(g.st.viewstate.viewx, 0);
}

// On an axis where the window is larger than the map the minimap moves the view only along the
// other one; the map stays centred.
TEST_F(Scene, MinimapPressOnScreensLargerThanTheMap) {
  struct Case {
    int w, h;
    double x, y;
    double vx, vy;
  } cases[] = {
      {3840, 2160, 0, 0, -220, 0},        {3840, 2160, 85, 75, -220, 420},
      {3840, 2160, 169, 165, -220, 840},  {3840, 2160, 160, 10, -220, 0},
      {1920, 3200, 0, 0, 0, -100},        {1920, 3200, 85, 75, 740, -100},
      {1920, 3200, 169, 165, 1480, -100}, {3841, 3001, 169, 165, -220, 0},
      {1920, 1080, 0, 0, 0, 0},           {1920, 1080, 85, 75, 740, 960},
      {1920, 1080, 169, 165, 1480, 1920}, {1919, 1080, 85, 75, 740.5, 960},
  };
  for (const auto& c : cases) {
    r.setWindowSize(c.w, c.h);
    r.minimapPress(c.x, c.y);
    EXPECT_EQ(g.st.viewstate.viewx, c.vx) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    EXPECT_EQ(g.st.viewstate.viewy, c.vy) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    r.minimapMove(c.x + 40, c.y - 40);  // a drag keeps to the same limits
    r.minimapRelease();
    if (c.w > 3400) {
      EXPECT_EQ(g.st.viewstate.viewx, c.vx) << c.w << "x" << c.h;
    }
    if (c.h > 3000) {
      EXPECT_EQ(g.st.viewstate.viewy, c.vy) << c.w << "x" << c.h;
    }
  }
}

// A screen larger than the map: the play field beside the map shows black, and a zombie that walks
// in from a gate beyond the map's edge leaves nothing of itself behind there.
TEST_F(Scene, ZombieWalkingBesideTheMapLeavesNothingBehind) {
  constexpr std::uint32_t kZombie = rgb(0, 200, 0);
  r.sheets()[kZombieMask] = Surface(1800, 300, kBlack);  // the body covers its whole cell
  r.sheets()[kZombieNormal] = Surface(1800, 300, kZombie);
  struct Case {
    int w, h;
    double viewx, viewy;  // as a new game sets it
    double x, y;          // the zombie's start, beyond the map's edge
    double dx, dy;        // one tick's step
  } cases[] = {
      {3840, 2160, -220, 444, -290, 1500, 7, 0.5},  // in from the west, across the band
      {1920, 3200, 740, -100, 1600, -170, 0.5, 7},  // a portrait screen: in from the north
  };
  for (const Case& c : cases) {
    r.createBackBuffer(c.w, c.h);
    r.setWindowSize(c.w, c.h);
    // What the screen showed before this game, in the back buffer and the window alike.
    r.backBuffer().fill(rgb(70, 70, 70));
    r.drawscreen();
    g.st.viewstate.viewx = c.viewx;
    g.st.viewstate.viewy = c.viewy;
    g.st.zombiecount = 1;
    g.st.zombietype[1] = 1;
    g.st.zombiebasehp = 100;
    g.st.zombiehp[1] = 100;
    g.st.zombiex[1] = c.x;
    g.st.zombiey[1] = c.y;
    r.copyViewToBackBuffer(c.w, c.h);
    r.drawscreen();
    // The tick's order: erase, move, draw into the buffer, present.
    for (int t = 0; t < 60; ++t) {
      r.eracezombie(1);
      g.st.zombiex[1] += c.dx;
      g.st.zombiey[1] += c.dy;
      r.drawzombietobuffer(1);
      r.drawzombie(1);
    }
    const Rect body{pixelPos(g.st.zombiex[1] - 25 - c.viewx),
                    pixelPos(g.st.zombiey[1] - 25 - c.viewy), 50, 50};
    const auto inBody = [&body](int x, int y) {
      return x >= body.x && x < body.x + body.w && y >= body.y && y < body.y + body.h;
    };
    const Surface& map = r.map();
    const Surface& win = r.window();
    const Surface& back = r.backBuffer();
    ASSERT_EQ(win.pixel(body.x + 25, body.y + 25), kZombie) << "the zombie is shown";
    int wrong = 0;
    std::string first;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        if (inBody(x, y)) continue;
        const int mx = x + int(c.viewx), my = y + int(c.viewy);
        const std::uint32_t want = map.contains(mx, my) ? map.pixel(mx, my) : kBlack;
        if (win.pixel(x, y) != want || back.pixel(x, y) != want) {
          if (wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    EXPECT_EQ(wrong, 0) << c.w << "x" << c.h << ": first at " << first;
  }
}

// --- Without pictures --------------------------------------------------------------------------

TEST(Headless, RulesStillHappenWithoutSurfaces) {
  Game g;
  Renderer r(g);
  g.draw = &r;
  g.st.zombiecount = 2;
  g.st.zombietype[1] = 0;
  g.st.zombiex[1] = 100;
  g.st.zombiey[1] = 100;
  g.st.zombietype[2] = 0;
  g.st.zombiex[2] = 5000;
  g.st.zombiey[2] = 100;
  g.st.unitname[1] = "Dulm";
  g.st.unitx[1] = 200;
  g.st.unity[1] = 200;
  g.st.unitpose[1] = 2;
  g.st.rightgun[1] = 1;
  g.st.leftgun[1] = 2;
  r.setWindowSize(1000, 700);
  r.drawscreen();
  r.mapPoint(1, 1, 60);
  r.drawwallnow(4);
  EXPECT_EQ(g.st.zombietype[1], -1);
  EXPECT_EQ(g.st.zombietype[2], 0);
  EXPECT_EQ(g.st.unitpose[1], 0);
}

}  // namespace
}  // namespace vh
