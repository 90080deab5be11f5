// Blood and corpse splats. They belong to the drawing but make the game's random draws, so they are
// built with the rules: a headless game makes exactly the draws that a shown one makes, and only
// the painting of each point depends on whether a drawing exists.
#pragma once

#include "simulation/game.h"

namespace vh {

// Four 5 x 5 splats of dark red around zombie z, then "zhit".
void drawzombieblood(Game& g, int z);

// Thirty 7 x 7 splats around zombie z, then "zdead".
void drawzombiecorpse(Game& g, int z);

}  // namespace vh
