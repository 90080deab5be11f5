// Unit combat: what one node does in one tick. A unit picks or keeps a target through the line of
// sight, dies when a zombie reaches it, reloads, cools down, fires each gun that is ready and
// aligned and turns; a trap burns or cripples the zombies that pass over it.
#pragma once

#include "simulation/game.h"

namespace vh {

// The distance the rules use: the Euclidean distance in map pixels cut to its integer part.
double ruledistance(double x1, double y1, double x2, double y2);

// One node's step in the tick, node i in 1..149 with something standing on it. A target that is no
// longer alive (or names no slot in use) is dropped first: units never fire at corpses.
void nodestep(Game& g, int i);

}  // namespace vh
