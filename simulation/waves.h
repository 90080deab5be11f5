// Waves: the spawner (Timer2's event), the creation of one zombie at a gate, and the ambience
// (Timer3's event).
#pragma once

#include <string>

#include "simulation/game.h"

namespace vh {

// Timer2's event: the next wave. Clears every node's target, raises the wave number and sets the
// wave's figures, writes the caption and Label4, restarts the countdown, creates the wave's
// zombies gate by gate and stops Timer2. Runs whether or not the game is paused.
void timer2Tick(Game& g);

// The wave figures only (wave number, counts per gate, speed, base health), as timer2Tick sets
// them.
void nextwavefigures(GameState& st);

// The main window's caption during a game.
std::string wavecaption(const GameState& st);

// One zombie of kind `whattype` (1..3) at gate `t` (1..4), in the lowest free slot; five draws in
// the order spawn x, spawn y, target x, target y, walk counter. When the table is full the lowest
// dead slot is erased and reused; with no dead slot either the zombie is dropped without a draw,
// and the result is false.
bool makeazombie(Game& g, int t, int whattype);

// Timer3's event: while the game runs and no wave is pending, a scream with chance 1 in 3.
void timer3Tick(Game& g);

}  // namespace vh
