// Which nodes may fire at a zombie: decided by the zombie's route edge alone, never by the map.
#pragma once

#include "simulation/game.h"
#include "state/gamestate.h"

namespace vh {

// Whether node z sees a zombie walking from waypoint `laststage` to `stage`. Node 1 sees every
// zombie; a pair that is no route edge is seen by node 1 only. Constant time.
bool sightallows(int z, int laststage, int stage);

// ok = 1 when the unit on node z may fire at zombie w, else 0 (ok is always written). w must be a
// slot of the zombie table whenever z is not 1.
void mayi(const Game& g, int z, int w, Whole& ok);

}  // namespace vh
