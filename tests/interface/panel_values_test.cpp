// What the unit panel shows of each hand: the weapon frames' captions and the information boxes,
// with the two hands holding different guns, rounds below the clip and the heroes' bonuses away
// from their neutral values, so that a number taken from the wrong hand, the wrong one of two
// values or without its bonus shows.
#include "simulation/guns.h"
#include "simulation/tick.h"
#include "tests/interface/fixture.h"

namespace vh::uitest {
namespace {

// One armed hand as the weapon frame shows it.
struct Frame {
  int kind;
  double value;  // money put into the gun
  std::string caption, ammo, damage, sale;
  bool toggle;
};

TEST_F(Ui, WeaponFramesOfBothHandsWithEveryBonus) {
  // With the heroes: ammunition x1.2, upgrades 1 cheaper (whole, halved or quartered), damage
  // increments 0.5 more. Every kind in each hand that can hold it, the other hand another kind.
  struct Row {
    bool heroes;
    Frame left, right;
  } rows[] = {
      {true,
       {kMp5, 9.4, "Left hand: MP5", "+12 ammo ($1)", "+1.5 damage ($2.5)", "Sell ($8)", false},
       {kMinigun, 6.5, "Right hand: Mini-gun", "+30 ammo ($4)", "+1.5 damage ($1.75)", "Sell ($5)",
        false}},
      {true,
       {kPulse, 14, "Left hand: Pulse rifle", "+6 ammo ($1.75)", "+4.5 damage ($4)", "Sell ($12)",
        true},
       {kShotgun, 7, "Right hand: Shotgun", "+2.4 ammo ($4)", "+1.5 damage ($1.75)", "Sell ($6)",
        false}},
      {true,
       {kSniper, 21.1, "Left hand: Sniper rifle", "+1.2 ammo ($4)", "+2.5 damage ($3)",
        "Sell ($18)", false},
       {kPulse, 7, "Right hand: Pulse rifle", "+6 ammo ($1.75)", "+4.5 damage ($4)", "Sell ($6)",
        true}},
      {true,
       {kMinigun, 14, "Left hand: Mini-gun", "+30 ammo ($4)", "+1.5 damage ($1.75)", "Sell ($12)",
        false},
       {kMp5, 4, "Right hand: MP5", "+12 ammo ($1)", "+1.5 damage ($2.5)", "Sell ($3)", false}},
      // Without heroes.
      {false,
       {kMp5, 5, "Left hand: MP5", "+10 ammo ($1)", "+1 damage ($3)", "Sell ($4)", false},
       {kShotgun, 15, "Right hand: Shotgun", "+2 ammo ($5)", "+1 damage ($2)", "Sell ($13)",
        false}},
      {false,
       {kSniper, 15, "Left hand: Sniper rifle", "+1 ammo ($5)", "+2 damage ($4)", "Sell ($13)",
        false},
       {kMinigun, 15, "Right hand: Mini-gun", "+25 ammo ($5)", "+1 damage ($2)", "Sell ($13)",
        false}},
      {false,
       {kPulse, 8, "Left hand: Pulse rifle", "+5 ammo ($2)", "+4 damage ($5)", "Sell ($7)", true},
       {kMp5, 5, "Right hand: MP5", "+10 ammo ($1)", "+1 damage ($3)", "Sell ($4)", false}},
  };
  constexpr int kNode = 2;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.left.caption + " / " + r.right.caption);
    for (int n = 1; n <= kNodes; ++n) g.st.unitname[n].clear();
    if (r.heroes) {
      placeBonusHeroes();
    } else {
      calcbonuses(g);
    }
    pickmeadulm(g, kNode);
    arm(kNode, kLeftHand, r.left.kind);
    arm(kNode, kRightHand, r.right.kind);
    g.st.gunvalue[leftRecord(kNode)] = r.left.value;
    g.st.gunvalue[rightRecord(kNode)] = r.right.value;
    g.st.money = 0;
    pressNode(kNode);
    EXPECT_FALSE(shown("Frame1"));
    EXPECT_FALSE(shown("Frame3"));
    EXPECT_TRUE(shown("Frame4"));
    EXPECT_TRUE(shown("Frame5"));
    EXPECT_EQ(caption("Frame4"), r.left.caption);
    EXPECT_EQ(caption("Command17"), r.left.ammo);
    EXPECT_EQ(caption("Command18"), r.left.damage);
    EXPECT_EQ(caption("Command8"), r.left.sale);
    EXPECT_EQ(shown("Command9"), r.left.toggle);
    EXPECT_EQ(caption("Frame5"), r.right.caption);
    EXPECT_EQ(caption("Command15"), r.right.ammo);
    EXPECT_EQ(caption("Command16"), r.right.damage);
    EXPECT_EQ(caption("Command12"), r.right.sale);
    EXPECT_EQ(shown("Command11"), r.right.toggle);
    EXPECT_FALSE(enabled("Command10")) << "an armed unit cannot be sold";
  }
}

// Each upgrade button is enabled from exactly its own price, in each hand apart: the money stands
// at some of the four prices and below the others.
TEST_F(Ui, UpgradeButtonsEnableByTheirOwnHandsPrices) {
  placeBonusHeroes();
  struct Row {
    int left, right;
    double money;
    bool leftAmmo, leftDamage, rightAmmo, rightDamage;
  } rows[] = {
      // Pulse rifle 1.75 / 4, Mini-gun 4 / 1.75.
      {kPulse, kMinigun, 1.75, true, false, false, true},
      {kMinigun, kPulse, 1.75, false, true, true, false},
      // MP5 1 / 2.5, Shotgun 4 / 1.75, Sniper 4 / 3.
      {kMp5, kShotgun, 2.5, true, true, false, true},
      {kSniper, kMp5, 2.99, false, false, true, true},
      {kSniper, kShotgun, 3, false, true, false, true},
  };
  constexpr int kNode = 3;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.left) + " / " + std::to_string(r.right));
    pickmeadulm(g, kNode);
    arm(kNode, kLeftHand, r.left);
    arm(kNode, kRightHand, r.right);
    g.st.money = r.money;
    pressNode(kNode);
    EXPECT_EQ(enabled("Command17"), r.leftAmmo);
    EXPECT_EQ(enabled("Command18"), r.leftDamage);
    EXPECT_EQ(enabled("Command15"), r.rightAmmo);
    EXPECT_EQ(enabled("Command16"), r.rightDamage);
  }
}

// Both boxes at once, every kind in each hand that can hold it, rounds below the clip.
TEST_F(Ui, InformationBoxesOfBothHands) {
  struct Gun {
    int kind, mode;
    double rounds, clip, damage;
  };
  struct Row {
    Gun left, right;
    QStringList leftLines, rightLines;
  } rows[] = {
      {{kMp5, 2, 37, 40, 3},
       {kShotgun, 1, 4, 8, 26},
       {"- Burst weapon", "- 37/40 bullets in gun", "- Bullet damage: [ 3 ]"},
       {"- Single shot weapon", "- 4/8 bullets in gun", "- Bullet damage: [ 26 ]"}},
      {{kPulse, 1, 9.9, 18, 15.5},
       {kPulse, 2, 3, 15, 19},
       {"- Single shot weapon", "- 9/18 bullets in gun", "- Bullet damage: [15.5+7.75]"},
       {"- Burst weapon", "- 3/15 bullets in gun", "- Bullet damage: [ 19 ]"}},
      {{kMinigun, 3, 99, 125, 6},
       {kMp5, 2, 12.7, 48.6, 4.5},
       {"- Full-auto weapon", "- 99/125 bullets in gun", "- Bullet damage: [ 6 ]"},
       {"- Burst weapon", "- 12/48 bullets in gun", "- Bullet damage: [ 4.5 ]"}},
      {{kSniper, 1, 1, 2.2, 17.5},
       {kMinigun, 3, 0, 100, 5},
       {"- Single shot weapon", "- 1/2 bullets in gun", "- Bullet damage: [ 17.5 ]"},
       {"- Full-auto weapon", "- RELOADING...", "- Bullet damage: [ 5 ]"}},
      {{kPulse, 2, 0, 15, 15},
       {kPulse, 1, 5, 6, 16},
       {"- Burst weapon", "- RELOADING...", "- Bullet damage: [ 15 ]"},
       {"- Single shot weapon", "- 5/6 bullets in gun", "- Bullet damage: [16+8]"}},
  };
  constexpr int kNode = 5;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.leftLines.join(" ").toStdString());
    pickmeadulm(g, kNode);
    for (const auto& [gun, rec] :
         {std::pair{r.left, leftRecord(kNode)}, std::pair{r.right, rightRecord(kNode)}}) {
      g.st.guntype[rec] = gun.kind;
      g.st.gunmode[rec] = gun.mode;
      g.st.gunammo[rec] = gun.rounds;
      g.st.gunclip[rec] = gun.clip;
      g.st.gundamage[rec] = gun.damage;
    }
    pressNode(kNode);
    EXPECT_EQ(lines("Picture3"), r.leftLines);
    EXPECT_EQ(lines("Picture4"), r.rightLines);
  }

  // A kind that a hand cannot hold leaves its box as it was.
  g.st.guntype[leftRecord(kNode)] = kShotgun;
  g.st.guntype[rightRecord(kNode)] = kSniper;
  pi->dopicture3();
  pi->dopicture4();
  EXPECT_EQ(lines("Picture3"), rows[4].leftLines);
  EXPECT_EQ(lines("Picture4"), rows[4].rightLines);
}

// The tick reprints the box of each armed hand, whichever hand it is, while the other is empty.
TEST_F(Ui, TheTickReprintsEachHandsBox) {
  struct Row {
    int hand;
    int kind;
    const char* box;
    int rec;
    QStringList after;
  } rows[] = {
      {kLeftHand,
       kMinigun,
       "Picture3",
       leftRecord(6),
       {"- Full-auto weapon", "- 77/100 bullets in gun", "- Bullet damage: [ 5 ]"}},
      {kRightHand,
       kShotgun,
       "Picture4",
       rightRecord(6),
       {"- Single shot weapon", "- 3/6 bullets in gun", "- Bullet damage: [ 25 ]"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    pickmeadulm(g, 6);
    arm(6, r.hand, r.kind);
    pressNode(6);
    g.st.gunammo[r.rec] = r.rec == leftRecord(6) ? 77 : 3;
    ASSERT_TRUE(timer1Tick(g));
    EXPECT_EQ(lines(r.box), r.after);
  }
}

}  // namespace
}  // namespace vh::uitest
