#include "simulation/splats.h"

#include "state/numbers.h"

namespace vh {

namespace {

void splats(Game& g, int z, int count, int h) {
  const double zx = z >= 0 && z <= kMaxZombies ? g.st.zombiex[z] : 0;
  const double zy = z >= 0 && z <= kMaxZombies ? g.st.zombiey[z] : 0;
  for (int n = 0; n < count; ++n) {
    const double cx = zx + 25 + intPart(g.rng.rnd() * 80) - 40;
    const double cy = zy + 25 + intPart(g.rng.rnd() * 80) - 40;
    // Whole steps counted from the corner, so a fractional centre never changes how many points a
    // splat tests (and so how many draws it makes).
    for (int i = 0; i <= 2 * h; ++i) {
      const double x = cx - h + i;
      for (int j = 0; j <= 2 * h; ++j) {
        const double y = cy - h + j;
        if (intPart(g.rng.rnd() * 3) != 1) continue;
        const int red = static_cast<int>(intPart(g.rng.rnd() * 100)) + 50;
        if (g.draw) g.draw->mapPoint(x, y, red);
      }
    }
  }
}

}  // namespace

void drawzombieblood(Game& g, int z) {
  splats(g, z, 4, 2);
  playsound(g, "zhit");
}

void drawzombiecorpse(Game& g, int z) {
  splats(g, z, 30, 3);
  playsound(g, "zdead");
}

}  // namespace vh
