/*
 * Checks the hero bonuses, the shop's prices and refunds, and which shop buttons come on for a
 * given purse and selection. The data runs one way: surnames on nodes are summed by calcbonuses
 * into st.herobonuses, the price functions read a HeroBonuses, and cashupdate compares the results
 * with the money. A test that changes who stands on the map must therefore call calcbonuses before
 * it looks at bonuses, captions or buttons. Expected values are mostly literals in tables,
 * compared exactly, so a changed constant in the game shows up as a failing row. Tests that look
 * at controls use a WiredGame, whose ctl holds the captions and enabled flags.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/prices.h"
#include "simulation/shop.h"
#include "simulation/units.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::WiredGame;

// Writes only the surname, without the sheet that pickmeahero also sets, because the name is what
// calcbonuses goes by. The bonuses stay as they were until calcbonuses runs.
void place(Game& g, int node, int hero) {
  g.st.unitname[node] = std::string(heroes[hero].surname);
}

// The bonuses with no hero on the map, field by field.
HeroBonuses neutralBonuses() {
  // Spelled out as literals rather than taken from baseBonuses, since the next test checks
  // baseBonuses against it. Multipliers rest at 1, discounts and additions at 0, and the two
  // prices at 15.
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

// Dulms and traps share unitname with the heroes, so the sum has to pass over their names. The
// bonuses are reset before the call, and the comparison covers the whole struct.
TEST(Calcbonuses, NeutralWithNoHeroOnTheMap) {
  EXPECT_EQ(baseBonuses(), neutralBonuses());
  Game g;
  simtest::setUpMap(g);
  g.st.herobonuses = HeroBonuses{};
  g.st.unitname[1] = "Dulm";
  g.st.unitname[2] = "Moltov";
  g.st.unitname[3] = "Caltrops";
  calcbonuses(g);
  EXPECT_EQ(g.st.herobonuses, neutralBonuses());
}

// Every hero as the hero button places it: the name on the node, the sheet drawn, the perk text,
// and the one bonus that moves while it stands there, with the value it then has.
TEST(Heroes, EveryRecordAndTheBonusItMoves) {
  using B = HeroBonuses;
  // A row's position is its hero number, which heroNumber must return for the surname. The bonus
  // is a pointer to member, so one loop can set a different field of the expected struct for each
  // row.
  struct Row {
    const char* surname;
    const char* perk;
    double B::*bonus;
    double value;  // with this hero alone on the map
    int sheet;
  };
  // The rate-of-fire perk lowers the cooldown multiplier: these heroes make guns fire faster.
  const Row rows[] = {
      {"Tavik", "Walls are cheaper to build", &B::walldiscount, 4, 27},
      {"Brell", "Gun upgrades are cheaper", &B::upgradediscount, 1, 15},
      {"Vostrane", "Gain 5% more money per node", &B::moneyfactor, 1.05, 10},
      {"Merrowitz", "Moltoves and Caltrops are cheaper", &B::trapprice, 11, 7},
      {"Quade", "Moltoves and Caltrops are cheaper", &B::trapprice, 11, 7},
      {"Fenn", "Guns are cheaper to buy", &B::gundiscount, 1, 9},
      {"Oradel", "Improved gun damage", &B::damagebonus, 0.5, 11},
      {"Pasquin", "Faster rate-of-fire for all guns", &B::firedelay, 0.9, 14},
      {"Dravecki", "Improved range for all guns", &B::rangebonus, 50, 24},
      {"Lindqvar", "Dulms rotate faster", &B::turnrate, 1.25, 25},
      {"Rook", "Dulms cost less", &B::dulmprice, 12, 26},
      {"Venkoral", "Guns reload faster", &B::reloadfactor, 0.8, 8},
      {"Morvath", "More ammo and cheaper ammo", &B::ammofactor, 1.2, 0},
      {"Tesk", "More ammo and cheaper ammo", &B::ammofactor, 1.2, 0},
      {"Quillon", "Guns reload faster", &B::reloadfactor, 0.8, 8},
      {"Harnek", "Guns are cheaper to buy", &B::gundiscount, 1, 9},
      {"Sorvin", "Improved gun damage", &B::damagebonus, 0.5, 11},
      {"Dellamy", "Faster rate-of-fire for all guns", &B::firedelay, 0.9, 14},
      {"Wyndle", "Improved range for all guns", &B::rangebonus, 50, 24},
      {"Ebbart", "Dulms rotate faster", &B::turnrate, 1.25, 25},
      {"Tarn", "Dulms cost less", &B::dulmprice, 12, 26},
  };
  // An assertion rather than an expectation, because the loop below indexes heroes by row number
  // and must not run if the sizes differ.
  ASSERT_EQ(heroes.size(), std::size(rows));
  for (int h = 0; h < static_cast<int>(std::size(rows)); ++h) {
    const Row& r = rows[h];
    Game g;
    simtest::setUpMap(g);
    // Each hero gets a fresh game and its own node, 100 to 120, so no bonus carries over from one
    // row to the next.
    const int node = 100 + h;
    // No row expects sheet 16, so a sheet that pickmeahero failed to write would be noticed.
    g.st.unitsheet[node] = 16;
    pickmeahero(g, node, h);
    EXPECT_EQ(g.st.unitname[node], r.surname) << "hero " << h;
    EXPECT_EQ(g.st.unitsheet[node], r.sheet) << r.surname;
    EXPECT_EQ(heroes[h].perk, r.perk) << r.surname;
    EXPECT_EQ(heroNumber(r.surname), h);
    calcbonuses(g);
    HeroBonuses want = neutralBonuses();
    // Changes one field of the neutral set. For Rook that is dulmprice, 15 to 12, and the
    // comparison then also demands that the other fields have not moved.
    want.*r.bonus = r.value;
    EXPECT_EQ(g.st.herobonuses, want) << r.surname;
  }
}

// The hero and sale captions follow the dulm price, at four times and three quarters of it. With
// heroes 10 and 20 both placed the dulm falls 15 - 3 - 3 = 9, giving 36 and 6.75. Trap heroes take
// 4 each, 15 - 4 - 4 = 7, and leave the dulm, hero and sale captions alone.
TEST(Calcbonuses, CaptionsFollowTheHeroesOnTheMap) {
  struct Case {
    std::vector<int> heroes;
    const char *dulm, *trap, *hero, *sale;
  } cases[] = {
      {{}, "15", "15", "60", "11.25"},  {{10}, "12", "15", "48", "9"},
      {{20}, "12", "15", "48", "9"},    {{10, 20}, "9", "15", "36", "6.75"},
      {{3}, "15", "11", "60", "11.25"}, {{3, 4}, "15", "7", "60", "11.25"},
      // Both prices away from 15 and apart from each other.
      {{3, 10}, "12", "11", "48", "9"}, {{20, 4, 3, 10}, "9", "7", "36", "6.75"},
  };
  for (const auto& c : cases) {
    WiredGame w;
    simtest::setUpMap(w.g);
    // The listed heroes go on consecutive nodes from 30 in the order given, so {20, 4, 3, 10}
    // fills nodes 30 to 33.
    int node = 30;
    for (int h : c.heroes) place(w.g, node++, h);
    calcbonuses(w.g);
    EXPECT_EQ(w.ctl.caption("Command13"), std::string("Buy dulm ($") + c.dulm + ")");
    EXPECT_EQ(w.ctl.caption("Command20"), std::string("Buy Moltov spill ($") + c.trap + ")");
    EXPECT_EQ(w.ctl.caption("Command25"), std::string("Buy Caltrops ($") + c.trap + ")");
    EXPECT_EQ(w.ctl.caption("Command27"), std::string("Buy HERO ($") + c.hero + ")");
    EXPECT_EQ(w.ctl.caption("Command10"), std::string("Sell for $") + c.sale);
  }
}

// The sale caption depends on both the name on the selected node and the charge left. The Dulm,
// Tavik and empty rows carry a charge of 30 as well, which shows that the name decides whether the
// caption is written.
TEST(Calcbonuses, TrapSaleCaptionOnlyForASelectedTrap) {
  struct Case {
    const char* name;
    double charges;
    const char* want;
  } cases[] = {
      {"Moltov", 30, "Sell for $7"},  {"Caltrops", 60, "Sell for $7"},
      {"Caltrops", 7, "Sell for $0"}, {"Dulm", 30, "untouched"},
      {"Tavik", 30, "untouched"},     {"", 30, "untouched"},
  };
  for (const auto& c : cases) {
    WiredGame w;
    simtest::setUpMap(w.g);
    // A marker that is no real caption, so a label left alone can be told from one rewritten with
    // the same text.
    w.ctl.setCaption("Command21", "untouched");
    w.g.st.unitname[40] = c.name;
    // A trap keeps its charge in the ammunition of its node's even gun record, 2 * 40 = 80, the
    // one that holds the left gun on an armed unit.
    w.g.st.gunammo[80] = c.charges;
    w.g.st.viewstate.selnode = 40;
    calcbonuses(w.g);
    EXPECT_EQ(w.ctl.caption("Command21"), c.want) << c.name;
  }
  // The same call without this test choosing a node: with no trap selected there is nothing to
  // price, and the caption must survive.
  WiredGame none;
  simtest::setUpMap(none.g);
  none.ctl.setCaption("Command21", "untouched");
  calcbonuses(none.g);
  EXPECT_EQ(none.ctl.caption("Command21"), "untouched");
}

// Bonuses add up per occupied node, not per distinct hero or perk: two different rate-of-fire
// heroes stack, and so does one surname standing on two nodes.
TEST(Calcbonuses, SumsInNodeOrderAndCountsTwice) {
  WiredGame w;
  simtest::setUpMap(w.g);
  place(w.g, 3, 7);   // rate of fire
  place(w.g, 9, 17);  // rate of fire
  place(w.g, 4, 11);  // reload
  place(w.g, 5, 14);  // reload
  place(w.g, 6, 2);   // money
  place(w.g, 7, 2);   // the same surname again counts again
  w.g.st.unitname[8] = "Dulm";
  w.g.st.unitname[10] = "Moltov";
  w.g.st.unitname[11] = "tavik";  // names compare exactly
  calcbonuses(w.g);
  const HeroBonuses& b = w.g.st.herobonuses;
  // The expected values repeat the additions step by step because EXPECT_EQ compares doubles
  // exactly. 1 - 0.2 - 0.2, for instance, comes out one last bit above the literal 0.6.
  EXPECT_EQ(b.firedelay, 1 - 0.1 - 0.1);  // the rate-of-fire perk shortens cooldowns
  EXPECT_LT(b.firedelay, 1);
  EXPECT_EQ(b.reloadfactor, 1 - 0.2 - 0.2);
  EXPECT_EQ(b.moneyfactor, 1 + 0.05 + 0.05);
  // Hero 0 is Tavik, whose perk is the wall discount. The lower-case name on node 11 must not
  // match it, so the discount stays 0.
  EXPECT_EQ(b.walldiscount, 0);

  // Everything gone: back to the values with no hero, recomputed as a whole.
  for (int n = 1; n <= kNodes; ++n) w.g.st.unitname[n].clear();
  calcbonuses(w.g);
  EXPECT_EQ(w.g.st.herobonuses, baseBonuses());
}

// Takes the expected field and amount from the heroes table itself, so it checks that calcbonuses
// applies what the table says. The literal values are held by EveryRecordAndTheBonusItMoves; a
// deliberate change to a perk needs an edit there, not here.
TEST(Calcbonuses, EveryPerkMovesItsOwnBonus) {
  for (int h = 0; h < 21; ++h) {
    Game g;
    simtest::setUpMap(g);
    place(g, 50, h);
    calcbonuses(g);
    HeroBonuses want = baseBonuses();
    // The change is signed and is added for every perk; price and cooldown perks carry a negative
    // one, as Rook's 15 to 12 does.
    want.*heroes[h].bonus += heroes[h].change;
    EXPECT_EQ(g.st.herobonuses, want) << heroes[h].surname;
    EXPECT_EQ(heroNumber(heroes[h].surname), h);
  }
}

// Every price, increment and refund of the shop, with no hero and with the heroes that move them
// (ammunition 1.2, upgrades 1 cheaper, damage + 0.5, guns 2 cheaper, dulms 12, traps 11, walls 4
// cheaper: no two alike), so a bonus left out of any of them, or taken for another, shows.
TEST(Prices, UpgradesRefundsAndTraps) {
  // These sets are filled by hand instead of through calcbonuses, so a failure here points at the
  // price functions and not at the summing.
  HeroBonuses plain = baseBonuses();
  HeroBonuses heroesOn = baseBonuses();
  heroesOn.ammofactor = 1.2;
  heroesOn.upgradediscount = 1;
  heroesOn.damagebonus = 0.5;
  heroesOn.gundiscount = 2;
  heroesOn.dulmprice = 12;
  heroesOn.trapprice = 11;
  heroesOn.walldiscount = 4;

  // Ammunition: price, rounds added, value added; damage: price (also added to the value), amount.
  struct Up {
    double ammoPrice, ammoAmount, ammoValue, damagePrice, damageAmount;
  };
  // An upgrade discount of 1 is not a flat dollar off: 5 becomes 4 and 4 becomes 3, but 3 becomes
  // 2.5, 2 becomes 1.75 and 1 stays 1. The value added by ammunition is the undiscounted price
  // times ammofactor. A Mini-gun refill under these heroes costs 4 yet adds 5 * 1.2 = 6 to the
  // gun's value.
  struct Case {
    int kind;
    Up plain, heroes;
  } cases[] = {
      {kMinigun, {5, 25, 5, 2, 1}, {4, 25 * 1.2, 5 * 1.2, 1.75, 1.5}},
      {kMp5, {1, 10, 1, 3, 1}, {1, 10 * 1.2, 1 * 1.2, 2.5, 1.5}},
      {kPulse, {2, 5, 2, 5, 4}, {1.75, 5 * 1.2, 2 * 1.2, 4, 4.5}},
      {kSniper, {5, 1, 5, 4, 2}, {4, 1 * 1.2, 5 * 1.2, 3, 2.5}},
      {kShotgun, {5, 2, 5, 2, 1}, {4, 2 * 1.2, 5 * 1.2, 1.75, 1.5}},
  };
  for (const auto& c : cases) {
    for (bool withHeroes : {false, true}) {
      const Up& want = withHeroes ? c.heroes : c.plain;
      const auto up = gunUpgrades(withHeroes ? heroesOn : plain, c.kind);
      // The result can be empty, so it is asserted before the lines below dereference it.
      ASSERT_TRUE(up);
      const std::string what = "kind " + std::to_string(c.kind) + (withHeroes ? ", heroes" : "");
      EXPECT_EQ(up->ammoPrice, want.ammoPrice) << what;
      EXPECT_EQ(up->ammoAmount, want.ammoAmount) << what;
      EXPECT_EQ(up->ammoValue, want.ammoValue) << what;
      EXPECT_EQ(up->damagePrice, want.damagePrice) << what;
      EXPECT_EQ(up->damageAmount, want.damageAmount) << what;
    }
  }
  // An empty hand and a number that is no gun kind both give an empty result, which callers have
  // to test for before reading a price.
  EXPECT_FALSE(gunUpgrades(plain, kNoGun));
  EXPECT_FALSE(gunUpgrades(plain, 6));

  // Purchases: with no hero, then with the heroes above.
  struct Price {
    const char* what;
    // A plain function pointer, so functions that need only the bonuses are listed by name, while
    // those that also take a kind or a trap are wrapped in lambdas without captures, which convert
    // to it.
    double (*of)(const HeroBonuses&);
    double plain, heroes;
  } prices[] = {
      {"Mini-gun", [](const HeroBonuses& b) { return gunPrice(b, kMinigun); }, 15, 13},
      {"MP5", [](const HeroBonuses& b) { return gunPrice(b, kMp5); }, 5, 3},
      {"Pulse rifle", [](const HeroBonuses& b) { return gunPrice(b, kPulse); }, 8, 6},
      {"Sniper rifle", [](const HeroBonuses& b) { return gunPrice(b, kSniper); }, 15, 13},
      {"Shotgun", [](const HeroBonuses& b) { return gunPrice(b, kShotgun); }, 15, 13},
      {"dulm", dulmPrice, 15, 12},
      {"hero", heroPrice, 60, 48},
      {"unit sale", unitRefund, 11.25, 9},
      {"trap", trapPrice, 15, 11},
      {"Moltov burn", [](const HeroBonuses& b) { return newTrapStrength(b, Trap::Moltov); }, 2, 2.5},
      {"Caltrops crippling",
       [](const HeroBonuses& b) { return newTrapStrength(b, Trap::Caltrops); }, 10, 10.5},
      {"Moltov fuel", [](const HeroBonuses& b) { return newTrapCharge(b, Trap::Moltov); }, 30, 36},
      {"Caltrops count", [](const HeroBonuses& b) { return newTrapCharge(b, Trap::Caltrops); }, 60,
       72},
      {"trap strength upgrade", trapStrengthUpgradePrice, 10, 9},
      {"Moltov burn added",
       [](const HeroBonuses& b) { return trapStrengthUpgradeAmount(b, Trap::Moltov); }, 1, 1.5},
      {"Caltrops crippling added",
       [](const HeroBonuses& b) { return trapStrengthUpgradeAmount(b, Trap::Caltrops); }, 5, 5.5},
      {"trap charge upgrade", trapChargeUpgradePrice, 5, 4},
      {"Moltov fuel added",
       [](const HeroBonuses& b) { return trapChargeUpgradeAmount(b, Trap::Moltov); }, 5, 6},
      {"Caltrops added",
       [](const HeroBonuses& b) { return trapChargeUpgradeAmount(b, Trap::Caltrops); }, 10, 12},
      {"wall", wallPrice, 15, 11},
  };
  for (const auto& p : prices) {
    EXPECT_EQ(p.of(plain), p.plain) << p.what;
    EXPECT_EQ(p.of(heroesOn), p.heroes) << p.what << " with heroes";
  }
  // A dulm price of 9, as two dulm heroes give. The refund is three quarters of it and keeps its
  // cents: 9 * 0.75 = 6.75.
  HeroBonuses twoCheaper = baseBonuses();
  twoCheaper.dulmprice = 9;
  EXPECT_EQ(unitRefund(twoCheaper), 6.75);

  // Refunds.
  EXPECT_EQ(gunRefund(5), 4);
  // Gun refunds come out in whole dollars here, even from a fractional value: 7.5 pays 6.
  EXPECT_EQ(gunRefund(15), 13);
  EXPECT_EQ(gunRefund(10), 9);
  EXPECT_EQ(gunRefund(13), 11);
  EXPECT_EQ(gunRefund(7.5), 6);
  // Trap refunds follow the charge left, at a quarter dollar per unit of Moltov fuel and an eighth
  // per caltrop, with the fraction dropped. Fuel of 30 is worth 7.5 and pays 7, 35 is worth 8.75
  // and pays 8, and 3 is worth 0.75 and pays nothing.
  EXPECT_EQ(trapRefund(Trap::Moltov, 30), 7);
  EXPECT_EQ(trapRefund(Trap::Moltov, 35), 8);
  EXPECT_EQ(trapRefund(Trap::Moltov, 3), 0);
  EXPECT_EQ(trapRefund(Trap::Caltrops, 60), 7);
  EXPECT_EQ(trapRefund(Trap::Caltrops, 64), 8);
  EXPECT_EQ(trapRefund(Trap::Caltrops, 0), 0);
  // A wall pays a sixth of its hit points, rounded to the cent: 59 / 6 = 9.833 gives 9.83, and 1 /
  // 6 = 0.1667 gives 0.17.
  EXPECT_EQ(wallRefund(59), 9.83);
  EXPECT_EQ(wallRefund(60), 10);
  EXPECT_EQ(wallRefund(1), 0.17);
  EXPECT_EQ(wallRefund(3), 0.5);
  EXPECT_EQ(wallRefund(0), 0);
  // Names must match exactly, including case; anything else is no trap and gives an empty result.
  EXPECT_FALSE(trapKind("Dulm"));
  EXPECT_FALSE(trapKind("moltov"));
  EXPECT_EQ(trapKind("Moltov"), Trap::Moltov);
  EXPECT_EQ(trapKind("Caltrops"), Trap::Caltrops);
}

// The money at which each shop button comes on, with no hero and with heroes that move every
// price (guns 2 cheaper, upgrades 1, dulms 12, traps 11, walls 4 cheaper): enabled at exactly the
// price, disabled a cent below.
// Each armed hand holds a kind whose upgrades cost other than the other hand's.
TEST(Cashupdate, EveryButtonsPriceWithAndWithoutHeroes) {
  // Commands 17 and 18 are ammunition and damage for the left hand, 15 and 16 the same for the
  // right. With a Mini-gun left and an MP5 right they cost 5, 2, 1 and 3, and mp5Left swaps the
  // hands, so a button that read the wrong hand would fail in one of the two setups.
  struct Setup {
    const char* name;
    int left, right;
  };
  const Setup unarmed{"Dulm", kNoGun, kNoGun};
  const Setup miniLeft{"Dulm", kMinigun, kMp5};
  const Setup mp5Left{"Dulm", kMp5, kMinigun};
  const Setup pulseLeft{"Dulm", kPulse, kShotgun};
  const Setup sniperLeft{"Dulm", kSniper, kPulse};
  const Setup moltov{"Moltov", kNoGun, kNoGun};
  const Setup caltrops{"Caltrops", kNoGun, kNoGun};
  struct Row {
    const char* button;
    // Hero number for the Command28 buttons, -1 for a button that stands alone. Rows 9 and 20 use
    // heroes that are not placed below, because the button of a hero already on the map stays off
    // whatever the money.
    int index;
    Setup setup;
    // Decides which wall button applies: at 0 the wall is missing and Command29 builds it, at 60
    // it stands and Command30 improves it.
    Whole wallhp;  // of the selected wall
    double plain, heroes;
  } rows[] = {
      {"Command2", -1, unarmed, 0, 5, 3},        {"Command3", -1, unarmed, 0, 8, 6},
      {"Command4", -1, unarmed, 0, 15, 13},      {"Command19", -1, unarmed, 0, 15, 13},
      {"Command7", -1, unarmed, 0, 5, 3},        {"Command6", -1, unarmed, 0, 8, 6},
      {"Command5", -1, unarmed, 0, 15, 13},      {"Command26", -1, unarmed, 0, 15, 13},
      {"Command17", -1, miniLeft, 0, 5, 4},      {"Command18", -1, miniLeft, 0, 2, 1.75},
      {"Command15", -1, miniLeft, 0, 1, 1},      {"Command16", -1, miniLeft, 0, 3, 2.5},
      {"Command17", -1, mp5Left, 0, 1, 1},       {"Command18", -1, mp5Left, 0, 3, 2.5},
      {"Command15", -1, mp5Left, 0, 5, 4},       {"Command16", -1, mp5Left, 0, 2, 1.75},
      {"Command17", -1, pulseLeft, 0, 2, 1.75},  {"Command18", -1, pulseLeft, 0, 5, 4},
      {"Command15", -1, pulseLeft, 0, 5, 4},     {"Command16", -1, pulseLeft, 0, 2, 1.75},
      {"Command17", -1, sniperLeft, 0, 5, 4},    {"Command18", -1, sniperLeft, 0, 4, 3},
      {"Command15", -1, sniperLeft, 0, 2, 1.75}, {"Command16", -1, sniperLeft, 0, 5, 4},
      {"Command13", -1, unarmed, 0, 15, 12},     {"Command28", 9, unarmed, 0, 60, 48},
      {"Command28", 20, unarmed, 0, 60, 48},     {"Command20", -1, unarmed, 0, 15, 11},
      {"Command25", -1, unarmed, 0, 15, 11},     {"Command27", -1, unarmed, 0, 60, 48},
      {"Command23", -1, moltov, 0, 10, 9},       {"Command24", -1, moltov, 0, 5, 4},
      {"Command23", -1, caltrops, 0, 10, 9},     {"Command24", -1, caltrops, 0, 5, 4},
      {"Command29", -1, unarmed, 0, 15, 11},     {"Command30", -1, unarmed, 60, 15, 11},
  };
  for (const Row& r : rows) {
    for (bool withHeroes : {false, true}) {
      const double price = withHeroes ? r.heroes : r.plain;
      // The row's price is used both as the money and in the comparison below, so equality is
      // exact. The second pass falls a cent short and must leave the button off.
      for (double money : {price, price - 0.01}) {
        WiredGame w;
        simtest::setUpMap(w.g);
        GameState& s = w.g.st;
        if (withHeroes) {
          // Puts heroes 0, 1, 3, 5, 10 and 15 on nodes 60 to 75, clear of node 42. Fenn and Harnek
          // both cut gun prices, which makes the discount 2.
          for (int hero : {0, 1, 3, 5, 10, 15}) place(w.g, 60 + hero, hero);
        }
        // Has to come before cashupdate, which prices the buttons from the stored bonuses and not
        // from the names on the map.
        calcbonuses(w.g);
        const int node = 42;
        s.unitname[node] = r.setup.name;
        s.guntype[gunRecord(node, kLeftHand)] = r.setup.left;
        s.guntype[gunRecord(node, kRightHand)] = r.setup.right;
        s.viewstate.selnode = node;
        s.viewstate.selwall = 7;
        s.wallhp[7] = r.wallhp;
        s.money = money;
        // Starts the button in the opposite of the expected state, so the row passes only if
        // cashupdate really writes it.
        w.ctl.setEnabled(r.button, money != price, r.index);
        cashupdate(w.g);
        EXPECT_EQ(w.ctl.enabled(r.button, r.index), money == price)
            << r.button << "(" << r.index << ") of " << r.setup.name << " " << r.setup.left << "/"
            << r.setup.right << (withHeroes ? " with heroes" : "") << " at " << money;
      }
    }
  }
}

// Every button cashupdate may write, in one place, so each scenario asserts all of them.
const char* const kButtons[] = {
    "Command2",  "Command3",  "Command4",  "Command19", "Command7",  "Command6",  "Command5",
    "Command26", "Command10", "Command17", "Command18", "Command15", "Command16", "Command13",
    "Command20", "Command25", "Command27", "Command23", "Command24", "Command29", "Command30"};

struct ShopCase;
// GoogleTest finds this overload by argument type and prints the case's description when a test
// fails; without it the parameter would appear as raw bytes. It is declared ahead of the struct so
// that it is known before the suite uses it.
void PrintTo(const ShopCase& c, std::ostream* os);

struct ShopCase {
  const char* what;
  double money;
  // 0 means no node is selected. The node can limit the shop beyond the money: at node 130 with
  // 1000 in hand, Command19 is the one gun button that comes on, and both trap buttons stay off.
  int selnode;
  std::string name;  // on the selected node
  int left, right;   // gun kinds of the selected node
  // A selector for this table, not a hero number: 0 places nobody, and 1, 2 and 3 put Fenn, Brell
  // or Rook on node 100.
  int heroes;        // hero 10 ("Dulms cost less") etc.: set up below
  int selwall;
  Whole wallhp;
  std::string enabled;  // buttons expected enabled ('1'), disabled ('0'), untouched ('-'),
                        // in the order of kButtons
  bool heroButtons;
};

void PrintTo(const ShopCase& c, std::ostream* os) {
  *os << c.what;
}

class Cashupdate : public ::testing::TestWithParam<ShopCase> {};

// Runs cashupdate once per scenario and compares the whole row of buttons as a string. With 2.5 in
// hand, Brell on the map, an MP5 left and a Pulse rifle right, the upgrades cost 1, 2.5, 1.75 and
// 4, so Commands 17, 18, 15 and 16 read "1110".
TEST_P(Cashupdate, SetsEveryFlag) {
  const ShopCase& c = GetParam();
  WiredGame w;
  simtest::setUpMap(w.g);
  GameState& s = w.g.st;
  if (c.heroes == 1) s.unitname[100] = "Fenn";   // gundiscount 1
  if (c.heroes == 2) s.unitname[100] = "Brell";  // upgradediscount 1
  if (c.heroes == 3) s.unitname[100] = "Rook";   // dulmprice 12
  calcbonuses(w.g);
  s.money = c.money;
  s.viewstate.selnode = c.selnode;
  s.viewstate.selwall = c.selwall;
  // With no node selected the right-hand index 2 * 0 - 1 would be -1, before the start of the
  // array, so the node is filled only when there is one.
  if (c.selnode >= 1) {
    s.unitname[c.selnode] = c.name;
    s.guntype[2 * c.selnode] = c.left;
    s.guntype[2 * c.selnode - 1] = c.right;
  }
  // Wall 0 stands for no selection, and its entry is held at 0 whatever the row says.
  s.wallhp[c.selwall] = c.selwall ? c.wallhp : 0;
  // Untouched buttons stay disabled and keep this caption; cashupdate writes no caption.
  for (const char* b : kButtons) {
    w.ctl.setEnabled(b, false);
    w.ctl.setCaption(b, "mark");
  }
  // A full copy of the state, so that any field cashupdate changed would break the comparison
  // after the call.
  const GameState before = s;
  cashupdate(w.g);
  EXPECT_EQ(s, before) << "cashupdate writes no game state";
  std::string got;
  for (const char* b : kButtons) got += w.ctl.enabled(b) ? '1' : '0';
  std::string want = c.enabled;
  // An untouched button counts as off here, because every one of them was disabled before the call
  // and cashupdate leaves it that way.
  for (char& ch : want) {
    if (ch == '-') ch = '0';
  }
  EXPECT_EQ(got, want) << c.what
                       << "\n  order: 2 3 4 19 | 7 6 5 26 | 10 | 17 18 15 16 | 13 20 "
                          "25 27 | 23 24 | 29 30";
  // The hero buttons share one price, so one flag covers all 21 except the hero already placed. At
  // 48 with Rook on the map every button is on but number 10, Rook's own.
  for (int h = 0; h < 21; ++h) {
    const bool onMap =
        (c.heroes == 1 && h == 5) || (c.heroes == 2 && h == 1) || (c.heroes == 3 && h == 10);
    EXPECT_EQ(w.ctl.enabled("Command28", h), c.heroButtons && !onMap) << c.what << " hero " << h;
  }
  for (const char* b : kButtons) EXPECT_EQ(w.ctl.caption(b), "mark");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Scenarios, Cashupdate,
    ::testing::Values(
        ShopCase{"15 in hand, node 42 unarmed", 15, 42, "Dulm", 0, 0, 0, 0, 0,
                 "1111" "1111" "1" "----" "1110" "--" "10", false},
        ShopCase{"equal money enables: exactly 60", 60, 42, "Dulm", 0, 0, 0, 0, 0,
                 "1111" "1111" "1" "----" "1111" "--" "10", true},
        ShopCase{"one cent short", 4.99, 42, "Dulm", 0, 0, 0, 0, 0,
                 "0000" "0000" "1" "----" "0000" "--" "00", false},
        ShopCase{"node 130: dulm and Sniper only", 1000, 130, "Dulm", 0, 0, 0, 0, 0,
                 "0001" "0000" "1" "----" "1000" "--" "10", true},
        ShopCase{"gun discount, 14 in hand", 14, 42, "Dulm", 0, 0, 1, 0, 0,
                 "1111" "1111" "1" "----" "0000" "--" "00", false},
        ShopCase{"armed hands: upgrades, upgrade discount", 2.5, 42, "Dulm", kMp5, kPulse, 2, 0, 0,
                 "----" "----" "0" "1110" "0000" "--" "00", false},
        ShopCase{"armed hands at 1.75", 1.75, 42, "Dulm", kSniper, kShotgun, 2, 0, 0,
                 "----" "----" "0" "0001" "0000" "--" "00", false},
        ShopCase{"one hand armed", 5, 42, "Dulm", kMinigun, 0, 0, 0, 0,
                 "----" "1000" "0" "11--" "0000" "--" "00", false},
        ShopCase{"right hand armed only", 5, 42, "Dulm", 0, kShotgun, 0, 0, 0,
                 "1000" "----" "0" "--11" "0000" "--" "00", false},
        ShopCase{"Moltov selected", 9, 42, "Moltov", 0, 0, 2, 0, 0,
                 "1100" "1100" "1" "----" "0000" "11" "00", false},
        ShopCase{"Caltrops selected, short", 4.5, 42, "Caltrops", 0, 0, 2, 0, 0,
                 "0000" "0000" "1" "----" "0000" "01" "00", false},
        ShopCase{"no node selected", 15, 0, "", 0, 0, 0, 0, 0,
                 "1111" "1111" "1" "----" "1110" "--" "10", false},
        ShopCase{"standing wall of 1", 15, 0, "", 0, 0, 0, 3, 1,
                 "1111" "1111" "1" "----" "1110" "--" "01", false},
        ShopCase{"missing wall, too little money", 14, 0, "", 0, 0, 0, 3, 0,
                 "1100" "1100" "1" "----" "0000" "--" "00", false},
        ShopCase{"cheaper dulms: hero at 48", 48, 42, "Dulm", 0, 0, 3, 0, 0,
                 "1111" "1111" "1" "----" "1111" "--" "10", true}),
    [](const ::testing::TestParamInfo<ShopCase>& info) {
      // GoogleTest allows only letters, digits and underscores in a generated test name, so the
      // index is used; the descriptions contain spaces and punctuation.
      return "case" + std::to_string(info.index);
    });
// clang-format on

}  // namespace
}  // namespace vh
