// The side panels: what they show, what their buttons charge and pay, and that no button buys
// what the money no longer covers or acts on something that changed under it.
#include "simulation/guns.h"
#include "simulation/prices.h"
#include "simulation/tick.h"
#include "simulation/units.h"
#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

TEST_F(Ui, UnitPanelShowsTheUnitAndPricesItsBuyButtons) {
  g.st.money = 5;
  placeUnit(1);
  EXPECT_TRUE(shown("Picture1"));
  EXPECT_EQ(caption("Label1"), "[Dulm]");
  EXPECT_EQ(caption("Label6"), "");
  EXPECT_EQ(caption("Label2"), "$ 5");
  EXPECT_TRUE(shown("Frame1"));
  EXPECT_TRUE(shown("Frame3"));
  EXPECT_FALSE(shown("Frame4"));
  EXPECT_EQ(caption("Command2"), "Buy MP5 ($5)");
  EXPECT_EQ(caption("Command3"), "Buy Pulse rifle ($8)");
  EXPECT_EQ(caption("Command4"), "Buy Mini-gun ($15)");
  EXPECT_EQ(caption("Command19"), "Buy Sniper ($15)");
  EXPECT_EQ(caption("Command26"), "Buy Shotgun ($15)");
  EXPECT_TRUE(enabled("Command2")) << "money exactly the price";
  EXPECT_TRUE(enabled("Command7"));
  EXPECT_FALSE(enabled("Command3"));
  EXPECT_TRUE(enabled("Command10")) << "an unarmed unit can be sold";
  EXPECT_EQ(caption("Command10"), "Sell for $11.25");
  EXPECT_TRUE(sounds().empty()) << "the unit panel plays nothing";
}

TEST_F(Ui, HeroPanelCaptionsFollowTheBonuses) {
  // Fenn: guns cost 1 less. A label shows a name as plain text.
  g.st.money = 14;
  placeUnit(125, 5);
  EXPECT_EQ(caption("Label1"), "[Fenn]");
  EXPECT_EQ(caption("Label6"), "Guns are cheaper to buy");
  EXPECT_EQ(qobject_cast<QLabel*>(widget("Label6"))->textFormat(), Qt::PlainText);
  EXPECT_EQ(caption("Command19"), "Buy Sniper ($14)");
  EXPECT_TRUE(enabled("Command19")) << "the Sniper is offered above node 119";
  for (const char* b :
       {"Command2", "Command3", "Command4", "Command7", "Command6", "Command5", "Command26"})
    EXPECT_FALSE(enabled(b)) << b << " on node 125";
}

TEST_F(Ui, WeaponFramesShowUpgradesAndTheInformationBox) {
  struct Case {
    int kind;
    int hand;
    double ammofactor, upgradediscount, damagebonus;
    std::string frame, ammo, damage;
    bool toggle;
  } cases[] = {
      {kMp5, kLeftHand, 1, 0, 0, "Left hand: MP5", "+10 ammo ($1)", "+1 damage ($3)", false},
      {kMinigun, kRightHand, 1, 1, 0.5, "Right hand: Mini-gun", "+25 ammo ($4)",
       "+1.5 damage ($1.75)", false},
      {kPulse, kLeftHand, 1, 1, 0, "Left hand: Pulse rifle", "+5 ammo ($1.75)", "+4 damage ($4)",
       true},
      {kSniper, kLeftHand, 1.2, 0, 0, "Left hand: Sniper rifle", "+1.2 ammo ($5)", "+2 damage ($4)",
       false},
      {kShotgun, kRightHand, 1, 0, 0, "Right hand: Shotgun", "+2 ammo ($5)", "+1 damage ($2)",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    g.st.herobonuses.ammofactor = c.ammofactor;
    g.st.herobonuses.upgradediscount = c.upgradediscount;
    g.st.herobonuses.damagebonus = c.damagebonus;
    pickmeadulm(g, 2);
    arm(2, c.hand, c.kind);
    pressNode(2);
    const Hand& h = hands[c.hand];
    const std::string armed(h.frameArmed);
    EXPECT_TRUE(ctl.visible(armed));
    EXPECT_FALSE(ctl.visible(h.frameEmpty));
    EXPECT_EQ(ctl.caption(armed), c.frame);
    EXPECT_EQ(ctl.caption(h.ammoUpgrade), c.ammo);
    EXPECT_EQ(ctl.caption(h.damageUpgrade), c.damage);
    EXPECT_EQ(ctl.visible(h.modeToggle), c.toggle);
    EXPECT_FALSE(enabled("Command10")) << "an armed unit cannot be sold";
  }
}

TEST_F(Ui, InformationBoxLines) {
  pickmeadulm(g, 3);
  arm(3, kLeftHand, kPulse);
  arm(3, kRightHand, kMp5);
  const int left = gunRecord(3, kLeftHand);
  const int right = gunRecord(3, kRightHand);
  g.st.gunclip[right] = 7.199999999999999;
  g.st.gunammo[right] = 5.9;
  g.st.gunammo[left] = 11;
  pressNode(3);
  EXPECT_EQ(lines("Picture3"), (QStringList{"- Single shot weapon", "- 11/15 bullets in gun",
                                            "- Bullet damage: [15+7.5]"}));
  EXPECT_EQ(lines("Picture4"),
            (QStringList{"- Burst weapon", "- 5/7 bullets in gun", "- Bullet damage: [ 3 ]"}));
  EXPECT_EQ(caption("Command9"), "[Burst]");

  // The toggle names the mode it switches to; burst loses the added half.
  click("Command9");
  EXPECT_EQ(g.st.gunmode[left], kBurst);
  EXPECT_EQ(caption("Command9"), "[Single]");
  EXPECT_EQ(lines("Picture3").last(), "- Bullet damage: [ 15 ]");

  // Reloading, also when an ammunition bonus took the rounds below 0.
  for (double rounds : {0.0, -0.4}) {
    g.st.gunammo[right] = rounds;
    pi->dopicture4();
    EXPECT_EQ(lines("Picture4")[1], "- RELOADING...") << rounds;
  }
  // The Shotgun always reads as a single-shot weapon.
  g.st.guntype[right] = kNoGun;
  arm(3, kRightHand, kShotgun);
  g.st.gunmode[right] = kBurst;
  pi->dopicture4();
  EXPECT_EQ(lines("Picture4")[0], "- Single shot weapon");
}

TEST_F(Ui, PurchasesSalesAndUpgradesChargeAndPay) {
  // One row per scenario: the clicks after placing a dulm on node 4, then the money and what the
  // gun's sale would pay.
  struct Case {
    const char* what;
    std::vector<const char*> clicks;
    double money;  // from 95
    const char* saleButton;
    std::string sale;
  } cases[] = {
      {"MP5 bought and sold", {"Command2", "Command8"}, 94, nullptr, ""},
      {"Mini-gun bought and sold", {"Command5", "Command12"}, 93, nullptr, ""},
      {"Pulse rifle with more ammo, sold", {"Command3", "Command17", "Command8"}, 94, nullptr, ""},
      {"Pulse rifle with more ammo", {"Command3", "Command17"}, 85, "Command8", "Sell ($9)"},
      {"MP5 with more damage", {"Command7", "Command16"}, 87, "Command12", "Sell ($7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.st.money = 95;
    for (int h : {kLeftHand, kRightHand}) g.st.guntype[gunRecord(4, h)] = kNoGun;
    placeUnit(4);
    for (const char* b : c.clicks) click(b);
    EXPECT_EQ(g.st.money, c.money);
    if (c.saleButton) {
      EXPECT_EQ(caption(c.saleButton), c.sale);
    }
  }
}

TEST_F(Ui, UnitSaleRefundsThreeQuartersOfTheDulmPrice) {
  // Dulm prices 15, 12, 9 (no, one or two "Dulms cost less" heroes elsewhere).
  struct Case {
    int rooks;
    double refund;
  } cases[] = {{0, 11.25}, {1, 9}, {2, 6.75}};
  for (const Case& c : cases) {
    for (int n = 1; n <= kNodes; ++n) g.st.unitname[n].clear();
    if (c.rooks > 0) pickmeahero(g, 100, 10);
    if (c.rooks > 1) pickmeahero(g, 101, 20);
    calcbonuses(g);
    g.st.money = 0;
    placeUnit(5);
    log.clear();
    click("Command10");
    EXPECT_EQ(g.st.money, c.refund) << c.rooks;
    EXPECT_EQ(g.st.unitname[5], "");
    EXPECT_TRUE(shown("Picture5")) << "the emptied node opens the buy panel";
    EXPECT_EQ(count("confirm Sell this dulm: Are you sure?"), 1);
    EXPECT_EQ(count("eracedulm 5"), 1);
  }
}

TEST_F(Ui, SellingAHeroTakesItsPerkOffThePrices) {
  placeUnit(6, 5);  // Fenn
  EXPECT_EQ(caption("Command2"), "Buy MP5 ($4)");
  click("Command10");
  EXPECT_EQ(g.st.herobonuses.gundiscount, 0);
  pickmeadulm(g, 7);
  pressNode(7);
  EXPECT_EQ(caption("Command2"), "Buy MP5 ($5)");
}

TEST_F(Ui, TheBuyPanelAfterAHeroSaleEnablesByThePricesItShows) {
  // The four heroes that lower a buy-panel price. The sale leaves money 13: without the hero every
  // price is 15 again, so nothing there may be enabled, whatever the hero had made cheaper.
  for (const char* hero : {"Rook", "Tarn", "Merrowitz", "Quade"}) {
    for (int n = 1; n <= kNodes; ++n) g.st.unitname[n].clear();
    placeUnit(6, heroNumber(hero));
    g.st.money = 13 - unitRefund(g.st.herobonuses);
    click("Command10");
    ASSERT_TRUE(shown("Picture5")) << hero;
    EXPECT_EQ(g.st.money, 13) << hero;
    EXPECT_EQ(caption("Command13"), "Buy dulm ($15)") << hero;
    EXPECT_EQ(caption("Command20"), "Buy Moltov spill ($15)") << hero;
    EXPECT_EQ(caption("Command25"), "Buy Caltrops ($15)") << hero;
    EXPECT_FALSE(enabled("Command13")) << hero;
    EXPECT_FALSE(enabled("Command20")) << hero;
    EXPECT_FALSE(enabled("Command25")) << hero;
  }
}

TEST_F(Ui, ASaleAnsweredNoChangesNothing) {
  placeUnit(8);
  click("Command2");
  const GameState before = g.st;
  ops.script().answers = {false, false};
  log.clear();
  click("Command8");
  click("Command10");  // disabled: an armed unit
  EXPECT_EQ(g.st, before);
  EXPECT_TRUE(shown("Frame4"));
  EXPECT_EQ(log, std::vector<std::string>{"confirm Sell weapon: Are you sure?"});
}

// ---- Buy panel, traps and heroes ---------------------------------------------------------------

TEST_F(Ui, BuyPanelEnablesByMoneyAndNode) {
  struct Case {
    int node;
    double money;
    bool dulm, hero, traps;
  } cases[] = {{10, 15, true, false, true},
               {10, 14.99, false, false, false},
               {10, 60, true, true, true},
               {125, 1000, true, false, false}};
  for (const Case& c : cases) {
    g.st.money = c.money;
    pressNode(c.node);
    EXPECT_TRUE(shown("Picture5"));
    EXPECT_EQ(enabled("Command13"), c.dulm) << c.node << " " << c.money;
    EXPECT_EQ(enabled("Command27"), c.hero) << c.node << " " << c.money;
    EXPECT_EQ(enabled("Command20"), c.traps) << c.node << " " << c.money;
    EXPECT_EQ(enabled("Command25"), c.traps) << c.node << " " << c.money;
  }
  EXPECT_EQ(caption("Command13"), "Buy dulm ($15)");
  EXPECT_EQ(caption("Command27"), "Buy HERO ($60)");
}

TEST_F(Ui, BuyingADulmAtExactlyItsPrice) {
  g.st.money = 15;
  pressNode(9);
  click("Command13");
  EXPECT_EQ(g.st.money, 0);
  EXPECT_EQ(g.st.unitname[9], "Dulm");
  EXPECT_TRUE(shown("Picture1"));
  EXPECT_FALSE(shown("Picture5"));
}

TEST_F(Ui, TrapsBoughtUpgradedAndSold) {
  pressNode(11);
  log.clear();
  click("Command20");
  EXPECT_EQ(g.st.money, 80);
  EXPECT_EQ(g.st.unitname[11], "Moltov");
  EXPECT_TRUE(shown("Picture6"));
  EXPECT_EQ(caption("Frame8"), "Moltov spill");
  EXPECT_EQ(lines("Picture8"), (QStringList{"- Burn damage: [ 2 ]", "- Fuel to affect: 30"}));
  EXPECT_EQ(caption("Command21"), "Sell for $7");
  EXPECT_EQ(caption("Command23"), "+1 damage ($10)");
  EXPECT_EQ(caption("Command24"), "+5 fuel ($5)");
  EXPECT_EQ(sounds(), std::vector<std::string>{"moltov"});

  log.clear();
  click("Command24");
  click("Command23");
  EXPECT_EQ(g.st.money, 65);
  EXPECT_EQ(lines("Picture8"), (QStringList{"- Burn damage: [ 3 ]", "- Fuel to affect: 35"}));
  EXPECT_EQ(g.st.gunclip[gunRecord(11, kLeftHand)], 30) << "the charge at purchase stays";
  EXPECT_EQ(sounds(), (std::vector<std::string>{"moltov", "beep"}));

  // Too little money: nothing bought, nothing played, even with the button still enabled.
  g.st.money = 9.99;
  log.clear();
  click("Command23");
  EXPECT_EQ(g.st.money, 9.99);
  EXPECT_TRUE(sounds().empty());
  EXPECT_FALSE(enabled("Command23"));

  click("Command21");
  EXPECT_EQ(g.st.money, 9.99 + 8);  // 35 fuel / 4
  EXPECT_EQ(g.st.unitname[11], "");
  EXPECT_TRUE(shown("Picture5"));
  EXPECT_EQ(count("confirm Sell object: Are you sure?"), 1);
  EXPECT_EQ(count("eracedulm 11"), 1);

  // Caltrops, with more ammo from a hero on the map.
  g.st.money = 95;
  pickmeahero(g, 100, 12);
  calcbonuses(g);
  pressNode(12);
  log.clear();
  click("Command25");
  EXPECT_EQ(lines("Picture8"), (QStringList{"- Crippling: [ 10 ]", "- Caltrops: 72"}));
  EXPECT_EQ(caption("Command21"), "Sell for $9");
  EXPECT_EQ(caption("Command23"), "+5 crippling ($10)");
  EXPECT_EQ(caption("Command24"), "+12 caltrops ($5)");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"noammo3", "noammo3", "noammo3"}));
  log.clear();
  click("Command24");
  EXPECT_EQ(sounds(), std::vector<std::string>{"caltrops"});

  // Spent charges: the trap stays and sells for nothing.
  g.st.gunammo[gunRecord(12, kLeftHand)] = 0;
  pi->dopicture8();
  EXPECT_EQ(caption("Command21"), "Sell for $0");
}

TEST_F(Ui, HeroPanelPausesAndAHeroPurchaseResumes) {
  pickmeahero(g, 50, 1);  // Brell stands on the map
  calcbonuses(g);
  g.st.money = 60;
  setRunning(true);
  pressNode(13);
  log.clear();
  click("Command27");
  EXPECT_TRUE(shown("Picture11"));
  EXPECT_FALSE(shown("Picture5"));
  EXPECT_EQ(ctl.interval("Timer1"), 0);
  EXPECT_TRUE(shown("Label7"));
  EXPECT_EQ(sounds(), std::vector<std::string>{"beep"});
  EXPECT_FALSE(enabled("Command28", 1));
  EXPECT_TRUE(enabled("Command28", 0));
  EXPECT_EQ(caption("Command28", 0), "Tavik\r\n\r\nWalls are cheaper to build");

  log.clear();
  click("Command28", 0);
  EXPECT_EQ(g.st.money, 0);
  EXPECT_EQ(g.st.unitname[13], "Tavik");
  EXPECT_FALSE(shown("Picture11"));
  EXPECT_TRUE(shown("Picture1"));
  EXPECT_EQ(ctl.interval("Timer1"), 50);
  EXPECT_FALSE(shown("Label7"));
  EXPECT_EQ(sounds(), std::vector<std::string>{"beep"});

  // Opened while paused: one beep, still paused; a press on the field closes it, still paused.
  setRunning(false);
  g.st.money = 60;
  pressNode(14);
  log.clear();
  click("Command27");
  EXPECT_EQ(sounds(), std::vector<std::string>{"beep"});
  EXPECT_FALSE(enabled("Command28", 0)) << "Tavik is on the map now";
  pi->mouseDown(80, 80);
  EXPECT_FALSE(shown("Picture11"));
  EXPECT_EQ(ctl.interval("Timer1"), 0);
}

TEST_F(Ui, PricesShownAfterAHeroPurchaseAreThePricesCharged) {
  g.st.money = 100;
  pressNode(15);
  click("Command27");
  click("Command28", 5);  // Fenn: guns cost 1 less
  EXPECT_EQ(caption("Command2"), "Buy MP5 ($4)");
  click("Command2");
  EXPECT_EQ(g.st.money, 100 - 60 - 4);
}

// ---- Wall panel ---------------------------------------------------------------------------------

TEST_F(Ui, WallPanelBuildsImprovesAndSells) {
  g.st.money = 15;
  pressWall(2);
  EXPECT_EQ(lines("Picture13"), QStringList{"0"});
  EXPECT_EQ(caption("Command29"), "Buy wall ($15)");
  EXPECT_EQ(caption("Command30"), "Improve wall 60 pts ($15)");
  EXPECT_EQ(caption("Command31"), "Sell wall ($0)");
  EXPECT_TRUE(enabled("Command29"));
  EXPECT_FALSE(enabled("Command30"));

  log.clear();
  click("Command29");
  EXPECT_EQ(g.st.wallhp[2], 60);
  EXPECT_EQ(g.st.money, 0);
  EXPECT_EQ(sounds(), (std::vector<std::string>{"beep", "wall"}));
  EXPECT_EQ(count("drawwallnow 2"), 1);
  EXPECT_FALSE(enabled("Command29"));
  EXPECT_FALSE(enabled("Command30")) << "no money left";
  EXPECT_EQ(caption("Command31"), "Sell wall ($10)");

  g.st.money = 30;
  pressWall(2);
  click("Command30");
  click("Command30");
  EXPECT_EQ(g.st.wallhp[2], 180);

  // Worn down to 59 while open: the box follows at once, the sale pays the current value.
  g.st.wallhp[2] = 59;
  pi->dopicture13();
  EXPECT_EQ(lines("Picture13"), QStringList{"59"});
  ops.script().answers = {false};
  click("Command31");
  EXPECT_EQ(g.st.wallhp[2], 59);
  click("Command31");
  EXPECT_EQ(g.st.money, 9.83);
  EXPECT_EQ(g.st.wallhp[2], 0);

  // With the wall hero on the map.
  pickmeahero(g, 60, 0);
  calcbonuses(g);
  g.st.money = 11;
  pressWall(7);
  EXPECT_EQ(caption("Command29"), "Buy wall ($11)");
  click("Command29");
  EXPECT_EQ(g.st.money, 0);
}

// ---- Mends: nothing bought that the money no longer covers, nothing done to what changed -------

TEST_F(Ui, ButtonsRecheckMoneyAndStateAtClickTime) {
  placeUnit(16);
  // The money fell after the panel was built: the button is still enabled.
  g.st.money = 4.5;
  ASSERT_TRUE(enabled("Command2"));
  click("Command2");
  EXPECT_EQ(g.st.guntype[gunRecord(16, kLeftHand)], kNoGun);
  EXPECT_EQ(g.st.money, 4.5);
  EXPECT_FALSE(enabled("Command2")) << "the panel was rebuilt";

  // A zombie overran the unit while its panel stayed open: no gun bought, no gun or unit sold.
  g.st.money = 95;
  pressNode(16);
  click("Command2");
  const double money = g.st.money;
  g.st.unitname[16].clear();
  click("Command8");
  EXPECT_EQ(g.st.money, money);
  EXPECT_TRUE(shown("Picture5")) << "the rebuilt panel shows the empty node";
  EXPECT_EQ(count("confirm Sell weapon: Are you sure?"), 0);
}

TEST_F(Ui, SalesRecheckAfterTheirConfirmation) {
  placeUnit(17);
  ops.script().during = [this] { g.st.unitname[17].clear(); };
  click("Command10");
  EXPECT_EQ(g.st.money, 95);
  EXPECT_EQ(count("eracedulm 17"), 0);

  // The hero price rose while the hero panel was open: no hero is bought.
  ops.script().during = nullptr;
  g.st.money = 60;
  pressNode(18);
  click("Command27");
  pickmeahero(g, 90, 1);
  g.st.herobonuses.dulmprice = 18;  // as if a "Dulms cost less" hero had just been killed
  click("Command28", 0);
  EXPECT_EQ(g.st.unitname[18], "");
  EXPECT_EQ(g.st.money, 60);
  EXPECT_TRUE(shown("Picture5"));
  EXPECT_FALSE(enabled("Command27"));
}

TEST_F(Ui, TrapAndWallButtonsRecheckToo) {
  pressNode(19);
  g.st.money = 14;  // the trap price is 15
  click("Command20");
  EXPECT_EQ(g.st.unitname[19], "");
  EXPECT_EQ(g.st.money, 14);

  g.st.money = 20;
  pressWall(4);
  g.st.wallhp[4] = 60;  // built while the panel said it was down
  click("Command29");
  EXPECT_EQ(g.st.money, 20);
  EXPECT_EQ(g.st.wallhp[4], 60);
  EXPECT_FALSE(enabled("Command29"));
}

}  // namespace
}  // namespace vh::uitest

namespace vh::uitest {
namespace {

// The game tick finds the open panel by the same control names and reprints it every tick.
TEST_F(Ui, TheTickReprintsTheOpenPanel) {
  placeUnit(20);
  click("Command4");  // left Mini-gun
  const int rec = gunRecord(20, kLeftHand);
  g.st.gunammo[rec] = 0;
  g.st.gunreload[rec] = 1000;  // reloading for a long while
  ASSERT_TRUE(timer1Tick(g));
  EXPECT_EQ(lines("Picture3")[1], "- RELOADING...");

  pressNode(21);
  click("Command20");  // a Moltov spill
  g.st.gunammo[gunRecord(21, kLeftHand)] = 12;
  ASSERT_TRUE(timer1Tick(g));
  EXPECT_EQ(lines("Picture8")[1], "- Fuel to affect: 12");
  EXPECT_EQ(caption("Command21"), "Sell for $3");
}

}  // namespace
}  // namespace vh::uitest
