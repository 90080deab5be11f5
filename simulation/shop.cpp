#include "simulation/shop.h"

#include <array>

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/prices.h"

namespace vh {

namespace {

int recordOf(const GameState& s, int node, int e) {
  if (node < 0 || node > kNodes) return 0;
  const int rec = e == kLeftHand ? s.leftgun[node] : s.rightgun[node];
  return rec >= 0 && rec <= kGuns ? rec : 0;
}

}  // namespace

void cashupdate(Game& g) {
  if (!g.ctl) return;
  Controls& c = *g.ctl;
  const GameState& s = g.st;
  const HeroBonuses& b = s.herobonuses;
  const double money = s.money;
  const int sel = s.viewstate.selnode;
  const bool nodeLimit = sel <= kLastFullShopNode;
  const bool selValid = sel >= 0 && sel <= kNodes;
  const auto affordable = [&](double price) { return money >= price; };

  const int left = recordOf(s, sel, kLeftHand);
  const int right = recordOf(s, sel, kRightHand);
  const int leftKind = s.guntype[left];
  const int rightKind = s.guntype[right];

  // 1, 2: the buy buttons of each empty hand, left first.
  for (const Hand* h : {&hands[kLeftHand], &hands[kRightHand]}) {
    if ((h->e == kLeftHand ? leftKind : rightKind) != kNoGun) continue;
    for (const auto& buy : h->buy) {
      const bool limit = buy.kind == kSniper || nodeLimit;
      c.setEnabled(buy.button, affordable(gunPrice(b, buy.kind)) && limit);
    }
  }

  // 3: a unit is sold only unarmed.
  c.setEnabled("Command10", leftKind == kNoGun && rightKind == kNoGun);

  // 4: the upgrades of each armed hand, by its gun's kind.
  for (const Hand* h : {&hands[kLeftHand], &hands[kRightHand]}) {
    const int kind = h->e == kLeftHand ? leftKind : rightKind;
    if (kind == kNoGun) continue;
    if (const auto up = gunUpgrades(b, kind)) {
      c.setEnabled(h->ammoUpgrade, affordable(up->ammoPrice));
      c.setEnabled(h->damageUpgrade, affordable(up->damagePrice));
    }
  }

  // 5: the dulm, on every node.
  c.setEnabled("Command13", affordable(dulmPrice(b)));

  // 6: the hero buttons, each only while its hero is not on the map.
  std::array<bool, 21> onMap{};
  for (int n = 1; n <= kNodes; ++n) {
    const int h = heroNumber(s.unitname[n]);
    if (h >= 0) onMap[h] = true;
  }
  for (int h = 0; h < 21; ++h) {
    c.setEnabled("Command28", affordable(heroPrice(b)) && !onMap[h], h);
  }

  // 7: traps and the hero panel's button.
  c.setEnabled("Command20", affordable(trapPrice(b)) && nodeLimit);
  c.setEnabled("Command25", affordable(trapPrice(b)) && nodeLimit);
  c.setEnabled("Command27", affordable(heroPrice(b)) && nodeLimit);

  // 8: the trap panel's upgrades.
  if (selValid && trapKind(s.unitname[sel])) {
    c.setEnabled("Command23", affordable(trapStrengthUpgradePrice(b)));
    c.setEnabled("Command24", affordable(trapChargeUpgradePrice(b)));
  }

  // 9: a standing wall can only be improved, a missing one only bought.
  const int wall = s.viewstate.selwall;
  const Whole hp = wall >= 0 && wall <= kWalls ? s.wallhp[wall] : 0;
  c.setEnabled("Command29", affordable(wallPrice(b)) && !(hp > 0));
  c.setEnabled("Command30", affordable(wallPrice(b)) && hp != 0);
}

}  // namespace vh
