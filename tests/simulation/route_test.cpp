/*
 * Drives single route steps of a zombie, and the wall hits they cause, with scripted random draws,
 * then compares the game state, the draws used and the logged calls. A WiredGame gathers sounds,
 * control changes and repaints in one ordered log, so tests that set up controls clear the log
 * before the step. A bare Game has no such log and shows that state and draw counts come out
 * without one.
 */
#include "simulation/route.h"

#include <gtest/gtest.h>

#include "simulation/maptables.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

using simtest::WiredGame;

// One route step of zombie 1 from `stage` with the given draws, the target draws being 0 (target
// point at the rectangle's corner).
struct StepCase {
  const char* what;
  int stage;
  int wall;      // the crossing's wall, 0 for none
  Whole hp;      // its hit points before
  double route;  // the route draw
  // Drawn after the route draw, and set only for stages 19 and 24. There it alone picks the way:
  // at 19, route 0.9 with fork 0.1 leads to 18, and route 0.1 with fork 0.9 to 20.
  std::optional<double> fork;
  int to;
  int facing;
  Whole hpAfter;
  // Expected where the hit brings the wall to 30 or to 0, and where a zombie passes a fallen wall
  // along the ring; 30 to 29 repaints nothing.
  bool repaint;
};

TEST(Wheretonow, EachKindOfWaypoint) {
  const StepCase cases[] = {
      {"standing wall turns it along the ring", 1, 2, 60, 0.0, {}, 2, 9, 59, false},
      {"hit to 30: the damaged picture begins", 1, 2, 31, 0.0, {}, 2, 9, 30, true},
      {"hit to 29 keeps the damaged picture", 1, 2, 30, 0.9, {}, 2, 9, 29, false},
      {"last hit point: bare floor", 1, 2, 1, 0.0, {}, 2, 9, 0, true},
      {"fallen wall, route draw 1: inward", 1, 2, 0, 0.4, {}, 17, 32, 0, false},
      {"fallen wall, route draw 2: ring, repainted again", 1, 2, 0, 0.6, {}, 2, 9, 0, true},
      {"fallen wall 1 lets in from 16", 16, 1, 0, 0.1, {}, 17, 4, 0, false},
      {"wall 12 at 14", 14, 12, 5, 0.1, {}, 15, 18, 4, false},
      {"wall 12 down at 14", 14, 12, 0, 0.1, {}, 18, 13, 0, false},
      {"corner", 4, 0, 0, 0.1, {}, 5, 0, 0, false},
      {"corner at the bottom", 7, 0, 0, 0.9, {}, 8, 27, 0, false},
      {"one way", 17, 0, 0, 0.1, {}, 18, 4, 0, false},
      {"into the centre", 18, 0, 0, 0.9, {}, 27, 4, 0, false},
      {"fork 19, draw 1", 19, 0, 0, 0.9, 0.1, 18, 32, 0, false},
      {"fork 19, draw 2", 19, 0, 0, 0.1, 0.9, 20, 4, 0, false},
      {"fork 24, draw 1", 24, 0, 0, 0.9, 0.1, 22, 13, 0, false},
      {"fork 24, draw 2", 24, 0, 0, 0.1, 0.9, 26, 22, 0, false},
  };
  for (const StepCase& c : cases) {
    WiredGame r;
    r.logControls();
    GameState& st = r.g.st;
    st.zombiecount = 1;
    st.zombietype[1] = kNormalZombie;
    st.zombiestage[1] = c.stage;
    // No case starts from or leads to 99, so a step that forgets to store the old stage shows up.
    st.zombielaststage[1] = 99;
    st.zombiefacing[1] = 30;
    st.zombiex[1] = 11;
    for (int w = 1; w <= kWalls; ++w) st.wallhp[w] = 60;
    if (c.wall) st.wallhp[c.wall] = c.hp;
    // With this panel visible a wall hit would also log a dopicture13 call, and the log size check
    // below would fail.
    r.ctl.setVisible("Picture12", false);
    r.log.clear();
    std::deque<double> draws{c.route};
    if (c.fork) draws.push_back(*c.fork);
    // The two zeros are the target draws for x and y. The 0.5 is a spare that must be left over: a
    // draw too many empties the script, a draw too few leaves two.
    draws.insert(draws.end(), {0.0, 0.0, 0.5});
    r.g.rng.script(draws);

    wheretonow(r.g, 1);

    EXPECT_EQ(r.g.rng.scriptLeft(), 1u) << c.what;  // the draws listed, no more
    EXPECT_EQ(st.zombiestage[1], c.to) << c.what;
    EXPECT_EQ(st.zombielaststage[1], c.stage) << c.what;
    EXPECT_EQ(st.zombiewantfacing[1], c.facing) << c.what;
    EXPECT_EQ(st.zombiegox[1], waypoints[c.to].x0) << c.what;
    EXPECT_EQ(st.zombiegoy[1], waypoints[c.to].y0) << c.what;
    EXPECT_EQ(st.zombiefacing[1], 30) << c.what;  // the tick turns it, not the route step
    EXPECT_EQ(st.zombiex[1], 11) << c.what;
    // Where the case has no wall, c.wall is 0 and matches no w, so every wall must still hold 60.
    for (int w = 1; w <= kWalls; ++w) {
      EXPECT_EQ(st.wallhp[w], w == c.wall ? c.hpAfter : 60) << c.what << ", wall " << w;
    }
    const int paints = c.repaint ? 1 : 0;
    EXPECT_EQ(simtest::count(r.log, "drawwallnow " + std::to_string(c.wall)), paints) << c.what;
    EXPECT_EQ(r.log.size(), static_cast<size_t>(paints)) << c.what;
  }
}

TEST(Wheretonow, TargetPointsSpanTheWholeRectangle) {
  Game g;
  g.st.zombiestage[1] = 18;
  // The route draw comes first, then x and y. Draws just under 1 must land exactly 30 past the
  // corner on both axes, the far edge of the centre's rectangle.
  g.rng.script({0.5, 0.99999, 0.99999});
  wheretonow(g, 1);
  EXPECT_EQ(g.st.zombiegox[1], 1685 + 30);
  EXPECT_EQ(g.st.zombiegoy[1], 1512 + 30);
}

TEST(Wheretonow, TheCentreLosesTheGame) {
  WiredGame r;
  r.logControls();
  GameState& st = r.g.st;
  st.zombiestage[1] = 27;
  st.zombielaststage[1] = 18;
  st.zombiegox[1] = 1700;
  st.zombiegoy[1] = 1520;
  st.zombiewantfacing[1] = 4;
  r.ctl.setInterval("Timer1", 50);
  r.log.clear();
  // Losing shows only in the log: stage 27, the last stage, the target and the facing must all
  // stay as set above.
  const GameState before = st;
  r.g.rng.script({0.3, 0.6, 0.1});

  wheretonow(r.g, 1);

  EXPECT_EQ(r.g.rng.draws(), 1u);  // the route draw only; "loser" draws no file
  EXPECT_EQ(st, before);
  // The order counts too: the sound comes first, and stopping Timer1 comes last.
  const std::vector<std::string> expected = {
      "sound loser",         "enabled Command33 0", "enabled Command36 0", "visible Picture1 0",
      "visible Picture5 0",  "visible Picture6 0",  "visible Picture11 0", "visible Picture12 0",
      "visible Picture14 1", "interval Timer1 0",
  };
  EXPECT_EQ(r.log, expected);

  // A second zombie at the centre in the same tick repeats it all.
  wheretonow(r.g, 1);
  // The log was not cleared, so this counts both calls. Nothing in the state marks the game as
  // lost, hence the repeat.
  EXPECT_EQ(simtest::count(r.log, "sound loser"), 2);
}

TEST(Wheretonow, StagesOffTheGraphStayPut) {
  for (int stage : {0, 28, -1}) {
    WiredGame r;
    r.logControls();
    r.g.st.zombiestage[1] = stage;
    r.g.st.zombielaststage[1] = 3;
    const GameState before = r.g.st;
    wheretonow(r.g, 1);
    EXPECT_EQ(r.g.st, before) << stage;
    // The route draw is spent even when there is no way on, so a stage off the graph still moves
    // the random sequence by one.
    EXPECT_EQ(r.g.rng.draws(), 1u) << stage;
    EXPECT_TRUE(r.log.empty()) << stage;
  }
}

TEST(Wheretonow, HeadlessMakesTheSameDraws) {
  Game g;
  g.st.zombiestage[1] = 1;
  g.st.wallhp[2] = 1;
  wheretonow(g, 1);
  // One route draw and two target draws; the wall's fall costs none. Zombie 2 at the centre then
  // adds only its route draw, which makes 4.
  EXPECT_EQ(g.rng.draws(), 3u);
  EXPECT_EQ(g.st.wallhp[2], 0);
  g.st.zombiestage[2] = 27;
  wheretonow(g, 2);
  EXPECT_EQ(g.rng.draws(), 4u);
}

TEST(Walldown, OpenWallPanelIsReprintedWhateverWallWasHit) {
  WiredGame r;
  r.logControls();
  r.g.st.viewstate.selwall = 5;
  r.ctl.setVisible("Picture12", true);
  r.g.st.wallhp[2] = 44;
  r.log.clear();
  walldown(r.g, 2);
  EXPECT_EQ(r.log, (std::vector<std::string>{"dopicture13"}));

  r.ctl.setVisible("Picture12", false);
  r.log.clear();
  // A wall below zero is brought back to 0 and painted as fallen, not lowered to -2.
  r.g.st.wallhp[2] = -1;
  walldown(r.g, 2);
  EXPECT_EQ(r.g.st.wallhp[2], 0);
  EXPECT_EQ(r.log, (std::vector<std::string>{"drawwallnow 2"}));
}

}  // namespace
}  // namespace vh
