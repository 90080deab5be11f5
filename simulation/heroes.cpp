/*
 * Turns the names standing on the nodes into one set of bonuses that the rest of the rules read
 * from the game state. Each hero row points at the bonus it changes, so calcbonuses can start from
 * the base values and add up the changes without a case per hero. It has to run again after a name
 * on a node changes, as combat does when a unit is lost.
 */
#include "simulation/heroes.h"

#include <string>

#include "simulation/prices.h"
#include "state/numbers.h"

namespace vh {

using B = HeroBonuses;

// "Faster rate-of-fire" shortens the cooldown of every shot: it lowers the multiplier.
const std::array<Hero, 21> heroes = {{
    {"Tavik", "Walls are cheaper to build", &B::walldiscount, 4, 27},
    {"Brell", "Gun upgrades are cheaper", &B::upgradediscount, 1, 15},
    {"Vostrane", "Gain 5% more money per node", &B::moneyfactor, 0.05, 10},
    {"Merrowitz", "Moltoves and Caltrops are cheaper", &B::trapprice, -4, 7},
    {"Quade", "Moltoves and Caltrops are cheaper", &B::trapprice, -4, 7},
    {"Fenn", "Guns are cheaper to buy", &B::gundiscount, 1, 9},
    {"Oradel", "Improved gun damage", &B::damagebonus, 0.5, 11},
    {"Pasquin", "Faster rate-of-fire for all guns", &B::firedelay, -0.1, 14},
    {"Dravecki", "Improved range for all guns", &B::rangebonus, 50, 24},
    {"Lindqvar", "Dulms rotate faster", &B::turnrate, 0.25, 25},
    {"Rook", "Dulms cost less", &B::dulmprice, -3, 26},
    {"Venkoral", "Guns reload faster", &B::reloadfactor, -0.2, 8},
    {"Morvath", "More ammo and cheaper ammo", &B::ammofactor, 0.2, 0},
    {"Tesk", "More ammo and cheaper ammo", &B::ammofactor, 0.2, 0},
    {"Quillon", "Guns reload faster", &B::reloadfactor, -0.2, 8},
    {"Harnek", "Guns are cheaper to buy", &B::gundiscount, 1, 9},
    {"Sorvin", "Improved gun damage", &B::damagebonus, 0.5, 11},
    {"Dellamy", "Faster rate-of-fire for all guns", &B::firedelay, -0.1, 14},
    {"Wyndle", "Improved range for all guns", &B::rangebonus, 50, 24},
    {"Ebbart", "Dulms rotate faster", &B::turnrate, 0.25, 25},
    {"Tarn", "Dulms cost less", &B::dulmprice, -3, 26},
}};

// Multipliers start at 1, additions and discounts at 0, and the two prices at 15. The hero changes
// are added to these: both trap heroes together bring trapprice to 15 - 4 - 4 = 7.
HeroBonuses baseBonuses() {
  HeroBonuses b;
  b.moneyfactor = 1;
  b.walldiscount = 0;
  b.upgradediscount = 0;
  b.trapprice = 15;
  b.gundiscount = 0;
  b.damagebonus = 0;
  b.firedelay = 1;
  b.rangebonus = 0;
  b.turnrate = 1;
  b.dulmprice = 15;
  b.ammofactor = 1;
  b.reloadfactor = 1;
  return b;
}

// The match is exact, and an empty node gives -1 because no hero has an empty surname.
int heroNumber(std::string_view unitname) {
  for (int n = 0; n < static_cast<int>(heroes.size()); ++n) {
    if (heroes[n].surname == unitname) return n;
  }
  return -1;
}

void calcbonuses(Game& g) {
  auto& s = g.st;
  HeroBonuses b = baseBonuses();
  for (int n = 1; n <= kNodes; ++n) {
    const int h = heroNumber(s.unitname[n]);
    // The member pointer selects which field of b receives the change. Two reload heroes give 1 -
    // 0.2 - 0.2 = 0.6, a sum and not a product.
    if (h >= 0) b.*heroes[h].bonus += heroes[h].change;
  }
  // Stored before the check for controls, so headless games get their bonuses as well; only the
  // captions are skipped.
  s.herobonuses = b;

  if (!g.ctl) return;
  Controls& c = *g.ctl;
  c.setCaption("Command13", "Buy dulm ($" + numberText(dulmPrice(b)) + ")");
  c.setCaption("Command20", "Buy Moltov spill ($" + numberText(trapPrice(b)) + ")");
  c.setCaption("Command25", "Buy Caltrops ($" + numberText(trapPrice(b)) + ")");
  const int sel = s.viewstate.selnode;
  if (sel >= 1 && sel <= kNodes) {
    if (const auto trap = trapKind(s.unitname[sel])) {
      const int rec = s.leftgun[sel];
      // A record number out of range counts as no charges, which keeps the array access within
      // bounds.
      const double charges = rec >= 0 && rec <= kGuns ? s.gunammo[rec] : 0;
      c.setCaption("Command21", "Sell for $" + numberText(trapRefund(*trap, charges)));
    }
  }
  c.setCaption("Command27", "Buy HERO ($" + numberText(heroPrice(b)) + ")");
  c.setCaption("Command10", "Sell for $" + numberText(unitRefund(b)));
}

}  // namespace vh
