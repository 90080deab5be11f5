#include "simulation/units.h"

#include "simulation/guns.h"
#include "simulation/heroes.h"
#include "state/numbers.h"

namespace vh {

namespace {

// What both placements do first: no target, both hands empty. The rest of the gun records stays;
// with kind 0 nothing reads it.
void clearNode(GameState& s, int z) {
  s.unittarget[z] = 0;
  s.targetdist[z] = 0;
  for (int rec : {s.leftgun[z], s.rightgun[z]}) {
    if (isGunRecord(rec)) s.guntype[rec] = kNoGun;
  }
}

bool isNode(int z) {
  return z >= 1 && z <= kNodes;
}

}  // namespace

void pickmeadulm(Game& g, int z) {
  if (!isNode(z)) {
    g.rng.rnd();  // the draw is made whatever the node
    return;
  }
  clearNode(g.st, z);
  g.st.unitsheet[z] = intPart(2 * g.rng.rnd()) == 0 ? 16 : 17;
  g.st.unitname[z] = std::string(kDulm);
}

void pickmeahero(Game& g, int z, int fate) {
  if (!isNode(z)) return;
  clearNode(g.st, z);
  if (fate < 0 || fate >= static_cast<int>(heroes.size())) return;
  g.st.unitsheet[z] = heroes[fate].sheet;
  g.st.unitname[z] = std::string(heroes[fate].surname);
}

}  // namespace vh
