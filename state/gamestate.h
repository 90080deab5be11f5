// The one game state: every table of the game, indexed the way the rules index them. Entry 0 of every
// table exists, is never used, and stays 0 for the whole run. Plain values only, so a whole state can
// be copied in one step (a load builds a candidate and commits it at once).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace vh {

inline constexpr int kMaxZombies = 400;  // zombie slots 1..400
inline constexpr int kNodes = 149;       // nodes 1..149
inline constexpr int kGuns = 298;        // gun records 1..298: 2n-1 right hand, 2n left hand of node n
inline constexpr int kWalls = 12;        // walls 1..12

// A table with entries 0..Top.
template <class T, int Top>
using Table = std::array<T, Top + 1>;

// "Whole" fields hold whole numbers that fit 32 bits; "real" fields are doubles.
using Whole = std::int32_t;

// The twelve values derived from the heroes on the map; never saved, always recomputed as a whole.
struct HeroBonuses {
  double moneyfactor = 0;
  double walldiscount = 0;
  double upgradediscount = 0;
  double trapprice = 0;
  double gundiscount = 0;
  double damagebonus = 0;
  double firedelay = 0;
  double rangebonus = 0;
  double turnrate = 0;
  double dulmprice = 0;
  double ammofactor = 0;
  double reloadfactor = 0;
  bool operator==(const HeroBonuses&) const = default;
};

// What the player looks at and has selected; never saved.
struct ViewState {
  double viewx = 0;
  double viewy = 0;
  Whole selnode = 0;
  Whole selwall = 0;
  Whole minimapdrag = 0;
  Whole minimaptick = 0;
  bool operator==(const ViewState&) const = default;
};

struct GameState {
  // gamestate: the save file's first ten values, in file order.
  Whole tickcount = 0;
  Whole wavecountdown = 0;
  double money = 0;
  Whole wave = 0;
  Whole normalcount = 0;
  Whole fastcount = 0;
  Whole toughcount = 0;
  Whole zombiespeed = 0;
  Whole zombiebasehp = 0;
  Whole zombiecount = 0;

  std::string gameversion;

  // zombie: slots 0..400, live slots 1..zombiecount.
  Table<Whole, kMaxZombies> zombietype{};
  Table<double, kMaxZombies> zombiex{};
  Table<double, kMaxZombies> zombiey{};
  Table<Whole, kMaxZombies> zombiegox{};
  Table<Whole, kMaxZombies> zombiegoy{};
  Table<double, kMaxZombies> zombiestep{};
  Table<Whole, kMaxZombies> zombiefacing{};
  Table<Whole, kMaxZombies> zombiewantfacing{};
  Table<Whole, kMaxZombies> zombiestage{};
  Table<Whole, kMaxZombies> zombielaststage{};
  Table<double, kMaxZombies> zombiehp{};
  Table<double, kMaxZombies> zombiecripple{};
  Table<double, kMaxZombies> zombieburn{};

  // node: 0..149.
  Table<std::string, kNodes> unitname{};
  Table<Whole, kNodes> unitx{};
  Table<Whole, kNodes> unity{};
  Table<double, kNodes> unitfacing{};
  Table<double, kNodes> unitwantfacing{};
  Table<Whole, kNodes> unitpose{};
  Table<double, kNodes> unitstep{};
  Table<Whole, kNodes> unitspare{};
  Table<Whole, kNodes> unitsheet{};
  Table<Whole, kNodes> rightgun{};
  Table<Whole, kNodes> leftgun{};
  Table<Whole, kNodes> unittarget{};
  Table<Whole, kNodes> targetdist{};

  // gun: records 0..298.
  Table<Whole, kGuns> guntype{};
  Table<Whole, kGuns> gunmode{};
  Table<double, kGuns> gunammo{};
  Table<double, kGuns> gunclip{};
  Table<double, kGuns> gunreload{};
  Table<double, kGuns> gundamage{};
  Table<double, kGuns> gunvalue{};
  Table<double, kGuns> guncooldown{};

  // wall: 0..12.
  Table<Whole, kWalls> wallhp{};

  HeroBonuses herobonuses;
  ViewState viewstate;

  bool operator==(const GameState&) const = default;
};

// Whether rec names a gun record (a node's leftgun or rightgun may hold anything after a load).
inline bool isGunRecord(int rec) {
  return rec >= 1 && rec <= kGuns;
}

// The zombie slots a sweep over the table visits: 1..zombiecount, kept inside the table.
inline int zombieSlots(const GameState& s) {
  return std::clamp<int>(s.zombiecount, 0, kMaxZombies);
}

}  // namespace vh
