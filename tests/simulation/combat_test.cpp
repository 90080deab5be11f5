/*
 * Drives nodestep, which runs one tick of one node, against units and zombies placed by hand, then
 * reads the game state and the logged sounds. The tests cover how a target is picked and kept,
 * what shots cost and do, the rhythm of cooldowns and reloads, turning, contact with zombies and
 * the two traps. Setup goes in a fixed order: the map, the unit's name, its guns, and then the
 * changes to ammo, cooldown or mode, because givegun fills the gun record. Most tables build a new
 * game for each case, so no cooldown or target carries over. A node n has its right gun in record
 * 2n - 1 and its left in 2n.
 */
#include "simulation/combat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulation/facing.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/units.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::Log;

// Node 1 sees every zombie; node 2 sees only the edges into the centre from 18 and 20.
class Combat : public ::testing::Test {
 protected:
  void SetUp() override {
    simtest::setUpMap(w.g);
    s().zombiebasehp = 4;
    s().zombiespeed = 5;
  }
  GameState& s() { return w.g.st; }

  // A living zombie in slot z at (x, y) walking the edge 18 -> 27.
  void zombie(int z, double x, double y, double hp = 1000, Whole type = kNormalZombie) {
    // Burn and crippling are not set here, so tests that need them write them after this call.
    // Other slots are left as they are.
    s().zombietype[z] = type;
    s().zombiex[z] = x;
    s().zombiey[z] = y;
    s().zombiehp[z] = hp;
    s().zombielaststage[z] = 18;
    s().zombiestage[z] = 27;
    // The count only grows, so zombies can be placed in any slot order. A test that wants a slot
    // beyond the count must lower it afterwards.
    if (z > s().zombiecount) s().zombiecount = z;
  }
  // A dulm on node n already facing (and wanting) facing f.
  void unit(int n, double f, int left = kNoGun, int right = kNoGun, std::string name = "Dulm") {
    // The name is written directly and no bonuses are worked out; a test that needs a hero's bonus
    // calls calcbonuses after this.
    s().unitname[n] = name;
    s().unitfacing[n] = f;
    s().unitwantfacing[n] = f;
    givegun(w.g, n, left, kLeftHand);
    givegun(w.g, n, right, kRightHand);
    // Drops what the setup logged, so later checks see just the sounds and calls of the steps
    // under test.
    w.log.clear();
  }
  // Zombies are placed relative to node 1, so an offset along one axis is also the distance: y1()
  // + 200 is 200 away.
  int x1() const { return nodepositions[1].x; }
  int y1() const { return nodepositions[1].y; }

  simtest::WiredGame w;
};

TEST_F(Combat, ShotOrderAndSounds) {
  unit(1, 0, kMp5, kMinigun);
  zombie(3, x1(), y1() + 200, 8);  // straight below: facing 0
  nodestep(w.g, 1);
  // Left first: its shot takes 3 and cripples; the right gun's 5 kills.
  const Log sounds = w.only("sound");
  ASSERT_EQ(sounds.size(), 5u);
  EXPECT_EQ(sounds[0], "sound mp5");
  EXPECT_EQ(sounds[1], "sound zhit");
  EXPECT_EQ(sounds[2], "sound minigun");
  EXPECT_EQ(sounds[3], "sound zhit");
  // rfind with position 0 tests for a prefix; the rest of the death sound's name is left open.
  EXPECT_EQ(sounds[4].rfind("sound zdead ", 0), 0u);
  EXPECT_EQ(s().zombietype[3], kDeadZombie);
  EXPECT_EQ(s().zombiehp[3], 0);
  EXPECT_EQ(s().zombiecripple[3], 0.1);
  // The kill clears the target within the same tick, not at the next scan.
  EXPECT_EQ(s().unittarget[1], 0);
  EXPECT_EQ(s().unitpose[1], kPoseFired);
  // Record 2 is the left MP5, down from 40 rounds, and record 1 the right Mini-gun, down from 100.
  // Both spent a round, since the zombie had 8 - 3 = 5 hit points left for the second gun.
  EXPECT_EQ(s().gunammo[2], 39);
  EXPECT_EQ(s().gunammo[1], 99);
  EXPECT_EQ(s().guncooldown[2], 6);
  EXPECT_EQ(s().guncooldown[1], 3);
}

// The left Pulse takes all 22.5 hit points, so the right gun finds no living target and keeps its
// 100 rounds.
TEST_F(Combat, LeftKillLeavesTheRightGunIdle) {
  unit(1, 0, kPulse, kMinigun);
  zombie(3, x1(), y1() + 200, 22.5);
  nodestep(w.g, 1);
  EXPECT_EQ(s().zombiehp[3], 0);  // a single Pulse shot deals 1.5 times its damage
  EXPECT_EQ(s().zombietype[3], kDeadZombie);
  EXPECT_EQ(s().gunammo[1], 100);
  EXPECT_EQ(s().gunammo[2], 14);
}

// The tick of each shot while the target stays alive, over `ticks` node steps.
std::vector<int> shotTicks(simtest::WiredGame& w, int node, int rec, int ticks) {
  std::vector<int> out;
  for (int t = 0; t < ticks; ++t) {
    const double before = w.g.st.gunammo[rec];
    nodestep(w.g, node);
    // A shot is seen as a drop in ammo. A tick that both refills the clip and fires ends with more
    // rounds than before and is not counted, so callers look at shots before the first reload.
    if (w.g.st.gunammo[rec] < before) out.push_back(t);
  }
  return out;
}

// The gun's delay times firedelay counts down by whole ticks, so a fraction costs a full tick
// more: 6 x 1.1 = 6.6 gives 7 and 6 x 0.8 = 4.8 gives 5. Rounding in doubles matters too: 20 x
// 1.2000000000000002 is just above 24 and takes 25 ticks, while 20 x 1.1 comes out as exactly 22.
TEST_F(Combat, CooldownProductsDecideTheRhythm) {
  struct Case {
    int kind, mode, hand;
    double firedelay;
    int interval;
  } cases[] = {
      {kMinigun, kFullAuto, kLeftHand, 1, 3},
      {kMinigun, kFullAuto, kLeftHand, 0.9, 3},
      {kMp5, kBurst, kRightHand, 1, 6},
      {kMp5, kBurst, kRightHand, 1.1, 7},
      {kMp5, kBurst, kRightHand, 0.9, 6},
      {kMp5, kBurst, kRightHand, 0.8, 5},
      {kPulse, kSingleShot, kLeftHand, 1, 20},
      {kPulse, kSingleShot, kLeftHand, 1.1, 22},
      {kPulse, kSingleShot, kLeftHand, 1.2000000000000002, 25},
      {kPulse, kSingleShot, kLeftHand, 1 - 0.1 - 0.1, 16},
      {kSniper, kSingleShot, kLeftHand, 1, 40},
      {kShotgun, kSingleShot, kRightHand, 1, 15},
  };
  for (const auto& c : cases) {
    simtest::WiredGame w2;
    simtest::setUpMap(w2.g);
    GameState& st = w2.g.st;
    st.unitname[1] = "Dulm";
    givegun(w2.g, 1, c.kind, c.hand);
    const int rec = gunRecord(1, c.hand);
    st.gunmode[rec] = c.mode;
    st.gunammo[rec] = 4;  // no pause between the first two shots
    st.herobonuses.firedelay = c.firedelay;
    st.zombietype[1] = kNormalZombie;
    st.zombiecount = 1;
    st.zombiex[1] = nodepositions[1].x;
    st.zombiey[1] = nodepositions[1].y + 80;
    // Far more hit points than the shots can take, so the target stays alive and the rhythm never
    // waits for a new one.
    st.zombiehp[1] = 1e9;
    const auto ticks = shotTicks(w2, 1, rec, 60);
    ASSERT_GE(ticks.size(), 2u) << c.kind << " " << c.firedelay;
    EXPECT_EQ(ticks[1] - ticks[0], c.interval) << c.kind << " " << c.firedelay;
  }
}

// In burst mode the long pause follows the shot that leaves 5 rounds and the one that leaves none;
// the shots between them set a cooldown of 6 for both guns.
TEST_F(Combat, BurstPausesAndReload) {
  struct Case {
    int kind;
    double pause;
    const char* empty;
    double reload;
  } cases[] = {{kMp5, 17, "sound noammo1", 50}, {kPulse, 20, "sound noammo1", 100}};
  for (const auto& c : cases) {
    simtest::WiredGame w2;
    simtest::setUpMap(w2.g);
    GameState& st = w2.g.st;
    st.unitname[1] = "Dulm";
    givegun(w2.g, 1, c.kind, kLeftHand);
    st.gunmode[2] = kBurst;
    st.gunammo[2] = 6;
    st.herobonuses.reloadfactor = 0.8;
    st.zombietype[1] = kNormalZombie;
    st.zombiecount = 1;
    st.zombiex[1] = nodepositions[1].x;
    st.zombiey[1] = nodepositions[1].y + 80;
    st.zombiehp[1] = 1e9;
    std::vector<double> cooldowns;
    // Stops at the shot that empties the clip. The limit of 200 merely ends the loop if the gun
    // stops firing.
    for (int t = 0; t < 200 && st.gunammo[2] > 0; ++t) {
      const double before = st.gunammo[2];
      w2.log.clear();
      nodestep(w2.g, 1);
      // Read right after the shot, before later ticks count it down, so the value is the full
      // cooldown.
      if (st.gunammo[2] < before) cooldowns.push_back(st.guncooldown[2]);
    }
    // Rounds left 5, 4, 3, 2, 1, 0.
    EXPECT_EQ(cooldowns, (std::vector<double>{c.pause, 6, 6, 6, 6, c.pause})) << c.kind;
    EXPECT_EQ(st.gunreload[2], c.reload * 0.8);
    // The log was cleared before the last step, so this covers the shot that emptied the clip and
    // nothing earlier.
    EXPECT_EQ(w2.only("sound noammo"), Log{c.empty});
    // It fills up again when the countdown reaches 0, with "reload".
    int steps = 0;
    while (st.gunammo[2] <= 0 && steps < 200) {
      // Cleared before each step, so once the loop ends the log holds just the tick in which the
      // clip filled up.
      w2.log.clear();
      nodestep(w2.g, 1);
      ++steps;
    }
    // The countdown started at 50 x 0.8 = 40 for the MP5 and 100 x 0.8 = 80 for the Pulse, and
    // loses one per step.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(c.reload * 0.8)));
    // Full again, and ready: it fires in the tick its reload ends.
    EXPECT_EQ(st.gunammo[2], st.gunclip[2] - 1);
    const Log sounds = w2.only("sound");
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "sound reload");
    EXPECT_EQ(sounds[1], c.kind == kMp5 ? "sound mp5" : "sound pulse");
  }
}

// Each gun in each hand it is sold for fires its last round: the firing and the empty effects, the
// reload countdown of that hand times `reloadfactor`, and the tick the clip is full again.
TEST_F(Combat, ReloadTimesAndEffectsOfEveryGunInEachHand) {
  // The Pulse is the one gun here whose reload depends on the hand: 100 in the left, 50 in the
  // right.
  struct Case {
    int kind, hand;
    double reload;
    const char *fire, *empty;
  } cases[] = {
      {kMinigun, kLeftHand, 150, "minigun", "noammo2"},
      {kMinigun, kRightHand, 150, "minigun", "noammo2"},
      {kMp5, kLeftHand, 50, "mp5", "noammo1"},
      {kMp5, kRightHand, 50, "mp5", "noammo1"},
      {kPulse, kLeftHand, 100, "pulse", "noammo1"},
      {kPulse, kRightHand, 50, "pulse", "noammo1"},
      {kSniper, kLeftHand, 100, "sniper", "noammo3"},
      {kShotgun, kRightHand, 100, "shotgun", "noammo1"},
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(c.fire) + (c.hand == kLeftHand ? " in the left hand" : " in the right hand");
    // Must hold before the next line dereferences the result.
    ASSERT_TRUE(reloadTime(c.kind, c.hand)) << what;
    EXPECT_EQ(*reloadTime(c.kind, c.hand), c.reload) << what;
    // In doubles 1 - 0.2 - 0.2 lies a hair above 0.6, so a reload of 50 becomes just over 30 and
    // takes 31 ticks. Writing 0.6 instead would not test that extra tick.
    for (double reloadfactor : {1.0, 1 - 0.2 - 0.2}) {
      simtest::WiredGame w2;
      simtest::setUpMap(w2.g);
      GameState& st = w2.g.st;
      st.herobonuses.reloadfactor = reloadfactor;
      st.unitname[1] = "Dulm";
      givegun(w2.g, 1, c.kind, c.hand);
      const int rec = gunRecord(1, c.hand);
      st.gunammo[rec] = 1;
      st.zombietype[1] = kNormalZombie;
      st.zombiecount = 1;
      st.zombiex[1] = nodepositions[1].x;
      st.zombiey[1] = nodepositions[1].y + 80;
      st.zombiehp[1] = 1e9;
      w2.log.clear();
      nodestep(w2.g, 1);
      // The order counts: the shot, the hit, then the empty clip.
      EXPECT_EQ(w2.only("sound"),
                (Log{std::string("sound ") + c.fire, "sound zhit", std::string("sound ") + c.empty}))
          << what;
      EXPECT_EQ(st.gunreload[rec], c.reload * reloadfactor) << what << " x " << reloadfactor;
      int ticks = 0;
      // The step that fired is not counted; the first step after it is tick 1. The limit of 400
      // ends the loop if the reload never finishes.
      do {
        w2.log.clear();
        nodestep(w2.g, 1);
        ++ticks;
      } while (w2.only("sound reload").empty() && ticks < 400);
      EXPECT_EQ(ticks, static_cast<int>(std::ceil(c.reload * reloadfactor)))
          << what << " x " << reloadfactor;
    }
  }
}

// What one shot of each gun and mode does to its target, in whichever hand holds it; the damage is
// the record's own, not the kind's.
TEST_F(Combat, HitsOfEveryGunAndModeInEachHand) {
  // With the record's damage set to 7, a single Pulse shot takes 7 x 1.5 = 10.5 while a burst shot
  // takes 7. The MP5 adds 0.1 crippling, and the Sniper adds its whole damage.
  struct Case {
    int kind, mode, hand;
    double hpLost, crippleGained;
  } cases[] = {
      {kMinigun, kFullAuto, kLeftHand, 7, 0},     {kMinigun, kFullAuto, kRightHand, 7, 0},
      {kMp5, kBurst, kLeftHand, 7, 0.1},          {kMp5, kBurst, kRightHand, 7, 0.1},
      {kPulse, kBurst, kLeftHand, 7, 0},          {kPulse, kBurst, kRightHand, 7, 0},
      {kPulse, kSingleShot, kLeftHand, 10.5, 0},  {kPulse, kSingleShot, kRightHand, 10.5, 0},
      {kSniper, kSingleShot, kLeftHand, 7, 7},    {kShotgun, kSingleShot, kRightHand, 7, 0},
      {kShotgun, kBurst, kRightHand, 7, 0},
  };
  for (const auto& c : cases) {
    simtest::WiredGame w2;
    simtest::setUpMap(w2.g);
    GameState& st = w2.g.st;
    st.unitname[1] = "Dulm";
    givegun(w2.g, 1, c.kind, c.hand);
    const int rec = gunRecord(1, c.hand);
    st.gunmode[rec] = c.mode;
    // Written after givegun, so the result shows whether the shot reads the record or the kind's
    // usual damage.
    st.gundamage[rec] = 7;
    st.zombietype[1] = kNormalZombie;
    st.zombiecount = 1;
    st.zombiex[1] = nodepositions[1].x;
    st.zombiey[1] = nodepositions[1].y + 80;
    st.zombiehp[1] = 100;
    // Starts above 0 to show that a shot adds to the crippling rather than replacing it: a Sniper
    // hit gives 0.5 + 7 = 7.5.
    st.zombiecripple[1] = 0.5;
    nodestep(w2.g, 1);
    const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.mode) +
                             (c.hand == kLeftHand ? " left" : " right");
    EXPECT_EQ(st.gunammo[rec], st.gunclip[rec] - 1) << what;
    EXPECT_EQ(st.zombiehp[1], 100 - c.hpLost) << what;
    EXPECT_EQ(st.zombiecripple[1], 0.5 + c.crippleGained) << what;
    EXPECT_EQ(st.unitpose[1], kPoseFired) << what;
  }
}

// The turning step loses 0.4 for a Mini-gun in either hand, whatever the other hand holds, and is
// multiplied by `turnrate`.
TEST_F(Combat, TurnStepByTheMiniGunsInEachHand) {
  // The loss for both hands comes off before turnrate is applied: two Mini-guns at 1.5 turn by (1
  // - 0.4 - 0.4) x 1.5 = 0.3, so 10 becomes 10.3.
  struct Case {
    int left, right;
    double turnrate, from, to;
  } cases[] = {
      {kNoGun, kNoGun, 1, 10, 11},        {kMp5, kMp5, 1, 10, 11},
      {kMinigun, kNoGun, 1, 10, 10.6},    {kNoGun, kMinigun, 1, 10, 10.6},
      {kMinigun, kMp5, 1, 10, 10.6},      {kMp5, kMinigun, 1, 10, 10.6},
      {kMinigun, kMinigun, 1, 10, 10.2},  {kNoGun, kNoGun, 1.5, 10, 11.5},
      {kMinigun, kPulse, 1.5, 10, 10.9},  {kPulse, kMinigun, 1.5, 10, 10.9},
      {kMinigun, kMinigun, 1.5, 10, 10.3},
      {kMinigun, kNoGun, 1.5, 11.9, 12.8}, {kNoGun, kMinigun, 1.5, 11.9, 12.8},
      {kMinigun, kNoGun, 1.5, 12.5, 13},   {kNoGun, kMinigun, 1.5, 12.5, 13},
  };
  for (const auto& c : cases) {
    simtest::WiredGame w2;
    simtest::setUpMap(w2.g);
    GameState& st = w2.g.st;
    st.herobonuses.turnrate = c.turnrate;
    st.unitname[60] = "Dulm";
    givegun(w2.g, 60, c.left, kLeftHand);
    givegun(w2.g, 60, c.right, kRightHand);
    st.unitfacing[60] = c.from;
    // With a step of 0.9, 11.9 reaches 12.8, but 12.5 would overshoot to 13.4 and so stops at 13.
    st.unitwantfacing[60] = 13;
    nodestep(w2.g, 60);
    EXPECT_EQ(st.unitfacing[60], c.to)
        << c.left << "/" << c.right << " turnrate " << c.turnrate << " from " << c.from;
  }
}

// Only a loaded, ready Sniper rifle in the left hand doubles the targeting range; the right gun's
// range guards look at the left hand's Sniper and the right hand's Shotgun, each widened by the
// range bonus.
TEST_F(Combat, RangesByWhatEachHandHolds) {
  // The usual range is 450, the hero adds 50, and the ready left Sniper reaches 900. So at 600 the
  // Sniper gets the unit a target that its right MP5 must still leave alone. A Shotgun in the
  // right hand takes targets at the usual range but fires up to 100, or 150 with the hero; a
  // Shotgun in the left hand does not hold back the right MP5 at 300.
  struct Case {
    int left, right;
    double leftAmmo, leftCooldown, rightAmmo, rightCooldown;
    bool rangeHero;
    double dist;
    bool targeted, rightFires;
  } cases[] = {
      {kSniper, kMp5, 1, 0, 40, 0, false, 600, true, false},
      {kSniper, kMp5, 1, 0, 0, 0, false, 600, true, false},
      {kSniper, kMp5, 1, 0, 40, 5, false, 600, true, false},
      {kMp5, kSniper, 40, 0, 1, 0, false, 600, false, false},
      {kSniper, kMp5, 0, 0, 40, 0, false, 600, false, false},
      {kSniper, kMp5, 1, 5, 40, 0, false, 600, false, false},
      {kSniper, kMp5, 0, 0, 40, 0, true, 500, true, true},
      {kSniper, kMp5, 0, 0, 40, 0, true, 501, false, false},
      {kSniper, kMp5, 1, 0, 40, 0, true, 501, true, false},
      {kNoGun, kShotgun, 0, 0, 6, 0, false, 100, true, true},
      {kNoGun, kShotgun, 0, 0, 6, 0, false, 101, true, false},
      {kNoGun, kShotgun, 0, 0, 6, 0, true, 150, true, true},
      {kNoGun, kShotgun, 0, 0, 6, 0, true, 151, true, false},
      {kShotgun, kMp5, 6, 0, 40, 0, false, 300, true, true},
      {kSniper, kShotgun, 1, 0, 6, 0, false, 100, true, true},
      {kSniper, kShotgun, 1, 0, 6, 0, false, 101, true, false},
  };
  for (const auto& c : cases) {
    simtest::WiredGame w2;
    simtest::setUpMap(w2.g);
    GameState& st = w2.g.st;
    st.unitname[1] = "Dulm";
    if (c.rangeHero) st.unitname[140] = "Dravecki";
    // The hero stands on another node, 140, and the bonus applies to node 1 all the same. The name
    // has to be set before this call for the bonus to count.
    calcbonuses(w2.g);
    givegun(w2.g, 1, c.left, kLeftHand);
    givegun(w2.g, 1, c.right, kRightHand);
    const int L = gunRecord(1, kLeftHand);
    const int R = gunRecord(1, kRightHand);
    st.gunammo[L] = c.leftAmmo;
    st.guncooldown[L] = c.leftCooldown;
    // A running countdown keeps the empty gun from filling up during the single tick tested.
    if (c.leftAmmo == 0) st.gunreload[L] = 50;
    st.gunammo[R] = c.rightAmmo;
    st.guncooldown[R] = c.rightCooldown;
    if (c.rightAmmo == 0) st.gunreload[R] = 50;
    st.zombietype[1] = kNormalZombie;
    st.zombiecount = 1;
    st.zombiex[1] = nodepositions[1].x;
    st.zombiey[1] = nodepositions[1].y + c.dist;
    st.zombiehp[1] = 1000;
    nodestep(w2.g, 1);
    const std::string what = std::to_string(c.left) + "/" + std::to_string(c.right) + " at " +
                             std::to_string(c.dist) + (c.rangeHero ? " with the range hero" : "");
    // A Shotgun shot drops its target: a zombie hit was a target too.
    EXPECT_EQ(st.unittarget[1] == 1 || st.zombiehp[1] < 1000, c.targeted) << what;
    EXPECT_EQ(st.gunammo[R] < c.rightAmmo, c.rightFires) << what;
  }
}

// The walk counter by pose: held at 0 while idle, a quarter a tick while walking (back to 0 at 8),
// left alone in the firing pose for the drawing to end it.
TEST_F(Combat, UnitPoses) {
  // The table below writes poses as plain numbers, so their values are pinned first.
  EXPECT_EQ(kPoseIdle, 0);
  EXPECT_EQ(kPoseWalking, 1);
  EXPECT_EQ(kPoseFired, 2);
  struct Case {
    int pose;
    double step, stepAfter;
  } cases[] = {{0, 5, 0}, {1, 3, 3.25}, {1, 7.5, 7.75}, {1, 7.75, 0}, {2, 5, 5}};
  for (const auto& c : cases) {
    unit(60, 10);
    s().unitpose[60] = c.pose;
    s().unitstep[60] = c.step;
    nodestep(w.g, 60);
    EXPECT_EQ(s().unitpose[60], c.pose) << c.pose << " " << c.step;
    EXPECT_EQ(s().unitstep[60], c.stepAfter) << c.pose << " " << c.step;
  }
}

// The target is dealt with first, then its neighbours in slot order, which gives the sound order
// checked at the end. Each hit takes 25: the target's 20 run out, while slot 2 goes from 30 to 5.
TEST_F(Combat, ShotgunSpreadHitsTheSeenLivingNeighbours) {
  const int n = 2;  // sees the edge 18 -> 27, not 0 -> 1
  const double nx = nodepositions[n].x;
  const double ny = nodepositions[n].y;
  unit(n, 0, kNoGun, kShotgun);
  zombie(1, nx, ny + 90, 20);       // the target: nearest, dies
  zombie(2, nx + 30, ny + 90, 30);  // 30 from it: hit, survives
  zombie(3, nx + 51, ny + 90, 30);  // 51 from it: missed
  zombie(4, nx - 40, ny + 90, 30);  // 40 from it but on an edge node 2 cannot see
  s().zombielaststage[4] = 0;
  s().zombiestage[4] = 1;
  zombie(5, nx, ny + 130, 0, kDeadZombie);  // a corpse is never hit
  // The corpse lies 40 from the target, closer than slot 3, so only its being dead spares it. Hit
  // points below 0 would show a further loss.
  s().zombiehp[5] = -3;
  nodestep(w.g, n);
  EXPECT_EQ(s().zombietype[1], kDeadZombie);
  EXPECT_EQ(s().zombiehp[2], 5);
  EXPECT_EQ(s().zombiehp[3], 30);
  EXPECT_EQ(s().zombiehp[4], 30);
  EXPECT_EQ(s().zombiehp[5], -3);
  EXPECT_EQ(s().unittarget[n], 0);
  // Record 3 is node 2's right hand, with 5 of its 6 rounds left.
  EXPECT_EQ(s().gunammo[1 + 2], 5);
  EXPECT_EQ(s().guncooldown[3], 15);
  const Log sounds = w.only("sound");
  ASSERT_EQ(sounds.size(), 4u);
  EXPECT_EQ(sounds[0], "sound shotgun");
  EXPECT_EQ(sounds[1], "sound zhit");
  EXPECT_EQ(sounds[2].rfind("sound zdead", 0), 0u);
  EXPECT_EQ(sounds[3], "sound zhit");
}

// A zombie at 300 is near enough to be targeted but beyond the Shotgun's own 100, so the unit
// holds its target without spending a round.
TEST_F(Combat, ShotgunWaitsForItsRange) {
  unit(1, 0, kNoGun, kShotgun);
  zombie(1, x1(), y1() + 300);
  for (int t = 0; t < 5; ++t) nodestep(w.g, 1);
  EXPECT_EQ(s().unittarget[1], 1);
  EXPECT_EQ(s().gunammo[1], 6);
  s().zombiey[1] = y1() + 100;
  nodestep(w.g, 1);
  EXPECT_EQ(s().gunammo[1], 5);
}

// Pairs of distances on either side of a limit show that the limit itself is in range: 450 is
// targeted and 451 is not, 900 with a ready Sniper and 901 not.
TEST_F(Combat, TargetRangeSniperAndRangeBonus) {
  struct Case {
    double dist;
    int left;
    double leftCooldown;
    bool rangeHero;
    bool targeted;
    bool rightFires;  // an MP5 in the right hand
  } cases[] = {
      {450, kNoGun, 0, false, true, true},   {451, kNoGun, 0, false, false, false},
      {500, kNoGun, 0, true, true, true},    {501, kNoGun, 0, true, false, false},
      {900, kSniper, 0, false, true, false}, {901, kSniper, 0, false, false, false},
      {450, kSniper, 0, false, true, true},  {451, kSniper, 1, false, false, false},
      {950, kSniper, 0, true, true, false},
  };
  for (const auto& c : cases) {
    simtest::WiredGame w2;
    simtest::setUpMap(w2.g);
    GameState& st = w2.g.st;
    st.unitname[1] = "Dulm";
    if (c.rangeHero) st.unitname[140] = "Dravecki";
    calcbonuses(w2.g);
    givegun(w2.g, 1, c.left, kLeftHand);
    givegun(w2.g, 1, kMp5, kRightHand);
    // Record 2 is the left hand. A cooldown of 1 is enough to make the Sniper not ready, so a
    // zombie at 451 is out of range again.
    st.guncooldown[2] = c.leftCooldown;
    st.zombietype[1] = kNormalZombie;
    st.zombiecount = 1;
    st.zombiex[1] = nodepositions[1].x;
    st.zombiey[1] = nodepositions[1].y + c.dist;
    st.zombiehp[1] = 1000;
    nodestep(w2.g, 1);
    EXPECT_EQ(st.unittarget[1] == 1 || st.zombiehp[1] < 1000, c.targeted) << c.dist;
    EXPECT_EQ(st.gunammo[1] < 40, c.rightFires) << c.dist;
    if (c.left == kSniper && c.targeted && c.leftCooldown == 0) {
      // The Sniper's clip holds one round, so a shot leaves it empty.
      EXPECT_EQ(st.gunammo[2], 0) << "the Sniper fires at " << c.dist;
    }
  }
}

TEST_F(Combat, LowestSlotWinsATieAndTheKeptTargetStays) {
  unit(1, 5);
  // Placed before slot 2 at the same distance: the slot number breaks the tie, not the order of
  // placing.
  zombie(4, x1() + 100, y1());
  zombie(2, x1() - 100, y1());
  nodestep(w.g, 1);
  EXPECT_EQ(s().unittarget[1], 2);
  EXPECT_EQ(s().targetdist[1], 100);
  // Slot 1 is lower but also 100 away. A kept target gives way just to a zombie that is strictly
  // nearer.
  zombie(1, x1(), y1() + 100);
  nodestep(w.g, 1);
  EXPECT_EQ(s().unittarget[1], 2);
  s().zombiex[1] = x1() + 0.5;
  s().zombiey[1] = y1() + 99.5;  // 99.5 and a bit: cut to 99, strictly nearer
  nodestep(w.g, 1);
  EXPECT_EQ(s().unittarget[1], 1);
  EXPECT_EQ(s().targetdist[1], 99);
}

// The unit starts with a corpse as its remembered target, and the one living zombie lies past the
// end of the scan. The target must be dropped without a shot.
TEST_F(Combat, NoShotAtACorpse) {
  unit(1, 0, kMp5, kMp5);
  zombie(3, x1(), y1() + 200, -1, kDeadZombie);
  s().unittarget[1] = 3;
  s().targetdist[1] = 200;
  zombie(6, x1(), y1() + 300, 1000);
  // Comes after zombie(), which raised the count to 6.
  s().zombiecount = 5;  // slot 6 is beyond the slots in use
  nodestep(w.g, 1);
  EXPECT_EQ(s().unittarget[1], 0);
  EXPECT_EQ(s().gunammo[1], 40);
  EXPECT_EQ(s().gunammo[2], 40);
  EXPECT_TRUE(w.only("sound").empty());
  EXPECT_EQ(s().zombiehp[3], -1);

  s().unittarget[1] = 6;  // a slot beyond zombiecount is dropped too
  nodestep(w.g, 1);
  EXPECT_EQ(s().unittarget[1], 0);
}

// A zombie at 39 overruns the unit and one at 40 does not. Losing the hero also takes its bonus
// away within the same step, without another call of calcbonuses here.
TEST_F(Combat, ContactEmptiesAUnitButNeverATrap) {
  unit(1, 0, kMp5, kNoGun, "Dravecki");
  calcbonuses(w.g);
  ASSERT_EQ(s().herobonuses.rangebonus, 50);
  zombie(1, x1(), y1() + 39, 1000);
  nodestep(w.g, 1);
  EXPECT_EQ(s().unitname[1], "");
  EXPECT_EQ(s().herobonuses.rangebonus, 0);
  EXPECT_EQ(w.only("eracedulm"), Log{"eracedulm 1"});
  // The gun stays in its record although the node no longer has a unit.
  EXPECT_EQ(s().guntype[2], kMp5);
  EXPECT_EQ(s().gunammo[2], 39) << "a unit overrun this tick still fires";

  unit(5, 0);
  zombie(2, nodepositions[5].x, nodepositions[5].y + 40, 1000);
  s().zombielaststage[2] = 0;
  s().zombiestage[2] = 1;
  nodestep(w.g, 5);
  EXPECT_EQ(s().unitname[5], "Dulm");

  for (const char* trap : {"Moltov", "Caltrops"}) {
    unit(7, 0, kNoGun, kNoGun, trap);
    // Distance 1 is well inside the reach that emptied node 1, so it is the trap's name that
    // protects it.
    zombie(3, nodepositions[7].x, nodepositions[7].y + 1, 1000);
    nodestep(w.g, 7);
    EXPECT_EQ(s().unitname[7], trap);
  }
}

TEST_F(Combat, MoltovLightsOneZombiePerCharge) {
  unit(40, 0, kNoGun, kNoGun, "Moltov");
  // A trap uses its node's left gun record, 80 for node 40: the damage is the burn it sets and the
  // ammo its remaining charges. Written after unit(), which passes that record to givegun.
  s().gundamage[80] = 2;
  s().gunammo[80] = 1;
  const double nx = nodepositions[40].x;
  const double ny = nodepositions[40].y;
  // The burning zombie comes first in the scan, so the charge is still there when the spill
  // meets it: only the rule that burning zombies are passed over saves the charge for slot 2.
  zombie(1, nx, ny - 10);
  s().zombieburn[1] = 0.5;
  zombie(2, nx + 60, ny);
  zombie(3, nx, ny + 60);
  nodestep(w.g, 40);
  EXPECT_EQ(s().zombieburn[1], 0.5) << "still burning: not lit again, no fuel used";
  EXPECT_EQ(s().zombieburn[2], 2);
  EXPECT_EQ(s().zombieburn[3], 0) << "one charge lights one zombie";
  EXPECT_EQ(s().gunammo[80], 0);
  EXPECT_EQ(s().unitfacing[40], 0.5) << "the spill's fire frame";
  // For a spill, unitfacing holds the fire's frame rather than a direction. From 35 it starts
  // again at 0, here with the charge already used up.
  s().unitfacing[40] = 35;
  nodestep(w.g, 40);
  EXPECT_EQ(s().unitfacing[40], 0);
}

// Zombie 1 already has the trap's value of 2 and costs no charge. Zombie 2 rises from 1.5 to 2 for
// one charge, so 5 become 4. Zombie 3 at 70 is out of reach.
TEST_F(Combat, CaltropsRaiseCripplingOnlyWhenLower) {
  unit(40, 0, kNoGun, kNoGun, "Caltrops");
  s().gundamage[80] = 2;
  s().gunammo[80] = 5;
  const double nx = nodepositions[40].x;
  const double ny = nodepositions[40].y;
  zombie(1, nx + 69, ny);
  s().zombiecripple[1] = 2;
  zombie(2, nx, ny + 60);
  s().zombiecripple[2] = 1.5;
  zombie(3, nx + 70, ny);
  nodestep(w.g, 40);
  EXPECT_EQ(s().zombiecripple[1], 2);
  EXPECT_EQ(s().zombiecripple[2], 2);
  EXPECT_EQ(s().zombiecripple[3], 0);
  EXPECT_EQ(s().gunammo[80], 4);
}

TEST_F(Combat, SniperCripplesByItsDamage) {
  unit(1, 0, kSniper);
  // At 700 the zombie is within reach of the ready Sniper alone. The damage of 15 comes off its
  // hit points and is added to its crippling in full.
  zombie(1, x1(), y1() + 700, 100);
  nodestep(w.g, 1);
  EXPECT_EQ(s().zombiehp[1], 85);
  EXPECT_EQ(s().zombiecripple[1], 15);
  EXPECT_EQ(w.only("sound noammo"), Log{"sound noammo3"});
}

TEST_F(Combat, TurningAndLookAround) {
  // Without Mini-guns: 10.5 toward 13 takes 11.5, 12.5 and snaps to 13.
  unit(60, 10.5);
  // Set after unit(), which makes the wanted facing equal to the current one so that nothing turns
  // by itself.
  s().unitwantfacing[60] = 13;
  std::vector<double> seen;
  for (int t = 0; t < 3; ++t) {
    nodestep(w.g, 60);
    seen.push_back(s().unitfacing[60]);
  }
  EXPECT_EQ(seen, (std::vector<double>{11.5, 12.5, 13}));

  // Idle on node 120 (no rest facing) at 10: one draw of 0..14; on 0 a second draw picks -2..+3.
  struct Case {
    double first, second;
    double want;
    std::uint64_t draws;
  } cases[] = {{0.0, 0.0, 8, 2}, {0.06, 0.99, 13, 2}, {0.07, 0.5, 10, 1}};
  // The first draw is scaled by 15: 0.06 gives 0 and allows the look around, 0.07 gives 1 and
  // leaves the facing at 10. The second is scaled by 6 and lowered by 2: 0.99 gives 5 - 2 = +3, so
  // 13, and 0.0 gives -2, so 8.
  for (const auto& c : cases) {
    unit(120, 10);
    // The counter runs on through the whole test, so the draws of one step are the difference. It
    // shows that a failed first draw does not take a second.
    const auto before = w.g.rng.draws();
    w.g.rng.script({c.first, c.second});
    nodestep(w.g, 120);
    EXPECT_EQ(w.g.rng.draws() - before, c.draws) << c.first;
    EXPECT_EQ(s().unitwantfacing[120], c.want) << c.first;
    // Removes the scripted values, so an unused second one can't slip into the next case.
    w.g.rng.script({});
  }

  // A node with a rest facing looks around it: node 5 rests at 9.
  unit(5, 30);
  // The second draw of 0.5 gives 3 - 2 = +1, added to the node's rest facing and not to the unit's
  // current 30.
  w.g.rng.script({0.0, 0.5});
  nodestep(w.g, 5);
  EXPECT_EQ(s().unitwantfacing[5], nodefacings[5] + 1);
  EXPECT_EQ(s().unitfacing[5], 29) << "the remembered facing is put back, then the turn";
  w.g.rng.script({});

  // Two Mini-guns: the step is 1 - 0.4 - 0.4.
  unit(61, 10, kMinigun, kMinigun);
  s().unitwantfacing[61] = 13;
  nodestep(w.g, 61);
  EXPECT_EQ(s().unitfacing[61], 10.2);
}

}  // namespace
}  // namespace vh
