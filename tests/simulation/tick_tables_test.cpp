// The tick over its whole tables: every node's unit takes its step, every phase reaches the last
// zombie slot in use, and every money node pays.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "simulation/guns.h"
#include "simulation/maptables.h"
#include "simulation/sight.h"
#include "simulation/tick.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

// The first route edge the unit on node n may fire along (node 1 sees them all).
const RouteEdge& edgeSeenBy(int n) {
  for (const RouteEdge& e : routeedges) {
    if (sightallows(n, e.from, e.to)) return e;
  }
  ADD_FAILURE() << "node " << n << " sees no edge";
  return routeedges[0];
}

// A dulm with an MP5 on node n in turn, and a zombie in the table's last slot walking below it on
// an edge that node sees: within a few ticks the dulm fires.
TEST(TickTables, EveryNodesUnitFightsInTheTick) {
  for (int n = 1; n <= kNodes; ++n) {
    Game g;
    simtest::setUpMap(g);
    GameState& s = g.st;
    s.zombiespeed = 5;
    s.zombiebasehp = 4;
    s.unitname[n] = "Dulm";
    givegun(g, n, kMp5, kLeftHand);
    const int z = kMaxZombies;
    const RouteEdge& e = edgeSeenBy(n);
    s.zombiecount = z;
    s.zombietype[z] = kNormalZombie;
    s.zombiehp[z] = 1000;
    s.zombiex[z] = nodepositions[n].x;
    s.zombiey[z] = nodepositions[n].y + 150;  // straight below: the dulm faces it already
    s.zombiegox[z] = nodepositions[n].x;
    s.zombiegoy[z] = nodepositions[n].y + 2000;
    s.zombielaststage[z] = e.from;
    s.zombiestage[z] = e.to;
    for (int t = 0; t < 5 && s.gunammo[gunRecord(n, kLeftHand)] == 40; ++t) timer1Tick(g);
    EXPECT_LT(s.gunammo[gunRecord(n, kLeftHand)], 40) << "node " << n << " never fired";
    EXPECT_LT(s.zombiehp[z], 1000) << "node " << n;
  }
}

// One tick with a unit on every node and a zombie in the last slot in use: the burning, the walk
// and every drawing pass reach them all, each once.
TEST(TickTables, EveryPhaseReachesEveryNodeAndTheLastSlot) {
  for (int count : {3, kMaxZombies}) {
    simtest::WiredGame w;
    simtest::setUpMap(w.g);
    GameState& s = w.g.st;
    s.zombiespeed = 5;
    s.zombiebasehp = 4;
    for (int n = 1; n <= kNodes; ++n) s.unitname[n] = "Dulm";
    s.zombiecount = count;
    s.zombietype[count] = kNormalZombie;
    s.zombiehp[count] = 100;
    s.zombieburn[count] = 0.5;
    s.zombiex[count] = -500;  // far off the map: no unit sees or meets it
    s.zombiey[count] = -500;
    s.zombiegox[count] = -400;
    s.zombiegoy[count] = -500;
    s.zombiestage[count] = 1;
    timer1Tick(w.g);

    EXPECT_EQ(s.zombiehp[count], 99.5) << count << ": it did not burn";
    EXPECT_EQ(s.zombiex[count], -495) << count << ": it did not walk";
    const std::string last = std::to_string(count);
    for (const char* pass : {"eracezombie ", "drawzombietobuffer ", "drawzombie "}) {
      EXPECT_EQ(simtest::count(w.log, pass + last), 1) << pass << last;
    }
    for (int n = 1; n <= kNodes; ++n) {
      const std::string node = std::to_string(n);
      for (const char* pass : {"eracedulm ", "drawdulmtobuffer ", "drawdulm "}) {
        EXPECT_EQ(simtest::count(w.log, pass + node), 1) << pass << node;
      }
    }
  }
}

// The open unit panel's text is kept current whichever node is selected.
TEST(TickTables, PanelTextOfASelectedUnitOnEveryNode) {
  for (int n = 1; n <= kNodes; ++n) {
    simtest::WiredGame w;
    simtest::setUpMap(w.g);
    w.g.st.unitname[n] = "Dulm";
    w.g.st.viewstate.selnode = n;
    timer1Tick(w.g);
    EXPECT_EQ(w.only("dopicture3"), simtest::Log{"dopicture3"}) << "node " << n;
    EXPECT_EQ(w.only("dopicture4"), simtest::Log{"dopicture4"}) << "node " << n;
  }
}

// Thirty-one nodes pay: the centre 0.55 a second, thirty others 0.11 each, and only while a dulm
// or a hero stands there.
TEST(TickTables, EveryMoneyNodePays) {
  const std::set<int> paying = {14, 17, 20, 24, 27, 30, 34, 37, 43, 47, 50, 53, 57, 60, 65,
                                67, 70, 73, 77, 80, 83, 87, 90, 96, 100, 103, 109, 110, 114, 117};
  GameState s;
  for (int n = 1; n <= kNodes; ++n) {
    s.unitname[n] = "Caltrops";
    EXPECT_EQ(income(s), 0) << "a trap on node " << n;
    s.unitname[n] = "Moltov";
    EXPECT_EQ(income(s), 0) << "a trap on node " << n;
    s.unitname[n] = "Dulm";
    const double want = n == 1 ? 0.55 : paying.count(n) ? 0.11 : 0;
    EXPECT_EQ(income(s), want) << "node " << n;
    s.unitname[n].clear();
  }
  for (int n = 1; n <= kNodes; ++n) s.unitname[n] = "Tavik";
  EXPECT_NEAR(income(s), 0.55 + 30 * 0.11, 1e-9);
}

}  // namespace
}  // namespace vh
