/*
 * Turns the hero bonuses and a gun or trap kind into amounts, writing no state. Discounts are
 * subtracted, damage bonuses added, and ammunition multiplied by its factor. Gun purchases start
 * from the gun table, while upgrade and trap figures are set here. cashupdate compares the prices
 * with the player's money.
 */
#include "simulation/prices.h"

#include "simulation/guns.h"
#include "state/numbers.h"

namespace vh {

double gunBasePrice(int guntype) {
  const GunKind* k = gunKind(guntype);
  return k ? k->price : 0;
}

double gunPrice(const HeroBonuses& b, int guntype) {
  return gunBasePrice(guntype) - b.gundiscount;
}

double newGunClip(const HeroBonuses& b, int guntype) {
  const GunKind* k = gunKind(guntype);
  return k ? k->clip * b.ammofactor : 0;
}

double newGunDamage(const HeroBonuses& b, int guntype) {
  const GunKind* k = gunKind(guntype);
  return k ? k->damage + b.damagebonus : 0;
}

double gunRefund(double gunvalue) {
  return intPart(0.9 * gunvalue);
}

// The discount is scaled per entry: at `upgradediscount` 1, minigun ammo costs 5 - 1 = 4 but its
// damage 2 - 1/4 = 1.75. The MP5's ammo price ignores it.
std::optional<GunUpgrades> gunUpgrades(const HeroBonuses& b, int guntype) {
  const double a = b.ammofactor;
  const double g = b.upgradediscount;
  const double d = b.damagebonus;
  switch (guntype) {
    case kMinigun:
      return GunUpgrades{5 - g, 25 * a, 5 * a, 2 - g / 4, 1 + d};
    case kMp5:
      return GunUpgrades{1, 10 * a, 1 * a, 3 - g / 2, 1 + d};
    case kPulse:
      return GunUpgrades{2 - g / 4, 5 * a, 2 * a, 5 - g, 4 + d};
    case kSniper:
      return GunUpgrades{5 - g, 1 * a, 5 * a, 4 - g, 2 + d};
    case kShotgun:
      return GunUpgrades{5 - g, 2 * a, 5 * a, 2 - g / 4, 1 + d};
    default:
      return std::nullopt;
  }
}

double dulmPrice(const HeroBonuses& b) {
  return b.dulmprice;
}

double heroPrice(const HeroBonuses& b) {
  return 4 * b.dulmprice;
}

// At a `dulmprice` of 15 this pays 11.25, though a hero cost 60.
double unitRefund(const HeroBonuses& b) {
  return roundHalfEven(0.75 * b.dulmprice, 2);
}

// Matching is exact and case-sensitive, so these spellings must equal the stored `unitname`.
std::optional<Trap> trapKind(std::string_view unitname) {
  if (unitname == "Moltov") return Trap::Moltov;
  if (unitname == "Caltrops") return Trap::Caltrops;
  return std::nullopt;
}

double trapPrice(const HeroBonuses& b) {
  return b.trapprice;
}

double newTrapStrength(const HeroBonuses& b, Trap t) {
  return (t == Trap::Moltov ? 2 : 10) + b.damagebonus;
}

double newTrapCharge(const HeroBonuses& b, Trap t) {
  return b.ammofactor * (t == Trap::Moltov ? 30 : 60);
}

double trapStrengthUpgradePrice(const HeroBonuses& b) {
  return 10 - b.upgradediscount;
}

double trapStrengthUpgradeAmount(const HeroBonuses& b, Trap t) {
  return (t == Trap::Moltov ? 1 : 5) + b.damagebonus;
}

double trapChargeUpgradePrice(const HeroBonuses& b) {
  return 5 - b.upgradediscount;
}

double trapChargeUpgradeAmount(const HeroBonuses& b, Trap t) {
  return b.ammofactor * (t == Trap::Moltov ? 5 : 10);
}

// Fractions are dropped: 30 Moltov charges give 30 / 4 = 7.5, paid as 7, as do 60 Caltrops
// charges.
double trapRefund(Trap t, double chargesLeft) {
  return intPart(chargesLeft / (t == Trap::Moltov ? 4 : 8));
}

double wallPrice(const HeroBonuses& b) {
  return 15 - b.walldiscount;
}

// The real divisor 6.0 keeps the fraction: 20 hit points pay 3.33.
double wallRefund(Whole wallhp) {
  return roundHalfEven(wallhp / 6.0, 2);
}

}  // namespace vh
