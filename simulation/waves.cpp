#include "simulation/waves.h"

#include <algorithm>

#include "simulation/maptables.h"
#include "state/numbers.h"

namespace vh {

void nextwavefigures(GameState& st) {
  st.wave = st.wave + 1;
  if (st.wave == 1) {
    st.normalcount = kFirstWaveMix.normal;
    st.fastcount = kFirstWaveMix.fast;
    st.toughcount = kFirstWaveMix.tough;
    st.zombiespeed = kFirstWaveSpeed;
    st.zombiebasehp = kFirstWaveBaseHp;
    return;
  }
  // A loaded game may carry any wave number; the mix follows its remainder by 3 as the game's
  // own arithmetic gives it, Int() being the floor.
  const int m = st.wave - 3 * static_cast<int>(intPart(st.wave / 3.0));
  const WaveMix& mix = wavemix[m];
  st.normalcount = st.wave + mix.normal;
  st.fastcount = st.wave + mix.fast;
  st.toughcount = st.wave + mix.tough;
  st.zombiespeed = st.zombiespeed + 1;
  st.zombiebasehp = st.zombiebasehp + static_cast<Whole>(truncate(st.wave / 2.0));
}

std::string wavecaption(const GameState& st) {
  return "Vornhelm (" + st.gameversion +
         ")  Vostrane + Brell  QRT 215        WAVE: " + numberText(st.wave);
}

namespace {

void spawnwave(Game& g) {
  const GameState& st = g.st;
  // Each count is read once, when its loop starts.
  const Whole kinds[3][2] = {
      {st.normalcount, kNormalZombie}, {st.fastcount, kFastZombie}, {st.toughcount, kToughZombie}};
  for (const auto& [count, kind] : kinds) {
    for (int pass = 0; pass < count; ++pass) {
      for (int t = 1; t <= kGates; ++t) {
        // Nothing dies while a wave enters and a reused corpse comes back to life, so once one
        // zombie finds no slot, none of the wave's later ones can: they would all be dropped
        // without a draw. Stopping here keeps a high wave's start as quick as a low one's.
        if (!makeazombie(g, t, kind)) return;
      }
    }
  }
}

}  // namespace

void timer2Tick(Game& g) {
  GameState& st = g.st;
  for (int n = 1; n <= kNodes; ++n) st.unittarget[n] = 0;
  nextwavefigures(st);
  if (g.ctl) {
    g.ctl->setCaption("Form1", wavecaption(st));
    g.ctl->setCaption("Label4", "[WAVE " + numberText(st.wave) + "]");
  }
  st.wavecountdown = kWaveSeconds;
  spawnwave(g);
  if (g.ctl) g.ctl->setInterval("Timer2", 0);
}

bool makeazombie(Game& g, int t, int whattype) {
  GameState& st = g.st;
  int i = 0;
  for (int k = 1; k <= st.zombiecount && k <= kMaxZombies; ++k) {
    if (st.zombietype[k] == kFreeSlot) {
      i = k;
      break;
    }
  }
  if (i == 0) {
    if (st.zombiecount < kMaxZombies) {
      st.zombiecount = st.zombiecount + 1;
      i = st.zombiecount;
    } else {
      // A full table would otherwise stay full of corpses that no redraw ever frees (those off the
      // view, or all of them while nobody scrolls), and every later wave would be lost: the
      // lowest corpse gives up its slot, its square erased first.
      for (int k = 1; k <= kMaxZombies; ++k) {
        if (st.zombietype[k] == kDeadZombie) {
          i = k;
          break;
        }
      }
      if (i == 0) return false;
      if (g.draw) g.draw->eracezombie(i);
    }
  }
  const Gate& gate = gates[t];
  const WaypointRect& first = waypoints[gate.waypoint];
  st.zombietype[i] = whattype;
  st.zombiex[i] = gate.spawnx0 + g.rng.below(gate.spawnwidth);
  st.zombiey[i] = gate.spawny0 + g.rng.below(gate.spawnheight);
  st.zombiegox[i] = first.x0 + g.rng.below(first.width);
  st.zombiegoy[i] = first.y0 + g.rng.below(first.height);
  st.zombiestage[i] = gate.waypoint;
  st.zombiefacing[i] = gate.facing;
  st.zombiestep[i] = g.rng.below(8);
  st.zombiewantfacing[i] = st.zombiefacing[i];
  st.zombiehp[i] = zombietypes[whattype].hp * st.zombiebasehp;
  st.zombiecripple[i] = 0;
  st.zombieburn[i] = 0;
  st.zombielaststage[i] = 0;
  return true;
}

void timer3Tick(Game& g) {
  // Without windows the game counts as running with no wave pending.
  const bool running = g.ctl ? g.ctl->interval("Timer1") != 0 : true;
  const bool pending = g.ctl ? g.ctl->interval("Timer2") != 0 : false;
  if (!running || pending) return;
  if (g.rng.below(3) + 1 == 1) playsound(g, "zscream");
}

}  // namespace vh
