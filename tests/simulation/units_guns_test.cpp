/*
 * Checks how guns reach a node's two hands, what placing a unit resets, and the fixed tables
 * behind firing and the unit panel. The Arming tests run on a wired game: they plant values in its
 * state, call the rule, then read back the gun and unit arrays, the sound log and the count of
 * random draws. A hand maps to one record in the gun arrays, so a node number and a hand decide
 * which index a test inspects. The GunTables tests need no game and compare lookups with figures
 * written out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/units.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::WiredGame;

// GoogleTest builds a new fixture for each test, so guns, bonuses and log entries never carry over
// from one to the next. st() returns a reference into w, so writes through it change the game the
// rules run on.
class Arming : public ::testing::Test {
 protected:
  void SetUp() override { simtest::setUpMap(w.g); }
  GameState& st() { return w.g.st; }
  WiredGame w;
};

TEST_F(Arming, NewGunPerKindAndHand) {
  givegun(w.g, 5, kMp5, kRightHand);
  // Node 5 owns records 9 (2 * 5 - 1, right hand) and 10 (left hand).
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

// Every gun kind as the shop sells it: its name, the hands it is offered for, and what givegun
// writes with no hero and with the heroes that move clip, value and damage.
TEST_F(Arming, BonusesAreReadAtPurchase) {
  struct Bought {
    double clip, value, damage;
  };
  struct Case {
    int kind;
    const char* name;
    int mode;
    bool right, left;  // offered for
    Bought plain;
    // For the mini-gun: clip 100 * 1.2 = 120, value 15 - 2 = 13, damage 5 + 0.5 = 5.5. Clips are
    // not rounded, so the sniper rifle holds 1.2 rounds and the shotgun the exact double that 6 *
    // 1.2 yields.
    Bought heroes;  // ammofactor 1.2, gundiscount 2, damagebonus 0.5
  } cases[] = {
      {kMinigun, "Mini-gun", kFullAuto, true, true, {100, 15, 5}, {120, 13, 5.5}},
      {kMp5, "MP5", kBurst, true, true, {40, 5, 3}, {48, 3, 3.5}},
      {kPulse, "Pulse rifle", kSingleShot, true, true, {15, 8, 15}, {18, 6, 15.5}},
      {kSniper, "Sniper rifle", kSingleShot, false, true, {1, 15, 15}, {1.2, 13, 15.5}},
      {kShotgun, "Shotgun", kSingleShot, true, false, {6, 15, 25}, {7.199999999999999, 13, 25.5}},
  };
  // Pins both ends of the kind range, so that 6 below really is one past the last gun.
  ASSERT_EQ(kMinigun, 1);
  ASSERT_EQ(kShotgun, 5);
  EXPECT_EQ(gunKind(kNoGun), nullptr);
  EXPECT_EQ(gunKind(6), nullptr);
  // Each case takes a node of its own, because givegun leaves an armed hand alone and a reused
  // node would keep its earlier gun. Five kinds in two passes use nodes 1 to 10.
  int node = 1;
  for (bool withHeroes : {false, true}) {
    st().herobonuses = baseBonuses();
    if (withHeroes) {
      st().herobonuses.ammofactor = 1.2;
      st().herobonuses.gundiscount = 2;
      st().herobonuses.damagebonus = 0.5;
    }
    for (const auto& c : cases) {
      const Bought& want = withHeroes ? c.heroes : c.plain;
      // Both hands are armed whatever the offer says: givegun puts a sniper rifle in the right
      // hand although the shop lists it only for the left.
      for (int e : {kRightHand, kLeftHand}) {
        givegun(w.g, node, c.kind, e);
        // Worked out here rather than through gunRecord, so an error in that function cannot hide
        // one in givegun.
        const int r = e == kLeftHand ? 2 * node : 2 * node - 1;
        const std::string what = std::string(c.name) + (e == kLeftHand ? " left" : " right") +
                                 (withHeroes ? " with heroes" : "");
        EXPECT_EQ(st().guntype[r], c.kind) << what;
        EXPECT_EQ(st().gunclip[r], want.clip) << what;
        EXPECT_EQ(st().gunammo[r], want.clip) << what;
        EXPECT_EQ(st().gunvalue[r], want.value) << what;
        EXPECT_EQ(st().gundamage[r], want.damage) << what;
        EXPECT_EQ(st().gunmode[r], c.mode) << what;
        EXPECT_EQ(st().gunreload[r], 0) << what;
        EXPECT_EQ(st().guncooldown[r], 0) << what;
      }
      ++node;
      const GunKind* k = gunKind(c.kind);
      ASSERT_NE(k, nullptr) << c.name;
      EXPECT_EQ(k->name, c.name);
      EXPECT_EQ(k->right, c.right) << c.name;
      EXPECT_EQ(k->left, c.left) << c.name;
      // The offer is held twice, as flags on the gun kind and as buy lists on the hands, and the
      // two must agree for every kind.
      for (const Hand& h : hands) {
        bool listed = false;
        for (const auto& buy : h.buy) listed = listed || buy.kind == c.kind;
        EXPECT_EQ(listed, h.e == kLeftHand ? c.left : c.right) << c.name << " hand " << h.e;
      }
    }
  }
  // Two ammunition heroes.
  st().herobonuses.ammofactor = 1 + 0.2 + 0.2;
  // Ammunition bonuses add up: 100 * 1.4 = 140, where multiplying 1.2 by 1.2 would give 144. Node
  // 20 is still unarmed, and its hands are records 39 and 40.
  givegun(w.g, 20, kMinigun, kRightHand);
  givegun(w.g, 20, kSniper, kLeftHand);
  EXPECT_EQ(st().gunclip[39], 140);
  EXPECT_EQ(st().gunclip[40], 1.4);
}

// Which record and which controls of the unit panel belong to each hand.
TEST(GunTables, Hands) {
  struct Want {
    int e;
    const char *frameEmpty, *frameArmed, *infoBox;
    std::pair<const char*, int> buy[4];
    const char *ammo, *damage, *sale, *toggle;
  } want[] = {
      {kRightHand, "Frame3", "Frame5", "Picture4",
       {{"Command7", kMp5}, {"Command6", kPulse}, {"Command5", kMinigun}, {"Command26", kShotgun}},
       "Command15", "Command16", "Command12", "Command11"},
      {kLeftHand, "Frame1", "Frame4", "Picture3",
       {{"Command2", kMp5}, {"Command3", kPulse}, {"Command4", kMinigun}, {"Command19", kSniper}},
       "Command17", "Command18", "Command8", "Command9"},
  };
  // The hand constants serve as indexes into hands and as the addend in the record formula, so
  // their values matter.
  ASSERT_EQ(kRightHand, 0);
  ASSERT_EQ(kLeftHand, 1);
  for (int i = 0; i < 2; ++i) {
    const Hand& h = hands[i];
    const Want& x = want[i];
    EXPECT_EQ(h.e, x.e);
    EXPECT_EQ(h.frameEmpty, x.frameEmpty) << i;
    EXPECT_EQ(h.frameArmed, x.frameArmed) << i;
    EXPECT_EQ(h.infoBox, x.infoBox) << i;
    // Buy entries are compared position by position, so their order in the table counts too.
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(h.buy[b].button, x.buy[b].first) << i;
      EXPECT_EQ(h.buy[b].kind, x.buy[b].second) << x.buy[b].first;
    }
    EXPECT_EQ(h.ammoUpgrade, x.ammo) << i;
    EXPECT_EQ(h.damageUpgrade, x.damage) << i;
    EXPECT_EQ(h.sale, x.sale) << i;
    EXPECT_EQ(h.modeToggle, x.toggle) << i;
  }
  // Hand e of node n is record 2n - 1 + e.
  EXPECT_EQ(gunRecord(1, kRightHand), 1);
  EXPECT_EQ(gunRecord(1, kLeftHand), 2);
  EXPECT_EQ(gunRecord(149, kRightHand), 297);
  EXPECT_EQ(gunRecord(149, kLeftHand), 298);
}

TEST_F(Arming, ArmedHandIsLeftAlone) {
  givegun(w.g, 3, kMinigun, kLeftHand);
  // 17 differs from a full clip of 100, so a refill would show up. Record 6 is node 3's left hand.
  st().gunammo[6] = 17;
  // Drops the sound of the first purchase, so an empty log afterwards proves the refused one was
  // silent.
  w.log.clear();
  const GameState before = st();
  givegun(w.g, 3, kMp5, kLeftHand);
  EXPECT_EQ(st(), before);
  EXPECT_TRUE(w.log.empty());
}

TEST_F(Arming, KindZeroKeepsTheRecordButPlays) {
  // Planted leftovers in node 1's right-hand record, which an empty purchase must not overwrite.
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
    // Set again for every case, since the previous placement cleared the target and both guns.
    // Node 7's hands are records 13 and 14.
    st().unitfacing[7] = 12.5;
    st().unitwantfacing[7] = 13;
    st().unittarget[7] = 40;
    st().targetdist[7] = 100;
    st().guntype[13] = kMp5;
    st().guntype[14] = kSniper;
    st().gunammo[14] = 3;
    // The draw counter is cumulative, so only the difference belongs to this call.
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
  // Builds on the placement above: name and sheet must survive from hero 8 while the newly planted
  // target and left-hand gun go.
  st().unittarget[11] = 5;
  pickmeahero(w.g, 11, 21);
  EXPECT_EQ(st().unitname[11], "Dravecki");
  EXPECT_EQ(st().unitsheet[11], 24);
  EXPECT_EQ(st().guntype[22], 0);
  EXPECT_EQ(st().unittarget[11], 0);
}

// The cooldown of every gun and mode, the pauses of the burst guns, and the pairings that set none.
TEST(GunTables, CooldownsAndPauses) {
  struct Case {
    int type, mode;
    // The expected value is a base times firedelay, unrounded, as in 6 * 1.1. For the MP5 and the
    // burst-mode pulse rifle, a count divisible by 5, zero included, brings the longer pause: 39
    // left gives 6, 35 gives 17.
    double roundsLeft, firedelay, want;
  } cases[] = {
      {kMinigun, kFullAuto, 99, 1, 3},
      {kMinigun, kFullAuto, 95, 1, 3},  // full-auto never pauses
      {kMp5, kBurst, 39, 1, 6},
      {kMp5, kBurst, 35, 1, 17},
      {kMp5, kBurst, 0, 1, 17},
      {kMp5, kSingleShot, 35, 1, 17},  // the pause holds in any mode but full-auto
      {kPulse, kBurst, 14, 1, 6},
      {kPulse, kBurst, 10, 1, 20},
      {kPulse, kSingleShot, 14, 1, 20},
      {kPulse, kSingleShot, 10, 1, 20},
      {kSniper, kSingleShot, 0, 1, 40},
      {kSniper, kSingleShot, 5, 1, 40},
      {kShotgun, kSingleShot, 5, 1, 15},
      {kShotgun, kBurst, 4, 1, 15},
      {kShotgun, kFullAuto, 3, 1, 15},
      {kMp5, kBurst, 39, 1.1, 6.6000000000000005},
      {kPulse, kSingleShot, 3, 1.2000000000000002, 24.000000000000004},
      {kMinigun, kFullAuto, 99, 0.9, 3 * 0.9},
      {kMp5, kBurst, 35, 0.9, 17 * 0.9},
      {kPulse, kBurst, 10, 0.8, 20 * 0.8},
      {kSniper, kSingleShot, 0, 0.9, 40 * 0.9},
      {kShotgun, kSingleShot, 0, 0.8, 15 * 0.8},
      {kMp5, kBurst, 4.5, 1, 6},  // a fractional count never starts the pause
  };
  for (const auto& c : cases) {
    const auto got = shotCooldown(c.type, c.mode, c.roundsLeft, c.firedelay);
    // Stops the test before an empty result is dereferenced on the next line.
    ASSERT_TRUE(got) << c.type << "/" << c.mode;
    EXPECT_EQ(*got, c.want) << c.type << "/" << c.mode << " left " << c.roundsLeft;
  }
  // Pairings the shop never makes set no cooldown.
  const std::pair<int, int> none[] = {{kMp5, kSingleShot}, {kMp5, kFullAuto},
                                      {kMinigun, kSingleShot}, {kMinigun, kBurst},
                                      {kPulse, kFullAuto}, {kSniper, kBurst},
                                      {kSniper, kFullAuto}, {kNoGun, kSingleShot}};
  // Three rounds left keeps clear of the burst pause; at 35 the MP5 in single-shot mode would get
  // 17 instead of nothing.
  for (const auto& [type, mode] : none) {
    EXPECT_FALSE(shotCooldown(type, mode, 3, 1)) << type << "/" << mode;
  }
  EXPECT_FALSE(fireCooldownBase(kNoGun, kSingleShot));
}

TEST(GunTables, FireModes) {
  // The mode numbers are pinned because the texts below are looked up by plain number; 0 and 4,
  // just outside the range, give an empty text.
  EXPECT_EQ(kSingleShot, 1);
  EXPECT_EQ(kBurst, 2);
  EXPECT_EQ(kFullAuto, 3);
  EXPECT_EQ(firemodeText(1), "- Single shot weapon");
  EXPECT_EQ(firemodeText(2), "- Burst weapon");
  EXPECT_EQ(firemodeText(3), "- Full-auto weapon");
  EXPECT_EQ(firemodeText(0), "");
  EXPECT_EQ(firemodeText(4), "");
}

}  // namespace
}  // namespace vh
