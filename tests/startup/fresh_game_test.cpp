// A new game over a finished one: every wall, node and gun record of the old game is reset, the
// last of each table as well as the first.
#include <gtest/gtest.h>

#include <string>

#include "simulation/facing.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "tests/startup/harness.h"

namespace vh::wintest {
namespace {

TEST(MainWindow, ANewGameAfterAFullMapStartsWithNothingOnIt) {
  Windows w;
  ASSERT_TRUE(w.start());
  // The old game: every wall built, every node taken and moved, every gun record armed and its
  // hands swapped, every unit turned.
  GameState& st = w.st();
  for (int x = 1; x <= kWalls; ++x) st.wallhp[x] = 60 * x;
  for (int n = 1; n <= kNodes; ++n) {
    st.unitname[n] = std::string(heroes[static_cast<std::size_t>(n % 21)].surname);
    st.unitx[n] += 7;
    st.unity[n] -= 7;
    st.rightgun[n] = 2 * n;
    st.leftgun[n] = 2 * n - 1;
    st.unitfacing[n] = 11;
    st.unitwantfacing[n] = 12;
  }
  for (int r = 1; r <= kGuns; ++r) st.guntype[r] = kMinigun;

  w.startNewGame();
  ASSERT_FALSE(w.main().isHidden());

  for (int x = 1; x <= kWalls; ++x) EXPECT_EQ(st.wallhp[x], 0) << "wall " << x;
  for (int r = 1; r <= kGuns; ++r) EXPECT_EQ(st.guntype[r], kNoGun) << "gun record " << r;
  EXPECT_EQ(st.unitname[1], "Dulm");
  for (int n = 1; n <= kNodes; ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    if (n > 1) {
      EXPECT_EQ(st.unitname[n], "");
      EXPECT_EQ(st.unitfacing[n], 0);
      EXPECT_EQ(st.unitwantfacing[n], 0);
    }
    Whole x = 0, y = 0;
    findab(n, x, y);
    EXPECT_EQ(st.unitx[n], x);
    EXPECT_EQ(st.unity[n], y);
    EXPECT_EQ(st.rightgun[n], gunRecord(n, kRightHand));
    EXPECT_EQ(st.leftgun[n], gunRecord(n, kLeftHand));
  }
  EXPECT_EQ(st.herobonuses, baseBonuses());
}

}  // namespace
}  // namespace vh::wintest
