// A hundred waves without windows on a fixed seed. A scripted player keeps the shop busy the whole
// game: dulms and every hero, every gun kind in each hand it fits, ammunition and damage upgrades,
// Pulse rifle modes, both traps with their upgrades, walls bought, improved and sold, and units,
// guns and traps sold and bought again. Walls keep the later, fast waves on the outer ring; through
// the first ten waves one way in stays open. When the money runs low the player uses the cheat
// box's "GO GREEN". Every tick is checked against the game's invariants, and saves taken along the
// way must read back as the same state.
//
// With VH_SOAK_SAVES set to a folder, the saves taken at waves 1, 5, 20 and 60 are also written
// there as files (the save-file fuzzer's seeds were made so).
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/prices.h"
#include "simulation/units.h"
#include "state/savefile.h"
#include "tests/support/headless.h"

namespace vh {
namespace {

using simtest::EventHost;
using simtest::InvariantChecker;
using simtest::Shopper;
using simtest::TimerControls;
using simtest::VirtualClock;

constexpr Whole kLastWave = 100;

// What each hand takes, in the order the player cycles through them.
constexpr std::array<int, 4> kRightKinds = {kMinigun, kShotgun, kMp5, kPulse};
constexpr std::array<int, 4> kLeftKinds = {kMinigun, kSniper, kPulse, kMp5};

// Every hero on a money node below the shop's node limit.
constexpr std::array<int, 21> kHeroNodes = {14, 17, 20, 24, 27, 30, 34, 37, 43, 47, 50,
                                            53, 57, 60, 65, 67, 70, 73, 77, 80, 83};

class SoakPlayer {
 public:
  SoakPlayer(Shopper& shop, const Game& g) : shop_(shop), g_(g) {}

  // Once a second, while the tick lets window events through.
  void act() {
    ++seconds_;
    // Broke: the cheat box's money, one "GO GREEN" at a time.
    if (s().money < kCheatBelow) shop_.moneyCheat();
    keepWalls();
    if (s().wave != lastWave_) {
      lastWave_ = s().wave;
      newWave();
    }
    placeUnits();
    armUnits();
    keepTraps();
    upgrade();
  }

  int seconds() const { return seconds_; }

 private:
  static constexpr double kCheatBelow = 300;
  static constexpr Whole kWallReserve = 600;  // hit points a wall is kept above
  static constexpr Whole kOpenWaves = 10;

  const GameState& s() const { return g_.st; }
  bool empty(int node) const { return isEmptyNode(s().unitname[node]); }
  bool unit(int node) const { return isUnitName(s().unitname[node]); }

  // The wall left open in the early waves: its way in leads past the traps and the ring.
  int openWall() const { return lastWave_ <= kOpenWaves ? lastWave_ % kWalls + 1 : 0; }

  void keepWalls() {
    for (int w = 1; w <= kWalls; ++w) {
      if (w == openWall()) continue;
      if (s().wallhp[w] == 0) shop_.buildWall(w);
      while (s().wallhp[w] > 0 && s().wallhp[w] < kWallReserve && shop_.improveWall(w)) {
      }
    }
  }

  // Once a wave: sell one wall (and build it again at once after the early waves: an open way in
  // lets their fast zombies through to the centre), rearm the ring with the next gun kinds, sell
  // and rebuy one hero and one trap.
  void newWave() {
    shop_.sellWall(lastWave_ % kWalls + 1);
    keepWalls();

    ++rotation_;
    for (int n = kFirstRingNode; n <= kLastRingNode; ++n) {
      if (!unit(n)) continue;
      if ((n + rotation_) % 3 == 0) {
        // Sell the guns and the unit itself; it comes back as a dulm below.
        shop_.sellGun(n, kLeftHand);
        shop_.sellGun(n, kRightHand);
        shop_.sellUnit(n);
      } else if ((n + rotation_) % 3 == 1) {
        shop_.sellGun(n, kRightHand);
      } else {
        shop_.sellGun(n, kLeftHand);
      }
    }
    const int hero = lastWave_ % static_cast<int>(kHeroNodes.size());
    const int heroNode = kHeroNodes[hero];
    if (unit(heroNode)) {
      shop_.sellGun(heroNode, kLeftHand);
      shop_.sellGun(heroNode, kRightHand);
      shop_.sellUnit(heroNode);
    }
    const int trap = kTrapNodes[lastWave_ % kTrapNodes.size()];
    shop_.sellTrap(trap);
    for (int n = 2; n <= kLastRingNode; n += 2) shop_.toggleMode(n, kRightHand);
  }

  void placeUnits() {
    for (int n = 1; n <= kLastRingNode; ++n) {
      if (empty(n)) shop_.buyDulm(n);
    }
    for (int h = 0; h < static_cast<int>(kHeroNodes.size()); ++h) {
      if (empty(kHeroNodes[h])) shop_.buyHero(kHeroNodes[h], h);
    }
    for (int n : kSniperNodes) {
      if (empty(n)) shop_.buyDulm(n);
    }
  }

  void armUnits() {
    for (int n = 1; n <= kNodes; ++n) {
      if (!unit(n)) continue;
      if (n > kLastFullShopNode) {
        shop_.buyGun(n, kLeftHand, kSniper);
        continue;
      }
      const int pick = n + rotation_;
      shop_.buyGun(n, kRightHand, kRightKinds[pick % kRightKinds.size()]);
      shop_.buyGun(n, kLeftHand, kLeftKinds[(pick / 2) % kLeftKinds.size()]);
    }
  }

  void keepTraps() {
    for (std::size_t i = 0; i < kTrapNodes.size(); ++i) {
      const int n = kTrapNodes[i];
      if (empty(n)) shop_.buyTrap(n, i % 2 ? Trap::Caltrops : Trap::Moltov);
      if (!trapKind(s().unitname[n])) continue;
      // Refilled when low and topped up now and then; stronger every ten seconds.
      const int slot = seconds_ % 10 - static_cast<int>(i);
      if (s().gunammo[s().leftgun[n]] < 10 || slot == 3) shop_.upgradeTrapCharge(n);
      if (slot == 0) shop_.upgradeTrapStrength(n);
    }
  }

  // What money is left goes into the guns, a few upgrades a second, round the map.
  void upgrade() {
    for (int k = 0; k < 60 && s().money > kCheatBelow; ++k) {
      cursor_ = cursor_ % (2 * kNodes) + 1;
      const int n = (cursor_ + 1) / 2;
      const int hand = cursor_ % 2 ? kRightHand : kLeftHand;
      if (!unit(n) || s().guntype[gunRecord(n, hand)] == kNoGun) continue;
      shop_.upgradeDamage(n, hand);
      if (k % 4 == 0) shop_.upgradeAmmo(n, hand);
    }
  }

  static constexpr std::array<int, 6> kTrapNodes = {87, 88, 89, 90, 91, 92};
  static constexpr std::array<int, 12> kSniperNodes = {130, 138, 139, 140, 143, 135,
                                                       144, 145, 146, 149, 125, 134};

  Shopper& shop_;
  const Game& g_;
  Whole lastWave_ = 0;
  int rotation_ = 0;
  int cursor_ = 0;
  int seconds_ = 0;
};

// A save of the running game must read back as the same state; with VH_SOAK_SAVES set it is also
// written there.
void saveRoundTrip(const GameState& st) {
  const SaveText saved = writeSaveText(st);
  ASSERT_TRUE(saved.ok()) << saved.reason;
  const LoadOutcome loaded = readSaveText(saved.text, st);
  ASSERT_TRUE(loaded.ok()) << loaded.reason;
  EXPECT_TRUE(*loaded.state == st) << "wave " << st.wave;
  if (const char* dir = std::getenv("VH_SOAK_SAVES")) {
    const std::string path = std::string(dir) + "/soak-wave" + std::to_string(st.wave) + ".sav";
    std::ofstream(path, std::ios::binary) << saved.text;
  }
}

TEST(Soak, HundredWavesWithABusyShop) {
  const auto started = std::chrono::steady_clock::now();
  Game g;
  TimerControls ctl;
  EventHost host;
  InvariantChecker inv(g);
  g.host = &host;
  g.sound = &inv;
  simtest::startHeadlessGame(g, ctl, 20261217);

  Shopper shop(g, ctl);
  SoakPlayer player(shop, g);
  host.hook = [&] {
    player.act();
    ASSERT_TRUE(std::isfinite(g.st.money));
    ASSERT_GE(g.st.money, 0);
  };

  VirtualClock clock(g, ctl);
  std::array<bool, kLastWave + 1> saved{};
  while (g.st.wave <= kLastWave && !HasFatalFailure()) {
    if (!clock.step(&inv)) break;  // lost
    const Whole wave = g.st.wave;
    if ((wave == 1 || wave == 5 || wave == 20 || wave == 60) && !saved[wave] &&
        g.st.wavecountdown == 30) {
      saved[wave] = true;
      saveRoundTrip(g.st);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_GT(g.st.wave, kLastWave) << "lost in wave " << g.st.wave;
  EXPECT_EQ(ctl.interval("Timer1"), 50) << "the game was lost in wave " << g.st.wave;
  EXPECT_EQ(inv.shotsAtCorpses, 0);
  EXPECT_GT(inv.kills, 10000);
  EXPECT_GT(shop.sales, 500);
  for (bool s : {saved[1], saved[5], saved[20], saved[60]}) EXPECT_TRUE(s);
  // The whole shop was used: every hero, every gun kind in each hand it fits and both upgrades of
  // each, both traps with theirs, every sale.
  std::vector<std::string> expected = {"dulm",         "Moltov",    "Caltrops",    "mode",
                                       "sell gun",     "sell unit", "sell trap",   "build wall",
                                       "improve wall", "sell wall", "trap charge", "trap strength"};
  for (int h = 0; h < 21; ++h) expected.push_back("hero " + std::to_string(h));
  for (int kind : kRightKinds) expected.push_back("right " + std::to_string(kind));
  for (int kind : kLeftKinds) expected.push_back("left " + std::to_string(kind));
  for (int kind = kMinigun; kind <= kShotgun; ++kind) {
    expected.push_back("ammo " + std::to_string(kind));
    expected.push_back("damage " + std::to_string(kind));
  }
  for (const std::string& action : expected) EXPECT_GT(shop.done[action], 0) << action;
  std::printf(
      "soak: %d ticks, reached wave %d, %d kills, most live %d, %d purchases, %d sales, %d units "
      "overrun, %d money cheats ($%d), %.1f s\n",
      inv.ticks, static_cast<int>(g.st.wave), inv.kills, inv.maxLive, shop.purchases, shop.sales,
      inv.unitsOverrun, shop.cheats, shop.cheats * 1000, seconds);
}

}  // namespace
}  // namespace vh
