// Combat over whole tables: every node against every route edge as the sight rows list them, and
// the sweeps over zombie slots up to the last one in use.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "simulation/combat.h"
#include "simulation/guns.h"
#include "simulation/maptables.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

// Who may fire at a zombie on each route edge, besides the centre, which sees every zombie.
struct SightRowText {
  int from, to;
  const char* nodes;  // "a..b" ranges and single nodes
};
constexpr SightRowText kSight[] = {
      {0, 1, "110..113, 149"},
      {0, 5, "30..33, 130, 131"},
      {0, 9, "53..56, 143"},
      {0, 13, "83..86, 135"},
      {1, 2, "106..109, 122, 138, 139, 149"},
      {2, 3, "30..33, 103..106, 122, 130, 138, 139"},
      {3, 4, "30..33, 130, 138, 139"},
      {4, 5, "30..33, 129..131, 138, 139"},
      {5, 6, "47..52, 129..132, 140..142"},
      {6, 7, "50..52, 140..142"},
      {7, 8, "40..46, 53..56, 140..143"},
      {8, 9, "53..56, 140, 143"},
      {9, 10, "53..56, 63..65, 125..127, 143..145"},
      {10, 11, "60..63, 83..86, 125, 127, 135, 144, 145"},
      {11, 12, "83..86, 125, 134, 135, 144, 145"},
      {12, 13, "83..86, 134..136, 144, 145"},
      {13, 14, "83..86, 114..119, 134..136"},
      {14, 15, "117..119, 146..148"},
      {15, 16, "110..113, 146..148"},
      {16, 1, "110..113, 146..149"},
      {1, 17, "93..99, 110..113, 137, 146, 149"},
      {16, 17, "93..99, 110..113, 121, 137, 146, 149"},
      {2, 19, "24..26, 100..109, 121..123, 138, 149"},
      {3, 21, "27..33, 123, 129, 130, 139"},
      {5, 21, "27..33, 123, 129, 130"},
      {6, 22, "37..52, 128, 131, 132, 140"},
      {8, 23, "34..46, 53..56, 126, 132, 140, 143"},
      {9, 23, "40..46, 53..56, 132, 140, 143"},
      {10, 24, "57..66, 77..79, 125..127, 132, 143"},
      {11, 25, "73..76, 80..86, 125, 134, 135"},
      {13, 25, "80..86, 125, 135"},
      {14, 18, "90..99, 114..119, 133, 136, 137, 146"},
      {17, 18, "87..99, 120, 121, 133, 137"},
      {19, 18, "90..106, 120, 121, 123, 137, 149"},
      {19, 20, "17..26, 120, 121, 123, 129"},
      {21, 20, "14..23, 27..29, 120, 123, 128, 129"},
      {23, 22, "34..46, 124, 126, 128, 132"},
      {24, 22, "37..46, 57..59, 124..126, 132, 143"},
      {24, 26, "70..79, 124..126, 134"},
      {25, 26, "67..76, 80..82, 124, 125, 133..135"},
      {18, 27, "2, 11..13, 87..92, 120, 133"},
      {20, 27, "2..5, 14..19, 120, 128"},
      {22, 27, "5..8, 34..39, 124, 128"},
      {26, 27, "8..11, 67..72, 124, 133"},
};

// Whether the listed nodes name node n.
bool lists(const char* nodes, int n) {
  std::istringstream in(nodes);
  std::string part;
  while (std::getline(in, part, ',')) {
    const auto dots = part.find("..");
    const int first = std::stoi(part.substr(0, dots));
    const int last = dots == std::string::npos ? first : std::stoi(part.substr(dots + 2));
    if (n >= first && n <= last) return true;
  }
  return false;
}

// A dulm with an MP5 on every node in turn, and a zombie walking each route edge in turn in the
// table's last slot just below it: the dulm fires exactly when the edge's sight row lists its node
// (the centre fires at every edge). The same waypoints the other way round are no edge.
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
    for (const SightRowText& row : kSight) {
      for (bool reversed : {false, true}) {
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
        s.zombielaststage[z] = reversed ? row.to : row.from;
        s.zombiestage[z] = reversed ? row.from : row.to;
        nodestep(g, n);
        const bool shot = s.gunammo[L] < 40;
        fired += shot;
        EXPECT_EQ(shot, n == kCentreNode || (!reversed && lists(row.nodes, n)))
            << "node " << n << ", edge " << s.zombielaststage[z] << " -> " << s.zombiestage[z];
      }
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
