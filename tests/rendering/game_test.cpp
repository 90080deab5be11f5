// The drawing inside a running game: a game drawn on real surfaces plays exactly like one whose
// drawing has no pictures at all (a headless game).
#include <gtest/gtest.h>

#include "rendering/renderer.h"
#include "simulation/controlmodel.h"
#include "simulation/facing.h"
#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "simulation/tick.h"
#include "simulation/units.h"
#include "simulation/waves.h"
#include "tests/support/simfakes.h"

namespace vh {
namespace {

struct GameRun {
  Game g;
  ControlModel ctl;
  std::unique_ptr<Renderer> r;

  explicit GameRun(bool pictures) {
    g.ctl = &ctl;
    g.rng.seed(77);
    r = std::make_unique<Renderer>(g);
    g.draw = r.get();
    r->setWindowSize(1280, 1024);
    if (pictures) {
      r->setMap(Surface(3400, 3000, rgb(30, 60, 30)));
      r->createBackBuffer(1280, 1024);
    }
    simtest::setUpMap(g);
    for (int z = 0; z <= kMaxZombies; ++z) g.st.zombietype[z] = 0;
    calcbonuses(g);
    for (int n : {1, 2, 5, 9, 14, 30, 88}) {
      pickmeadulm(g, n);
      givegun(g, n, 1 + n % 3, kRightHand);
      givegun(g, n, 2 + n % 3, kLeftHand);
      findd(g, n);
    }
    g.st.viewstate.viewx = 1700 - 640;
    g.st.viewstate.viewy = 1524 - 512;
    ctl.setInterval("Timer1", 50);
    r->copyViewToBackBuffer(1280, 1024);
    r->drawscreen();
  }

  void play(int ticks) {
    for (int t = 0; t < ticks; ++t) {
      if (t % 400 == 0) timer2Tick(g);
      timer1Tick(g);
      if (t % 100 == 99) r->drawscreen();  // the player moves windows about now and then
    }
  }
};

TEST(DrawnGame, PlaysExactlyLikeAHeadlessOne) {
  GameRun drawn(true), headless(false);
  drawn.play(1500);
  headless.play(1500);
  EXPECT_EQ(drawn.g.rng.draws(), headless.g.rng.draws());
  EXPECT_GT(drawn.g.st.wave, 2);
  EXPECT_TRUE(drawn.g.st == headless.g.st);
  // The full redraws gave dead zombies' slots back in both.
  int freed = 0;
  for (int z = 1; z <= drawn.g.st.zombiecount; ++z) freed += drawn.g.st.zombietype[z] == -1;
  EXPECT_GT(freed, 0);
}

}  // namespace
}  // namespace vh
