#include "simulation/waves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "simulation/maptables.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::WiredGame;

struct WaveFigures {
  int wave, normal, fast, tough, speed, basehp;
};

TEST(Waves, FiguresOfAGameFromItsStart) {
  const WaveFigures table[] = {
      {1, 8, 1, 1, 5, 4},       {2, 18, 3, 3, 6, 5},      {3, 5, 10, 4, 7, 6},
      {4, 6, 5, 11, 8, 8},      {5, 21, 6, 6, 9, 10},     {6, 8, 13, 7, 10, 13},
      {7, 9, 8, 14, 11, 16},    {8, 24, 9, 9, 12, 20},    {9, 11, 16, 10, 13, 24},
      {10, 12, 11, 17, 14, 29}, {11, 27, 12, 12, 15, 34},
  };
  GameState st;
  for (const WaveFigures& w : table) {
    nextwavefigures(st);
    EXPECT_EQ(st.wave, w.wave);
    EXPECT_EQ(st.normalcount, w.normal) << "wave " << w.wave;
    EXPECT_EQ(st.fastcount, w.fast) << "wave " << w.wave;
    EXPECT_EQ(st.toughcount, w.tough) << "wave " << w.wave;
    EXPECT_EQ(st.zombiespeed, w.speed) << "wave " << w.wave;
    EXPECT_EQ(st.zombiebasehp, w.basehp) << "wave " << w.wave;
  }
  // On to the highest wave a game can be saved at: one more step each wave, the health grown by
  // the sum of the halves, 4 + floor(w^2 / 4), and the mix by the wave's remainder by 3. A rule
  // that changed only far into a long game would otherwise pass the eleven waves above.
  const WaveFigures mix[3] = {{0, 2, 7, 1, 0, 0}, {1, 2, 1, 7, 0, 0}, {2, 16, 1, 1, 0, 0}};
  int wrong = 0;
  for (std::int64_t w = 12; w <= 90000 && wrong < 5; ++w) {
    nextwavefigures(st);
    const WaveFigures& m = mix[w % 3];
    const bool ok = st.wave == w && st.normalcount == w + m.normal && st.fastcount == w + m.fast &&
                    st.toughcount == w + m.tough && st.zombiespeed == w + 4 &&
                    st.zombiebasehp == 4 + w * w / 4;
    if (!ok) {
      ++wrong;
      ADD_FAILURE() << "wave " << w << ": " << st.normalcount << " " << st.fastcount << " "
                    << st.toughcount << " speed " << st.zombiespeed << " health "
                    << st.zombiebasehp;
    }
  }
  EXPECT_EQ(st.wave, 90000);
}

// A loaded game's next wave, through the spawner: its figures and its captions, where the wave
// number differs from every count, the speed and the health.
TEST(Waves, LoadedGameGoesOnFromItsFigures) {
  WiredGame r;
  simtest::setUpMap(r.g);
  GameState& st = r.g.st;
  st.gameversion = "2.3";
  st.wave = 5;
  st.zombiespeed = 9;
  st.zombiebasehp = 10;
  timer2Tick(r.g);
  EXPECT_EQ(st.wave, 6);
  EXPECT_EQ(st.normalcount, 8);
  EXPECT_EQ(st.fastcount, 13);
  EXPECT_EQ(st.toughcount, 7);
  EXPECT_EQ(st.zombiespeed, 10);
  EXPECT_EQ(st.zombiebasehp, 13);
  EXPECT_EQ(st.zombiecount, 4 * (8 + 13 + 7));
  EXPECT_EQ(r.ctl.caption("Form1"), "Vornhelm (2.3)  Vostrane + Brell  QRT 215        WAVE: 6");
  EXPECT_EQ(r.ctl.caption("Label4"), "[WAVE 6]");
}

TEST(Waves, FirstWaveFillsSlotsKindByKindGateByGate) {
  WiredGame r;
  r.logControls();
  GameState& st = r.g.st;
  st.gameversion = "1.0";
  st.wavecountdown = -3;
  for (int n = 0; n <= kNodes; ++n) st.unittarget[n] = 7;
  r.ctl.setInterval("Timer2", 100);
  timer2Tick(r.g);

  EXPECT_EQ(st.zombiecount, 40);
  EXPECT_EQ(r.g.rng.draws(), 200u);  // five draws a zombie
  for (int i = 1; i <= 40; ++i) {
    const int kind = i <= 32 ? kNormalZombie : i <= 36 ? kFastZombie : kToughZombie;
    const int gate = (i - 1) % 4 + 1;
    EXPECT_EQ(st.zombietype[i], kind) << i;
    EXPECT_EQ(st.zombiestage[i], gates[gate].waypoint) << i;
    EXPECT_EQ(st.zombiehp[i], kind == kNormalZombie ? 4 : kind == kFastZombie ? 2 : 8) << i;
  }
  EXPECT_EQ(st.zombietype[41], 0);
  for (int n = 1; n <= kNodes; ++n) EXPECT_EQ(st.unittarget[n], 0);
  EXPECT_EQ(st.wavecountdown, 60);
  EXPECT_EQ(r.ctl.caption("Form1"), "Vornhelm (1.0)  Vostrane + Brell  QRT 215        WAVE: 1");
  EXPECT_EQ(r.ctl.caption("Label4"), "[WAVE 1]");
  EXPECT_EQ(r.ctl.interval("Timer2"), 0);
}

TEST(Waves, SpawnerIgnoresAPausedGame) {
  WiredGame r;
  r.logControls();
  r.ctl.setInterval("Timer1", 0);
  r.ctl.setInterval("Timer2", 100);
  timer2Tick(r.g);
  EXPECT_EQ(r.g.st.wave, 1);
  EXPECT_EQ(r.g.st.zombiecount, 40);
  EXPECT_EQ(r.g.st.wavecountdown, 60);
}

TEST(Makeazombie, FiveDrawsInOrderAndEveryFieldWritten) {
  struct Case {
    int gate, kind;
    double x, y, gox, goy;
    int facing;
    double hp;
  };
  // Draws 0.5, 0.25, 0.999, 0, 0.9: spawn x, spawn y, target x, target y, walk counter.
  const Case cases[] = {
      {1, kNormalZombie, 968 + 168, -1050 + 250, 1215 + 58, 182, 0, 10},
      {2, kFastZombie, 3450 + 500, 619 + 81, 3002 + 192, 890, 27, 5},
      {3, kToughZombie, 2095 + 168, 3000 + 250, 2092 + 107, 2686, 18, 20},
      {4, kNormalZombie, -1050 + 500, 2021 + 87, 197 + 192, 2006, 9, 10},
  };
  for (const Case& c : cases) {
    Game g;
    GameState& st = g.st;
    st.zombiebasehp = 10;
    st.zombiecount = 1;
    st.zombietype[1] = kFreeSlot;
    // What a previous zombie left in the slot.
    st.zombiecripple[1] = 3;
    st.zombieburn[1] = 4;
    st.zombielaststage[1] = 18;
    st.zombiewantfacing[1] = 13;
    g.rng.script({0.5, 0.25, 0.999, 0, 0.9});
    makeazombie(g, c.gate, c.kind);
    EXPECT_EQ(g.rng.scriptLeft(), 0u);
    EXPECT_EQ(g.rng.draws(), 5u);
    EXPECT_EQ(st.zombiecount, 1);
    EXPECT_EQ(st.zombietype[1], c.kind);
    EXPECT_EQ(st.zombiex[1], c.x) << "gate " << c.gate;
    EXPECT_EQ(st.zombiey[1], c.y) << "gate " << c.gate;
    EXPECT_EQ(st.zombiegox[1], c.gox) << "gate " << c.gate;
    EXPECT_EQ(st.zombiegoy[1], c.goy) << "gate " << c.gate;
    EXPECT_EQ(st.zombiestep[1], 7);
    EXPECT_EQ(st.zombiestage[1], gates[c.gate].waypoint);
    EXPECT_EQ(st.zombielaststage[1], 0);
    EXPECT_EQ(st.zombiefacing[1], c.facing);
    EXPECT_EQ(st.zombiewantfacing[1], c.facing);
    EXPECT_EQ(st.zombiehp[1], c.hp);
    EXPECT_EQ(st.zombiecripple[1], 0);
    EXPECT_EQ(st.zombieburn[1], 0);
  }
}

// Each gate's spawn area, first waypoint, first target area and starting facing, end to end: every
// draw at its lowest, then every draw at its highest.
TEST(Makeazombie, GatesFromEdgeToEdge) {
  struct Span {
    int lo, hi;
  };
  struct Gate {
    Span x, y;
    int waypoint;
    Span gox, goy;
    int facing;
  } want[] = {
      {{968, 1303}, {-1050, -51}, 1, {1215, 1273}, {182, 285}, 0},
      {{3450, 4449}, {619, 943}, 5, {3002, 3194}, {890, 976}, 27},
      {{2095, 2430}, {3000, 3999}, 9, {2092, 2199}, {2686, 2789}, 18},
      {{-1050, -51}, {2021, 2370}, 13, {197, 389}, {2006, 2086}, 9},
  };
  for (int t = 1; t <= 4; ++t) {
    const Gate& c = want[t - 1];
    for (bool high : {false, true}) {
      Game g;
      GameState& st = g.st;
      st.zombiebasehp = 4;
      const double d = high ? 0.99999999 : 0;
      g.rng.script({d, d, d, d, d});
      makeazombie(g, t, kNormalZombie);
      const std::string what = "gate " + std::to_string(t) + (high ? " high" : " low");
      EXPECT_EQ(st.zombiex[1], high ? c.x.hi : c.x.lo) << what;
      EXPECT_EQ(st.zombiey[1], high ? c.y.hi : c.y.lo) << what;
      EXPECT_EQ(st.zombiegox[1], high ? c.gox.hi : c.gox.lo) << what;
      EXPECT_EQ(st.zombiegoy[1], high ? c.goy.hi : c.goy.lo) << what;
      EXPECT_EQ(st.zombiestep[1], high ? 7 : 0) << what;
      EXPECT_EQ(st.zombiestage[1], c.waypoint) << what;
      EXPECT_EQ(st.zombielaststage[1], 0) << what;
      EXPECT_EQ(st.zombiefacing[1], c.facing) << what;
      EXPECT_EQ(st.zombiewantfacing[1], c.facing) << what;
    }
  }
}

TEST(Makeazombie, FreeSlotsFirstThenTheCountGrows) {
  Game g;
  GameState& st = g.st;
  st.zombiecount = 10;
  for (int i = 1; i <= 10; ++i) st.zombietype[i] = kNormalZombie;
  st.zombietype[3] = kFreeSlot;
  st.zombietype[7] = kFreeSlot;
  st.zombietype[5] = kDeadZombie;  // a corpse keeps its slot while the table has room
  for (int k = 0; k < 3; ++k) makeazombie(g, 1, kFastZombie);
  EXPECT_EQ(st.zombietype[3], kFastZombie);
  EXPECT_EQ(st.zombietype[7], kFastZombie);
  EXPECT_EQ(st.zombietype[11], kFastZombie);
  EXPECT_EQ(st.zombietype[5], kDeadZombie);
  EXPECT_EQ(st.zombiecount, 11);
}

TEST(Makeazombie, FullTableDropsTheRestWithoutDrawing) {
  WiredGame r;
  r.logControls();
  GameState& st = r.g.st;
  st.zombiecount = 398;
  for (int i = 1; i <= 398; ++i) st.zombietype[i] = kToughZombie;
  timer2Tick(r.g);
  EXPECT_EQ(st.zombiecount, 400);
  EXPECT_EQ(st.zombietype[399], kNormalZombie);
  EXPECT_EQ(st.zombiestage[399], 1);
  EXPECT_EQ(st.zombiestage[400], 5);
  EXPECT_EQ(r.g.rng.draws(), 10u);
  EXPECT_EQ(simtest::count(r.log, "eracezombie 1"), 0);
}

// Corpses that no redraw frees would otherwise keep the table full for the rest of the game.
TEST(Makeazombie, FullTableReusesTheLowestCorpseAfterErasingIt) {
  WiredGame r;
  r.logControls();
  GameState& st = r.g.st;
  st.zombiecount = 400;
  for (int i = 1; i <= 400; ++i) st.zombietype[i] = kNormalZombie;
  st.zombietype[9] = kDeadZombie;
  st.zombietype[5] = kDeadZombie;
  st.zombiex[5] = 123;
  st.zombieburn[5] = 6;

  makeazombie(r.g, 2, kToughZombie);
  ASSERT_EQ(r.log, (std::vector<std::string>{"eracezombie 5"}));
  EXPECT_EQ(st.zombietype[5], kToughZombie);
  EXPECT_EQ(st.zombiestage[5], 5);
  EXPECT_EQ(st.zombieburn[5], 0);
  EXPECT_GE(st.zombiex[5], 3450);
  EXPECT_EQ(r.g.rng.draws(), 5u);

  makeazombie(r.g, 1, kNormalZombie);
  EXPECT_EQ(r.log.back(), "eracezombie 9");
  EXPECT_EQ(st.zombietype[9], kNormalZombie);

  makeazombie(r.g, 1, kNormalZombie);  // no corpse left: dropped
  EXPECT_EQ(r.log.size(), 2u);
  EXPECT_EQ(r.g.rng.draws(), 10u);
  EXPECT_EQ(st.zombiecount, 400);
}

// A wave start as the rules state it: every spawn call of the wave made, dropped or not.
void waveStartCallingEverySpawn(Game& g) {
  GameState& st = g.st;
  for (int n = 1; n <= kNodes; ++n) st.unittarget[n] = 0;
  nextwavefigures(st);
  st.wavecountdown = kWaveSeconds;
  const Whole kinds[3][2] = {
      {st.normalcount, kNormalZombie}, {st.fastcount, kFastZombie}, {st.toughcount, kToughZombie}};
  for (const auto& [count, kind] : kinds) {
    for (int pass = 0; pass < count; ++pass) {
      for (int t = 1; t <= kGates; ++t) makeazombie(g, t, kind);
    }
  }
}

// The spawner stops at the first zombie that finds no slot; the wave must come out exactly as if
// every call had been made: the same table, the same draws, the same corpses erased.
TEST(Waves, AWaveStartThatStopsAtAFullTableEndsAsIfEverySpawnWereMade) {
  struct Case {
    const char* name;
    Whole wave;
    Whole count;      // slots in use
    int corpseEvery;  // every n-th slot in use holds a corpse (0: none)
    int freeEvery;    // every n-th slot in use is free (0: none)
  } cases[] = {
      {"empty table, first wave", 0, 0, 0, 0},
      {"empty table, a wave larger than the table", 250, 0, 0, 0},
      {"some slots free, the count grows to the end", 40, 380, 0, 9},
      {"full of the living", 250, kMaxZombies, 0, 0},
      {"full, some corpses to reuse, the last slot among them", 250, kMaxZombies, 8, 0},
      {"full, corpses and free slots", 6, kMaxZombies, 5, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WiredGame stopping, reference;
    for (WiredGame* r : {&stopping, &reference}) {
      GameState& st = r->g.st;
      simtest::setUpMap(r->g);
      r->g.rng.seed(1234);
      st.wave = c.wave;
      st.zombiespeed = 5 + c.wave;
      st.zombiebasehp = 4 + c.wave * c.wave / 4;
      st.zombiecount = c.count;
      for (int z = 1; z <= c.count; ++z) {
        st.zombietype[z] = c.corpseEvery && z % c.corpseEvery == 0 ? kDeadZombie
                           : c.freeEvery && z % c.freeEvery == 0  ? kFreeSlot
                                                                  : kToughZombie;
      }
    }
    timer2Tick(stopping.g);
    waveStartCallingEverySpawn(reference.g);

    EXPECT_EQ(stopping.g.st, reference.g.st);
    EXPECT_EQ(stopping.g.rng.draws(), reference.g.rng.draws());
    EXPECT_EQ(stopping.g.rng.rnd(), reference.g.rng.rnd()) << "the generator moved on differently";
    EXPECT_EQ(stopping.only("eracezombie"), reference.only("eracezombie"));
  }
}

TEST(Timer3, ScreamsOnlyWhileTheGameRunsAndNoWaveIsPending) {
  struct Case {
    int timer1, timer2;
    double draw;
    int draws;
    bool scream;
  };
  const Case cases[] = {
      {50, 0, 0.2, 2, true},     // r = 1: a scream, whose file takes a draw of its own
      {50, 0, 0.5, 1, false},    // r = 2
      {0, 0, 0.2, 0, false},     // paused
      {50, 100, 0.2, 0, false},  // wave pending
      {50, 15000, 0.2, 0, false},
  };
  for (const Case& c : cases) {
    WiredGame r;
    r.logControls();
    r.ctl.setInterval("Timer1", c.timer1);
    r.ctl.setInterval("Timer2", c.timer2);
    r.log.clear();
    r.g.rng.script({c.draw, 0.7});
    timer3Tick(r.g);
    EXPECT_EQ(r.g.rng.draws(), static_cast<unsigned>(c.draws)) << c.timer1 << " " << c.timer2;
    EXPECT_EQ(simtest::count(r.log, "sound zscream 3"), c.scream ? 1 : 0);
  }
}

}  // namespace
}  // namespace vh
