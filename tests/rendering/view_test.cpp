#include "rendering/view.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

// The view's limits and a new game's view (map point (1700, 1524) at the window's middle) for
// screens from the smallest to larger than the map on either axis or both.
TEST(ViewLimits, ScrollWithinTheMapOrStayFixedWithTheMapCentred) {
  struct Case {
    int w, h;
    double xlo, xhi, ylo, yhi;
    double newx, newy;
  } cases[] = {
      {1366, 768, 0, 2034, 0, 2232, 1017, 1140},
      {1920, 1080, 0, 1480, 0, 1920, 740, 984},
      {1023, 701, 0, 2377, 0, 2299, 1189, 1174},
      // As large as the map: nothing to scroll, and a new game still looks 24 rows further down.
      {3400, 3000, 0, 0, 0, 0, 0, 24},
      {3840, 2160, -220, -220, 0, 840, -220, 444},
      {3440, 1440, -20, -20, 0, 1560, -20, 804},
      {1920, 3200, 0, 1480, -100, -100, 740, -100},
      {3841, 3001, -220, -220, 0, 0, -220, 0},  // an odd margin: its extra pixel on the far side
  };
  for (const Case& c : cases) {
    const ViewLimits lim = viewLimits(c.w, c.h);
    EXPECT_EQ(lim.x.lo, c.xlo) << c.w << "x" << c.h;
    EXPECT_EQ(lim.x.hi, c.xhi) << c.w << "x" << c.h;
    EXPECT_EQ(lim.y.lo, c.ylo) << c.w << "x" << c.h;
    EXPECT_EQ(lim.y.hi, c.yhi) << c.w << "x" << c.h;
    EXPECT_EQ(lim.x.fixed, c.w > kMapWidth) << c.w << "x" << c.h;
    EXPECT_EQ(lim.y.fixed, c.h > kMapHeight) << c.w << "x" << c.h;
    EXPECT_EQ(lim.x.centredOn(1700, c.w), c.newx) << c.w << "x" << c.h;
    EXPECT_EQ(lim.y.centredOn(1524, c.h), c.newy) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace vh
