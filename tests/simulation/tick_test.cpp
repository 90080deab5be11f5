#include "simulation/tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/waves.h"
#include "state/savefile.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::Log;

// A fresh map with a dulm on the centre node, a Shotgun in its right hand and a Mini-gun in its
// left, against zombies of the first wave's speed and health.
void armCentre(Game& g) {
  simtest::setUpMap(g);
  g.st.zombiebasehp = 4;
  g.st.zombiespeed = 5;
  g.st.unitname[1] = "Dulm";
  givegun(g, 1, kShotgun, kRightHand);
  givegun(g, 1, kMinigun, kLeftHand);
}

class Tick : public ::testing::Test {
 protected:
  void SetUp() override {
    simtest::setUpMap(w.g);
    s().zombiebasehp = 4;
    s().zombiespeed = 5;
    s().wavecountdown = 30;
    w.ctl.setInterval("Timer1", 50);
  }
  GameState& s() { return w.g.st; }

  // A living zombie far from every node, walking toward a far target on the edge 0 -> 1.
  void walker(int z, double x, double y, double gox, double goy, Whole type = kNormalZombie) {
    s().zombietype[z] = type;
    s().zombiex[z] = x;
    s().zombiey[z] = y;
    s().zombiegox[z] = static_cast<Whole>(gox);
    s().zombiegoy[z] = static_cast<Whole>(goy);
    s().zombiehp[z] = 100;
    s().zombielaststage[z] = 0;
    s().zombiestage[z] = 1;
    if (z > s().zombiecount) s().zombiecount = z;
  }
  // Index of the first log entry equal to e, or -1.
  int at(const std::string& e) const {
    auto it = std::find(w.log.begin(), w.log.end(), e);
    return it == w.log.end() ? -1 : static_cast<int>(it - w.log.begin());
  }

  simtest::WiredGame w;
};

TEST_F(Tick, PhasesInOrder) {
  s().unitname[1] = "Dulm";
  s().unitname[3] = "Moltov";
  s().viewstate.selnode = 1;
  w.ctl.setVisible("Picture6", true);  // unknown controls read as visible anyway
  walker(1, -500, -500, -400, -400);
  walker(2, -600, -600, -400, -400);
  s().zombietype[2] = kDeadZombie;
  walker(3, -700, -700, -400, -400);
  s().zombiehp[3] = 0.1;
  s().zombieburn[3] = 0.12;  // burns to death in this tick
  walker(4, -800, -800, -400, -400);
  s().zombietype[4] = kFreeSlot;
  s().viewstate.minimaptick = 4;
  s().tickcount = 19;

  ASSERT_TRUE(timer1Tick(w.g));
  const Log want = {"dopicture3", "dopicture4", "dopicture8",
                    // burning: the zombie that dies is painted, not erased
                    "eracezombie 1"};
  ASSERT_GE(w.log.size(), want.size());
  EXPECT_EQ(Log(w.log.begin(), w.log.begin() + 3), Log(want.begin(), want.begin() + 3));
  // Burning takes the slots in order: zombie 1 is erased, then zombie 3 dies and is painted.
  const Log dead = w.only("sound zdead");
  ASSERT_EQ(dead.size(), 1u);
  EXPECT_GT(at(dead[0]), at("eracezombie 1"));
  EXPECT_LT(at(dead[0]), at("eracedulm 1"));
  EXPECT_EQ(w.only("eracezombie"), Log{"eracezombie 1"});
  const Log drawing = {"eracedulm 1",        "eracedulm 3",          "drawdulmtobuffer 1",
                       "drawdulmtobuffer 3", "drawzombietobuffer 1", "drawdulm 1",
                       "drawdulm 3",         "drawzombie 1",         "drawzombie 2",
                       "drawzombie 3"};
  const int first = at("eracedulm 1");
  ASSERT_GE(first, 0);
  EXPECT_EQ(Log(w.log.begin() + first, w.log.begin() + first + drawing.size()), drawing);
  // Then the clock (this tick ends a second), the money label and the minimap.
  EXPECT_GT(at("processEvents"), first);
  EXPECT_GT(at("drawminimap"), at("processEvents"));
  EXPECT_EQ(w.log.back(), "drawminimap");
  EXPECT_EQ(s().zombietype[3], kDeadZombie);
  EXPECT_NEAR(s().zombieburn[3], 0.07, 1e-15);
  EXPECT_EQ(s().zombiex[3], -700) << "a zombie that burned to death does not move";
}

TEST_F(Tick, PanelTextFollowsVisibility) {
  struct Case {
    const char* name;
    bool picture1, frame4, frame5, picture6;
    Log want;
  } cases[] = {
      {"Dulm", true, true, false, false, {"dopicture3"}},
      {"Dulm", true, false, true, true, {"dopicture4", "dopicture8"}},
      {"Dulm", false, true, true, false, {}},
      {"", true, true, true, true, {"dopicture8"}},
  };
  for (const auto& c : cases) {
    simtest::WiredGame w2;
    simtest::setUpMap(w2.g);
    w2.g.st.unitname[9] = c.name;
    w2.g.st.viewstate.selnode = 9;
    w2.ctl.setVisible("Picture1", c.picture1);
    w2.ctl.setVisible("Frame4", c.frame4);
    w2.ctl.setVisible("Frame5", c.frame5);
    w2.ctl.setVisible("Picture6", c.picture6);
    timer1Tick(w2.g);
    EXPECT_EQ(w2.only("dopicture"), c.want) << c.name << c.picture1 << c.frame4 << c.frame5;
  }
}

TEST_F(Tick, ZombieStepsByKindAndCrippling) {
  struct Case {
    Whole type;
    double cripple;
    double moved;
  } cases[] = {
      {kNormalZombie, 0, 5},  {kNormalZombie, 2, 2.5}, {kNormalZombie, 1.3, 3.38},
      {kNormalZombie, 4, 1},  {kNormalZombie, 9, 1},   {kFastZombie, 0, 7.5},
      {kToughZombie, 0, 2.5},
  };
  for (const auto& c : cases) {
    walker(1, 100, -1000, 100, -2000, c.type);
    s().zombiecripple[1] = c.cripple;
    timer1Tick(w.g);
    EXPECT_NEAR(-1000 - s().zombiey[1], c.moved, 1e-12) << c.type << " " << c.cripple;
    EXPECT_EQ(s().zombiex[1], 100);
  }
}

TEST_F(Tick, StepIsSharedByWholeDistances) {
  struct Case {
    double x, y;
    int gox, goy;
    double wantx, wanty;
  } cases[] = {
      {100, 100, 130, 140, 100 + 30 * (5.0 / 70), 100 + 40 * (5.0 / 70)},
      {100, 100, 104, 197, 100 + 4 * (5.0 / 101), 100 + 97 * (5.0 / 101)},
      // 3.2 to the left counts 4, 3.2 to the right counts 3; the move may pass the target.
      {103.2, 100, 100, 200, 103.2 - 4 * (5.0 / 104), 100 + 100 * (5.0 / 104)},
      {96.8, 100, 100, 200, 96.8 + 3 * (5.0 / 103), 100 + 100 * (5.0 / 103)},
      // Within the step on one axis only: no landing.
      {100, 100, 103, 300, 100 + 3 * (5.0 / 203), 100 + 200 * (5.0 / 203)},
  };
  for (const auto& c : cases) {
    walker(1, c.x - 2000, c.y - 2000, c.gox - 2000, c.goy - 2000);
    s().zombiex[1] = c.x;  // keep the figures of the case: move it back where the case says
    s().zombiey[1] = c.y;
    s().zombiegox[1] = c.gox;
    s().zombiegoy[1] = c.goy;
    timer1Tick(w.g);
    EXPECT_EQ(s().zombiex[1], c.wantx) << c.x << "," << c.y;
    EXPECT_EQ(s().zombiey[1], c.wanty) << c.x << "," << c.y;
  }
}

TEST_F(Tick, LandingTakesTheNextRouteStepAtOnce) {
  walker(1, 1240, 230, 1243, 233);
  s().zombielaststage[1] = 0;
  s().zombiestage[1] = 1;  // waypoint 1, a crossing
  s().wallhp[1] = 60;
  const auto before = w.g.rng.draws();
  timer1Tick(w.g);
  EXPECT_EQ(s().zombiex[1], 1243);
  EXPECT_EQ(s().zombiey[1], 233);
  EXPECT_EQ(s().zombielaststage[1], 1);
  EXPECT_GE(w.g.rng.draws() - before, 3u) << "route draw and a new target point";
}

TEST_F(Tick, LosingStillFinishesTheTick) {
  walker(1, 1700, 1400, 1700, 1400);
  s().zombielaststage[1] = 20;
  s().zombiestage[1] = 27;
  s().unitname[140] = "Dulm";
  timer1Tick(w.g);
  EXPECT_EQ(w.ctl.interval("Timer1"), 0);
  EXPECT_GE(at("sound loser"), 0);
  EXPECT_GT(at("drawdulm 140"), at("sound loser"));
  EXPECT_EQ(w.ctl.caption("Label2"), "$ 95");
}

TEST_F(Tick, BurnGoesNegativeThenIsCleared) {
  walker(1, -500, -500, -400, -400);
  s().zombieburn[1] = 0.03;
  timer1Tick(w.g);
  EXPECT_EQ(s().zombiehp[1], 100 - 0.03);
  EXPECT_LT(s().zombieburn[1], 0);
  timer1Tick(w.g);
  EXPECT_EQ(s().zombieburn[1], 0);
  EXPECT_EQ(s().zombiehp[1], 100 - 0.03);
}

TEST_F(Tick, IncomeOnceASecondRoundedToFourPlaces) {
  s().unitname[1] = "Dulm";
  s().unitname[14] = "Vostrane";  // 5% more money
  s().unitname[17] = "Moltov";    // a trap pays nothing
  s().unitname[18] = "Dulm";      // not a money node
  calcbonuses(w.g);
  EXPECT_EQ(income(s()), 0.55 + 0.11);
  for (int t = 0; t < 19; ++t) timer1Tick(w.g);
  EXPECT_EQ(s().money, 95);
  EXPECT_EQ(s().tickcount, 19);
  timer1Tick(w.g);
  EXPECT_EQ(s().tickcount, 0);
  EXPECT_EQ(s().money, 95.693);
  EXPECT_EQ(w.ctl.caption("Label2"), "$ 95.69");

  for (int n = 1; n <= kNodes; ++n) s().unitname[n].clear();
  calcbonuses(w.g);
  s().money = 10.123456;
  s().tickcount = 19;
  timer1Tick(w.g);
  EXPECT_EQ(s().money, 10.1235);

  s().money = 97.125;
  timer1Tick(w.g);
  EXPECT_EQ(w.ctl.caption("Label2"), "$ 97.12");
  EXPECT_EQ(s().money, 97.125) << "money keeps its four places";
}

TEST_F(Tick, OnceASecondOrderAndCountdown) {
  s().unitname[1] = "Dulm";
  s().money = 14.5;
  s().tickcount = 19;
  s().wavecountdown = 1;
  w.ctl.setEnabled("Command13", false);
  bool ran = false;
  w.host.hook = [&] {
    ran = true;
    // Income and the shop's enabling are done; the countdown is not.
    EXPECT_EQ(s().money, 15.05);
    EXPECT_TRUE(w.ctl.enabled("Command13"));
    EXPECT_EQ(s().wavecountdown, 1);
    EXPECT_EQ(w.ctl.interval("Timer2"), 0);
  };
  timer1Tick(w.g);
  EXPECT_TRUE(ran);
  EXPECT_EQ(s().wavecountdown, 0);
  EXPECT_EQ(w.ctl.caption("Label5"), "0");
  EXPECT_EQ(w.ctl.interval("Timer2"), 100);

  // At 0 it stays 0, Label5 is not rewritten, and Timer2 is armed again.
  w.host.hook = nullptr;
  w.ctl.setCaption("Label5", "x");
  w.ctl.setInterval("Timer2", 0);
  s().tickcount = 19;
  timer1Tick(w.g);
  EXPECT_EQ(s().wavecountdown, 0);
  EXPECT_EQ(w.ctl.caption("Label5"), "x");
  EXPECT_EQ(w.ctl.interval("Timer2"), 100);

  // A wave spawned while events are processed is counted at once: 60 becomes 59.
  w.host.hook = [&] { timer2Tick(w.g); };
  s().tickcount = 19;
  timer1Tick(w.g);
  EXPECT_EQ(s().wavecountdown, 59);
  EXPECT_EQ(w.ctl.caption("Label5"), "59");
  EXPECT_EQ(w.ctl.interval("Timer2"), 0);

  // Nineteen ticks later nothing of this has run again.
  w.host.hook = nullptr;
  w.log.clear();
  for (int t = 0; t < 19; ++t) timer1Tick(w.g);
  EXPECT_TRUE(w.only("processEvents").empty());
  EXPECT_EQ(s().wavecountdown, 59);
}

TEST_F(Tick, ATickNeverStartsInsideATick) {
  int nested = 0;
  w.host.hook = [&] {
    EXPECT_TRUE(tickRunning());
    const GameState before = s();
    if (!timer1Tick(w.g)) ++nested;
    EXPECT_EQ(s(), before);
  };
  s().tickcount = 19;
  EXPECT_TRUE(timer1Tick(w.g));
  EXPECT_EQ(nested, 1);
  EXPECT_FALSE(tickRunning());
  EXPECT_TRUE(timer1Tick(w.g));
}

// The player's load or new game can run while the tick processes window events. The game that
// takes the running one's place must come out exactly as it went in: no countdown step, no wave
// timer armed, no label or minimap of the old game's tick.
TEST_F(Tick, GameReplacedWhileEventsAreProcessedEndsTheTick) {
  // A saved game in wave 4 whose countdown would run out at its next second.
  walker(1, -500, -500, -400, -400);
  walker(2, -600, -600, -400, -400);
  s().wave = 4;
  s().money = 321.5;
  s().wavecountdown = 1;
  s().tickcount = 7;
  const SaveText file = writeSaveText(s());
  ASSERT_TRUE(file.ok()) << file.reason;

  struct Case {
    const char* name;
    std::function<void(simtest::WiredGame&)> replace;
    Whole countdown;
    int timer2;
  } cases[] = {
      {"a load",
       [&](simtest::WiredGame& w2) {
         LoadOutcome in = readSaveText(file.text, w2.g.st);
         ASSERT_TRUE(in.ok()) << in.reason;
         w2.g.st = std::move(*in.state);
         w2.ctl.setInterval("Timer1", 0);
       },
       1, 0},
      {"a new game",
       [](simtest::WiredGame& w2) {
         w2.g.st = GameState{};
         simtest::setUpMap(w2.g);
         w2.g.st.unitname[1] = "Dulm";
         w2.ctl.setInterval("Timer2", 15000);
       },
       0, 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    simtest::WiredGame w2;
    simtest::setUpMap(w2.g);
    w2.g.st.zombiespeed = 5;
    w2.g.st.zombiebasehp = 4;
    w2.g.st.unitname[1] = "Dulm";
    w2.g.st.wavecountdown = 30;
    w2.g.st.tickcount = 19;
    w2.ctl.setInterval("Timer1", 50);
    w2.logControls();
    GameState replaced;
    w2.host.hook = [&] {
      c.replace(w2);
      ++w2.g.generation;
      replaced = w2.g.st;
      w2.log.push_back("replaced");
    };
    ASSERT_TRUE(timer1Tick(w2.g));
    EXPECT_EQ(w2.g.st, replaced);
    EXPECT_EQ(w2.g.st.wavecountdown, c.countdown);
    EXPECT_EQ(w2.ctl.interval("Timer2"), c.timer2);
    EXPECT_EQ(w2.log.back(), "replaced") << "the tick went on after the game was replaced";
    EXPECT_FALSE(tickRunning());
  }
}

// Whatever else runs while the tick processes events, and a load that fails, leaves the tick to go
// on exactly as it does when nothing ran there: same state, same draws in the same order.
TEST_F(Tick, FailedLoadWhileEventsAreProcessedLeavesTheTickAsItWas) {
  walker(1, -500, -500, -400, -400);
  const SaveText good = writeSaveText(s());
  ASSERT_TRUE(good.ok()) << good.reason;
  const std::string damaged = good.text.substr(0, good.text.size() / 2);

  auto fight = [&](bool tryLoads) {
    auto w2 = std::make_unique<simtest::WiredGame>();
    armCentre(w2->g);
    GameState& st = w2->g.st;
    st.wavecountdown = 2;
    w2->g.rng.seed(15);
    w2->ctl.setInterval("Timer1", 50);
    w2->logControls();
    int failed = 0;
    if (tryLoads) {
      w2->host.hook = [&, w = w2.get()] {
        if (!readSaveText(damaged, w->g.st).ok()) ++failed;
      };
    }
    for (int t = 0; t < 60; ++t) {
      // The wave timer, as the window would run it between ticks.
      if (w2->ctl.interval("Timer2") == 100) timer2Tick(w2->g);
      timer1Tick(w2->g);
    }
    EXPECT_EQ(failed, tryLoads ? 3 : 0);
    return std::make_tuple(st, w2->g.rng.draws(), w2->log);
  };
  const auto withFailedLoads = fight(true);
  const auto plain = fight(false);
  EXPECT_EQ(std::get<0>(withFailedLoads), std::get<0>(plain));
  EXPECT_EQ(std::get<1>(withFailedLoads), std::get<1>(plain));
  EXPECT_EQ(std::get<2>(withFailedLoads), std::get<2>(plain));
  EXPECT_GT(std::get<0>(plain).wave, 0) << "a wave came, so the countdown ran as today";
}

TEST_F(Tick, MinimapEveryFifthTick) {
  s().viewstate.minimaptick = 4;
  std::vector<int> redrawn;
  for (int t = 0; t < 11; ++t) {
    w.log.clear();
    timer1Tick(w.g);
    if (!w.only("drawminimap").empty()) redrawn.push_back(t);
  }
  EXPECT_EQ(redrawn, (std::vector<int>{0, 5, 10}));
}

TEST_F(Tick, HeadlessTickMakesTheSameDraws) {
  // The same fight with and without drawing, sound and panels: same state, same draws.
  auto fight = [](bool wired) {
    auto w2 = std::make_unique<simtest::WiredGame>();
    if (!wired) w2->headless();
    armCentre(w2->g);
    GameState& st = w2->g.st;
    for (int z = 1; z <= 6; ++z) {
      st.zombietype[z] = kNormalZombie;
      st.zombiex[z] = 1700 + 10 * z;
      st.zombiey[z] = 1600 + 5 * z;
      st.zombiegox[z] = 1700;
      st.zombiegoy[z] = 1400;
      st.zombiehp[z] = 30;
      st.zombielaststage[z] = 20;
      st.zombiestage[z] = 27;
    }
    st.zombiecount = 6;
    for (int t = 0; t < 30; ++t) timer1Tick(w2->g);
    return std::make_pair(st, w2->g.rng.draws());
  };
  const auto wired = fight(true);
  const auto headless = fight(false);
  EXPECT_EQ(wired.first, headless.first);
  EXPECT_EQ(wired.second, headless.second);
  EXPECT_GT(wired.second, 100u);
}

}  // namespace
}  // namespace vh
