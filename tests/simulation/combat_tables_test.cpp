// Combat over whole tables: every node against every route edge as the sight rows list them, and
// the sweeps over zombie slots up to the last one in use.
#include <gtest/gtest.h>

#include <string>

#include "simulation/combat.h"
#include "simulation/guns.h"
#include "simulation/maptables.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

// Whether sight row i lists node n, read straight off the table's ranges.
bool rowLists(int i, int n) {
  const SightRow& r = sightlines[i];
  for (int k = 0; k < r.count; ++k) {
    if (n >= r.ranges[k].first && n <= r.ranges[k].last) return true;
  }
  return false;
}

// A dulm with an MP5 on every node in turn, and a zombie walking each route edge in turn in the
// table's last slot just below it: the dulm fires exactly when the edge's sight row lists its node
// (the centre fires at every edge).
TEST(CombatTables, EachNodeFiresAlongExactlyTheEdgesItsSightRowsList) {
  for (int n = 1; n <= kNodes; ++n) {
    Game g;
    simtest::setUpMap(g);
    GameState& s = g.st;
    s.unitname[n] = "Dulm";
    givegun(g, n, kMp5, kLeftHand);
    const int L = gunRecord(n, kLeftHand);
    const int z = kMaxZombies;
    s.zombiecount = z;
    int fired = 0;
    for (int i = 0; i < kRouteEdges; ++i) {
      s.gunammo[L] = 40;
      s.guncooldown[L] = 0;
      s.unittarget[n] = 0;
      s.targetdist[n] = 0;
      s.unitfacing[n] = 0;
      s.unitwantfacing[n] = 0;
      s.zombietype[z] = kNormalZombie;
      s.zombiehp[z] = 1000;
      s.zombiex[z] = nodepositions[n].x;
      s.zombiey[z] = nodepositions[n].y + 150;
      s.zombielaststage[z] = routeedges[i].from;
      s.zombiestage[z] = routeedges[i].to;
      nodestep(g, n);
      const bool shot = s.gunammo[L] < 40;
      fired += shot;
      EXPECT_EQ(shot, n == kCentreNode || rowLists(i, n))
          << "node " << n << ", edge " << routeedges[i].from << " -> " << routeedges[i].to;
    }
    EXPECT_GT(fired, 0) << "node " << n << " sees no edge";
  }
}

// The Shotgun's spread reaches a neighbour in the last slot in use.
TEST(CombatTables, ShotgunSpreadReachesTheLastSlot) {
  for (int count : {2, 3, kMaxZombies}) {
    Game g;
    simtest::setUpMap(g);
    GameState& s = g.st;
    s.unitname[1] = "Dulm";
    givegun(g, 1, kShotgun, kRightHand);
    const double x = nodepositions[1].x;
    const double y = nodepositions[1].y + 90;
    s.zombiecount = count;
    for (int z : {1, count}) {
      s.zombietype[z] = kNormalZombie;
      s.zombiehp[z] = 100;
      s.zombiex[z] = z == 1 ? x : x + 30;
      s.zombiey[z] = y;
    }
    nodestep(g, 1);
    EXPECT_EQ(s.zombiehp[1], 75) << count;
    EXPECT_EQ(s.zombiehp[count], 75) << count << ": the last slot was not hit";
  }
}

// A unit keeps the target it has while a farther zombie shows up in a lower slot, also when that
// target sits in the last slot in use; a zombie only there sets the target in the first place.
TEST(CombatTables, TargetInTheLastSlotIsTakenAndKept) {
  for (int count : {2, 3, kMaxZombies}) {
    Game g;
    simtest::setUpMap(g);
    GameState& s = g.st;
    s.unitname[1] = "Dulm";  // unarmed: nothing dies
    const double x = nodepositions[1].x;
    const double y = nodepositions[1].y;
    s.zombiecount = count;
    s.zombietype[count] = kNormalZombie;
    s.zombiehp[count] = 100;
    s.zombiex[count] = x;
    s.zombiey[count] = y + 200;
    nodestep(g, 1);
    EXPECT_EQ(s.unittarget[1], count);
    EXPECT_EQ(s.targetdist[1], 200);

    s.zombietype[1] = kNormalZombie;
    s.zombiehp[1] = 100;
    s.zombiex[1] = x;
    s.zombiey[1] = y + 300;
    s.zombiey[count] = y + 350;
    nodestep(g, 1);
    EXPECT_EQ(s.unittarget[1], count) << count << ": the kept target was dropped";
  }
}

}  // namespace
}  // namespace vh
