// The burst switch turned both ways more than once, and every side panel opened again (on another
// node or wall, after a sale, after a purchase, after its close button) showing what its new
// state asks for and nothing left over from the last time.
#include <functional>

#include "simulation/guns.h"
#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

// Each pass puts the Pulse rifle in one hand and an MP5 in the other, then swaps them, so a switch
// wired to the wrong hand shows up either as a Pulse mode that did not change or as an MP5 that
// left burst.
TEST_F(Ui, TheBurstSwitchOfEachHandTurnsBothWaysAndStays) {
  placeBonusHeroes();  // damage +0.5: a Pulse rifle does 15.5
  struct Side {
    const char* toggle;
    const char* box;
    int pulseHand, otherHand;
    // Indexes into the per-hand gun arrays such as gunmode, worked out once for node 7.
    int pulseRec, otherRec;
  } sides[] = {
      {"Command9", "Picture3", kLeftHand, kRightHand, leftRecord(7), rightRecord(7)},
      {"Command11", "Picture4", kRightHand, kLeftHand, rightRecord(7), leftRecord(7)},
  };
  // Single shot, burst, single shot, burst: the caption names what a press switches to.
  struct Step {
    // 1 is single shot and 2 is burst, while the caption names the opposite mode because it says
    // what the next press does.
    int mode;
    const char* caption;
    // The damage line differs by mode: single shot adds half of the damage to it, 15.5 and 7.75,
    // and burst shows 15.5 alone.
    QStringList lines;
  } steps[] = {
      {1,
       "[Burst]",
       {"- Single shot weapon", "- 18/18 bullets in gun", "- Bullet damage: [15.5+7.75]"}},
      {2, "[Single]", {"- Burst weapon", "- 18/18 bullets in gun", "- Bullet damage: [ 15.5 ]"}},
      {1,
       "[Burst]",
       {"- Single shot weapon", "- 18/18 bullets in gun", "- Bullet damage: [15.5+7.75]"}},
      {2, "[Single]", {"- Burst weapon", "- 18/18 bullets in gun", "- Bullet damage: [ 15.5 ]"}},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.toggle);
    pickmeadulm(g, 7);
    // On the second pass this hand still holds the MP5 of the first. Arming has to replace it with
    // a fresh Pulse rifle in mode 1, which step 0 then checks.
    arm(7, side.pulseHand, kPulse);
    arm(7, side.otherHand, kMp5);
    pressNode(7);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      // Step 0 checks the gun as armed, before any press. Four steps therefore mean three clicks,
      // 1 to 2 to 1 to 2, and the gun ends in burst, which the reopened panel below relies on.
      if (i > 0) click(side.toggle);
      EXPECT_EQ(g.st.gunmode[side.pulseRec], steps[i].mode);
      EXPECT_EQ(g.st.gunmode[side.otherRec], kBurst) << "the MP5 in the other hand";
      EXPECT_EQ(caption(side.toggle), steps[i].caption);
      EXPECT_EQ(lines(side.box), steps[i].lines);
    }
    // Opened again from another node, the panel shows the mode the gun was left in.
    pressNode(8);
    pressNode(7);
    EXPECT_EQ(caption(side.toggle), "[Single]");
    EXPECT_EQ(lines(side.box).first(), "- Burst weapon");
  }
}

// What the unit panel shows of a unit; buy buttons only of the frames that are shown.
struct UnitView {
  // In each view a hand has either its buy frame or its armed frame showing, so leftBuy is the
  // opposite of leftArmed, and the same holds on the right.
  bool leftBuy, rightBuy, leftArmed, rightArmed;
  bool leftToggle, rightToggle;  // only read while that hand is armed
  std::string name, perk;
  bool unitSale;
  // Compared in order: the left hand's buttons first, then the right hand's, each in the order of
  // the loops below.
  std::vector<std::string> buysEnabled;
  std::string leftFrame, rightFrame;  // captions, only read while that hand is armed
};

// The steps share one game and one purse and run in order, so each view is what the earlier steps
// left behind. Node 30 is shown, left for two other units and shown again with the same view,
// which catches anything carried over from those units.
TEST_F(Ui, TheUnitPanelOpenedAgainShowsTheUnitAsItIsNow) {
  placeBonusHeroes();  // guns 4, 7, 14, 14, 14
  // Node 30: a dulm with a Pulse rifle left and a Shotgun right; node 31: Wyndle with an MP5
  // right only; node 130: an unarmed dulm where only the Sniper is sold.
  pickmeadulm(g, 30);
  // Of the guns used here only the Pulse rifle has a burst switch, so the switch must vanish once
  // this hand holds an MP5.
  arm(30, kLeftHand, kPulse);
  arm(30, kRightHand, kShotgun);
  // Hero 18 is Wyndle, whose perk is range, so the gun prices expected below stay at 4, 7 and 14.
  pickmeahero(g, 31, 18);
  calcbonuses(g);
  arm(31, kRightHand, kMp5);
  pickmeadulm(g, 130);
  // Exactly the price of the dearest guns, so a button must be enabled when the money equals the
  // price. It also means that on node 130 the seven disabled buy buttons are off because of the
  // node, not the money. The sale then pays 6 (0.9 times 7, cut to an integer), giving 20, and the
  // MP5 leaves 16.
  g.st.money = 14;
  const UnitView armedBoth{false,
                           false,
                           true,
                           true,
                           true,
                           false,
                           "[Dulm]",
                           "",
                           false,
                           {},
                           "Left hand: Pulse rifle",
                           "Right hand: Shotgun"};
  // Only the left hand changes: its armed frame gives way to the buy frame. The unit itself still
  // cannot be sold, because the Shotgun is in the right hand.
  const UnitView afterSale{true,     false,
                           false,    true,
                           false,    false,
                           "[Dulm]", "",
                           false,    {"Command2", "Command3", "Command4", "Command19"},
                           "",       "Right hand: Shotgun"};
  const UnitView afterPurchase{false,
                               false,
                               true,
                               true,
                               false,
                               false,
                               "[Dulm]",
                               "",
                               false,
                               {},
                               "Left hand: MP5",
                               "Right hand: Shotgun"};
  struct Step {
    const char* what;
    std::function<void()> act;
    UnitView want;
  } steps[] = {
      {"dulm on 30", [&] { pressNode(30); }, armedBoth},
      {"hero on 31",
       [&] { pressNode(31); },
       {true,
        false,
        false,
        true,
        false,
        false,
        "[Wyndle]",
        "Improved range for all guns",
        false,
        {"Command2", "Command3", "Command4", "Command19"},
        "",
        "Right hand: MP5"}},
      {"unarmed dulm on 130",
       [&] { pressNode(130); },
       {true, true, false, false, false, false, "[Dulm]", "", true, {"Command19"}, "", ""}},
      {"back on 30", [&] { pressNode(30); }, armedBoth},
      {"left gun sold", [&] { click("Command8"); }, afterSale},
      {"left MP5 bought", [&] { click("Command2"); }, afterPurchase},
      {"closed and opened",
       [&] {
         click("Command1");
         // Checked inside the step, since the common checks run only after the panel is open
         // again.
         EXPECT_FALSE(shown("Picture1"));
         pressNode(30);
       },
       afterPurchase},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    const UnitView& w = step.want;
    // An assertion rather than an expectation: the later steps build on this one, so going on with
    // a closed panel would only pile up failures.
    ASSERT_TRUE(shown("Picture1"));
    EXPECT_EQ(shown("Frame1"), w.leftBuy);
    EXPECT_EQ(shown("Frame3"), w.rightBuy);
    EXPECT_EQ(shown("Frame4"), w.leftArmed);
    EXPECT_EQ(shown("Frame5"), w.rightArmed);
    // For an empty hand the row's false and empty caption are fillers and are not compared.
    if (w.leftArmed) {
      EXPECT_EQ(shown("Command9"), w.leftToggle);
      EXPECT_EQ(caption("Frame4"), w.leftFrame);
    }
    if (w.rightArmed) {
      EXPECT_EQ(shown("Command11"), w.rightToggle);
      EXPECT_EQ(caption("Frame5"), w.rightFrame);
    }
    EXPECT_EQ(caption("Label1"), w.name);
    EXPECT_EQ(caption("Label6"), w.perk);
    EXPECT_EQ(enabled("Command10"), w.unitSale);
    // Stays empty when both hands are armed, which is what the empty list in those views asks for.
    std::vector<std::string> buys;
    if (w.leftBuy) {
      EXPECT_EQ(caption("Command2"), "Buy MP5 ($4)");
      EXPECT_EQ(caption("Command3"), "Buy Pulse rifle ($7)");
      EXPECT_EQ(caption("Command4"), "Buy Mini-gun ($14)");
      EXPECT_EQ(caption("Command19"), "Buy Sniper ($14)");
      for (const char* b : {"Command2", "Command3", "Command4", "Command19"})
        if (enabled(b)) buys.push_back(b);
    }
    if (w.rightBuy) {
      EXPECT_EQ(caption("Command7"), "Buy MP5 ($4)");
      EXPECT_EQ(caption("Command6"), "Buy Pulse rifle ($7)");
      EXPECT_EQ(caption("Command5"), "Buy Mini-gun ($14)");
      EXPECT_EQ(caption("Command26"), "Buy Shotgun ($14)");
      for (const char* b : {"Command7", "Command6", "Command5", "Command26"})
        if (enabled(b)) buys.push_back(b);
    }
    EXPECT_EQ(buys, w.buysEnabled);
  }
}

// The texts come from the trap's strength and remaining charges, the enabled flags from the money.
// The steps change one of these at a time and come back to the same two nodes.
TEST_F(Ui, TheTrapPanelOpenedAgainShowsTheTrapAsItIsNow) {
  placeBonusHeroes();  // traps 11, upgrades 9 and 4, strength +0.5, charges x1.2
  // A trap is a unit with a trap's name that keeps its numbers in the left-hand record: strength
  // in gundamage, charges bought in gunclip, charges left in gunammo. Here 57 of 72 are left, and
  // both the text and the sale price must use the 57.
  pickmeadulm(g, 41);
  g.st.unitname[41] = "Caltrops";
  g.st.gundamage[leftRecord(41)] = 10.5;
  g.st.gunclip[leftRecord(41)] = 72;
  g.st.gunammo[leftRecord(41)] = 57;
  struct View {
    QStringList lines;
    std::string strength, charge, sale;
    bool strengthOn, chargeOn;
  };
  const View moltovNew{{"- Burn damage: [ 2.5 ]", "- Fuel to affect: 36"},
                       "+1.5 damage ($9)",
                       "+6 fuel ($4)",
                       "Sell for $9",
                       true,
                       true};
  // One charge less changes two texts: the count, and the sale price, which is the charges over 4
  // cut to an integer. 36 / 4 gives 9, and 35 / 4 = 8.75 gives 8. For the Caltrops it is 57 / 8 =
  // 7.125, shown as 7.
  View moltov = moltovNew;  // with a charge spent
  moltov.lines[1] = "- Fuel to affect: 35";
  moltov.sale = "Sell for $8";
  const View caltrops{{"- Crippling: [ 10.5 ]", "- Caltrops: 57"},
                      "+5.5 crippling ($9)",
                      "+12 caltrops ($4)",
                      "Sell for $7",
                      true,
                      true};
  struct Step {
    const char* what;
    std::function<void()> act;
    View want;
  } steps[] = {
      {"Moltov spill bought on 40",
       [&] {
         // The purchase costs 11 and leaves 9, just enough for the strength upgrade, so both
         // upgrades are enabled until the money is set again.
         g.st.money = 20;
         pressNode(40);
         click("Command20");
       },
       moltovNew},
      {"closed, a charge spent, opened",
       [&] {
         click("Command22");
         EXPECT_FALSE(shown("Picture6"));
         // Written straight into the state while the panel is closed, so only a fresh read on
         // opening can show 35.
         g.st.gunammo[leftRecord(40)] = 35;
         pressNode(40);
       },
       moltov},
      {"Caltrops on 41", [&] { pressNode(41); }, caltrops},
      {"back on 40", [&] { pressNode(40); }, moltov},
      {"Caltrops with less money",
       [&] {
         // One cent short of the strength upgrade at 9 but enough for the charges at 4. The next
         // step goes one cent below 4, and the last returns to exactly 9.
         g.st.money = 8.99;
         pressNode(41);
       },
       {caltrops.lines, caltrops.strength, caltrops.charge, caltrops.sale, false, true}},
      {"Caltrops with too little for either",
       [&] {
         g.st.money = 3.99;
         pressNode(41);
       },
       {caltrops.lines, caltrops.strength, caltrops.charge, caltrops.sale, false, false}},
      {"Moltov spill with enough for both",
       [&] {
         g.st.money = 9;
         pressNode(40);
       },
       moltov},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    ASSERT_TRUE(shown("Picture6"));
    EXPECT_FALSE(shown("Picture5"));
    // The frame's title is the same for both traps; the lines and the button captions tell them
    // apart.
    EXPECT_EQ(caption("Frame8"), "Moltov spill");
    EXPECT_EQ(lines("Picture8"), step.want.lines);
    EXPECT_EQ(caption("Command23"), step.want.strength);
    EXPECT_EQ(caption("Command24"), step.want.charge);
    EXPECT_EQ(caption("Command21"), step.want.sale);
    EXPECT_EQ(enabled("Command23"), step.want.strengthOn);
    EXPECT_EQ(enabled("Command24"), step.want.chargeOn);
  }
}

// A button needs both a node that allows the purchase and enough money. Node 125 has the same 48
// as node 40 and still offers only the dulm, so there the node decides; the other steps vary the
// money around the prices.
TEST_F(Ui, TheBuyPanelOpenedAgainEnablesByTheNodeAndMoneyNow) {
  placeBonusHeroes();  // dulms 12, heroes 48, traps 11
  struct Step {
    const char* what;
    std::function<void()> act;
    bool dulm, hero, traps;
  } steps[] = {
      {"node 40 with 48",
       [&] {
         g.st.money = 48;
         pressNode(40);
       },
       true, true, true},
      {"node 125", [&] { pressNode(125); }, true, false, false},
      {"back on 40", [&] { pressNode(40); }, true, true, true},
      {"closed, 11.99 left, opened",
       [&] {
         click("Command14");
         EXPECT_FALSE(shown("Picture5"));
         g.st.money = 11.99;
         pressNode(40);
       },
       false, false, true},
      {"after a dulm sale that paid 9",
       [&] {
         pickmeadulm(g, 42);
         g.st.money = 3;
         // The dulm is unarmed, so it can be sold. It pays 0.75 times 12, which is 9, and 3 + 9 =
         // 12 is exactly the price of a new dulm.
         pressNode(42);
         click("Command10");
       },
       true, false, true},
      {"after a trap sale that paid 4",
       [&] {
         g.st.money = 44;
         pressNode(43);
         click("Command25");  // 33 left
         g.st.money = 44;
         // Makes the sale pay 39 / 8 = 4.875, cut to 4, so that 44 + 4 reaches exactly the 48 a
         // hero costs.
         g.st.gunammo[leftRecord(43)] = 39;
         // The charges changed while the panel was already open, and no node is pressed again
         // before the sale, so the update is called by hand.
         pi->dopicture8();
         click("Command21");
       },
       true, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    ASSERT_TRUE(shown("Picture5"));
    // Two steps reach the buy panel through a sale, which must also put away the unit or trap
    // panel it was made from.
    EXPECT_FALSE(shown("Picture1"));
    EXPECT_FALSE(shown("Picture6"));
    EXPECT_EQ(enabled("Command13"), step.dulm);
    EXPECT_EQ(enabled("Command27"), step.hero);
    EXPECT_EQ(enabled("Command20"), step.traps);
    EXPECT_EQ(enabled("Command25"), step.traps);
    EXPECT_EQ(caption("Command13"), "Buy dulm ($12)");
    EXPECT_EQ(caption("Command27"), "Buy HERO ($48)");
    EXPECT_EQ(caption("Command20"), "Buy Moltov spill ($11)");
    EXPECT_EQ(caption("Command25"), "Buy Caltrops ($11)");
  }
}

// The last steps act on wall 5 in a row, and the money runs through them: 11, then 0 after
// improving, 19.83 after selling and 8.83 after building.
TEST_F(Ui, TheWallPanelOpenedAgainShowsTheWallAsItIsNow) {
  placeBonusHeroes();  // walls 11
  g.st.wallhp[5] = 59;
  // No hit points means no wall: it can be built but not improved, and its sale is worth 0.
  g.st.wallhp[6] = 0;
  struct Step {
    const char* what;
    std::function<void()> act;
    QStringList hp;
    // Building needs a wall at 0 and improving one that stands, and each needs 11. After
    // "improved" and "built" both are off, because the wall stands and the money, 0 or 8.83, is
    // too little.
    bool build, improve;
    // The hit points over 6, rounded to cents and not cut to an integer as for traps: 59 / 6 gives
    // 9.83 and 119 / 6 gives 19.83.
    std::string sale;
  } steps[] = {
      {"wall 5 at 59",
       [&] {
         g.st.money = 11;
         pressWall(5);
       },
       {"59"},
       false,
       true,
       "Sell wall ($9.83)"},
      {"wall 6 down", [&] { pressWall(6); }, {"0"}, true, false, "Sell wall ($0)"},
      {"back on wall 5", [&] { pressWall(5); }, {"59"}, false, true, "Sell wall ($9.83)"},
      {"improved", [&] { click("Command30"); }, {"119"}, false, false, "Sell wall ($19.83)"},
      {"sold", [&] { click("Command31"); }, {"0"}, true, false, "Sell wall ($0)"},
      {"closed and opened",
       [&] {
         click("Command32");
         EXPECT_FALSE(shown("Picture12"));
         pressWall(5);
       },
       {"0"},
       true,
       false,
       "Sell wall ($0)"},
      {"built", [&] { click("Command29"); }, {"60"}, false, false, "Sell wall ($10)"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    ASSERT_TRUE(shown("Picture12"));
    EXPECT_EQ(lines("Picture13"), step.hp);
    EXPECT_EQ(caption("Command29"), "Buy wall ($11)");
    EXPECT_EQ(caption("Command30"), "Improve wall 60 pts ($11)");
    EXPECT_EQ(caption("Command31"), step.sale);
    EXPECT_EQ(enabled("Command29"), step.build);
    EXPECT_EQ(enabled("Command30"), step.improve);
  }
  // 11 - 11 + 19.83 - 11. The sale has to pay the rounded 19.83 of the caption; an unrounded 119 /
  // 6 would fail this comparison.
  EXPECT_DOUBLE_EQ(g.st.money, 8.83);
}

}  // namespace
}  // namespace vh::uitest
