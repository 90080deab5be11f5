/*
 * Runs one node through one tick on the shared GameState, joining the node, its left and right gun
 * records and the zombie slots by index. nodestep drops a dead target, scans the zombies for
 * targets and contact, advances reloads and cooldowns, then lets the left gun and after it the
 * right gun fire at the single target they share. Turning comes after the shots, so a unit that
 * swings into line in this tick fires in the next one at the earliest.
 */
#include "simulation/combat.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "simulation/splats.h"
#include "simulation/facing.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/maptables.h"
#include "simulation/sight.h"
#include "simulation/units.h"
#include "state/numbers.h"

namespace vh {

namespace {

// These limits are compared with ruledistance, which cuts the fraction off. A test with <=
// therefore reaches almost a pixel further: 450.9 becomes 450 and is in range, while contact tests
// < 40 and begins just under 40.
constexpr double kTargetRange = 450;
constexpr double kLongRange = 900;
constexpr double kShotgunRange = 100;
constexpr double kContact = 40;
constexpr double kTrapReach = 70;
constexpr double kSpread = 50;

double nodeToZombie(const GameState& s, int i, int j) {
  return ruledistance(s.unitx[i], s.unity[i], s.zombiex[j], s.zombiey[j]);
}

bool mayFire(const Game& g, int i, int j) {
  Whole ok = 0;
  mayi(g, i, j, ok);
  return ok == 1;
}

// The slot becomes a corpse (0), not a free slot (-1). The scan and the shots act on types above 0
// alone, so a dead zombie is passed over from here on.
void kill(Game& g, int z) {
  g.st.zombietype[z] = kDeadZombie;
  drawzombiecorpse(g, z);
}

// Scan: target choice, contact, Moltov spill and Caltrops, zombie by zombie.
void scan(Game& g, int i, int L) {
  GameState& s = g.st;
  const int count = zombieSlots(s);
  for (int j = 1; j <= count; ++j) {
    if (s.zombietype[j] <= 0) continue;
    const double d = nodeToZombie(s, i, j);
    // Judged before this tick's cooldown step; a hero lost earlier in this scan already counts.
    const bool sniperReady =
        isGunRecord(L) && s.guntype[L] == kSniper && s.gunammo[L] > 0 && s.guncooldown[L] == 0;
    // A Sniper that is ready widens the search for the whole unit, not just for its own shot. With
    // one range hero on the map the two limits are 950 and 500.
    const double range = (sniperReady ? kLongRange : kTargetRange) + s.herobonuses.rangebonus;
    if (d <= range) {
      const bool ok = mayFire(g, i, j);
      if (ok && s.unittarget[i] == 0) {
        s.unittarget[i] = j;
        s.targetdist[i] = static_cast<Whole>(d);
      }
      // The stored distance shrinks as the target comes nearer but does not grow when it walks
      // away. If the target was recorded at 300 and is now at 400, another zombie at 350 does not
      // take its place.
      if (ok && d < s.targetdist[i]) {
        s.unittarget[i] = j;
        s.targetdist[i] = static_cast<Whole>(d);
      }
    }
    const std::string& name = s.unitname[i];
    // Contact needs no line of sight. The name must be cleared before calcbonuses, which reads the
    // names, so that a lost hero's bonus is gone before the next zombie is judged.
    if (!isTrapName(name) && d < kContact) {
      s.unitname[i].clear();
      if (g.draw) g.draw->eracedulm(i);
      calcbonuses(g);
    }
    if (!isGunRecord(L)) continue;
    // A trap keeps its stock in the left gun record: ammo counts the charges and damage is the
    // burn it gives. A zombie that is already burning uses no charge.
    if (s.unitname[i] == kMoltov && d < kTrapReach && s.zombieburn[j] == 0 && s.gunammo[L] > 0) {
      s.zombieburn[j] = s.gundamage[L];
      s.gunammo[L] -= 1;
    }
    // Crippling is raised to the trap's damage, not added to it, so a zombie already crippled that
    // much uses no charge.
    if (s.unitname[i] == kCaltrops && d < kTrapReach && s.gunammo[L] > 0 &&
        s.zombiecripple[j] < s.gundamage[L]) {
      s.zombiecripple[j] = s.gundamage[L];
      s.gunammo[L] -= 1;
    }
  }
}

// A gunreload above zero means a reload is running. The clip stays as it was until the count runs
// out and is then filled in one go, so ready() holds an empty gun back meanwhile.
void reload(Game& g, int rec) {
  GameState& s = g.st;
  if (!isGunRecord(rec) || s.guntype[rec] == kNoGun || !(s.gunreload[rec] > 0)) return;
  s.gunreload[rec] -= 1;
  if (s.gunreload[rec] <= 0) {
    s.gunammo[rec] = s.gunclip[rec];
    playsound(g, "reload");
  }
}

// The clamp to exactly 0 matters because ready() and the scan test for equality. A Mini-gun
// cooldown of 3 * 0.9 = 2.7 goes 1.7, 0.7, -0.3 and is set to 0, so it lasts three ticks, as 3
// would.
void cooldown(GameState& s, int rec) {
  if (!isGunRecord(rec)) return;
  if (s.guncooldown[rec] > 0) s.guncooldown[rec] -= 1;
  if (s.guncooldown[rec] < 0) s.guncooldown[rec] = 0;
}

// Facings can be compared exactly because turnfacing lands on the wanted value once it is within
// the snap distance.
bool ready(const GameState& s, int i, int rec) {
  return isGunRecord(rec) && s.guntype[rec] != kNoGun && s.gunammo[rec] > 0 &&
         s.guncooldown[rec] == 0 && s.unitfacing[i] == s.unitwantfacing[i];
}

void applyHit(GameState& s, int rec, int t) {
  const Hit h = hitOf(s.guntype[rec], s.gunmode[rec]);
  s.zombiehp[t] -= h.damageFactor * s.gundamage[rec];
  if (h.crippleByDamage) s.zombiecripple[t] += s.gundamage[rec];
  if (h.crippleAdd != 0) s.zombiecripple[t] += h.crippleAdd;
}

// After a shot: the cooldown, and the reload when that was the last round.
void afterShot(Game& g, int rec, int e) {
  GameState& s = g.st;
  const HeroBonuses& b = s.herobonuses;
  const int type = s.guntype[rec];
  // Needs the ammo count after the shot, so spendRound has to run first. Without a value the
  // cooldown stays as it was.
  if (const auto c = shotCooldown(type, s.gunmode[rec], s.gunammo[rec], b.firedelay)) {
    s.guncooldown[rec] = *c;
  }
  if (s.gunammo[rec] <= 0) {
    if (const auto r = reloadTime(type, e)) s.gunreload[rec] = *r * b.reloadfactor;
    if (const GunKind* k = gunKind(type)) playsound(g, k->emptyEffect);
  }
}

void fireEffect(Game& g, int type) {
  if (const GunKind* k = gunKind(type)) playsound(g, k->fireEffect);
}

// Takes the round from the clip and plays the gun's sound.
void spendRound(Game& g, int rec) {
  g.st.gunammo[rec] -= 1;
  fireEffect(g, g.st.guntype[rec]);
}

// A single-target gun's round into t: the blood, the firing pose and the damage.
void strike(Game& g, int i, int rec, int t) {
  GameState& s = g.st;
  drawzombieblood(g, t);
  s.unitpose[i] = kPoseFired;
  applyHit(s, rec, t);
}

// Kills t when the shot left it without hit points, and clears the unit's target.
void finishTarget(Game& g, int i, int t) {
  GameState& s = g.st;
  if (s.zombiehp[t] <= 0) {
    kill(g, t);
    s.unittarget[i] = 0;
  }
}

// The left hand settles its cooldown and reload before the kill, the right hand after it: the
// sounds, and the draws they make, come in that order.
void fireLeft(Game& g, int i, int L) {
  const int t = g.st.unittarget[i];
  spendRound(g, L);
  strike(g, i, L, t);
  afterShot(g, L, kLeftHand);
  finishTarget(g, i, t);
}

void fireRight(Game& g, int i, int R) {
  GameState& s = g.st;
  const int t = s.unittarget[i];
  spendRound(g, R);
  if (s.guntype[R] != kShotgun) {
    strike(g, i, R, t);
    finishTarget(g, i, t);
  } else {
    // One round hits each living zombie within 50 pixels of the target, measured from the target
    // and not from the unit, if the node may fire at it. The target itself passes through the same
    // tests.
    s.unitpose[i] = kPoseFired;
    const int count = zombieSlots(s);
    const double tx = s.zombiex[t];
    const double ty = s.zombiey[t];
    for (int k = 1; k <= count; ++k) {
      if (!(ruledistance(tx, ty, s.zombiex[k], s.zombiey[k]) <= kSpread)) continue;
      if (s.zombietype[k] <= 0) continue;
      if (!mayFire(g, i, k)) continue;
      drawzombieblood(g, k);
      s.zombiehp[k] -= s.gundamage[R];
      if (s.zombiehp[k] <= 0 && s.zombietype[k] > 0) kill(g, k);
    }
    // Dropped even when the target survived, so the next scan chooses afresh by current distances.
    s.unittarget[i] = 0;
  }
  afterShot(g, R, kRightHand);
}

// The idle look-around and the turn toward the wanted facing.
void turn(Game& g, int i, int L, int R) {
  GameState& s = g.st;
  if (s.unitwantfacing[i] == s.unitfacing[i] && s.unittarget[i] == 0) {
    // About once in 15 idle ticks the unit picks a new direction from 2 steps below to 3 above its
    // rest facing: 16 to 21 for a rest facing of 18. findd overwrites the current facing, so that
    // is saved and put back, and the unit turns there gradually. Nodes above 49 have no rest
    // facing and look around from where they point.
    if (g.rng.below(15) == 0) {
      const double keep = s.unitfacing[i];
      findd(g, i);
      const int q = g.rng.below(6);
      s.unitwantfacing[i] = s.unitfacing[i] + q - 2;
      s.unitfacing[i] = keep;
    }
    s.unitwantfacing[i] = wrapwantfacing(s.unitwantfacing[i]);
  }
  // Each Mini-gun slows the turn: one leaves a step of 0.6, two leave 0.2. The step is also the
  // snap distance, while the hero turn rate scales only the movement.
  double step = 1;
  if (isGunRecord(L) && s.guntype[L] == kMinigun) step -= 0.4;
  if (isGunRecord(R) && s.guntype[R] == kMinigun) step -= 0.4;
  s.unitwantfacing[i] = wrapwantfacing(s.unitwantfacing[i]);
  s.unitfacing[i] =
      turnfacing(s.unitfacing[i], s.unitwantfacing[i], s.herobonuses.turnrate * step, step);
}

}  // namespace

double ruledistance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return intPart(std::sqrt(dx * dx + dy * dy));
}

void nodestep(Game& g, int i) {
  GameState& s = g.st;
  if (i < 1 || i > kNodes) return;
  const int L = s.leftgun[i];
  const int R = s.rightgun[i];

  {
    const int t = s.unittarget[i];
    if (t != 0 && (t < 1 || t > zombieSlots(s) || s.zombietype[t] <= 0)) s.unittarget[i] = 0;
  }

  scan(g, i, L);

  reload(g, L);
  reload(g, R);
  cooldown(s, L);
  cooldown(s, R);

  if (s.unittarget[i] != 0) {
    const int t = s.unittarget[i];
    s.unitwantfacing[i] =
        wrapwantfacing(gettheda(s.unitx[i], s.unity[i], s.zombiex[t], s.zombiey[t]));
    if (ready(s, i, L)) fireLeft(g, i, L);
  }

  // Tested again because the left shot may have killed the target and cleared it.
  if (s.unittarget[i] != 0) {
    const int t = s.unittarget[i];
    const double d = nodeToZombie(s, i, t);
    const double bonus = s.herobonuses.rangebonus;
    bool inRange = true;
    // A left Sniper can pick targets that the right gun must not reach. At distance 700 without
    // bonuses the Sniper fires and the right gun waits until the target is within 450, or within
    // 100 for a Shotgun.
    if (isGunRecord(L) && s.guntype[L] == kSniper && !(d <= kTargetRange + bonus)) inRange = false;
    if (isGunRecord(R) && s.guntype[R] == kShotgun && !(d <= kShotgunRange + bonus))
      inRange = false;
    if (inRange && ready(s, i, R)) fireRight(g, i, R);
  }

  // The spill has no direction; its facing serves as a running counter from 0 to 35 in half steps,
  // 71 ticks a round.
  if (s.unitname[i] == kMoltov) {
    s.unitfacing[i] += 0.5;
    if (s.unitfacing[i] > 35) s.unitfacing[i] = 0;
  } else {
    turn(g, i, L, R);
  }

  // Walking repeats every 32 ticks (8 / 0.25). The fired pose matches neither branch and keeps its
  // step count.
  if (s.unitpose[i] == kPoseIdle) {
    s.unitstep[i] = 0;
  } else if (s.unitpose[i] == kPoseWalking) {
    s.unitstep[i] += 0.25;
    if (s.unitstep[i] >= 8) s.unitstep[i] = 0;
  }
}

}  // namespace vh
