// A whole game without windows: the timers are played by a virtual clock, a scripted player buys
// and arms units, heroes, traps and walls whenever the tick lets window events through, and every
// tick is checked against the invariants the rest of the game relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "simulation/controlmodel.h"
#include "simulation/facing.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/prices.h"
#include "simulation/shop.h"
#include "simulation/tick.h"
#include "simulation/units.h"
#include "simulation/waves.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

// Controls that remember which timers were (re)started: setting an interval restarts a timer.
class TimerControls : public ControlModel {
 public:
  void setInterval(std::string_view timer, int ms) override {
    ControlModel::setInterval(timer, ms);
    restarted[std::string(timer)] = true;
  }
  std::map<std::string, bool> restarted;
};

class Host : public vh::Host {
 public:
  void processEvents() override {
    if (hook) hook();
  }
  std::function<void()> hook;
};

// The player acts through the same rules and prices as the panels' buttons, and only on buttons
// the shop has enabled.
class Player {
 public:
  Player(Game& g, TimerControls& ctl) : g_(g), ctl_(ctl) {}

  void act() {
    ++seconds_;
    GameState& s = g_.st;
    // The money cheat once a wave keeps a long game going on a rich shop.
    if (s.wave > cheatedWave_) {
      cheatedWave_ = s.wave;
      s.money += 1000;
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
    plan_.push_back([this] { return togglePulse(14); });
    // Sell and buy back: a hero sold loses its perk at once.
    plan_.push_back([this] { return sellGun(24, kRightHand); });
    plan_.push_back([this] { return sellUnit(24); });
    plan_.push_back([this] { return buyHero(24, 18); });
  }

  int seconds() const { return seconds_; }
  int purchases = 0;

 private:
  using Action = std::function<bool()>;

  HeroBonuses& b() { return g_.st.herobonuses; }
  bool pay(double price) {
    if (g_.st.money < price) return false;
    g_.st.money -= price;
    ++purchases;
    return true;
  }
  // Selects the node as a click does, runs the shop's enabling for it and reads the button.
  bool enabledFor(int node, const char* button, int index = -1) {
    g_.st.viewstate.selnode = node;
    cashupdate(g_);
    return ctl_.enabled(button, index);
  }

  void armUnit(int node, int left, int right) {
    if (left != kNoGun) plan_.push_back([=, this] { return buyGun(node, kLeftHand, left); });
    if (right != kNoGun) plan_.push_back([=, this] { return buyGun(node, kRightHand, right); });
  }
  bool buyGun(int node, int hand, int kind) {
    GameState& s = g_.st;
    if (!isUnitName(s.unitname[node])) return true;  // overrun: nothing to arm
    if (s.guntype[gunRecord(node, hand)] != kNoGun) return true;
    const Hand& h = hands[hand];
    const char* button = nullptr;
    for (const auto& buy : h.buy) {
      if (buy.kind == kind) button = buy.button.data();
    }
    if (!enabledFor(node, button)) return false;
    if (!pay(gunPrice(b(), kind))) return false;
    givegun(g_, node, kind, hand);
    return true;
  }
  bool buyDulm(int node) {
    if (!g_.st.unitname[node].empty()) return true;
    if (!enabledFor(node, "Command13") || !pay(dulmPrice(b()))) return false;
    pickmeadulm(g_, node);
    return true;
  }
  bool buyHero(int node, int hero) {
    GameState& s = g_.st;
    if (!s.unitname[node].empty()) return true;
    for (int n = 1; n <= kNodes; ++n) {
      if (s.unitname[n] == heroes[hero].surname) return true;
    }
    if (!enabledFor(node, "Command27") || !enabledFor(node, "Command28", hero)) return false;
    if (!pay(heroPrice(b()))) return false;
    pickmeahero(g_, node, hero);
    calcbonuses(g_);
    return true;
  }
  bool buyTrap(int node, Trap t) {
    GameState& s = g_.st;
    if (!s.unitname[node].empty()) return true;
    if (!enabledFor(node, t == Trap::Moltov ? "Command20" : "Command25")) return false;
    if (!pay(trapPrice(b()))) return false;
    pickmeadulm(g_, node);
    s.unitname[node] = t == Trap::Moltov ? "Moltov" : "Caltrops";
    const int rec = s.leftgun[node];
    s.gundamage[rec] = newTrapStrength(b(), t);
    s.gunclip[rec] = newTrapCharge(b(), t);
    s.gunammo[rec] = s.gunclip[rec];
    return true;
  }
  bool upgrade(int node, int hand, bool ammo) {
    GameState& s = g_.st;
    const int rec = gunRecord(node, hand);
    const auto up = gunUpgrades(b(), s.guntype[rec]);
    if (!isUnitName(s.unitname[node]) || !up) return true;
    const char* button = ammo ? hands[hand].ammoUpgrade.data() : hands[hand].damageUpgrade.data();
    if (!enabledFor(node, button)) return false;
    if (!pay(ammo ? up->ammoPrice : up->damagePrice)) return false;
    if (ammo) {
      s.gunclip[rec] += up->ammoAmount;
      s.gunammo[rec] += up->ammoAmount;
      s.gunvalue[rec] += up->ammoValue;
    } else {
      s.gundamage[rec] += up->damageAmount;
      s.gunvalue[rec] += up->damagePrice;
    }
    return true;
  }
  bool togglePulse(int node) {
    GameState& s = g_.st;
    const int rec = gunRecord(node, kRightHand);
    if (s.guntype[rec] == kPulse)
      s.gunmode[rec] = s.gunmode[rec] == kSingleShot ? kBurst : kSingleShot;
    return true;
  }
  bool sellGun(int node, int hand) {
    GameState& s = g_.st;
    const int rec = gunRecord(node, hand);
    if (s.guntype[rec] == kNoGun) return true;
    s.money += gunRefund(s.gunvalue[rec]);
    s.guntype[rec] = kNoGun;
    return true;
  }
  bool sellUnit(int node) {
    GameState& s = g_.st;
    if (!isUnitName(s.unitname[node])) return true;
    for (int hand : {kLeftHand, kRightHand}) sellGun(node, hand);
    s.money += unitRefund(b());
    s.unitname[node].clear();
    calcbonuses(g_);
    return true;
  }
  bool buildWall(int w) {
    GameState& s = g_.st;
    s.viewstate.selwall = w;
    const bool standing = s.wallhp[w] > 0;
    cashupdate(g_);
    if (!ctl_.enabled(standing ? "Command30" : "Command29")) return false;
    if (!pay(wallPrice(b()))) return false;
    s.wallhp[w] = standing ? s.wallhp[w] + 60 : 60;
    return true;
  }
  void keepWalls() {
    for (int w = 1; w <= kWalls; ++w) {
      if (g_.st.wallhp[w] < 40) buildWall(w);
    }
  }

  Game& g_;
  TimerControls& ctl_;
  std::vector<Action> plan_;
  std::size_t next_ = 0;
  int seconds_ = 0;
  Whole cheatedWave_ = 0;
};

struct Invariants {
  int ticks = 0;
  int shotsAtCorpses = 0;
  int maxLive = 0;
  int kills = 0;
};

// What must hold after every tick; `before` is the state when the tick began.
void check(const GameState& before, const GameState& s, Invariants& inv) {
  ASSERT_GE(s.zombiecount, 0);
  ASSERT_LE(s.zombiecount, kMaxZombies);
  ASSERT_TRUE(std::isfinite(s.money));
  ASSERT_GE(s.money, 0);
  ASSERT_GE(s.tickcount, 0);
  ASSERT_LE(s.tickcount, 19);
  ASSERT_GE(s.viewstate.minimaptick, 0);
  ASSERT_LE(s.viewstate.minimaptick, 4);
  int live = 0;
  for (int z = 1; z <= s.zombiecount; ++z) {
    ASSERT_GE(s.zombietype[z], kFreeSlot);
    ASSERT_LE(s.zombietype[z], kToughZombie);
    if (s.zombietype[z] > 0) {
      ++live;
      ASSERT_GE(routeEdgeIndex(s.zombielaststage[z], s.zombiestage[z]), 0)
          << "zombie " << z << " off the route: " << s.zombielaststage[z] << " -> "
          << s.zombiestage[z];
      ASSERT_TRUE(std::isfinite(s.zombiex[z]) && std::isfinite(s.zombiey[z]));
      ASSERT_GE(s.zombiefacing[z], 0);
      ASSERT_LE(s.zombiefacing[z], 35);
    }
    if (z <= before.zombiecount && before.zombietype[z] > 0 && s.zombietype[z] == kDeadZombie) {
      ++inv.kills;
    }
    // A zombie that was already dead takes no more hits (burning needs health above 0).
    if (z <= before.zombiecount && before.zombietype[z] == kDeadZombie &&
        s.zombietype[z] == kDeadZombie && s.zombiehp[z] != before.zombiehp[z]) {
      ++inv.shotsAtCorpses;
    }
  }
  inv.maxLive = std::max(inv.maxLive, live);
  for (int n = 1; n <= kNodes; ++n) {
    ASSERT_GE(s.unittarget[n], 0);
    ASSERT_LE(s.unittarget[n], s.zombiecount);
    ASSERT_GE(s.unitfacing[n], -0.5);
    ASSERT_LE(s.unitfacing[n], 35.5);
    if (s.unitname[n] != "Moltov") {
      ASSERT_GE(s.unitwantfacing[n], 0);
      ASSERT_LT(s.unitwantfacing[n], 36);
    }
  }
  ++inv.ticks;
}

TEST(HeadlessGame, TenWavesWithAScriptedPlayer) {
  Game g;
  TimerControls ctl;
  Host host;
  g.ctl = &ctl;
  g.host = &host;
  g.rng.seed(20261217);

  // The new game as the set-up leaves it.
  simtest::setUpMap(g);
  for (int z = 0; z <= kMaxZombies; ++z) g.st.zombietype[z] = 0;
  g.st.gameversion = "1.0";
  calcbonuses(g);
  pickmeadulm(g, 1);
  givegun(g, 1, kNoGun, kRightHand);
  givegun(g, 1, kNoGun, kLeftHand);
  findd(g, 1);
  calcbonuses(g);
  ctl.setInterval("Timer1", 50);
  ctl.setInterval("Timer2", 15000);

  Player player(g, ctl);
  player.plan();
  host.hook = [&] { player.act(); };

  Invariants inv;
  std::map<std::string, long> due;  // virtual ms at which a timer fires next
  long now = 0;
  auto rearm = [&](const char* timer) {
    if (!ctl.restarted[timer]) return;
    ctl.restarted[timer] = false;
    const int ms = ctl.interval(timer);
    if (ms > 0) {
      due[timer] = now + ms;
    } else {
      due.erase(timer);
    }
  };
  ctl.setInterval("Timer3", 3000);
  const long limit = 13L * 60 * 1000;
  while (g.st.wave < 11 && now < limit && !HasFatalFailure()) {
    now += 50;
    for (const char* t : {"Timer1", "Timer2", "Timer3"}) rearm(t);
    if (due.count("Timer2") && due["Timer2"] <= now) {
      due.erase("Timer2");
      timer2Tick(g);
      rearm("Timer2");
    }
    if (due.count("Timer3") && due["Timer3"] <= now) {
      due["Timer3"] = now + 3000;
      timer3Tick(g);
    }
    if (ctl.interval("Timer1") == 50) {
      const GameState before = g.st;
      ASSERT_TRUE(timer1Tick(g));
      check(before, g.st, inv);
    } else {
      break;  // lost
    }
  }
  EXPECT_GE(g.st.wave, 10) << "lost after " << inv.ticks << " ticks";
  EXPECT_EQ(ctl.interval("Timer1"), 50) << "the game was lost in wave " << g.st.wave;
  EXPECT_EQ(inv.shotsAtCorpses, 0);
  EXPECT_GT(player.purchases, 60);
  EXPECT_GT(inv.maxLive, 100);
  EXPECT_GT(inv.kills, 1000);
  EXPECT_GE(inv.ticks, 10 * 60 * 20);
}

}  // namespace
}  // namespace vh
