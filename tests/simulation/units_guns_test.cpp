#include <gtest/gtest.h>

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/units.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::WiredGame;

class Arming : public ::testing::Test {
 protected:
  void SetUp() override { simtest::setUpMap(w.g); }
  GameState& st() { return w.g.st; }
  WiredGame w;
};

TEST_F(Arming, NewGunPerKindAndHand) {
  givegun(w.g, 5, kMp5, kRightHand);
  const int r = 9;
  EXPECT_EQ(st().guntype[r], kMp5);
  EXPECT_EQ(st().gunmode[r], kBurst);
  EXPECT_EQ(st().gunammo[r], 40);
  EXPECT_EQ(st().gunclip[r], 40);
  EXPECT_EQ(st().gundamage[r], 3);
  EXPECT_EQ(st().gunvalue[r], 5);
  EXPECT_EQ(st().gunreload[r], 0);
  EXPECT_EQ(st().guncooldown[r], 0);
  EXPECT_EQ(w.only("sound"), simtest::Log{"sound reload"});

  givegun(w.g, 5, kSniper, kLeftHand);
  EXPECT_EQ(st().guntype[10], kSniper);
  EXPECT_EQ(st().gunmode[10], kSingleShot);
}

TEST_F(Arming, BonusesAreReadAtPurchase) {
  struct Case {
    int kind;
    double clip;    // with ammofactor 1.2
    double value;   // with gundiscount 2
    double damage;  // with damagebonus 0.5
    int mode;
  } cases[] = {
      {kMinigun, 120, 13, 5.5, kFullAuto},
      {kMp5, 48, 3, 3.5, kBurst},
      {kPulse, 18, 6, 15.5, kSingleShot},
      {kSniper, 1.2, 13, 15.5, kSingleShot},
      {kShotgun, 7.199999999999999, 13, 25.5, kSingleShot},
  };
  st().herobonuses.ammofactor = 1.2;
  st().herobonuses.gundiscount = 2;
  st().herobonuses.damagebonus = 0.5;
  int node = 1;
  for (const auto& c : cases) {
    givegun(w.g, node, c.kind, kLeftHand);
    const int r = 2 * node;
    EXPECT_EQ(st().gunclip[r], c.clip) << c.kind;
    EXPECT_EQ(st().gunammo[r], c.clip) << c.kind;
    EXPECT_EQ(st().gunvalue[r], c.value) << c.kind;
    EXPECT_EQ(st().gundamage[r], c.damage) << c.kind;
    EXPECT_EQ(st().gunmode[r], c.mode) << c.kind;
    ++node;
  }
  // Two ammunition heroes.
  st().herobonuses.ammofactor = 1 + 0.2 + 0.2;
  givegun(w.g, 20, kMinigun, kRightHand);
  givegun(w.g, 20, kSniper, kLeftHand);
  EXPECT_EQ(st().gunclip[39], 140);
  EXPECT_EQ(st().gunclip[40], 1.4);
}

TEST_F(Arming, ArmedHandIsLeftAlone) {
  givegun(w.g, 3, kMinigun, kLeftHand);
  st().gunammo[6] = 17;
  w.log.clear();
  const GameState before = st();
  givegun(w.g, 3, kMp5, kLeftHand);
  EXPECT_EQ(st(), before);
  EXPECT_TRUE(w.log.empty());
}

TEST_F(Arming, KindZeroKeepsTheRecordButPlays) {
  st().gunmode[1] = 3;
  st().gunammo[1] = 12;
  st().gunvalue[1] = 7;
  givegun(w.g, 1, kNoGun, kRightHand);
  givegun(w.g, 1, kNoGun, kLeftHand);
  EXPECT_EQ(st().guntype[1], 0);
  EXPECT_EQ(st().gunmode[1], 3);
  EXPECT_EQ(st().gunammo[1], 12);
  EXPECT_EQ(st().gunvalue[1], 7);
  EXPECT_EQ(w.only("sound"), (simtest::Log{"sound reload", "sound reload"}));
}

TEST_F(Arming, DulmMakesExactlyOneDrawForItsSheet) {
  struct Case {
    double draw;
    int sheet;
  } cases[] = {{0.0, 16}, {0.4999, 16}, {0.5, 17}, {0.99, 17}};
  for (const auto& c : cases) {
    st().unitfacing[7] = 12.5;
    st().unitwantfacing[7] = 13;
    st().unittarget[7] = 40;
    st().targetdist[7] = 100;
    st().guntype[13] = kMp5;
    st().guntype[14] = kSniper;
    st().gunammo[14] = 3;
    const auto draws = w.g.rng.draws();
    w.g.rng.script({c.draw});
    pickmeadulm(w.g, 7);
    EXPECT_EQ(w.g.rng.draws() - draws, 1u);
    EXPECT_EQ(st().unitsheet[7], c.sheet) << c.draw;
    EXPECT_EQ(st().unitname[7], "Dulm");
    EXPECT_EQ(st().unittarget[7], 0);
    EXPECT_EQ(st().targetdist[7], 0);
    EXPECT_EQ(st().guntype[13], 0);
    EXPECT_EQ(st().guntype[14], 0);
    EXPECT_EQ(st().gunammo[14], 3);  // only the kind is cleared
    EXPECT_EQ(st().unitfacing[7], 12.5);
    EXPECT_EQ(st().unitwantfacing[7], 13);
  }
}

TEST_F(Arming, HeroPlacementDrawsNothing) {
  st().guntype[21] = kMp5;
  st().unittarget[11] = 3;
  const auto draws = w.g.rng.draws();
  pickmeahero(w.g, 11, 8);
  EXPECT_EQ(w.g.rng.draws(), draws);
  EXPECT_EQ(st().unitname[11], "Dravecki");
  EXPECT_EQ(st().unitsheet[11], 24);
  EXPECT_EQ(st().guntype[21], 0);
  EXPECT_EQ(st().unittarget[11], 0);

  // A number that is no hero clears the target and the hands and nothing more.
  st().guntype[22] = kPulse;
  st().unittarget[11] = 5;
  pickmeahero(w.g, 11, 21);
  EXPECT_EQ(st().unitname[11], "Dravecki");
  EXPECT_EQ(st().unitsheet[11], 24);
  EXPECT_EQ(st().guntype[22], 0);
  EXPECT_EQ(st().unittarget[11], 0);
}

TEST(GunTables, CooldownsAndPauses) {
  struct Case {
    int type, mode;
    double roundsLeft, firedelay, want;
  } cases[] = {
      {kMinigun, kFullAuto, 99, 1, 3},
      {kMp5, kBurst, 39, 1, 6},
      {kMp5, kBurst, 35, 1, 17},
      {kMp5, kBurst, 0, 1, 17},
      {kPulse, kBurst, 14, 1, 6},
      {kPulse, kBurst, 10, 1, 20},
      {kPulse, kSingleShot, 14, 1, 20},
      {kPulse, kSingleShot, 10, 1, 20},
      {kSniper, kSingleShot, 0, 1, 40},
      {kShotgun, kSingleShot, 5, 1, 15},
      {kMp5, kBurst, 39, 1.1, 6.6000000000000005},
      {kPulse, kSingleShot, 3, 1.2000000000000002, 24.000000000000004},
      {kMp5, kBurst, 4.5, 1, 6},  // a fractional count never starts the pause
  };
  for (const auto& c : cases) {
    const auto got = shotCooldown(c.type, c.mode, c.roundsLeft, c.firedelay);
    ASSERT_TRUE(got) << c.type << "/" << c.mode;
    EXPECT_EQ(*got, c.want) << c.type << "/" << c.mode << " left " << c.roundsLeft;
  }
  EXPECT_FALSE(shotCooldown(kMp5, kSingleShot, 3, 1));
  EXPECT_FALSE(fireCooldownBase(kNoGun, kSingleShot));
  EXPECT_EQ(*reloadTime(kPulse, kLeftHand), 100);
  EXPECT_EQ(*reloadTime(kPulse, kRightHand), 50);
  EXPECT_EQ(*reloadTime(kMinigun, kRightHand), 150);
  EXPECT_EQ(firemodeText(kBurst), "- Burst weapon");
}

}  // namespace
}  // namespace vh
