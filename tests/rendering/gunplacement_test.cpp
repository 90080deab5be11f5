// The unit drawing with the game's own gun-frame tables: where the pictures go.
#include <gtest/gtest.h>

#include "rendering/renderer.h"

namespace vh {
namespace {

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
    Game g;
    Renderer r(g);
    std::vector<BlitRecord> log;
    r.setBlitLog(&log);
    r.setWindowSize(1000, 700);
    g.st.herobonuses.firedelay = 1;
    g.st.unitname[1] = "Dulm";
    g.st.unitsheet[1] = 17;
    g.st.unitx[1] = c.unitx;
    g.st.unity[1] = c.unity;
    g.st.unitfacing[1] = c.facing;
    g.st.rightgun[1] = 1;
    g.st.leftgun[1] = 2;
    g.st.guntype[1] = c.right;
    g.st.guntype[2] = c.left;
    g.st.viewstate.viewx = c.viewx;
    g.st.viewstate.viewy = c.viewy;
    r.drawdulmtobuffer(1);
    ASSERT_EQ(log.size(), 2 + c.guns.size()) << c.what;
    EXPECT_EQ(std::vector<BlitRecord>(log.begin() + 2, log.end()), c.guns) << c.what;
  }
}

TEST(GunPlacement, FiringRowUsesTheLongerPicture) {
  Game g;
  Renderer r(g);
  std::vector<BlitRecord> log;
  r.setBlitLog(&log);
  r.setWindowSize(1000, 700);
  g.st.herobonuses.firedelay = 1;
  g.st.unitname[1] = "Dulm";
  g.st.unitx[1] = 200;
  g.st.unity[1] = 200;
  g.st.rightgun[1] = 1;
  g.st.leftgun[1] = 2;
  g.st.guntype[1] = 1;
  g.st.gunmode[1] = 3;
  g.st.guncooldown[1] = 3;
  r.drawdulmtobuffer(1);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2].h, 94) << "row 1 of the right Mini-gun at facing 0";
  EXPECT_EQ(log[2].sx, 650);
  EXPECT_EQ(log[3].sx, 55);
}

}  // namespace
}  // namespace vh
