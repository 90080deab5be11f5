// The shop, the bonuses and the placements over every node, hand, hero and wall.
#include <gtest/gtest.h>

#include <string>

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/prices.h"
#include "simulation/shop.h"
#include "simulation/units.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::WiredGame;

constexpr int kHeroes = 21;

// Nodes 1..119 take the full shop; above that only a dulm and the Sniper.
bool fullShop(int node) {
  return node <= 119;
}

// A hero standing on any node makes its bonus.
TEST(ShopTables, AHeroOnEveryNodeMakesItsBonus) {
  for (int n = 1; n <= kNodes; ++n) {
    Game g;
    simtest::setUpMap(g);
    const int h = n % kHeroes;
    g.st.unitname[n] = std::string(heroes[h].surname);
    calcbonuses(g);
    HeroBonuses want = baseBonuses();
    want.*heroes[h].bonus += heroes[h].change;
    EXPECT_EQ(g.st.herobonuses, want) << heroes[h].surname << " on node " << n;
  }
}

// The trap panel's sale caption reads the charges of the selected node's own record.
TEST(ShopTables, TrapSaleCaptionOnEveryNode) {
  for (int n = 1; n <= kNodes; ++n) {
    WiredGame w;
    simtest::setUpMap(w.g);
    w.g.st.unitname[n] = "Moltov";
    w.g.st.gunammo[gunRecord(n, kLeftHand)] = 4 * n;  // a Moltov refunds a quarter of them
    w.g.st.viewstate.selnode = n;
    calcbonuses(w.g);
    EXPECT_EQ(w.ctl.caption("Command21"), "Sell for $" + std::to_string(n)) << "node " << n;
  }
}

// Every node selected, holding a hero with one hand armed (each hand in turn) or a trap: the
// armed hand offers its upgrades, the empty hand the guns its node may take, the traps and the
// hero panel follow the full-shop limit, and the hero standing there is not offered again.
TEST(ShopTables, EveryNodeSelected) {
  for (int n = 1; n <= kNodes; ++n) {
    for (int armed : {kLeftHand, kRightHand, -1}) {
      const std::string what = "node " + std::to_string(n) +
                               (armed < 0 ? ", trap" : armed == kLeftHand ? ", left" : ", right");
      WiredGame w;
      simtest::setUpMap(w.g);
      GameState& s = w.g.st;
      const int h = n % kHeroes;
      s.unitname[n] = armed < 0 ? "Caltrops" : std::string(heroes[h].surname);
      calcbonuses(w.g);
      s.money = 1000;
      s.viewstate.selnode = n;
      if (armed >= 0) s.guntype[gunRecord(n, armed)] = kMp5;
      for (const Hand& hand : hands) {
        for (const auto& buy : hand.buy) w.ctl.setEnabled(buy.button, false);
        w.ctl.setEnabled(hand.ammoUpgrade, false);
        w.ctl.setEnabled(hand.damageUpgrade, false);
      }
      for (const char* b : {"Command10", "Command20", "Command25", "Command27", "Command23",
                            "Command24"}) {
        w.ctl.setEnabled(b, false);
      }
      cashupdate(w.g);

      for (const Hand& hand : hands) {
        const bool isArmed = hand.e == armed;
        for (const auto& buy : hand.buy) {
          EXPECT_EQ(w.ctl.enabled(buy.button), !isArmed && (buy.kind == kSniper || fullShop(n)))
              << what << ", " << buy.button;
        }
        EXPECT_EQ(w.ctl.enabled(hand.ammoUpgrade), isArmed) << what;
        EXPECT_EQ(w.ctl.enabled(hand.damageUpgrade), isArmed) << what;
      }
      EXPECT_EQ(w.ctl.enabled("Command10"), armed < 0) << what;
      for (const char* b : {"Command20", "Command25", "Command27"}) {
        EXPECT_EQ(w.ctl.enabled(b), fullShop(n)) << what << ", " << b;
      }
      for (const char* b : {"Command23", "Command24"}) {
        EXPECT_EQ(w.ctl.enabled(b), armed < 0) << what << ", " << b;
      }
      for (int k = 0; k < kHeroes; ++k) {
        EXPECT_EQ(w.ctl.enabled("Command28", k), armed < 0 || k != h) << what << ", hero " << k;
      }
    }
  }
}

// Every wall selected: a standing one can only be improved, a missing one only built.
TEST(ShopTables, EveryWallSelected) {
  for (int wall = 1; wall <= kWalls; ++wall) {
    for (Whole hp : {0, 1, 60}) {
      WiredGame w;
      simtest::setUpMap(w.g);
      w.g.st.money = 1000;
      for (int v = 1; v <= kWalls; ++v) w.g.st.wallhp[v] = hp > 0 ? 0 : 60;
      w.g.st.wallhp[wall] = hp;
      w.g.st.viewstate.selwall = wall;
      cashupdate(w.g);
      EXPECT_EQ(w.ctl.enabled("Command29"), hp == 0) << "wall " << wall << " at " << hp;
      EXPECT_EQ(w.ctl.enabled("Command30"), hp > 0) << "wall " << wall << " at " << hp;
    }
  }
}

// A dulm, each hero and a gun in each hand can be put on every node.
TEST(ShopTables, PlacementsAndGunsOnEveryNode) {
  Game g;
  simtest::setUpMap(g);
  GameState& s = g.st;
  for (int n = 1; n <= kNodes; ++n) {
    pickmeadulm(g, n);
    EXPECT_EQ(s.unitname[n], "Dulm") << "node " << n;
    const int h = n % kHeroes;  // every hero, the last one included, several times over
    pickmeahero(g, n, h);
    EXPECT_EQ(s.unitname[n], heroes[h].surname) << "node " << n;
    EXPECT_EQ(s.unitsheet[n], heroes[h].sheet) << "node " << n;
    for (int e : {kRightHand, kLeftHand}) {
      const int other = gunRecord(n, e == kLeftHand ? kRightHand : kLeftHand);
      s.guntype[other] = kNoGun;
      givegun(g, n, kPulse, e);
      EXPECT_EQ(s.guntype[gunRecord(n, e)], kPulse) << "node " << n << ", hand " << e;
      EXPECT_EQ(s.gunammo[gunRecord(n, e)], 15) << "node " << n << ", hand " << e;
      EXPECT_EQ(s.guntype[other], kNoGun) << "node " << n << ", hand " << e;
      s.guntype[gunRecord(n, e)] = kNoGun;
    }
  }
}

}  // namespace
}  // namespace vh
