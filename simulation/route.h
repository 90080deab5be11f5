// The zombies' way from waypoint to waypoint, the wear on the walls, and losing the game.
#pragma once

#include "simulation/game.h"

namespace vh {

// The next route step of zombie z, which stands on its target point: a new waypoint, a target
// point inside it and a wanted facing. A standing wall turns the zombie along the ring and loses a
// hit point; a zombie at the centre loses the game. Draws: the route draw always, the fork draw at
// 19 and 24, then target x and y when an edge is taken.
void wheretonow(Game& g, int z);

// What follows wall z's loss of a hit point: clamps it at 0, refreshes the open wall panel and
// repaints the wall when its picture changes (at 30, the first damaged value, and at 0).
void walldown(Game& g, int z);

}  // namespace vh
