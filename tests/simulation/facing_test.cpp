#include "simulation/facing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "simulation/maptables.h"
#include "state/numbers.h"

namespace vh {
namespace {

struct ThedaCase {
  double a1, b1, a22, b22;
  float want;
};

TEST(Gettheda, Directions) {
  const ThedaCase cases[] = {
      {0, 0, 0, 0, 14},        // the point itself counts as up and to the right
      {0, 0, 100, 0, 9},       // right
      {0, 0, -100, 0, 27},     // left
      {0, 0, 0, -100, 18},     // up
      {0, 0, 0, 100, 0},       // down
      {0, 0, 1, 0, 14},        // dy taken as 1
      {0, 0, 0, -1, 14},       // dx taken as 1
      {0, 0, 0, 1, 4},         //
      {0, 0, -1, 0, 22},       //
      {0, 0, 100, -100, 14},   // up-right 13.5 rounds to even
      {0, 0, 100, 100, 4},     // down-right 4.5
      {0, 0, -100, -100, 22},  // up-left 22.5
      {0, 0, -100, 100, -4},   // down-left -4.5
      // Exactly -6.5 in single precision, -6.500001 in double: halves go to even.
      {0, 0, -371, 173, -6},
      // A node and a zombie at a fractional place, as the tick passes them.
      {1700, 1521, 1700.5, 1000, 18},
  };
  for (const ThedaCase& c : cases) {
    EXPECT_EQ(gettheda(c.a1, c.b1, c.a22, c.b22), c.want)
        << "(" << c.a1 << ", " << c.b1 << ") to (" << c.a22 << ", " << c.b22 << ")";
  }
}

TEST(Gettheda, StaysWithinItsRangeAndWrapsToAWholeFacing) {
  for (int x = -300; x <= 300; x += 7) {
    for (int y = -300; y <= 300; y += 11) {
      const float f = gettheda(0, 0, x, y);
      ASSERT_GE(f, -9) << x << "," << y;
      ASSERT_LE(f, 27) << x << "," << y;
      const double w = wrapwantfacing(f);
      ASSERT_GE(w, 0);
      ASSERT_LE(w, 35);
      ASSERT_EQ(w, std::floor(w));
    }
  }
}

TEST(WantFacingWrap, EachTestOnce) {
  const double cases[][2] = {{-9, 27}, {-1, 35},     {0, 0},   {35, 35}, {35.4, 35.4},
                             {36, 0},  {-0.4, 35.6}, {71, 35}, {-40, -4}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(wrapwantfacing(c[0]), c[1]) << c[0];
}

// The turning rule as the game first had it: a step that passes the wanted facing is taken back.
double turnWithoutMend(double f, double w, double d, std::optional<double> s) {
  if (s && std::abs(f - w) <= *s) f = w;
  if (std::abs(f - w) <= std::abs(f + (35 - w)) && std::abs(f - w) <= std::abs(w + (35 - f))) {
    if (f > w) f = f - d;
    if (f < w) f = f + d;
  } else {
    if (f > w) f = f + d;
    if (f < w) f = f - d;
  }
  f = roundHalfEven(f, 1);
  if (f > 35.5) f -= 36;
  if (f < -0.5) f += 36;
  return f;
}

struct TurnCase {
  double f, w, d;
  std::optional<double> s;
  double want;
  const char* what;
};

TEST(Turnfacing, Cases) {
  const TurnCase cases[] = {
      {0, 35, 1, {}, 35, "other way across 0 arrives at once"},
      {10, 28, 1, {}, 9, "opposite by 18 goes the other way"},
      {0, 28, 1, {}, 35, "the other way wraps below 0"},
      {10, 27, 1, {}, 11, "17 apart goes the direct way"},
      {27, 27, 1, {}, 27, "there already"},
      {35.2, 1, 0.6, 0.6, 35.8 - 36, "wraps after the rounding"},
      {-0.3, 34, 0.6, 0.6, -0.9 + 36, "wraps up from below -0.5"},
      {12, 12.5, 1, 1, 12.5, "snap"},
      {3.8, 5, 1.25, 1, 5, "lands on the wanted facing"},
      // Turn rate above 1: the step would pass 5 and be taken back for ever; it stops at 5.
      {6.2, 5, 1.25, 1, 5, "mend: no freeze above the wanted facing"},
      {20.9, 22, 1.25, 1, 22, "mend: no overshoot from below"},
      {10, 12.3, 0.19999999999999996 * 1.25, 0.19999999999999996, 10.2, "Mini-gun in both hands"},
  };
  for (const TurnCase& c : cases) {
    EXPECT_DOUBLE_EQ(turnfacing(c.f, c.w, c.d, c.s), c.want) << c.what;
  }
}

// Without a turn-rate hero (step no larger than the snap) and for every zombie, the mended rule
// must give exactly what the game always gave.
TEST(Turnfacing, MendChangesNothingWhenTheStepIsNoLargerThanTheSnap) {
  for (int fi = -5; fi <= 355; ++fi) {
    const double f = fi / 10.0;
    for (int wi = 0; wi < 360; ++wi) {
      const double w = wi / 10.0;
      for (double s : {1.0, 0.6, 0.19999999999999996}) {
        ASSERT_EQ(turnfacing(f, w, s, s), turnWithoutMend(f, w, s, s)) << f << " " << w << " " << s;
      }
    }
  }
  for (int f = 0; f <= 35; ++f) {
    for (int w = 0; w <= 35; ++w) {
      ASSERT_EQ(turnfacing(f, w, 1), turnWithoutMend(f, w, 1, std::nullopt)) << f << " " << w;
    }
  }
}

// Wanted facings above 35.5 are left out: the wrap turns any facing there into a negative one, so
// no turner ever equals them.
TEST(Turnfacing, FastTurnerAlwaysArrives) {
  for (int fi = -5; fi <= 355; fi += 3) {
    for (int wi = 0; wi <= 355; wi += 7) {
      double f = fi / 10.0;
      const double w = wi / 10.0;
      int ticks = 0;
      while (f != w && ticks < 100) {
        f = turnfacing(f, w, 1.25, 1);
        ++ticks;
      }
      ASSERT_EQ(f, w) << fi / 10.0 << " toward " << w;
    }
  }
}

TEST(Findab, PositionsAndUntouchedOutsideTheNodes) {
  Whole x = -7, y = -8;
  findab(1, x, y);
  EXPECT_EQ(x, 1700);
  EXPECT_EQ(y, 1521);
  findab(149, x, y);
  EXPECT_EQ(x, 1119);
  EXPECT_EQ(y, 629);
  for (int z : {0, 150, -1}) {
    x = -7;
    y = -8;
    findab(z, x, y);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -8);
  }
}

TEST(Findd, RestFacingOnlyForNodesUpTo49) {
  Game g;
  g.st.unitfacing[5] = 12.5;
  g.st.unitwantfacing[5] = 3;
  findd(g, 5);
  EXPECT_EQ(g.st.unitfacing[5], 27);
  EXPECT_EQ(g.st.unitwantfacing[5], 27);

  // Every node, and node 0: 1..49 take their rest facing, the others keep the facing they have.
  for (int n = 0; n <= kNodes; ++n) {
    g.st.unitfacing[n] = 10.5;
    g.st.unitwantfacing[n] = 3;
    findd(g, n);
    const double want = n >= 1 && n <= 49 ? nodefacings[n] : 10.5;
    EXPECT_EQ(g.st.unitfacing[n], want) << "node " << n;
    EXPECT_EQ(g.st.unitwantfacing[n], want) << "node " << n;
  }
}

}  // namespace
}  // namespace vh
