/*
 * Checks that scripted values come before generated ones, that the draws are counted, and that
 * equal seeds give equal sequences.
 */
#include "state/random.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(Random, ScriptComesFirstAndEveryDrawIsCounted) {
  Random r;
  r.seed(7);
  r.script({0.5, 0.99});
  EXPECT_EQ(r.rnd(), 0.5);
  // 0.99 * 3 is 2.97, cut to 2.
  EXPECT_EQ(r.below(3), 2);
  for (int i = 0; i < 10000; ++i) {
    const double v = r.rnd();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
  EXPECT_EQ(r.draws(), 10002u);
}

TEST(Random, SameSeedSameSequence) {
  Random a, b;
  a.seed(123);
  b.seed(123);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.rnd(), b.rnd());
}

}  // namespace
}  // namespace vh
