#include "rendering/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rendering/wallplaces.h"
#include "simulation/heroes.h"
#include "simulation/tick.h"
#include "simulation/units.h"
#include "tests/rendering/recorder.h"

namespace vh {
namespace {

// A game with a 1000 x 700 window, the view at (1000, 1000), no pictures: the copy log shows what
// the drawing asks for.
class Drawn : public ::testing::Test {
 protected:
  void SetUp() override {
    r.setBlitLog(&log);
    r.setListener(&rec);
    r.setWindowSize(1000, 700);
    g.st.viewstate.viewx = 1000;
    g.st.viewstate.viewy = 1000;
    g.st.herobonuses.firedelay = 1;
    for (int n = 1; n <= kNodes; ++n) {
      g.st.rightgun[n] = 2 * n - 1;
      g.st.leftgun[n] = 2 * n;
    }
  }
  void placeUnit(int n, int x, int y, const char* name = "Dulm") {
    g.st.unitname[n] = name;
    g.st.unitx[n] = x;
    g.st.unity[n] = y;
    g.st.unitsheet[n] = 16;
  }
  void placeZombie(int z, double x, double y, int type = 1) {
    g.st.zombiecount = std::max(g.st.zombiecount, z);
    g.st.zombietype[z] = type;
    g.st.zombiex[z] = x;
    g.st.zombiey[z] = y;
    g.st.zombiehp[z] = 100;
  }
  std::vector<BlitRecord> copiesTo(int dst) const {
    std::vector<BlitRecord> out;
    for (const auto& b : log)
      if (b.dst == dst) out.push_back(b);
    return out;
  }

  Game g;
  Renderer r{g};
  std::vector<BlitRecord> log;
  Recorder rec;
};

TEST_F(Drawn, CullingRuleOverTheSixProcedures) {
  struct Case {
    double dx, dy;  // position relative to the view
    bool handled;
  } cases[] = {
      {-50, 300, true},     {-51, 300, false},   {-50.5, 300, false}, {1050, 300, true},
      {1050.5, 300, false}, {1051, 300, false},  {500, -50, true},    {500, -50.5, false},
      {500, 750, true},     {500, 750.5, false}, {500, 751, false},
  };
  for (const auto& c : cases) {
    const bool whole = c.dx == int(c.dx) && c.dy == int(c.dy);
    if (whole) {
      placeUnit(5, 1000 + int(c.dx), 1000 + int(c.dy));
      for (auto proc : {&Renderer::eracedulm, &Renderer::drawdulmtobuffer, &Renderer::drawdulm}) {
        log.clear();
        (r.*proc)(5);
        EXPECT_EQ(!log.empty(), c.handled) << "node at " << c.dx << "," << c.dy;
      }
    }
    placeZombie(7, 1000 + c.dx, 1000 + c.dy);
    for (auto proc :
         {&Renderer::eracezombie, &Renderer::drawzombietobuffer, &Renderer::drawzombie}) {
      log.clear();
      (r.*proc)(7);
      EXPECT_EQ(!log.empty(), c.handled) << "zombie at " << c.dx << "," << c.dy;
    }
  }
}

TEST_F(Drawn, SquaresMoveBetweenTheSurfacesAtRoundedPlaces) {
  placeUnit(3, 1100, 1200);
  placeZombie(4, 1300.5, 1400.25);
  g.st.viewstate.viewx = 1000.5;
  r.eracedulm(3);
  r.drawdulm(3);
  r.eracezombie(4);
  r.drawzombie(4);
  const std::vector<BlitRecord> want{
      {kBackBuffer, 0, 100, 200, 200, kMapLayer, 1000, 1100, RasterOp::SrcCopy},
      {kWindow, 0, 100, 200, 200, kBackBuffer, 0, 100, RasterOp::SrcCopy},
      // Source and destination are rounded separately: 1275.5 -> 1276, 275 -> 275.
      {kBackBuffer, 275, 375, 50, 50, kMapLayer, 1276, 1375, RasterOp::SrcCopy},
      {kWindow, 240, 340, 120, 120, kBackBuffer, 240, 340, RasterOp::SrcCopy},
  };
  EXPECT_EQ(log, want);
}

TEST_F(Drawn, EraceZombieFreesOnlyDeadSlotsInsideTheBounds) {
  struct Case {
    const char* what;
    int type;
    double x;
    bool copies;
    int typeAfter;
  } cases[] = {
      {"free slot in view", -1, 1500, false, -1},
      {"dead, 60 left of the view", 0, 940, false, 0},
      {"dead, in view", 0, 1500, true, -1},
      {"alive, in view", 2, 1500, true, 2},
  };
  for (const auto& c : cases) {
    log.clear();
    placeZombie(9, c.x, 1300, c.type);
    r.eracezombie(9);
    EXPECT_EQ(!log.empty(), c.copies) << c.what;
    EXPECT_EQ(g.st.zombietype[9], c.typeAfter) << c.what;
  }
  // Once the view includes the dead zombie left of it, a full redraw restores and frees it.
  placeZombie(9, 940, 1300, 0);
  g.st.viewstate.viewx = 900;
  r.drawscreen();
  EXPECT_EQ(g.st.zombietype[9], -1);
}

TEST_F(Drawn, DrawscreenFreesDeadSlotsAndPresentsTheirSquares) {
  placeUnit(1, 1500, 1350);
  placeZombie(1, 1200, 1200, 0);  // dead, in view
  placeZombie(2, 3000, 3000, 0);  // dead, far away
  placeZombie(3, 1400, 1300, 3);  // alive
  g.st.zombietype[4] = -1;
  g.st.zombiecount = 4;
  r.drawscreen();
  EXPECT_EQ(g.st.zombietype[1], -1);
  EXPECT_EQ(g.st.zombietype[2], 0);
  EXPECT_EQ(g.st.zombietype[3], 3);
  // The whole view first, then the node and zombie squares; the freed slot's restored square
  // reaches the window too.
  const auto shown = copiesTo(kWindow);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], (BlitRecord{kWindow, 0, 0, 1000, 700, kBackBuffer, 0, 0, RasterOp::SrcCopy}));
  EXPECT_NE(
      std::find(shown.begin(), shown.end(),
                BlitRecord{kWindow, 175, 175, 50, 50, kBackBuffer, 175, 175, RasterOp::SrcCopy}),
      shown.end());
  EXPECT_EQ(rec.minimaps, 1);
}

TEST_F(Drawn, DrawscreenErasesAllBeforeDrawingAndDrawsAllBeforePresenting) {
  placeUnit(1, 1500, 1350);
  placeUnit(2, 1600, 1350);
  placeZombie(1, 1200, 1200);
  r.drawscreen();
  // Phases by destination and op: walls into the map, window, erases, sprites, presents.
  auto phase = [](const BlitRecord& b) {
    if (b.dst == kMapLayer) return 0;
    if (b.dst == kWindow && b.w == 1000) return 1;
    if (b.dst == kBackBuffer && b.src == kMapLayer) return 2;
    if (b.dst == kBackBuffer) return 3;
    return 4;
  };
  for (std::size_t i = 1; i < log.size(); ++i) EXPECT_LE(phase(log[i - 1]), phase(log[i])) << i;
}

TEST_F(Drawn, FastZombieLeavesNoPictureBehindInTheWindow) {
  placeZombie(5, 1300, 1300);
  r.eracezombie(5);
  g.st.zombiex[5] = 1450;  // further than its 120 x 120 square reaches
  r.drawzombietobuffer(5);
  r.drawzombie(5);
  const auto shown = copiesTo(kWindow);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0],
            (BlitRecord{kWindow, 275, 275, 50, 50, kBackBuffer, 275, 275, RasterOp::SrcCopy}));
  EXPECT_EQ(shown[1],
            (BlitRecord{kWindow, 390, 240, 120, 120, kBackBuffer, 390, 240, RasterOp::SrcCopy}));
  // A slow zombie's old square lies inside the new one: one present, and nothing left over.
  log.clear();
  r.eracezombie(5);
  g.st.zombiex[5] = 1455;
  r.drawzombie(5);
  r.drawzombie(5);
  EXPECT_EQ(copiesTo(kWindow).size(), 2u);
}

// The full redraw and the tick sweep every node, the last one included: a unit on each node in
// turn is erased, drawn and shown, and the full redraw marks it on the minimap.
TEST_F(Drawn, AUnitOnEveryNodeIsErasedDrawnAndShown) {
  g.draw = &r;
  const auto erase = [](const BlitRecord& b) {
    return b ==
           BlitRecord{kBackBuffer, 400, 250, 200, 200, kMapLayer, 1400, 1250, RasterOp::SrcCopy};
  };
  const auto body = [](const BlitRecord& b) {
    return b.dst == kBackBuffer && b.dx == 475 && b.dy == 325 && b.src == 16 &&
           b.op == RasterOp::SrcPaint;
  };
  const auto shown = [](const BlitRecord& b) {
    return b == BlitRecord{kWindow, 400, 250, 200, 200, kBackBuffer, 400, 250, RasterOp::SrcCopy};
  };
  for (int n = 1; n <= kNodes; ++n) {
    g.st.unitname = {};
    placeUnit(n, 1500, 1350);
    for (bool tick : {false, true}) {
      log.clear();
      if (tick) {
        timer1Tick(g);
      } else {
        r.drawscreen();
        EXPECT_EQ(r.minimap().pixel(75, 68), rgb(200, 0, 0)) << "node " << n;
      }
      const char* by = tick ? "the tick" : "the full redraw";
      EXPECT_EQ(std::count_if(log.begin(), log.end(), erase), 1) << by << ", node " << n;
      EXPECT_EQ(std::count_if(log.begin(), log.end(), body), 1) << by << ", node " << n;
      EXPECT_EQ(std::count_if(log.begin(), log.end(), shown), 1) << by << ", node " << n;
    }
  }
}

// The same for the zombie slots up to the count: a zombie in the last slot of the count, whichever
// that is up to the table's last, is erased, drawn and shown, and marked on the minimap.
TEST_F(Drawn, AZombieInTheLastCountedSlotIsErasedDrawnAndShown) {
  g.draw = &r;
  g.st.zombiebasehp = 100;
  for (int z = 1; z <= kMaxZombies; ++z) g.st.zombietype[z] = -1;
  const auto erase = [](const BlitRecord& b) {
    return b.dst == kBackBuffer && b.src == kMapLayer && b.w == 50;
  };
  const auto body = [](const BlitRecord& b) { return b.src == 12; };
  const auto shown = [](const BlitRecord& b) { return b.dst == kWindow && b.w == 120; };
  for (int z = 1; z <= kMaxZombies; ++z) {
    if (z > 1) g.st.zombietype[z - 1] = -1;
    for (bool tick : {false, true}) {
      placeZombie(z, 1300, 1200);  // the count is now z
      g.st.zombiegox[z] = 3000;    // a long way to walk: the tick only moves it
      g.st.zombiegoy[z] = 1200;
      log.clear();
      if (tick) {
        timer1Tick(g);
      } else {
        r.drawscreen();
        EXPECT_EQ(r.minimap().pixel(65, 60), rgb(0, 150, 0)) << "slot " << z;
      }
      const char* by = tick ? "the tick" : "the full redraw";
      EXPECT_EQ(std::count_if(log.begin(), log.end(), erase), 1) << by << ", slot " << z;
      EXPECT_EQ(std::count_if(log.begin(), log.end(), body), 1) << by << ", slot " << z;
      EXPECT_EQ(std::count_if(log.begin(), log.end(), shown), 1) << by << ", slot " << z;
    }
  }
}

// --- Units -------------------------------------------------------------------------------------

// Records the lookups asked of it and answers with an entry that names the hand.
struct FakeTables {
  static inline std::vector<std::tuple<int, double, double>> asked;
  template <int Hand>
  static void lookup(double row, double facing, std::int16_t& cx, std::int16_t& cy, std::int16_t& w,
                     std::int16_t& h, std::int16_t& mx, std::int16_t& my, std::int16_t& ox,
                     std::int16_t& oy) {
    asked.emplace_back(Hand, row, facing);
    cx = 100 * Hand + 1, cy = 2, w = 10 + Hand, h = 20, mx = 3, my = 4, ox = 30, oy = 40;
  }
  static GunTables tables() {
    GunTables t{};
    for (int type = 1; type <= 5; ++type) {
      if (type != 4) t[kRightHand][type] = {lookup<kRightHand>, 2};
      if (type != 5) t[kLeftHand][type] = {lookup<kLeftHand>, 3};
    }
    return t;
  }
};

class Units : public Drawn {
 protected:
  void SetUp() override {
    Drawn::SetUp();
    FakeTables::asked.clear();
    placeUnit(10, 1200, 1300);
    g.st.unitfacing[10] = 9.7;
  }
  Renderer armed{g, FakeTables::tables()};
};

TEST_F(Units, BodyThenRightGunThenLeftGun) {
  armed.setBlitLog(&log);
  armed.setWindowSize(1000, 700);
  g.st.guntype[19] = 1;  // right
  g.st.guntype[20] = 2;  // left
  armed.drawdulmtobuffer(10);
  const std::vector<BlitRecord> want{
      {kBackBuffer, 175, 275, 50, 50, 1, 450, 0, RasterOp::SrcAnd},
      {kBackBuffer, 175, 275, 50, 50, 16, 450, 0, RasterOp::SrcPaint},
      {kBackBuffer, 155, 270, 10, 20, 2, 3, 4, RasterOp::SrcAnd},
      {kBackBuffer, 155, 270, 10, 20, 2, 1, 2, RasterOp::SrcPaint},
      {kBackBuffer, 155, 270, 11, 20, 3, 3, 4, RasterOp::SrcAnd},
      {kBackBuffer, 155, 270, 11, 20, 3, 101, 2, RasterOp::SrcPaint},
  };
  EXPECT_EQ(log, want);
  ASSERT_EQ(FakeTables::asked.size(), 2u);
  EXPECT_EQ(FakeTables::asked[0], std::make_tuple(int(kRightHand), 0.0, 9.0));
}

TEST_F(Units, HandsWithoutATableDrawNoGun) {
  armed.setBlitLog(&log);
  armed.setWindowSize(1000, 700);
  struct Case {
    int right, left;
    std::size_t copies;
  } cases[] = {{0, 0, 2}, {4, 5, 2}, {5, 4, 6}, {1, 0, 4}, {7, -1, 2}};
  for (const auto& c : cases) {
    log.clear();
    g.st.guntype[19] = c.right;
    g.st.guntype[20] = c.left;
    armed.drawdulmtobuffer(10);
    EXPECT_EQ(log.size(), c.copies) << c.right << "/" << c.left;
  }
}

TEST_F(Units, FiringPoseShowsTheFiringRowOnceAndIsCleared) {
  armed.setBlitLog(&log);
  armed.setWindowSize(1000, 700);
  g.st.unitpose[10] = 2;
  armed.drawdulmtobuffer(10);
  EXPECT_EQ(log[0].sy, 50);
  EXPECT_EQ(g.st.unitpose[10], 0);
  // Outside the bounds the pose waits for the first drawing inside them.
  g.st.unitpose[10] = 2;
  g.st.unitx[10] = 5000;
  armed.drawdulmtobuffer(10);
  EXPECT_EQ(g.st.unitpose[10], 2);
}

// A unit is drawn in the look it wears, whichever sheet a save names for it (0..37); the dulms'
// two looks and every hero's (0..20) are unit sheets.
TEST_F(Drawn, EveryUnitIsDrawnInTheLookItWears) {
  placeUnit(7, 1500, 1350);
  const auto colourSheet = [&] {
    log.clear();
    r.drawdulmtobuffer(7);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log.at(0).src, 1);
    EXPECT_EQ(log.at(1).op, RasterOp::SrcPaint);
    return log.at(1).src;
  };
  for (int s = 0; s < kSheetCount; ++s) {
    g.st.unitsheet[7] = s;
    EXPECT_EQ(colourSheet(), s) << "sheet " << s;
  }
  const std::vector<int> unitSheets = {0, 7, 8, 9, 10, 11, 14, 15, 16, 17, 24, 25, 26, 27};
  const auto isUnitSheet = [&](int s) {
    return std::find(unitSheets.begin(), unitSheets.end(), s) != unitSheets.end();
  };
  // Each hero's look by hero number; two heroes with the same perk wear the same one.
  const int heroSheet[21] = {27, 15, 10, 7, 7, 9, 11, 14, 24, 25, 26,
                             8,  0,  0,  8, 9, 11, 14, 24, 25, 26};
  for (int h = 0; h < 21; ++h) {
    g.st.unitsheet[7] = -1;
    pickmeahero(g, 7, h);
    ASSERT_EQ(g.st.unitname[7], heroes[h].surname) << "hero " << h;
    const int s = colourSheet();
    EXPECT_EQ(s, heroSheet[h]) << "hero " << h;
    EXPECT_TRUE(isUnitSheet(s)) << "hero " << h << " wears sheet " << s;
  }
  g.rng.script({0.25, 0.75});
  for (int look : {16, 17}) {
    pickmeadulm(g, 7);
    EXPECT_EQ(colourSheet(), look);
  }
}

TEST(FiringRow, TableWithAndWithoutAFireRateHero) {
  struct Case {
    int mode, type;
    int ticks;  // the cooldown a shot sets, before firedelay
    bool right, left;
  } cases[] = {
      {1, 3, 20, true, true},   {2, 2, 6, true, true},    {2, 3, 6, true, true},
      {3, 1, 3, true, true},    {1, 5, 15, true, false},  {1, 4, 40, false, true},
      {2, 2, 17, false, false}, {2, 3, 20, false, false}, {1, 3, 6, false, false},
      {3, 2, 3, false, false},  {2, 5, 15, false, false},
  };
  // Two fire-rate heroes lower firedelay by 0.1 each, summed the way the bonuses are.
  for (double fd : {1.0, 1.0 - 0.1, 1.0 - 0.1 - 0.1}) {
    for (const auto& c : cases) {
      GameState st;
      st.herobonuses.firedelay = fd;
      st.gunmode[7] = c.mode;
      st.guntype[7] = c.type;
      st.guncooldown[7] = c.ticks * fd;
      EXPECT_EQ(firingRow(st, 7, kRightHand), c.right) << c.mode << "/" << c.type << " " << fd;
      EXPECT_EQ(firingRow(st, 7, kLeftHand), c.left) << c.mode << "/" << c.type << " " << fd;
      st.guncooldown[7] = c.ticks * fd - 1;
      EXPECT_FALSE(firingRow(st, 7, kRightHand));
    }
  }
  // The pause of a burst counted down to the burst value shows the firing row with firedelay 1 and
  // not with 0.9, where 17 x 0.9 - 11 differs from 6 x 0.9.
  GameState st;
  st.gunmode[7] = 2;
  st.guntype[7] = 2;
  st.herobonuses.firedelay = 1;
  st.guncooldown[7] = 17.0 - 11;
  EXPECT_TRUE(firingRow(st, 7, kRightHand));
  st.herobonuses.firedelay = 0.9;
  double cd = 17 * 0.9;
  for (int i = 0; i < 11; ++i) cd -= 1;
  st.guncooldown[7] = cd;
  EXPECT_FALSE(firingRow(st, 7, kRightHand));
}

TEST_F(Units, GunRowFollowsEachHandsOwnCooldown) {
  armed.setBlitLog(&log);
  armed.setWindowSize(1000, 700);
  g.st.guntype[19] = 1;
  g.st.gunmode[19] = 3;
  g.st.guncooldown[19] = 2;
  g.st.guntype[20] = 4;
  g.st.gunmode[20] = 1;
  g.st.guncooldown[20] = 40;
  g.st.unitpose[10] = 2;
  armed.drawdulmtobuffer(10);
  ASSERT_EQ(FakeTables::asked.size(), 2u);
  EXPECT_EQ(std::get<1>(FakeTables::asked[0]),
            0);  // right: its own test fails, the pose is not looked at
  EXPECT_EQ(std::get<1>(FakeTables::asked[1]), 1);  // left: fired
}

TEST_F(Drawn, MoltovAndCaltropsFrames) {
  struct Case {
    const char* name;
    double facing, ammo;
    int sx, sy, w, h, dx, dy;
  } cases[] = {
      {"Moltov", 3.5, 1, 330, 0, 110, 100, 150, 260},
      {"Moltov", 3.5, 0, 330, 100, 110, 100, 150, 260},
      {"Caltrops", 0, 58, 0, 200, 75, 70, 165, 270},
      {"Caltrops", 0, 60, 0, 200, 75, 70, 165, 270},
      {"Caltrops", 0, 57, 75, 200, 75, 70, 165, 270},
      {"Caltrops", 0, 1, 75 * 29, 200, 75, 70, 165, 270},
      {"Caltrops", 0, 0, 75 * 29, 200, 75, 70, 165, 270},
      {"Caltrops", 0, -7, 75 * 29, 200, 75, 70, 165, 270},
  };
  for (const auto& c : cases) {
    log.clear();
    placeUnit(20, 1200, 1300, c.name);
    g.st.unitfacing[20] = c.facing;
    g.st.gunammo[40] = c.ammo;
    g.st.unitpose[20] = 2;
    r.drawdulmtobuffer(20);
    ASSERT_EQ(log.size(), 1u) << c.name << " " << c.ammo;
    EXPECT_EQ(log[0], (BlitRecord{kBackBuffer, c.dx, c.dy, c.w, c.h, 22, c.sx, c.sy,
                                  RasterOp::SrcPaint}))
        << c.name << " " << c.ammo;
    EXPECT_EQ(g.st.unitpose[20], 2) << "a trap never clears the pose";
  }
}

// --- Walls -------------------------------------------------------------------------------------

// Each wall's place on the map and its picture's place in the wall sheets: the floor patch always
// (sheet 37), then the intact barricade (mask 34, colour 33) above 30 hit points or the damaged one
// (mask 36, colour 35) from 1 to 30; a wall in view then reaches the window and the back buffer.
TEST_F(Drawn, EveryWallIsPaintedAtItsPlaceFromItsPictures) {
  struct Place {
    int x, y, w, h, sx, sy;
  };
  const Place places[13] = {
      {},
      {496, 392, 253, 164, 0, 0},
      {950, 360, 303, 98, 0, 164},
      {1541, 356, 302, 101, 0, 262},
      {2613, 357, 302, 97, 0, 363},
      {2867, 563, 109, 420, 303, 0},
      {2875, 1285, 100, 441, 412, 0},
      {2659, 2452, 252, 194, 0, 460},
      {2151, 2564, 298, 109, 0, 654},
      {1561, 2568, 279, 106, 0, 763},
      {489, 2552, 296, 111, 0, 869},
      {406, 2028, 109, 420, 512, 0},
      {410, 1295, 97, 447, 621, 0},
  };
  struct Look {
    int hp, mask, colour;  // 0: the floor patch alone
  } looks[] = {{31, 34, 33}, {30, 36, 35}, {1, 36, 35}, {0, 0, 0}};
  for (int w = 1; w <= 12; ++w) {
    const Place& p = places[w];
    g.st.viewstate.viewx = p.x - 100;
    g.st.viewstate.viewy = p.y - 50;
    for (const Look& l : looks) {
      log.clear();
      g.st.wallhp[w] = l.hp;
      r.drawwallnow(w);
      std::vector<BlitRecord> want{
          {kMapLayer, p.x, p.y, p.w, p.h, 37, p.sx, p.sy, RasterOp::SrcCopy}};
      if (l.hp > 0) {
        want.push_back({kMapLayer, p.x, p.y, p.w, p.h, l.mask, p.sx, p.sy, RasterOp::SrcAnd});
        want.push_back({kMapLayer, p.x, p.y, p.w, p.h, l.colour, p.sx, p.sy, RasterOp::SrcPaint});
      }
      want.push_back({kWindow, 100, 50, p.w, p.h, kMapLayer, p.x, p.y, RasterOp::SrcCopy});
      want.push_back({kBackBuffer, 100, 50, p.w, p.h, kMapLayer, p.x, p.y, RasterOp::SrcCopy});
      EXPECT_EQ(log, want) << "wall " << w << " at " << l.hp << " hit points";
    }
  }
}

// --- Zombies -----------------------------------------------------------------------------------

TEST_F(Drawn, ZombieSheetChoice) {
  g.st.zombiebasehp = 4;
  struct Case {
    int type;
    double hp, burn;
    int mask, sheet;
  } cases[] = {
      {1, 1.9, 0, 13, 28},
      {1, 2, 0, 13, 12},
      {2, 0.9, 0, 13, 30},
      {2, 1, 0, 13, 29},
      {3, 1.5, 0, 13, 32},
      {3, 2, 0, 13, 31},
      {1, 100, 0.3, 20, 21},
      {3, 0.1, 0.05, 20, 21},
      // A burn that ended below 0 draws the zombie's own look, not nothing.
      {2, 1, -0.02, 13, 29},
      {1, 1, -0.02, 13, 28},
  };
  for (const auto& c : cases) {
    log.clear();
    placeZombie(3, 1200, 1300, c.type);
    g.st.zombiehp[3] = c.hp;
    g.st.zombieburn[3] = c.burn;
    g.st.zombiestep[3] = 2.5;
    g.st.zombiefacing[3] = 35;
    r.drawzombietobuffer(3);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0],
              (BlitRecord{kBackBuffer, 175, 275, 50, 50, c.mask, 1750, 150, RasterOp::SrcAnd}));
    EXPECT_EQ(log[1],
              (BlitRecord{kBackBuffer, 175, 275, 50, 50, c.sheet, 1750, 150, RasterOp::SrcPaint}))
        << c.type << " hp " << c.hp << " burn " << c.burn;
  }
}

TEST(WalkRow, Table) {
  const int want[] = {0, 2, 3, 2, 0, 4, 5, 4};
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(walkrow(p), want[p]);
    EXPECT_EQ(walkrow(p + 0.5), want[p]);
  }
  EXPECT_EQ(walkrow(8), 0);
  EXPECT_EQ(walkrow(-1), 0);
}

}  // namespace
}  // namespace vh
