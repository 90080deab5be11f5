// Directions. A facing counts steps of 10 degrees counter-clockwise on the screen from straight
// down: 0 down, 9 right, 18 up, 27 left. Current facings stay within -0.5 .. 35.5; sprite columns
// use the facing cut toward zero. Also the nodes' fixed positions and rest facings as the rules
// read them.
#pragma once

#include <optional>

#include "simulation/game.h"
#include "state/gamestate.h"

namespace vh {

// The facing from (a1, b1) toward (a22, b22): a whole number -9..27 held in a float. The angle,
// the degrees and the result are each stored in single precision before the next step, which
// decides some roundings (from (0, 0) toward (-371, 173) gives -6, not -7).
float gettheda(double a1, double b1, double a22, double b22);

// Brings a unit's wanted facing into 0 .. <36: above 35 loses 36, then below 0 gains 36, each once.
double wrapwantfacing(double w);

// One tick of turning the current facing f toward the wanted facing w by the step d; with a snap
// threshold s, a facing within s of w lands on it. Returns the new current facing, rounded to one
// decimal and wrapped into -0.5 .. 35.5. Zombies turn with d = 1 and no snap, units with
// d = turnrate * s and the snap s.
double turnfacing(double f, double w, double d, std::optional<double> s = std::nullopt);

// Node z's fixed position into tempa (x) and tempb (y); for a z outside 1..149 both are left as
// they were.
void findab(int z, Whole& tempa, Whole& tempb);

// Turns node z to its rest facing (nodes 1..49 only) and makes its wanted facing equal to its
// current facing (every node). z must be 0..149.
void findd(Game& g, int z);

}  // namespace vh
