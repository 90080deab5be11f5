// Every price, refund and shop increment of the game, in one place: the rules, the shop's enabling
// and the panels' captions and Click handlers all take them from here, so a price is never written
// twice. Prices are reals: the hero bonuses make fractions (1.75, 11.25).
#pragma once

#include <optional>
#include <string_view>

#include "state/gamestate.h"

namespace vh {

// Guns (kinds 1..5; 0 for any other kind).
double gunBasePrice(int guntype);
// What a purchase costs and what givegun records as the money put in.
double gunPrice(const HeroBonuses& b, int guntype);
// Rounds in a freshly bought gun (its clip).
double newGunClip(const HeroBonuses& b, int guntype);
double newGunDamage(const HeroBonuses& b, int guntype);
// What selling a gun pays: the integer part of 0.9 x `gunvalue`.
double gunRefund(double gunvalue);

// The two upgrades of an armed hand, by its gun's kind.
struct GunUpgrades {
  double ammoPrice;
  double ammoAmount;   // added to `gunclip` and `gunammo`
  double ammoValue;    // added to `gunvalue`
  double damagePrice;  // also added to `gunvalue`
  double damageAmount;
};
// nullopt for a kind that offers no upgrades (0 or no gun).
std::optional<GunUpgrades> gunUpgrades(const HeroBonuses& b, int guntype);

// Units.
double dulmPrice(const HeroBonuses& b);
double heroPrice(const HeroBonuses& b);
// Selling a dulm or a hero pays the same.
double unitRefund(const HeroBonuses& b);

// Traps.
enum class Trap { Moltov, Caltrops };
// The trap that stands on a node with this `unitname`, if any.
std::optional<Trap> trapKind(std::string_view unitname);
double trapPrice(const HeroBonuses& b);
double newTrapStrength(const HeroBonuses& b, Trap t);  // `gundamage` of the trap record
double newTrapCharge(const HeroBonuses& b, Trap t);    // `gunclip` and `gunammo`
double trapStrengthUpgradePrice(const HeroBonuses& b);
double trapStrengthUpgradeAmount(const HeroBonuses& b, Trap t);
double trapChargeUpgradePrice(const HeroBonuses& b);
double trapChargeUpgradeAmount(const HeroBonuses& b, Trap t);
// What selling the trap pays for the charges it has left.
double trapRefund(Trap t, double chargesLeft);

// Walls: building and improving cost the same.
double wallPrice(const HeroBonuses& b);
double wallRefund(Whole wallhp);

}  // namespace vh
