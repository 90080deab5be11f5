// The unit drawing with the game's own gun-frame tables: where the pictures go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rendering/gunframes.h"
#include "rendering/renderer.h"

namespace vh {
namespace {

// A renderer at 1000 x 700 that logs its copies, and an unarmed dulm on node 1 at (x, y) wearing
// `sheet`, its two hands on gun records 1 and 2 (firedelay 1, as a game with no hero has it).
struct DulmOnNodeOne {
  DulmOnNodeOne(int x, int y, int sheet) : r(g) {
    r.setBlitLog(&log);
    r.setWindowSize(1000, 700);
    g.st.herobonuses.firedelay = 1;
    g.st.unitname[1] = "Dulm";
    g.st.unitsheet[1] = sheet;
    g.st.unitx[1] = x;
    g.st.unity[1] = y;
    g.st.rightgun[1] = 1;
    g.st.leftgun[1] = 2;
  }
  Game g;
  Renderer r;
  std::vector<BlitRecord> log;
};

struct Placement {
  const char* what;
  int right, left;      // guntype per hand
  int unitx, unity;     // unit
  double viewx, viewy;  // view
  double facing;
  std::vector<BlitRecord> guns;  // the gun copies, after the two body copies
};

TEST(GunPlacement, GameTablesPutThePicturesAtTheirOffsets) {
  const Placement cases[] = {
      {"MP5, right hand, row 0, facing 0",
       2,
       0,
       1700,
       1521,
       1300,
       1200,
       0,
       {{kBackBuffer, 372, 314, 7, 45, 4, 10, 0, RasterOp::SrcAnd},
        {kBackBuffer, 372, 314, 7, 45, 4, 0, 0, RasterOp::SrcPaint}}},
      {"Mini-gun, right hand, facing 0 at map (1000, 1000)",
       1,
       0,
       1000,
       1000,
       0,
       500,
       0.4,
       {{kBackBuffer, 964, 476, 17, 83, 2, 20, 0, RasterOp::SrcAnd},
        {kBackBuffer, 964, 476, 17, 83, 2, 0, 0, RasterOp::SrcPaint}}},
      {"Mini-gun both hands, right first, on opposite sides",
       1,
       1,
       1000,
       1000,
       0,
       500,
       0,
       {{kBackBuffer, 964, 476, 17, 83, 2, 20, 0, RasterOp::SrcAnd},
        {kBackBuffer, 964, 476, 17, 83, 2, 0, 0, RasterOp::SrcPaint},
        {kBackBuffer, 1018, 476, 16, 83, 3, 20, 0, RasterOp::SrcAnd},
        {kBackBuffer, 1018, 476, 16, 83, 3, 0, 0, RasterOp::SrcPaint}}},
      {"Sniper left, Shotgun right, facing 9",
       5,
       4,
       500,
       500,
       0,
       0,
       9,
       {{kBackBuffer, 491, 520, 61, 8, 23, 645, 15, RasterOp::SrcAnd},
        {kBackBuffer, 491, 520, 61, 8, 23, 580, 15, RasterOp::SrcPaint},
        {kBackBuffer, 482, 479, 54, 7, 19, 635, 15, RasterOp::SrcAnd},
        {kBackBuffer, 482, 479, 54, 7, 19, 580, 15, RasterOp::SrcPaint}}},
  };
  for (const auto& c : cases) {
    DulmOnNodeOne d(c.unitx, c.unity, 17);
    Game& g = d.g;
    std::vector<BlitRecord>& log = d.log;
    g.st.unitfacing[1] = c.facing;
    g.st.guntype[1] = c.right;
    g.st.guntype[2] = c.left;
    g.st.viewstate.viewx = c.viewx;
    g.st.viewstate.viewy = c.viewy;
    d.r.drawdulmtobuffer(1);
    ASSERT_EQ(log.size(), 2 + c.guns.size()) << c.what;
    EXPECT_EQ(std::vector<BlitRecord>(log.begin() + 2, log.end()), c.guns) << c.what;
  }
}

TEST(GunPlacement, FiringRowUsesTheLongerPicture) {
  DulmOnNodeOne d(200, 200, 0);
  Game& g = d.g;
  std::vector<BlitRecord>& log = d.log;
  g.st.guntype[1] = 1;
  g.st.gunmode[1] = 3;
  g.st.guncooldown[1] = 3;
  d.r.drawdulmtobuffer(1);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2].h, 94) << "row 1 of the right Mini-gun at facing 0";
  EXPECT_EQ(log[2].sx, 650);
  EXPECT_EQ(log[3].sx, 55);
}

// Both hands at once, facing 9, with one rate-of-fire hero's firedelay (1 + 0.1): each hand shows
// its own gun from its own table and sheet, in the firing row exactly when its own cooldown holds
// what a shot of its own kind and mode stores. The two hands differ in kind, mode or cooldown in
// every case, and in some each holds the value that would fire the other's gun, so reading one
// hand's record, mode or cooldown for the other, or dropping the hero's factor, shows.
TEST(GunPlacement, EachHandShowsItsOwnGunInItsOwnRow) {
  struct Entry {
    int sheet;
    int colourx, coloury, framewidth, frameheight, maskx, masky, offsetx, offsety;
  };
  // The entries of facing 9, standing (row 0) and firing (row 1).
  const Entry miniRight0{2, 160, 80, 88, 21, 0, 85, 47, 86};
  const Entry miniRight1{2, 295, 435, 99, 21, 395, 435, 45, 86};
  const Entry miniLeft0{3, 0, 85, 76, 15, 375, 90, 51, 44};
  const Entry miniLeft1{3, 605, 410, 87, 15, 0, 425, 48, 44};
  const Entry mp5Right0{4, 580, 0, 51, 9, 635, 0, 65, 89};
  const Entry mp5Right1{4, 60, 135, 58, 10, 120, 135, 63, 89};
  const Entry pulseRight1{6, 130, 300, 87, 13, 220, 300, 51, 87};
  const Entry pulseLeft0{18, 230, 55, 68, 14, 410, 60, 56, 46};
  const Entry pulseLeft1{18, 445, 295, 76, 13, 310, 300, 53, 46};
  const Entry sniperLeft0{19, 580, 15, 54, 7, 635, 15, 57, 49};
  const Entry sniperLeft1{19, 185, 175, 61, 7, 250, 180, 56, 49};
  const Entry shotgunRight0{23, 580, 15, 61, 8, 645, 15, 66, 90};
  const Entry shotgunRight1{23, 65, 180, 72, 9, 140, 180, 61, 89};

  constexpr double kFiredelay = 1 + 0.1;
  struct Hand {
    int type, mode;
    double ticks;  // the cooldown is ticks x firedelay
  };
  struct Case {
    const char* what;
    Hand right, left;
    std::vector<Entry> drawn;  // right hand first
  };
  const Case cases[] = {
      {"Shotgun right fires, Sniper left stands", {5, 1, 15}, {4, 1, 0},
       {shotgunRight1, sniperLeft0}},
      {"Sniper left fires, Shotgun right stands", {5, 1, 14}, {4, 1, 40},
       {shotgunRight0, sniperLeft1}},
      {"MP5 right fires a burst; the single-shot Pulse rifle left holds the same cooldown",
       {2, 2, 6}, {3, 1, 6}, {mp5Right1, pulseLeft0}},
      {"Pulse rifle left fires a single shot, MP5 right stands", {2, 2, 0}, {3, 1, 20},
       {mp5Right0, pulseLeft1}},
      {"neither fires, each holding what would fire the other", {2, 2, 20}, {3, 1, 6},
       {mp5Right0, pulseLeft0}},
      {"one Pulse rifle in burst fires, the other in single shot does not", {3, 2, 6}, {3, 1, 6},
       {pulseRight1, pulseLeft0}},
      {"Mini-gun right fires, left hand empty", {1, 3, 3}, {0, 0, 0}, {miniRight1}},
      {"right hand empty, Mini-gun left fires", {0, 0, 0}, {1, 3, 3}, {miniLeft1}},
      {"Mini-guns in both, the right fires", {1, 3, 3}, {1, 3, 2}, {miniRight1, miniLeft0}},
      {"Mini-guns in both, the left fires", {1, 3, 2}, {1, 3, 3}, {miniRight0, miniLeft1}},
  };
  for (const Case& c : cases) {
    DulmOnNodeOne d(500, 500, 17);
    Game& g = d.g;
    g.st.herobonuses.firedelay = kFiredelay;
    g.st.unitfacing[1] = 9;
    g.st.unitpose[1] = 2;  // the body fired; the guns go by their own cooldowns
    const Hand hands[2] = {c.right, c.left};
    for (int rec : {1, 2}) {
      const Hand& h = hands[rec - 1];
      g.st.guntype[rec] = h.type;
      g.st.gunmode[rec] = h.mode;
      g.st.guncooldown[rec] = h.ticks * kFiredelay;
    }
    d.r.drawdulmtobuffer(1);
    std::vector<BlitRecord> want{
        {kBackBuffer, 475, 475, 50, 50, 1, 450, 50, RasterOp::SrcAnd},
        {kBackBuffer, 475, 475, 50, 50, 17, 450, 50, RasterOp::SrcPaint},
    };
    for (const Entry& e : c.drawn) {
      const int x = 500 - 75 + e.offsetx, y = 500 - 70 + e.offsety;
      want.push_back({kBackBuffer, x, y, e.framewidth, e.frameheight, e.sheet, e.maskx, e.masky,
                      RasterOp::SrcAnd});
      want.push_back({kBackBuffer, x, y, e.framewidth, e.frameheight, e.sheet, e.colourx,
                      e.coloury, RasterOp::SrcPaint});
    }
    EXPECT_EQ(d.log, want) << c.what;
    EXPECT_EQ(g.st.unitpose[1], 0) << c.what;
  }
}

std::string describe(const BlitRecord& b) {
  return "to " + std::to_string(b.dst) + " (" + std::to_string(b.dx) + ", " + std::to_string(b.dy) +
         ") " + std::to_string(b.w) + " x " + std::to_string(b.h) + " from " +
         std::to_string(b.src) + " (" + std::to_string(b.sx) + ", " + std::to_string(b.sy) + ")";
}

// Each gun kind in each hand and the sheet the gun generator made for its table; kinds without a
// table draw nothing. A shot of mode `mode` leaves `cooldown` (with firedelay 1): the firing row.
struct HandTable {
  int hand, type;
  const GunFrameTable* table;
  int sheet;
  int mode, cooldown;
};
const HandTable kHandTables[] = {
    {kRightHand, 0, nullptr, -1, 1, 20},              // no gun
    {kRightHand, 1, &kMinigunFrameRight, 2, 3, 3},    // Mini-gun
    {kRightHand, 2, &kMp5FrameRight, 4, 2, 6},        // MP5
    {kRightHand, 3, &kPulseFrameRight, 6, 1, 20},     // Pulse rifle
    {kRightHand, 4, nullptr, -1, 1, 40},              // Sniper rifle: left hand only
    {kRightHand, 5, &kShotgunFrameRight, 23, 1, 15},  // Shotgun
    {kLeftHand, 0, nullptr, -1, 1, 20},               // no gun
    {kLeftHand, 1, &kMinigunFrameLeft, 3, 3, 3},      // Mini-gun
    {kLeftHand, 2, &kMp5FrameLeft, 5, 2, 6},          // MP5
    {kLeftHand, 3, &kPulseFrameLeft, 18, 2, 6},       // Pulse rifle
    {kLeftHand, 4, &kSniperFrameLeft, 19, 1, 40},     // Sniper rifle
    {kLeftHand, 5, nullptr, -1, 1, 15},               // Shotgun: right hand only
};

// Every kind in every hand is drawn from its own sheet, at every row its walk and its shot reach
// (0..5) and at every facing (0..35): a table entry the drawing never reaches, or a table drawn
// from a neighbouring sheet, would show the wrong gun or none.
TEST(GunPlacement, EveryKindAndHandDrawsFromItsOwnSheetAtEveryRowAndFacing) {
  constexpr int kWalkRows[8] = {0, 2, 3, 2, 0, 4, 5, 4};
  constexpr int kFiring = 8;  // the pose after the eight walk phases
  DulmOnNodeOne d(1300, 1200, 16);
  Game& g = d.g;
  Renderer& r = d.r;
  std::vector<BlitRecord>& log = d.log;
  g.st.viewstate.viewx = 1000;
  g.st.viewstate.viewy = 1000;
  for (const HandTable& c : kHandTables) {
    const int rec = c.hand == kRightHand ? 1 : 2;
    g.st.guntype = {};
    g.st.guntype[rec] = c.type;
    g.st.gunmode[rec] = c.mode;
    std::vector<bool> rowSeen(6, false);
    if (c.table) {
      ASSERT_EQ(kSheetSizes[c.sheet].w, 710) << "sheet " << c.sheet << " is no gun sheet";
    }
    for (int pose = 0; pose <= kFiring; ++pose) {
      for (int facing = 0; facing < 36; ++facing) {
        const std::string what = "hand " + std::to_string(c.hand) + " kind " +
                                 std::to_string(c.type) + " pose " + std::to_string(pose) +
                                 " facing " + std::to_string(facing);
        g.st.unitstep[1] = pose == kFiring ? 0 : pose;
        g.st.guncooldown[rec] = pose == kFiring ? c.cooldown : 0;
        g.st.unitfacing[1] = facing;
        log.clear();
        r.drawdulmtobuffer(1);
        if (!c.table) {
          ASSERT_EQ(log.size(), 2u) << what << ": only the body";
          continue;
        }
        ASSERT_EQ(log.size(), 4u) << what;
        const int row = pose == kFiring ? 1 : kWalkRows[pose];
        rowSeen[row] = true;
        const GunFrame& e = (*c.table)[row][facing];
        ASSERT_LE(std::max(e.coloury, e.masky) + e.frameheight, kSheetSizes[c.sheet].h)
            << what << ": the picture lies beyond its sheet";
        const int x = 1300 - 75 + e.offsetx - 1000, y = 1200 - 70 + e.offsety - 1000;
        const auto fromSheet = [&](int sx, int sy, RasterOp op) {
          return BlitRecord{kBackBuffer, x, y, e.framewidth, e.frameheight, c.sheet, sx, sy, op};
        };
        const BlitRecord mask = fromSheet(e.maskx, e.masky, RasterOp::SrcAnd);
        const BlitRecord colour = fromSheet(e.colourx, e.coloury, RasterOp::SrcPaint);
        ASSERT_TRUE(log[2] == mask)
            << what << ": " << describe(log[2]) << ", want " << describe(mask);
        ASSERT_TRUE(log[3] == colour)
            << what << ": " << describe(log[3]) << ", want " << describe(colour);
      }
    }
    if (c.table) {
      EXPECT_EQ(rowSeen, std::vector<bool>(6, true)) << "hand " << c.hand << " kind " << c.type;
    }
  }
}

}  // namespace
}  // namespace vh
