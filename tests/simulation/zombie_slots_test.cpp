// Rules that pick or read one zombie slot, over every slot of the table: the spawner's reuse of a
// free slot or a corpse, and the blood that lands where its zombie stands.
#include <gtest/gtest.h>

#include "simulation/maptables.h"
#include "simulation/splats.h"
#include "simulation/waves.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

// A table of living zombies up to `count`.
void fillSlots(Game& g, int count) {
  simtest::setUpMap(g);
  g.st.zombiebasehp = 4;
  g.st.zombiecount = count;
  for (int k = 1; k <= count; ++k) g.st.zombietype[k] = kNormalZombie;
}

// A free slot anywhere up to the last in use is taken before the count grows; in a full table
// the corpse in any slot, the last one included, gives up its place.
TEST(ZombieSlots, SpawnerReusesAFreeSlotOrACorpseAnywhere) {
  for (int k = 1; k <= kMaxZombies; ++k) {
    for (int count : {k, kMaxZombies}) {
      Game g;
      fillSlots(g, count);
      g.st.zombietype[k] = kFreeSlot;
      makeazombie(g, 4, kFastZombie);
      EXPECT_EQ(g.st.zombietype[k], kFastZombie) << "free slot " << k << " of " << count;
      EXPECT_EQ(g.st.zombiecount, count) << "free slot " << k << " of " << count;
    }
    Game g;
    fillSlots(g, kMaxZombies);
    g.st.zombietype[k] = kDeadZombie;
    makeazombie(g, 4, kFastZombie);
    EXPECT_EQ(g.st.zombietype[k], kFastZombie) << "corpse in slot " << k;
    EXPECT_EQ(g.st.zombiestage[k], gates[4].waypoint) << "corpse in slot " << k;
  }
}

// Blood and corpse splats land around their own zombie, whichever slot it has.
TEST(ZombieSlots, SplatsLandAroundTheirZombieInEverySlot) {
  simtest::WiredGame w;
  w.g.rng.seed(5);
  for (int z = 1; z <= kMaxZombies; ++z) {
    const double x = 500 + 5 * z;
    const double y = 3000 - 7 * z;
    w.g.st.zombiex[z] = x;
    w.g.st.zombiey[z] = y;
    for (bool corpse : {false, true}) {
      w.draw.points.clear();
      corpse ? drawzombiecorpse(w.g, z) : drawzombieblood(w.g, z);
      ASSERT_FALSE(w.draw.points.empty()) << z;
      // Centres lie 25 - 40 .. 25 + 39 off the zombie, points up to 3 around them.
      for (const auto& p : w.draw.points) {
        ASSERT_TRUE(p.x >= x - 18 && p.x <= x + 67 && p.y >= y - 18 && p.y <= y + 67)
            << "slot " << z << (corpse ? " corpse" : " blood") << " at " << p.x << ", " << p.y;
      }
    }
  }
}

}  // namespace
}  // namespace vh
