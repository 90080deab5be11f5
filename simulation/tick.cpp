/*
 * Advances one game by a single tick. The phases hand nothing to one another directly: they read
 * and change the shared game state, so their order in timer1Tick decides what a later one sees,
 * such as zombie positions that are already new when the nodes step and the drawing runs. A flag
 * shared by all games in the program keeps ticks from nesting. Drawing, controls and panels are
 * optional and tested before use; without controls, nothing here arms Timer2.
 */
#include "simulation/tick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "simulation/splats.h"
#include "simulation/combat.h"
#include "simulation/facing.h"
#include "simulation/maptables.h"
#include "simulation/route.h"
#include "simulation/shop.h"
#include "simulation/units.h"
#include "state/numbers.h"

namespace vh {

// Node 1 pays 0.55 and the other thirty 0.11, so a fully held map earns 0.55 + 30 * 0.11 = 3.85 a
// second before the factor.
const std::array<MoneyNode, 31> moneynodes = {{
    {1, 0.55},   {14, 0.11},  {17, 0.11},  {20, 0.11}, {24, 0.11},  {27, 0.11},  {30, 0.11},
    {34, 0.11},  {37, 0.11},  {43, 0.11},  {47, 0.11}, {50, 0.11},  {53, 0.11},  {57, 0.11},
    {60, 0.11},  {65, 0.11},  {67, 0.11},  {70, 0.11}, {73, 0.11},  {77, 0.11},  {80, 0.11},
    {83, 0.11},  {87, 0.11},  {90, 0.11},  {96, 0.11}, {100, 0.11}, {103, 0.11}, {109, 0.11},
    {110, 0.11}, {114, 0.11}, {117, 0.11},
}};

namespace {

bool running = false;

// Marks the tick as running for its whole length, also when a nested event loop unwinds it.
class TickGuard {
 public:
  // Sets the flag without testing it, so the caller must test first: a second guard would clear
  // the flag on leaving while the outer tick still runs.
  TickGuard() { running = true; }
  ~TickGuard() { running = false; }
  TickGuard(const TickGuard&) = delete;
  TickGuard& operator=(const TickGuard&) = delete;
};

bool visible(const Game& g, const char* name) {
  return g.ctl && g.ctl->visible(name);
}

void panelText(Game& g) {
  if (!g.panels) return;
  const GameState& s = g.st;
  const int sel = s.viewstate.selnode;
  if (sel >= 1 && sel <= kNodes && !s.unitname[sel].empty() && visible(g, "Picture1")) {
    if (visible(g, "Frame4")) g.panels->dopicture3();
    if (visible(g, "Frame5")) g.panels->dopicture4();
  }
  if (visible(g, "Picture6")) g.panels->dopicture8();
}

// Damage comes before decay: a burn of 0.1 takes 0.1 health, then 0.05 on the next tick. A
// remainder below zero is reset at the top of the loop.
void burn(Game& g) {
  GameState& s = g.st;
  const int count = zombieSlots(s);
  for (int z = 1; z <= count; ++z) {
    if (s.zombieburn[z] < 0) s.zombieburn[z] = 0;
    if (s.zombieburn[z] > 0 && s.zombiehp[z] > 0) {
      s.zombiehp[z] -= s.zombieburn[z];
      s.zombieburn[z] -= 0.05;
      if (s.zombiehp[z] <= 0) {
        s.zombietype[z] = kDeadZombie;
        drawzombiecorpse(g, z);
      }
    }
    if (s.zombietype[z] > 0 && g.draw) g.draw->eracezombie(z);
  }
}

// Crippling slows a zombie by its share of the base health: speed 4, factor 1, cripple 5 and base
// health 20 give 4 - 1 = 3. The lower limit of 1 keeps a fully crippled zombie moving.
double zombieStep(const GameState& s, int z) {
  const Whole type = s.zombietype[z];
  const double factor = type >= 1 && type <= 3 ? zombietypes[type].speed : 1;
  double step = factor * s.zombiespeed;
  if (s.zombiecripple[z] > 0) {
    step -= roundHalfEven(s.zombiecripple[z] / s.zombiebasehp * step, 2);
  }
  if (step < 1) step = 1;
  return step;
}

void move(Game& g) {
  GameState& s = g.st;
  const int count = zombieSlots(s);
  for (int z = 1; z <= count; ++z) {
    if (s.zombietype[z] <= 0) continue;
    // Half a unit a tick, wrapping at 8: a full walk cycle takes 16 ticks.
    s.zombiestep[z] += 0.5;
    if (s.zombiestep[z] >= 8) s.zombiestep[z] = 0;

    const double step = zombieStep(s, z);
    const double x = s.zombiex[z];
    const double y = s.zombiey[z];
    const double gx = s.zombiegox[z];
    const double gy = s.zombiegoy[z];
    // Snapping copies the target exactly, which the equality test below relies on, and prevents
    // overshooting.
    if (std::fabs(x - gx) < step && std::fabs(y - gy) < step) {
      s.zombiex[z] = gx;
      s.zombiey[z] = gy;
    } else {
      const double ddx = std::fabs(intPart(gx - x));
      const double ddy = std::fabs(intPart(gy - y));
      if (ddx + ddy != 0) {
        // The step is shared out in proportion to the whole distances: 30 across and 10 down with
        // a step of 4 give a ratio of 0.1, so moves of 3 and 1.
        const double ratio = step / (ddx + ddy);
        double nx = x;
        double ny = y;
        if (x > gx) {
          nx = x - ddx * ratio;
        } else if (x < gx) {
          nx = x + ddx * ratio;
        }
        if (y > gy) {
          ny = y - ddy * ratio;
        } else if (y < gy) {
          ny = y + ddy * ratio;
        }
        s.zombiex[z] = nx;
        s.zombiey[z] = ny;
      }
    }
    if (s.zombiex[z] == s.zombiegox[z] && s.zombiey[z] == s.zombiegoy[z]) wheretonow(g, z);
    s.zombiefacing[z] = static_cast<Whole>(turnfacing(s.zombiefacing[z], s.zombiewantfacing[z], 1));
  }
}

void nodes(Game& g) {
  for (int i = 1; i <= kNodes; ++i) {
    if (!g.st.unitname[i].empty()) nodestep(g, i);
  }
}

// Separate passes keep the order: all nodes are erased before the first one enters the buffer, and
// zombies follow nodes in both later stages. Living zombies were already erased in burn.
void draw(Game& g) {
  if (!g.draw) return;
  Drawing& d = *g.draw;
  const GameState& s = g.st;
  for (int i = 1; i <= kNodes; ++i) {
    if (!s.unitname[i].empty()) d.eracedulm(i);
  }
  for (int i = 1; i <= kNodes; ++i) {
    if (!s.unitname[i].empty()) d.drawdulmtobuffer(i);
  }
  int count = zombieSlots(s);
  for (int z = 1; z <= count; ++z) {
    if (s.zombietype[z] > 0) d.drawzombietobuffer(z);
  }
  for (int i = 1; i <= kNodes; ++i) {
    if (!s.unitname[i].empty()) d.drawdulm(i);
  }
  count = zombieSlots(s);
  for (int z = 1; z <= count; ++z) {
    if (s.zombietype[z] != kFreeSlot) d.drawzombie(z);
  }
}

// False when the events processed here replaced the game: the rest of this tick belonged to the
// game that is gone, and counting down the new one's countdown or arming its wave timer would bring
// a wave into a game that was just loaded (and stands paused) or just set up.
bool onceASecond(Game& g) {
  g.st.tickcount = 0;
  g.st.money = roundHalfEven(g.st.money + g.st.herobonuses.moneyfactor * income(g.st), 4);
  cashupdate(g);
  const std::uint64_t generation = g.generation;
  if (g.host) g.host->processEvents();
  if (g.generation != generation) return false;
  // The handlers that ran there may have changed this game (money, a pause, a wave).
  GameState& s = g.st;
  if (s.wavecountdown > 0) {
    s.wavecountdown -= 1;
    if (g.ctl) g.ctl->setCaption("Label5", numberText(s.wavecountdown));
  }
  // Tested apart from the decrement, so a countdown of 1 arms the timer in the same second it
  // reaches 0, and one already at 0 arms it again.
  if (s.wavecountdown <= 0 && g.ctl) g.ctl->setInterval("Timer2", 100);
  return true;
}

// False when the game was replaced meanwhile (see onceASecond).
bool clock(Game& g) {
  g.st.tickcount += 1;
  // Twenty ticks of 50 ms make the second. The test is for equality, so tickcount has to stay
  // below 20 between ticks.
  if (g.st.tickcount == 20) return onceASecond(g);
  return true;
}

void minimap(Game& g) {
  auto& v = g.st.viewstate;
  v.minimaptick += 1;
  if (v.minimaptick >= 5) {
    v.minimaptick = 0;
    if (g.draw) g.draw->drawminimap();
  }
}

}  // namespace

double income(const GameState& s) {
  double sum = 0;
  for (const MoneyNode& m : moneynodes) {
    if (isUnitName(s.unitname[m.node])) sum += m.amount;
  }
  return sum;
}

std::string moneytext(double money) {
  return "$ " + numberText(roundHalfEven(money, 2));
}

bool tickRunning() {
  return running;
}

bool timer1Tick(Game& g) {
  if (running) return false;
  TickGuard guard;
  panelText(g);
  burn(g);
  move(g);
  nodes(g);
  draw(g);
  if (!clock(g)) return true;
  if (g.ctl) g.ctl->setCaption("Label2", moneytext(g.st.money));
  minimap(g);
  return true;
}

}  // namespace vh
