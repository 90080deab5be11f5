#include <gtest/gtest.h>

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

void place(Game& g, int node, int hero) {
  g.st.unitname[node] = std::string(heroes[hero].surname);
}

TEST(Calcbonuses, CaptionsFollowTheHeroesOnTheMap) {
  struct Case {
    std::vector<int> heroes;
    const char *dulm, *trap, *hero, *sale;
  } cases[] = {
      {{}, "15", "15", "60", "11.25"},  {{10}, "12", "15", "48", "9"},
      {{20}, "12", "15", "48", "9"},    {{10, 20}, "9", "15", "36", "6.75"},
      {{3}, "15", "11", "60", "11.25"}, {{3, 4}, "15", "7", "60", "11.25"},
  };
  for (const auto& c : cases) {
    WiredGame w;
    simtest::setUpMap(w.g);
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
    w.ctl.setCaption("Command21", "untouched");
    w.g.st.unitname[40] = c.name;
    w.g.st.gunammo[80] = c.charges;
    w.g.st.viewstate.selnode = 40;
    calcbonuses(w.g);
    EXPECT_EQ(w.ctl.caption("Command21"), c.want) << c.name;
  }
  WiredGame none;
  simtest::setUpMap(none.g);
  none.ctl.setCaption("Command21", "untouched");
  calcbonuses(none.g);
  EXPECT_EQ(none.ctl.caption("Command21"), "untouched");
}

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
  EXPECT_EQ(b.firedelay, 1 - 0.1 - 0.1);  // the rate-of-fire perk shortens cooldowns
  EXPECT_LT(b.firedelay, 1);
  EXPECT_EQ(b.reloadfactor, 1 - 0.2 - 0.2);
  EXPECT_EQ(b.moneyfactor, 1 + 0.05 + 0.05);
  EXPECT_EQ(b.walldiscount, 0);

  // Everything gone: back to the values with no hero, recomputed as a whole.
  for (int n = 1; n <= kNodes; ++n) w.g.st.unitname[n].clear();
  calcbonuses(w.g);
  EXPECT_EQ(w.g.st.herobonuses, baseBonuses());
}

TEST(Calcbonuses, EveryPerkMovesItsOwnBonus) {
  for (int h = 0; h < 21; ++h) {
    Game g;
    simtest::setUpMap(g);
    place(g, 50, h);
    calcbonuses(g);
    HeroBonuses want = baseBonuses();
    want.*heroes[h].bonus += heroes[h].change;
    EXPECT_EQ(g.st.herobonuses, want) << heroes[h].surname;
    EXPECT_EQ(heroNumber(heroes[h].surname), h);
  }
}

TEST(Prices, UpgradesRefundsAndTraps) {
  HeroBonuses b = baseBonuses();
  b.upgradediscount = 1;
  struct Case {
    int kind;
    double ammo, damage;
  } cases[] = {
      {kMp5, 1, 2.5}, {kPulse, 1.75, 4}, {kMinigun, 4, 1.75}, {kSniper, 4, 3}, {kShotgun, 4, 1.75}};
  for (const auto& c : cases) {
    const auto up = gunUpgrades(b, c.kind);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->ammoPrice, c.ammo) << c.kind;
    EXPECT_EQ(up->damagePrice, c.damage) << c.kind;
  }
  EXPECT_FALSE(gunUpgrades(b, kNoGun));
  EXPECT_EQ(trapStrengthUpgradePrice(b), 9);
  EXPECT_EQ(trapChargeUpgradePrice(b), 4);

  b = baseBonuses();
  b.ammofactor = 1.2;
  b.damagebonus = 0.5;
  b.upgradediscount = 1;
  EXPECT_EQ(gunUpgrades(b, kMinigun)->damageAmount, 1.5);
  EXPECT_EQ(gunUpgrades(b, kPulse)->ammoAmount, 6);
  EXPECT_EQ(trapChargeUpgradeAmount(b, Trap::Moltov), 6);
  EXPECT_EQ(newTrapCharge(b, Trap::Moltov), 36);
  EXPECT_EQ(newTrapStrength(b, Trap::Caltrops), 10.5);

  EXPECT_EQ(gunRefund(5), 4);
  EXPECT_EQ(gunRefund(15), 13);
  EXPECT_EQ(gunRefund(10), 9);
  EXPECT_EQ(trapRefund(Trap::Moltov, 30), 7);
  EXPECT_EQ(trapRefund(Trap::Caltrops, 60), 7);
  EXPECT_EQ(trapRefund(Trap::Caltrops, 0), 0);
  EXPECT_EQ(wallRefund(59), 9.83);
  EXPECT_EQ(wallRefund(60), 10);
  b = baseBonuses();
  b.walldiscount = 4;
  EXPECT_EQ(wallPrice(b), 11);
  b.gundiscount = 1;
  EXPECT_EQ(gunPrice(b, kSniper), 14);
  EXPECT_FALSE(trapKind("Dulm"));
  EXPECT_EQ(trapKind("Caltrops"), Trap::Caltrops);
}

// Every button cashupdate may write, in one place, so each scenario asserts all of them.
const char* const kButtons[] = {
    "Command2",  "Command3",  "Command4",  "Command19", "Command7",  "Command6",  "Command5",
    "Command26", "Command10", "Command17", "Command18", "Command15", "Command16", "Command13",
    "Command20", "Command25", "Command27", "Command23", "Command24", "Command29", "Command30"};

struct ShopCase;
void PrintTo(const ShopCase& c, std::ostream* os);

struct ShopCase {
  const char* what;
  double money;
  int selnode;
  std::string name;  // on the selected node
  int left, right;   // gun kinds of the selected node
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
  if (c.selnode >= 1) {
    s.unitname[c.selnode] = c.name;
    s.guntype[2 * c.selnode] = c.left;
    s.guntype[2 * c.selnode - 1] = c.right;
  }
  s.wallhp[c.selwall] = c.selwall ? c.wallhp : 0;
  // Untouched buttons stay disabled and keep this caption; cashupdate writes no caption.
  for (const char* b : kButtons) {
    w.ctl.setEnabled(b, false);
    w.ctl.setCaption(b, "mark");
  }
  const GameState before = s;
  cashupdate(w.g);
  EXPECT_EQ(s, before) << "cashupdate writes no game state";
  std::string got;
  for (const char* b : kButtons) got += w.ctl.enabled(b) ? '1' : '0';
  std::string want = c.enabled;
  for (char& ch : want) {
    if (ch == '-') ch = '0';
  }
  EXPECT_EQ(got, want) << c.what
                       << "\n  order: 2 3 4 19 | 7 6 5 26 | 10 | 17 18 15 16 | 13 20 "
                          "25 27 | 23 24 | 29 30";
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
      return "case" + std::to_string(info.index);
    });
// clang-format on

}  // namespace
}  // namespace vh
