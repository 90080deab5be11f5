// A whole game without windows, for the long tests: the new game as the set-up leaves it, the three
// timers played by a virtual clock, the shop's Click handlers as a player presses them, and the
// invariants the rest of the game relies on, checked after every tick.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "simulation/controlmodel.h"
#include "simulation/game.h"
#include "simulation/prices.h"

namespace vh::simtest {

// Controls that remember which timers were (re)started: setting an interval restarts a timer.
class TimerControls : public ControlModel {
 public:
  void setInterval(std::string_view timer, int ms) override {
    ControlModel::setInterval(timer, ms);
    restarted[std::string(timer)] = true;
  }
  std::map<std::string, bool> restarted;
};

// The window's event processing: runs what the test put there (the player's clicks).
class EventHost : public Host {
 public:
  void processEvents() override {
    if (hook) hook();
  }
  std::function<void()> hook;
};

// A new game on a fixed seed as the set-up leaves it: the map, the bonuses, an unarmed dulm on
// node 1, Timer1 at 50 ms, the first wave due in 15 s and the ambience every 3 s.
void startHeadlessGame(Game& g, TimerControls& ctl, std::uint64_t seed);

// What must hold after every tick. Also a Sound: it learns of every death as it happens, to see a
// corpse hit later in the same tick.
class InvariantChecker : public Sound {
 public:
  explicit InvariantChecker(const Game& g) : g_(g) {}
  // Call when the tick begins: remembers what the checks compare against.
  void begin();
  // Call after the tick; a fatal gtest failure reports the first thing that broke.
  void check();
  void play(std::string_view tempm, int variant) override;

  int ticks = 0;
  int kills = 0;
  int maxLive = 0;
  int maxSlots = 0;
  int shotsAtCorpses = 0;
  int unitsOverrun = 0;  // dulms and heroes a zombie reached

 private:
  // What the tick began from; only what the checks read, a long game copies it every tick.
  struct Before {
    Whole zombiecount = 0;
    std::array<Whole, kMaxZombies + 1> zombietype{};
    std::array<double, kMaxZombies + 1> zombiehp{};
    std::array<bool, kNodes + 1> unit{};
  };

  const Game& g_;
  Before before_;
  std::array<bool, kMaxZombies + 1> dead_{};
  std::array<double, kMaxZombies + 1> hpAtDeath_{};
};

// Plays the timers in virtual time, 50 ms a step. A restarted timer counts its interval from the
// step that restarted it, as a window timer does.
class VirtualClock {
 public:
  VirtualClock(Game& g, TimerControls& ctl) : g_(g), ctl_(ctl) {}
  // One step: the wave and ambience timers when they fall due, then the game tick when Timer1
  // runs, checked by `inv` when given. Returns false (nothing ticked) when the game is paused or
  // lost.
  bool step(InvariantChecker* inv = nullptr);
  long now() const { return now_; }

 private:
  void rearm(const char* timer);
  Game& g_;
  TimerControls& ctl_;
  std::map<std::string, long> due_;  // virtual ms at which a timer fires next
  long now_ = 0;
};

// The shop's Click handlers as the panels run them: each acts on a node or wall the way a press
// selects it, only while the panel would offer the button (enabled, and shown for that node), and
// takes every price and refund from the one price list. A call that the game would not allow
// returns false and changes nothing.
class Shopper {
 public:
  Shopper(Game& g, ControlModel& ctl) : g_(g), ctl_(ctl) {}

  bool buyDulm(int node);
  bool buyHero(int node, int hero);
  bool buyTrap(int node, Trap t);
  bool buyGun(int node, int hand, int kind);
  bool upgradeAmmo(int node, int hand);
  bool upgradeDamage(int node, int hand);
  bool toggleMode(int node, int hand);
  bool sellGun(int node, int hand);
  bool sellUnit(int node);
  bool upgradeTrapStrength(int node);
  bool upgradeTrapCharge(int node);
  bool sellTrap(int node);
  bool buildWall(int wall);
  bool improveWall(int wall);
  bool sellWall(int wall);
  // The cheat box's "GO GREEN".
  void moneyCheat();

  int purchases = 0;  // buys and upgrades paid for
  int sales = 0;
  int cheats = 0;
  // How often each kind of action was done: "dulm", "hero 3", "Moltov", "Caltrops", "right 5"
  // (a Shotgun bought for the right hand), "ammo 2", "damage 4", "mode", "sell gun", "sell unit",
  // "trap strength", "trap charge", "sell trap", "build wall", "improve wall", "sell wall".
  std::map<std::string, int> done;

 private:
  bool pay(double price);
  // Selects the node as a press does and applies the shop's enabling to the panel's buttons.
  bool enabledFor(int node, std::string_view button, int index = -1);
  bool enabledForWall(int wall, std::string_view button);
  HeroBonuses& b() { return g_.st.herobonuses; }

  Game& g_;
  ControlModel& ctl_;
};

}  // namespace vh::simtest
