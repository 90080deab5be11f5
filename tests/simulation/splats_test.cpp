/*
 * Checks the blood and corpse splats drawn around a zombie: where the points fall, how red they
 * are, which sound plays and how many random draws are used. One test scripts each draw to fix the
 * exact result; the other compares a drawn and a headless game from one seed, since drawing must
 * not change the random sequence.
 */
#include "simulation/splats.h"

#include <gtest/gtest.h>

#include <deque>

#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::Log;

TEST(Splats, EveryTestedPointPaintedWhenTheDrawSaysSo) {
  struct Case {
    bool corpse;
    int splats, side;
    const char* sound;
  } cases[] = {{false, 4, 5, "sound zhit"}, {true, 30, 7, "sound zdead 2"}};
  for (const auto& c : cases) {
    simtest::WiredGame w;
    w.g.st.zombiex[7] = 1000.3;
    w.g.st.zombiey[7] = 1000.7;
    // Centres from 0.5 (offset +40 - 40 + 25), every point drawn 0.4 (painted) then 0.5 (red 100).
    std::deque<double> script;
    for (int n = 0; n < c.splats; ++n) {
      script.push_back(0.5);
      script.push_back(0.5);
      // Each splat takes two draws for its centre and here two per point, so blood uses 4 * (2 +
      // 50) = 208 draws and a corpse 30 * (2 + 98) + 1 = 3001.
      for (int p = 0; p < c.side * c.side; ++p) {
        script.push_back(0.4);
        script.push_back(0.5);
      }
    }
    if (c.corpse) script.push_back(0.4);  // the death sound picks its file
    w.g.rng.script(script);
    c.corpse ? drawzombiecorpse(w.g, 7) : drawzombieblood(w.g, 7);
    EXPECT_EQ(w.g.rng.scriptLeft(), 0u);
    EXPECT_EQ(w.draw.points.size(), static_cast<std::size_t>(c.splats * c.side * c.side));
    // The first point is the box's low corner, half a side before the centre: for blood x is
    // 1000.3 + 25 - 2 = 1023.3, for a corpse 1022.3.
    const int h = c.side / 2;
    EXPECT_EQ(w.draw.points.front().x, 1000.3 + 25 + 40 - 40 - h);
    EXPECT_EQ(w.draw.points.front().y, 1000.7 + 25 + 40 - 40 - h);
    EXPECT_EQ(w.draw.points.front().red, 100);
    EXPECT_EQ(w.only("sound"), Log{c.sound});
  }
}

TEST(Splats, PointsStayInTheirBoxAndHeadlessDrawsAlike) {
  struct Case {
    bool corpse;
    double lo, hi;
  } cases[] = {{false, 983, 1066}, {true, 982, 1067}};
  // Centres run from 985 to 1064. Blood reaches 2 further each way, giving 983 to 1066, and a
  // corpse 3, giving 982 to 1067.
  for (const auto& c : cases) {
    simtest::WiredGame drawn;
    simtest::WiredGame headless;
    headless.headless();
    for (auto* w : {&drawn, &headless}) {
      w->g.rng.seed(77);
      w->g.st.zombiex[3] = 1000;
      w->g.st.zombiey[3] = 1000;
      for (int k = 0; k < 50; ++k) {
        c.corpse ? drawzombiecorpse(w->g, 3) : drawzombieblood(w->g, 3);
      }
    }
    EXPECT_EQ(drawn.g.rng.draws(), headless.g.rng.draws());
    // Equal counts alone could hide a different sequence, so the next value must match as well.
    EXPECT_EQ(drawn.g.rng.rnd(), headless.g.rng.rnd());
    ASSERT_FALSE(drawn.draw.points.empty());
    double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    for (const auto& p : drawn.draw.points) {
      minx = std::min(minx, p.x);
      maxx = std::max(maxx, p.x);
      miny = std::min(miny, p.y);
      maxy = std::max(maxy, p.y);
      EXPECT_GE(p.red, 50);
      EXPECT_LE(p.red, 149);
    }
    EXPECT_GE(minx, c.lo);
    EXPECT_LE(maxx, c.hi);
    EXPECT_GE(miny, c.lo);
    EXPECT_LE(maxy, c.hi);
    // About a third of the tested points are painted.
    const double tested = 50.0 * (c.corpse ? 30 * 49 : 4 * 25);
    EXPECT_NEAR(drawn.draw.points.size() / tested, 1.0 / 3, 0.03);
  }
}

}  // namespace
}  // namespace vh
