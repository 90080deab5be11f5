// Every button of the five side panels, pressed once with the mouse, and what it did to the game.
// Heroes stand on the map so that every price and amount carries its bonus; the two hands hold
// different guns with rounds below their clips, so a press that reaches the other hand, or a
// bonus left out of what a press charges or adds, changes a number below.
#include "simulation/guns.h"
#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

// What one hand holds; only the kind is compared for an empty hand.
struct Held {
  int kind;
  int mode = 0;
  double rounds = 0, clip = 0, damage = 0, value = 0;
};

void expectHeld(const GameState& s, int rec, const Held& want, const char* side) {
  SCOPED_TRACE(side);
  EXPECT_EQ(s.guntype[rec], want.kind);
  if (want.kind == kNoGun) return;
  EXPECT_EQ(s.gunmode[rec], want.mode);
  EXPECT_DOUBLE_EQ(s.gunammo[rec], want.rounds);
  EXPECT_DOUBLE_EQ(s.gunclip[rec], want.clip);
  EXPECT_DOUBLE_EQ(s.gundamage[rec], want.damage);
  EXPECT_DOUBLE_EQ(s.gunvalue[rec], want.value);
}

// The one side panel that is showing, or "" for none.
std::string shownPanel(const WidgetControls& ctl) {
  std::string out;
  for (const char* p : {"Picture1", "Picture5", "Picture6", "Picture11", "Picture12"})
    if (ctl.visible(p)) out += out.empty() ? p : std::string(" ") + p;
  return out;
}

using Sounds = std::vector<std::string>;

TEST_F(Ui, EveryUnitPanelControlActsOnItsOwnHand) {
  placeBonusHeroes();
  constexpr int kNode = 4;
  // Guns as the shop sells them with these heroes: prices 4, 7, 14 (one less), clips 1.2 times,
  // damage 0.5 more; upgrade prices with the upgrade discount.
  const Held none{kNoGun};
  struct Row {
    const char* control;
    int left, right;  // kinds armed before the press; the left gun has 10 rounds, the right 12
    Held wantLeft, wantRight;
    double money;  // from 50
    const char* unit;
    const char* panel;
    Sounds sounds;
  } rows[] = {
      {"Command2",
       kNoGun,
       kNoGun,
       {kMp5, 2, 48, 48, 3.5, 4},
       none,
       46,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command3",
       kNoGun,
       kNoGun,
       {kPulse, 1, 18, 18, 15.5, 7},
       none,
       43,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command4",
       kNoGun,
       kNoGun,
       {kMinigun, 3, 120, 120, 5.5, 14},
       none,
       36,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command19",
       kNoGun,
       kNoGun,
       {kSniper, 1, 1.2, 1.2, 15.5, 14},
       none,
       36,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command7",
       kNoGun,
       kNoGun,
       none,
       {kMp5, 2, 48, 48, 3.5, 4},
       46,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command6",
       kNoGun,
       kNoGun,
       none,
       {kPulse, 1, 18, 18, 15.5, 7},
       43,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command5",
       kNoGun,
       kNoGun,
       none,
       {kMinigun, 3, 120, 120, 5.5, 14},
       36,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command26",
       kNoGun,
       kNoGun,
       none,
       {kShotgun, 1, 7.2, 7.2, 25.5, 14},
       36,
       "Dulm",
       "Picture1",
       {"reload"}},
      // Ammunition: clip and rounds both grow by 1.2 times the increment, the value by 1.2 times
      // the base price. Damage: the increment plus 0.5, the value by the price paid.
      {"Command17",
       kPulse,
       kMp5,
       {kPulse, 1, 16, 24, 15.5, 9.4},
       {kMp5, 2, 12, 48, 3.5, 4},
       48.25,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command18",
       kPulse,
       kMp5,
       {kPulse, 1, 10, 18, 20, 11},
       {kMp5, 2, 12, 48, 3.5, 4},
       46,
       "Dulm",
       "Picture1",
       {"beep"}},
      {"Command15",
       kPulse,
       kMp5,
       {kPulse, 1, 10, 18, 15.5, 7},
       {kMp5, 2, 24, 60, 3.5, 5.2},
       49,
       "Dulm",
       "Picture1",
       {"reload"}},
      {"Command16",
       kPulse,
       kMp5,
       {kPulse, 1, 10, 18, 15.5, 7},
       {kMp5, 2, 12, 48, 5, 6.5},
       47.5,
       "Dulm",
       "Picture1",
       {"beep"}},
      {"Command9",
       kPulse,
       kMp5,
       {kPulse, 2, 10, 18, 15.5, 7},
       {kMp5, 2, 12, 48, 3.5, 4},
       50,
       "Dulm",
       "Picture1",
       {}},
      {"Command11",
       kMp5,
       kPulse,
       {kMp5, 2, 10, 48, 3.5, 4},
       {kPulse, 2, 12, 18, 15.5, 7},
       50,
       "Dulm",
       "Picture1",
       {}},
      // Sales pay the integer part of 0.9 times the value: 6 for the Pulse rifle, 3 for the MP5.
      {"Command8", kPulse, kMp5, none, {kMp5, 2, 12, 48, 3.5, 4}, 56, "Dulm", "Picture1", {}},
      {"Command12", kPulse, kMp5, {kPulse, 1, 10, 18, 15.5, 7}, none, 53, "Dulm", "Picture1", {}},
      // The unit pays 0.75 of the dulm price of 12; the emptied node opens the buy panel.
      {"Command10", kNoGun, kNoGun, none, none, 59, "", "Picture5", {"beep"}},
      {"Command1",
       kPulse,
       kMp5,
       {kPulse, 1, 10, 18, 15.5, 7},
       {kMp5, 2, 12, 48, 3.5, 4},
       50,
       "Dulm",
       "",
       {"beep"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.control);
    GameState& s = g.st;
    s.unitname[kNode].clear();
    pickmeadulm(g, kNode);
    if (r.left != kNoGun) {
      arm(kNode, kLeftHand, r.left);
      s.gunammo[leftRecord(kNode)] = 10;
    }
    if (r.right != kNoGun) {
      arm(kNode, kRightHand, r.right);
      s.gunammo[rightRecord(kNode)] = 12;
    }
    s.money = 50;
    pressNode(kNode);
    log.clear();
    click(r.control);
    expectHeld(s, leftRecord(kNode), r.wantLeft, "left");
    expectHeld(s, rightRecord(kNode), r.wantRight, "right");
    EXPECT_DOUBLE_EQ(s.money, r.money);
    EXPECT_EQ(s.unitname[kNode], r.unit);
    EXPECT_EQ(shownPanel(ctl), r.panel);
    EXPECT_EQ(sounds(), r.sounds);
  }
}

TEST_F(Ui, EveryBuyPanelControl) {
  placeBonusHeroes();
  constexpr int kNode = 20;
  // Dulms 12, traps 11; a trap's strength has the damage bonus, its charge the ammunition factor.
  struct Row {
    const char* control;
    const char* unit;
    double money;  // from 100
    const char* panel;
    bool running;  // afterwards; the game runs before the press
    double trapStrength, trapCharge;
    Sounds sounds;
  } rows[] = {
      {"Command13", "Dulm", 88, "Picture1", true, 0, 0, {}},
      {"Command27", "", 100, "Picture11", false, 0, 0, {"beep"}},
      {"Command20", "Moltov", 89, "Picture6", true, 2.5, 36, {"moltov"}},
      {"Command25", "Caltrops", 89, "Picture6", true, 10.5, 72, {"noammo3", "noammo3", "noammo3"}},
      {"Command14", "", 100, "", true, 0, 0, {"beep"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.control);
    GameState& s = g.st;
    s.unitname[kNode].clear();
    s.money = 100;
    setRunning(true);
    pressNode(kNode);
    ASSERT_EQ(shownPanel(ctl), "Picture5");
    log.clear();
    click(r.control);
    EXPECT_EQ(s.unitname[kNode], r.unit);
    EXPECT_DOUBLE_EQ(s.money, r.money);
    EXPECT_EQ(shownPanel(ctl), r.panel);
    EXPECT_EQ(ctl.interval("Timer1") > 0, r.running);
    EXPECT_EQ(shown("Label7"), !r.running);
    if (r.trapCharge > 0) {
      EXPECT_DOUBLE_EQ(s.gundamage[leftRecord(kNode)], r.trapStrength);
      EXPECT_DOUBLE_EQ(s.gunclip[leftRecord(kNode)], r.trapCharge);
      EXPECT_DOUBLE_EQ(s.gunammo[leftRecord(kNode)], r.trapCharge);
    }
    EXPECT_EQ(sounds(), r.sounds);
    ctl.setVisible("Label7", false);
  }
}

TEST_F(Ui, EveryTrapPanelControl) {
  placeBonusHeroes();
  constexpr int kNode = 21;
  // Upgrades cost 9 and 4; strength grows by 1.5 or 5.5, charges by 6 or 12. The sale pays the
  // charges left over 4 (Moltov spill) or 8 (Caltrops).
  struct Row {
    const char* trap;
    double strength, charges;  // before the press; bought with 36 or 72 charges
    const char* control;
    const char* unit;
    double wantStrength, wantCharges, money;  // money from 50
    const char* panel;
    Sounds sounds;
  } rows[] = {
      {"Moltov", 2.5, 35, "Command23", "Moltov", 4, 35, 41, "Picture6", {"beep"}},
      {"Moltov", 2.5, 35, "Command24", "Moltov", 2.5, 41, 46, "Picture6", {"moltov"}},
      {"Moltov", 2.5, 35, "Command21", "", 2.5, 35, 58, "Picture5", {"beep"}},
      {"Moltov", 2.5, 35, "Command22", "Moltov", 2.5, 35, 50, "", {"beep"}},
      {"Caltrops", 10.5, 57, "Command23", "Caltrops", 16, 57, 41, "Picture6", {"beep"}},
      {"Caltrops", 10.5, 57, "Command24", "Caltrops", 10.5, 69, 46, "Picture6", {"caltrops"}},
      {"Caltrops", 10.5, 57, "Command21", "", 10.5, 57, 57, "Picture5", {"beep"}},
      {"Caltrops", 10.5, 57, "Command22", "Caltrops", 10.5, 57, 50, "", {"beep"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.trap) + " " + r.control);
    GameState& s = g.st;
    pickmeadulm(g, kNode);
    s.unitname[kNode] = r.trap;
    const int rec = leftRecord(kNode);
    s.gundamage[rec] = r.strength;
    s.gunclip[rec] = r.trap == std::string("Moltov") ? 36 : 72;
    s.gunammo[rec] = r.charges;
    s.money = 50;
    pressNode(kNode);
    ASSERT_EQ(shownPanel(ctl), "Picture6");
    log.clear();
    click(r.control);
    EXPECT_EQ(s.unitname[kNode], r.unit);
    EXPECT_DOUBLE_EQ(s.gundamage[rec], r.wantStrength);
    EXPECT_DOUBLE_EQ(s.gunammo[rec], r.wantCharges);
    EXPECT_DOUBLE_EQ(s.gunclip[rec], r.trap == std::string("Moltov") ? 36 : 72);
    EXPECT_DOUBLE_EQ(s.money, r.money);
    EXPECT_EQ(shownPanel(ctl), r.panel);
    EXPECT_EQ(sounds(), r.sounds);
  }
}

TEST_F(Ui, EveryWallPanelControl) {
  placeBonusHeroes();
  constexpr int kWall = 3;
  // Building and improving cost 11 with the wall hero; the sale pays the hit points over 6.
  struct Row {
    const char* control;
    Whole hp;  // before the press
    Whole wantHp;
    double money;  // from 50
    const char* panel;
    int redrawn;
    Sounds sounds;
  } rows[] = {
      {"Command29", 0, 60, 39, "Picture12", 1, {"beep", "wall"}},
      {"Command30", 59, 119, 39, "Picture12", 1, {"beep", "wall"}},
      {"Command31", 59, 0, 59.83, "Picture12", 1, {"beep", "wall"}},
      {"Command32", 59, 59, 50, "", 0, {"beep"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.control);
    GameState& s = g.st;
    s.wallhp[kWall] = r.hp;
    s.money = 50;
    pressWall(kWall);
    ASSERT_EQ(shownPanel(ctl), "Picture12");
    log.clear();
    click(r.control);
    EXPECT_EQ(s.wallhp[kWall], r.wantHp);
    EXPECT_DOUBLE_EQ(s.money, r.money);
    EXPECT_EQ(shownPanel(ctl), r.panel);
    EXPECT_EQ(count("drawwallnow 3"), r.redrawn);
    EXPECT_EQ(sounds(), r.sounds);
  }
}

// Each hero button, where it stands, what it reads and whom it buys. A "Dulms cost less" hero
// stands elsewhere, so every hero costs 48.
TEST_F(Ui, EveryHeroButton) {
  struct Row {
    int hero;
    int x, y;
    const char* surname;
    const char* perk;
  } rows[] = {
      {0, 8, 8, "Tavik", "Walls are cheaper to build"},
      {1, 160, 8, "Brell", "Gun upgrades are cheaper"},
      {2, 312, 8, "Vostrane", "Gain 5% more money per node"},
      {7, 8, 64, "Pasquin", "Faster rate-of-fire for all guns"},
      {9, 160, 64, "Lindqvar", "Dulms rotate faster"},
      {6, 312, 64, "Oradel", "Improved gun damage"},
      {17, 8, 120, "Dellamy", "Faster rate-of-fire for all guns"},
      {19, 160, 120, "Ebbart", "Dulms rotate faster"},
      {16, 312, 120, "Sorvin", "Improved gun damage"},
      {3, 8, 176, "Merrowitz", "Moltoves and Caltrops are cheaper"},
      {14, 160, 176, "Quillon", "Guns reload faster"},
      {8, 312, 176, "Dravecki", "Improved range for all guns"},
      {4, 8, 232, "Quade", "Moltoves and Caltrops are cheaper"},
      {11, 160, 232, "Venkoral", "Guns reload faster"},
      {18, 312, 232, "Wyndle", "Improved range for all guns"},
      {5, 8, 288, "Fenn", "Guns are cheaper to buy"},
      {12, 160, 288, "Morvath", "More ammo and cheaper ammo"},
      {10, 312, 288, "Rook", "Dulms cost less"},
      {15, 8, 344, "Harnek", "Guns are cheaper to buy"},
      {13, 160, 344, "Tesk", "More ammo and cheaper ammo"},
      {20, 312, 344, "Tarn", "Dulms cost less"},
  };
  constexpr int kNode = 22;
  constexpr int kCheaperDulms = 110;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.surname);
    GameState& s = g.st;
    const QWidget* b = widget("Command28", r.hero);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->geometry(), QRect(r.x, r.y, 153, 57));
    EXPECT_EQ(caption("Command28", r.hero), std::string(r.surname) + "\r\n\r\n" + r.perk);

    s.unitname[kNode].clear();
    pickmeahero(g, kCheaperDulms, r.hero == 10 ? 20 : 10);
    calcbonuses(g);
    s.money = 100;
    setRunning(true);
    pressNode(kNode);
    click("Command27");
    ASSERT_TRUE(shown("Picture11"));
    log.clear();
    click("Command28", r.hero);
    EXPECT_EQ(s.unitname[kNode], r.surname);
    EXPECT_DOUBLE_EQ(s.money, 52);
    EXPECT_EQ(shownPanel(ctl), "Picture1");
    EXPECT_EQ(caption("Label1"), "[" + std::string(r.surname) + "]");
    EXPECT_EQ(caption("Label6"), r.perk);
    EXPECT_EQ(ctl.interval("Timer1"), 50) << "the purchase resumes the game";
    EXPECT_FALSE(shown("Label7"));
    EXPECT_EQ(sounds(), Sounds{"beep"});
  }
}

}  // namespace
}  // namespace vh::uitest
