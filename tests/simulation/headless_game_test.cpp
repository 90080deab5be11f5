// A whole game without windows: the timers are played by a virtual clock, a scripted player buys
// and arms units, heroes, traps and walls whenever the tick lets window events through, and every
// tick is checked against the invariants the rest of the game relies on.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/prices.h"
#include "simulation/units.h"
#include "tests/support/headless.h"

namespace vh {
namespace {

using simtest::EventHost;
using simtest::InvariantChecker;
using simtest::Shopper;
using simtest::startHeadlessGame;
using simtest::TimerControls;
using simtest::VirtualClock;

// The player acts through the shop's handlers, on buttons the shop has enabled. Each step of the
// plan waits until it can be paid, or is skipped when there is nothing to do any more.
class Player {
 public:
  explicit Player(Shopper& shop, const Game& g) : shop_(shop), g_(g) {}

  void act() {
    // The money cheat once a wave keeps a long game going on a rich shop.
    if (g_.st.wave > cheatedWave_) {
      cheatedWave_ = g_.st.wave;
      shop_.moneyCheat();
    }
    keepWalls();
    while (next_ < plan_.size() && plan_[next_]()) ++next_;
    if (next_ == plan_.size()) next_ = 0;  // go round again: rebuy what was overrun, upgrade more
  }

  void plan() {
    // The centre sees every zombie.
    armUnit(1, kMinigun, kMinigun);
    for (int w = 1; w <= kWalls; ++w) plan_.push_back([this, w] { return buildWall(w); });
    // Heroes on money nodes, each armed.
    const int heroNodes[][2] = {{14, 2},  {17, 5}, {20, 7}, {24, 8}, {27, 9},  {30, 11},
                                {34, 12}, {37, 6}, {43, 1}, {47, 0}, {50, 10}, {53, 3}};
    for (const auto& [node, hero] : heroNodes) {
      plan_.push_back([this, node, hero] { return buyHero(node, hero); });
      armUnit(node, kMp5, kPulse);
    }
    // The ring round the centre.
    for (int n = 2; n <= 13; ++n) {
      plan_.push_back([this, n] { return buyDulm(n); });
      armUnit(n, kMinigun, n % 2 ? kShotgun : kMp5);
    }
    // Snipers on the far nodes that watch the outer ring.
    for (int n : {130, 138, 139, 140, 143, 135, 144, 145, 146, 149, 125, 134}) {
      plan_.push_back([this, n] { return buyDulm(n); });
      armUnit(n, kSniper, kNoGun);
    }
    for (int n : {87, 88, 89, 90, 91, 92}) {
      plan_.push_back([this, n] { return buyTrap(n, n % 2 ? Trap::Moltov : Trap::Caltrops); });
    }
    for (int n : {1, 2, 3, 14, 130}) {
      plan_.push_back([this, n] { return upgrade(n, kLeftHand, true); });
      plan_.push_back([this, n] { return upgrade(n, kLeftHand, false); });
    }
    plan_.push_back([this] { return shop_.toggleMode(14, kRightHand) || true; });
    // Sell and buy back: a hero sold loses its perk at once.
    plan_.push_back([this] { return shop_.sellGun(24, kRightHand) || true; });
    plan_.push_back([this] { return shop_.sellUnit(24) || true; });
    plan_.push_back([this] { return buyHero(24, 18); });
  }

 private:
  using Action = std::function<bool()>;
  const GameState& s() const { return g_.st; }

  void armUnit(int node, int left, int right) {
    if (left != kNoGun) plan_.push_back([=, this] { return buyGun(node, kLeftHand, left); });
    if (right != kNoGun) plan_.push_back([=, this] { return buyGun(node, kRightHand, right); });
  }
  bool buyGun(int node, int hand, int kind) {
    if (!isUnitName(s().unitname[node])) return true;  // overrun: nothing to arm
    if (s().guntype[gunRecord(node, hand)] != kNoGun) return true;
    return shop_.buyGun(node, hand, kind);
  }
  bool buyDulm(int node) { return !s().unitname[node].empty() || shop_.buyDulm(node); }
  bool buyHero(int node, int hero) {
    if (!s().unitname[node].empty()) return true;
    for (int n = 1; n <= kNodes; ++n) {
      if (s().unitname[n] == heroes[hero].surname) return true;
    }
    return shop_.buyHero(node, hero);
  }
  bool buyTrap(int node, Trap t) { return !s().unitname[node].empty() || shop_.buyTrap(node, t); }
  bool upgrade(int node, int hand, bool ammo) {
    if (!isUnitName(s().unitname[node]) ||
        !gunUpgrades(s().herobonuses, s().guntype[gunRecord(node, hand)]))
      return true;
    return ammo ? shop_.upgradeAmmo(node, hand) : shop_.upgradeDamage(node, hand);
  }
  bool buildWall(int w) { return s().wallhp[w] > 0 ? shop_.improveWall(w) : shop_.buildWall(w); }
  void keepWalls() {
    for (int w = 1; w <= kWalls; ++w) {
      if (s().wallhp[w] < 40) buildWall(w);
    }
  }

  Shopper& shop_;
  const Game& g_;
  std::vector<Action> plan_;
  std::size_t next_ = 0;
  Whole cheatedWave_ = 0;
};

TEST(HeadlessGame, TenWavesWithAScriptedPlayer) {
  Game g;
  TimerControls ctl;
  EventHost host;
  InvariantChecker inv(g);
  g.host = &host;
  g.sound = &inv;
  startHeadlessGame(g, ctl, 20261217);

  Shopper shop(g, ctl);
  Player player(shop, g);
  player.plan();
  host.hook = [&] { player.act(); };

  VirtualClock clock(g, ctl);
  const long limit = 13L * 60 * 1000;
  while (g.st.wave < 11 && clock.now() < limit && !HasFatalFailure()) {
    if (!clock.step(&inv)) break;  // lost
  }
  EXPECT_GE(g.st.wave, 10) << "lost after " << inv.ticks << " ticks";
  EXPECT_EQ(ctl.interval("Timer1"), 50) << "the game was lost in wave " << g.st.wave;
  EXPECT_EQ(inv.shotsAtCorpses, 0);
  EXPECT_GT(shop.purchases, 60);
  EXPECT_GT(inv.maxLive, 100);
  EXPECT_GT(inv.kills, 1000);
  EXPECT_GE(inv.ticks, 10 * 60 * 20);
}

}  // namespace
}  // namespace vh
