/*
 * Plays the game without a window, in virtual time. startHeadlessGame sets up the state,
 * VirtualClock runs the timer handlers in steps of 50 ms, and Shopper makes purchases and sales by
 * checking that they are allowed and then changing the game state directly. InvariantChecker
 * compares the state before and after the main tick: the clock calls begin() and check() around
 * timer1Tick, and play() notes deaths as they happen in between. The shopper's actions belong
 * between clock steps, so that the snapshot already includes them.
 */
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "simulation/facing.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/shop.h"
#include "simulation/tick.h"
#include "simulation/units.h"
#include "simulation/waves.h"
#include "tests/support/simfakes.h"

namespace vh::simtest {

namespace {

constexpr Whole kWallHpPerBuy = 60;

std::string handName(int hand) {
  return hand == kRightHand ? "right" : "left";
}

}  // namespace

// The game keeps a pointer to `ctl`, so the controls must outlive it. The controls and the seed
// are set first, ahead of the map setup and the rest. The game starts with one unit, at node 1,
// with both hands empty, and the bonuses are worked out again once it stands there.
void startHeadlessGame(Game& g, TimerControls& ctl, std::uint64_t seed) {
  g.ctl = &ctl;
  g.rng.seed(seed);
  setUpMap(g);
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
  ctl.setInterval("Timer3", 3000);
}

// ---- VirtualClock ------------------------------------------------------------------------------

void VirtualClock::rearm(const char* timer) {
  // The flag is used up here, so one restart moves the deadline once. The new deadline counts from
  // the current virtual time: a restart with 15000 noticed at 50 falls due at 15050. An interval
  // of 0 or less removes the deadline, which stops the timer.
  if (!ctl_.restarted[timer]) return;
  ctl_.restarted[timer] = false;
  const int ms = ctl_.interval(timer);
  if (ms > 0) {
    due_[timer] = now_ + ms;
  } else {
    due_.erase(timer);
  }
}

// Advances the time by one Timer1 interval and runs what is due: Timer2, then Timer3, then the
// main tick. Returns false when Timer1 is stopped or its tick reports the end, and in both cases
// check() is not run.
bool VirtualClock::step(InvariantChecker* inv) {
  now_ += 50;
  for (const char* t : {"Timer1", "Timer2", "Timer3"}) rearm(t);
  if (due_.count("Timer2") && due_["Timer2"] <= now_) {
    // Timer2 fires once per restart: its deadline goes before the handler runs, and the rearm
    // afterwards picks up a restart made inside the handler, counted from this same step.
    due_.erase("Timer2");
    timer2Tick(g_);
    rearm("Timer2");
  }
  if (due_.count("Timer3") && due_["Timer3"] <= now_) {
    // Timer3 repeats by itself. The next deadline is set before the handler, so a restart made
    // inside it is seen at the start of the next step and replaces this one.
    due_["Timer3"] = now_ + ctl_.interval("Timer3");
    timer3Tick(g_);
  }
  if (ctl_.interval("Timer1") <= 0) return false;
  // The snapshot is taken after the other two timers, so their changes count as the state before
  // the tick.
  if (inv) inv->begin();
  if (!timer1Tick(g_)) return false;
  if (inv) inv->check();
  return true;
}

// ---- Shopper -----------------------------------------------------------------------------------

bool Shopper::pay(double price) {
  // The handlers trust their button: the enabling is what keeps the money from going below 0.
  EXPECT_GE(g_.st.money, price);
  g_.st.money -= price;
  EXPECT_GE(g_.st.money, 0);
  ++purchases;
  return true;
}

// The node has to be selected before cashupdate, and the button is read after it, so the answer
// fits this node and the current money. The selection stays changed afterwards, also when the
// answer is no.
bool Shopper::enabledFor(int node, std::string_view button, int index) {
  g_.st.viewstate.selnode = node;
  cashupdate(g_);
  return ctl_.enabled(button, index);
}

bool Shopper::enabledForWall(int wall, std::string_view button) {
  g_.st.viewstate.selwall = wall;
  cashupdate(g_);
  return ctl_.enabled(button);
}

bool Shopper::buyDulm(int node) {
  if (!isEmptyNode(g_.st.unitname[node]) || !enabledFor(node, "Command13")) return false;
  pay(dulmPrice(b()));
  pickmeadulm(g_, node);
  ++done["dulm"];
  return true;
}

bool Shopper::buyHero(int node, int hero) {
  if (!isEmptyNode(g_.st.unitname[node])) return false;
  // The second test relies on the cashupdate done by the first: one refresh serves both the buy
  // button and the button of the single hero.
  if (!enabledFor(node, "Command27") || !ctl_.enabled("Command28", hero)) return false;
  pay(heroPrice(b()));
  pickmeahero(g_, node, hero);
  calcbonuses(g_);
  ++done["hero " + std::to_string(hero)];
  return true;
}

bool Shopper::buyTrap(int node, Trap t) {
  GameState& s = g_.st;
  if (!isEmptyNode(s.unitname[node])) return false;
  if (!enabledFor(node, t == Trap::Moltov ? "Command20" : "Command25")) return false;
  pay(trapPrice(b()));
  // The trap is first placed as an ordinary unit and then renamed. Its numbers live in the node's
  // left gun record: gundamage is its strength and gunammo its remaining charge.
  pickmeadulm(g_, node);
  s.unitname[node] = std::string(t == Trap::Moltov ? kMoltov : kCaltrops);
  const int rec = s.leftgun[node];
  s.gundamage[rec] = newTrapStrength(b(), t);
  s.gunclip[rec] = newTrapCharge(b(), t);
  s.gunammo[rec] = s.gunclip[rec];
  ++done[t == Trap::Moltov ? "Moltov" : "Caltrops"];
  return true;
}

bool Shopper::buyGun(int node, int hand, int kind) {
  GameState& s = g_.st;
  if (!isUnitName(s.unitname[node])) return false;
  if (s.guntype[gunRecord(node, hand)] != kNoGun) return false;  // the buy frame is hidden
  const Hand::Buy* buy = nullptr;
  for (const auto& offer : hands[hand].buy) {
    if (offer.kind == kind) buy = &offer;
  }
  // No offer means that this hand doesn't sell this kind of gun, whatever the money.
  if (!buy || !enabledFor(node, buy->button)) return false;
  pay(gunPrice(b(), kind));
  givegun(g_, node, kind, hand);
  ++done[handName(hand) + " " + std::to_string(kind)];
  return true;
}

bool Shopper::upgradeAmmo(int node, int hand) {
  GameState& s = g_.st;
  const int rec = gunRecord(node, hand);
  const auto up = gunUpgrades(b(), s.guntype[rec]);
  if (!isUnitName(s.unitname[node]) || !up) return false;
  if (!enabledFor(node, hands[hand].ammoUpgrade)) return false;
  pay(up->ammoPrice);
  // Clip and ammo grow by the same amount, which keeps the ammo within the clip as check()
  // demands. The gun's value, from which sellGun takes the refund, grows by an amount of its own
  // rather than by the price.
  s.gunclip[rec] += up->ammoAmount;
  s.gunammo[rec] += up->ammoAmount;
  s.gunvalue[rec] += up->ammoValue;
  playsound(g_, "reload");
  ++done["ammo " + std::to_string(s.guntype[rec])];
  return true;
}

bool Shopper::upgradeDamage(int node, int hand) {
  GameState& s = g_.st;
  const int rec = gunRecord(node, hand);
  const auto up = gunUpgrades(b(), s.guntype[rec]);
  if (!isUnitName(s.unitname[node]) || !up) return false;
  if (!enabledFor(node, hands[hand].damageUpgrade)) return false;
  pay(up->damagePrice);
  s.gundamage[rec] += up->damageAmount;
  s.gunvalue[rec] += up->damagePrice;
  playsound(g_, "beep");
  ++done["damage " + std::to_string(s.guntype[rec])];
  return true;
}

bool Shopper::toggleMode(int node, int hand) {
  GameState& s = g_.st;
  const int rec = gunRecord(node, hand);
  // The toggle is shown for a Pulse rifle only.
  if (!isUnitName(s.unitname[node]) || s.guntype[rec] != kPulse) return false;
  // Any mode other than single shot goes back to single shot.
  s.gunmode[rec] = s.gunmode[rec] == kSingleShot ? kBurst : kSingleShot;
  ++done["mode"];
  return true;
}

bool Shopper::sellGun(int node, int hand) {
  GameState& s = g_.st;
  const int rec = gunRecord(node, hand);
  if (!isUnitName(s.unitname[node]) || s.guntype[rec] == kNoGun) return false;
  s.money += gunRefund(s.gunvalue[rec]);
  s.guntype[rec] = kNoGun;
  ++sales;
  ++done["sell gun"];
  return true;
}

bool Shopper::sellUnit(int node) {
  GameState& s = g_.st;
  if (!isUnitName(s.unitname[node]) || !enabledFor(node, "Command10")) return false;
  // The refund is worked out while the unit still stands; the bonuses are recalculated after it
  // has gone.
  s.money += unitRefund(b());
  s.unitname[node].clear();
  calcbonuses(g_);
  ++sales;
  ++done["sell unit"];
  return true;
}

bool Shopper::upgradeTrapStrength(int node) {
  GameState& s = g_.st;
  const auto t = trapKind(s.unitname[node]);
  const double price = trapStrengthUpgradePrice(b());
  // This handler tests the money itself.
  if (!t || s.money < price) return false;
  pay(price);
  s.gundamage[s.leftgun[node]] += trapStrengthUpgradeAmount(b(), *t);
  ++done["trap strength"];
  return true;
}

bool Shopper::upgradeTrapCharge(int node) {
  GameState& s = g_.st;
  const auto t = trapKind(s.unitname[node]);
  const double price = trapChargeUpgradePrice(b());
  if (!t || s.money < price) return false;
  pay(price);
  // Just the charge grows; gunclip keeps the value from the purchase.
  s.gunammo[s.leftgun[node]] += trapChargeUpgradeAmount(b(), *t);
  ++done["trap charge"];
  return true;
}

bool Shopper::sellTrap(int node) {
  GameState& s = g_.st;
  const auto t = trapKind(s.unitname[node]);
  if (!t) return false;
  // The refund depends on the charge that is left, so a used trap and a fresh one can differ.
  s.money += trapRefund(*t, s.gunammo[s.leftgun[node]]);
  s.unitname[node].clear();
  ++sales;
  ++done["sell trap"];
  return true;
}

bool Shopper::buildWall(int wall) {
  if (!enabledForWall(wall, "Command29")) return false;
  pay(wallPrice(b()));
  g_.st.wallhp[wall] = kWallHpPerBuy;
  ++done["build wall"];
  return true;
}

bool Shopper::improveWall(int wall) {
  if (!enabledForWall(wall, "Command30")) return false;
  pay(wallPrice(b()));
  // Adds to what is left of the wall, where buildWall sets the value outright: a wall at 45 goes
  // to 105.
  g_.st.wallhp[wall] += kWallHpPerBuy;
  ++done["improve wall"];
  return true;
}

// Asks no button and refuses nothing, so selling a wall with 0 hit points also counts as a sale.
bool Shopper::sellWall(int wall) {
  GameState& s = g_.st;
  s.viewstate.selwall = wall;
  s.money += wallRefund(s.wallhp[wall]);
  s.wallhp[wall] = 0;
  ++sales;
  ++done["sell wall"];
  return true;
}

void Shopper::moneyCheat() {
  g_.st.money += 1000;
  ++cheats;
}

// ---- InvariantChecker --------------------------------------------------------------------------

void InvariantChecker::begin() {
  const GameState& s = g_.st;
  before_.zombiecount = s.zombiecount;
  before_.zombietype = s.zombietype;
  before_.zombiehp = s.zombiehp;
  // Slots that hold no live zombie now are marked dead, so play() won't take an old corpse for a
  // new death.
  for (int z = 1; z <= kMaxZombies; ++z) dead_[z] = s.zombietype[z] <= 0;
  for (int n = 1; n <= kNodes; ++n) before_.unit[n] = isUnitName(s.unitname[n]);
}

void InvariantChecker::play(std::string_view tempm, int) {
  if (tempm != "zdead") return;
  // A corpse is painted right after its zombie dies: find which one just did.
  const GameState& s = g_.st;
  // This runs in mid-tick, before check() has tested the count, so the clamp keeps the index
  // within the slots.
  const int count = std::clamp<int>(s.zombiecount, 0, kMaxZombies);
  for (int z = 1; z <= count; ++z) {
    if (!dead_[z] && s.zombietype[z] == kDeadZombie) {
      dead_[z] = true;
      // Keeps the hit points at the moment of death, for check() to compare at the end of the
      // tick. If a zombie dies at -5 and ends the tick at -15, something hit the corpse.
      hpAtDeath_[z] = s.zombiehp[z];
    }
  }
}

// Plain tests rather than gtest's comparison macros: the checks run over every zombie and node of
// every tick, also in the sanitizer build.
#define VH_ENSURE(cond) \
  if (cond) {           \
  } else                \
    FAIL() << "broken: " #cond " "

// The first broken rule ends the function, because FAIL returns; the later rules are then not
// tested and the tick isn't counted. The zombie count is tested first since the loops and later
// bounds rely on it.
void InvariantChecker::check() {
  const GameState& s = g_.st;
  const Before& b = before_;
  VH_ENSURE(s.zombiecount >= 0 && s.zombiecount <= kMaxZombies) << s.zombiecount;
  VH_ENSURE(std::isfinite(s.money) && s.money >= 0) << s.money;
  VH_ENSURE(s.tickcount >= 0 && s.tickcount <= 19) << s.tickcount;
  VH_ENSURE(s.viewstate.minimaptick >= 0 && s.viewstate.minimaptick <= 4);
  int live = 0;
  for (int z = 1; z <= s.zombiecount; ++z) {
    const Whole type = s.zombietype[z];
    VH_ENSURE(type >= kFreeSlot && type <= kToughZombie) << "zombie " << z << ": " << type;
    if (type > 0) {
      ++live;
      VH_ENSURE(routeEdgeIndex(s.zombielaststage[z], s.zombiestage[z]) >= 0)
          << "zombie " << z << " off the route: " << s.zombielaststage[z] << " -> "
          << s.zombiestage[z];
      VH_ENSURE(std::isfinite(s.zombiex[z]) && std::isfinite(s.zombiey[z])) << "zombie " << z;
      VH_ENSURE(std::isfinite(s.zombiehp[z])) << "zombie " << z;
      VH_ENSURE(s.zombiefacing[z] >= 0 && s.zombiefacing[z] <= 35)
          << "zombie " << z << ": " << s.zombiefacing[z];
      continue;
    }
    // A slot beyond the old count was added during this tick and has no earlier state to compare
    // with.
    if (z > b.zombiecount || type != kDeadZombie) continue;
    if (b.zombietype[z] > 0) {
      ++kills;
      // Killed in this tick: nothing hit it after it died.
      if (s.zombiehp[z] != hpAtDeath_[z]) ++shotsAtCorpses;
    } else if (b.zombietype[z] == kDeadZombie && s.zombiehp[z] != b.zombiehp[z]) {
      ++shotsAtCorpses;  // dead before the tick and hit again
    }
  }
  maxLive = std::max(maxLive, live);
  maxSlots = std::max(maxSlots, static_cast<int>(s.zombiecount));
  for (int n = 1; n <= kNodes; ++n) {
    // Each node owns two fixed gun records, the odd one for the right hand and the even one for
    // the left: node 3 has 5 and 6.
    VH_ENSURE(s.rightgun[n] == 2 * n - 1 && s.leftgun[n] == 2 * n) << "node " << n;
    VH_ENSURE(s.unittarget[n] >= 0 && s.unittarget[n] <= s.zombiecount)
        << "node " << n << ": " << s.unittarget[n];
    VH_ENSURE(s.unitfacing[n] >= -0.5 && s.unitfacing[n] <= 35.5)
        << "node " << n << ": " << s.unitfacing[n];
    const std::string& name = s.unitname[n];
    // The snapshot was taken just before the tick, so a unit sold between steps isn't counted
    // here.
    if (b.unit[n] && name.empty()) ++unitsOverrun;
    if (name != kMoltov) {
      VH_ENSURE(s.unitwantfacing[n] >= 0 && s.unitwantfacing[n] < 36)
          << "node " << n << ": " << s.unitwantfacing[n];
    }
    if (isTrapName(name)) {
      VH_ENSURE(s.guntype[2 * n - 1] == kNoGun && s.guntype[2 * n] == kNoGun) << "trap " << n;
      // The charge may end a fraction below 0, but not a whole unit.
      VH_ENSURE(s.gunammo[2 * n] > -1) << "trap " << n << ": " << s.gunammo[2 * n];
    }
    if (!isUnitName(name)) continue;
    for (int hand : {kRightHand, kLeftHand}) {
      const int rec = gunRecord(n, hand);
      const int kind = s.guntype[rec];
      VH_ENSURE(kind >= kNoGun && kind <= kShotgun) << "gun " << rec << ": " << kind;
      if (kind == kNoGun) continue;
      // A sniper may be held in the left hand only and a shotgun in the right hand only.
      VH_ENSURE(kind != (hand == kRightHand ? kSniper : kShotgun)) << "gun " << rec << ": " << kind;
      // Nodes after kLastFullShopNode may hold no gun but a sniper.
      VH_ENSURE(n <= kLastFullShopNode || kind == kSniper) << "gun " << rec << ": " << kind;
      VH_ENSURE(s.gunmode[rec] >= kSingleShot && s.gunmode[rec] <= kFullAuto) << "gun " << rec;
      // A clip of 1.2 rounds fires twice: the last shot leaves a fraction below 0 until the reload.
      VH_ENSURE(s.gunammo[rec] > -1 && s.gunammo[rec] <= s.gunclip[rec])
          << "gun " << rec << ": " << s.gunammo[rec] << " of " << s.gunclip[rec];
      VH_ENSURE(s.guncooldown[rec] >= 0) << "gun " << rec << ": " << s.guncooldown[rec];
      VH_ENSURE(s.gunvalue[rec] > 0 && s.gundamage[rec] > 0) << "gun " << rec;
    }
  }
  for (int w = 1; w <= kWalls; ++w) VH_ENSURE(s.wallhp[w] >= 0) << "wall " << w;
  ++ticks;
}

#undef VH_ENSURE

}  // namespace vh::simtest
