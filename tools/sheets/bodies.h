// Units, zombies and burning zombies: the 1800 x 300 body sheets (36 facings x 6 rows of 50 x 50
// cells) and the same bodies at any size for the title slides.
#pragma once

#include <QString>

#include "tools/sheets/art.h"

namespace vh::sheets {

// Zombie kinds as the game numbers them.
enum ZombieKind { kNormal = 1, kFast = 2, kTough = 3 };

// The colour sheets of units, in the order they are written.
constexpr int kUnitSheets[14] = {0, 7, 8, 9, 10, 11, 14, 15, 16, 17, 24, 25, 26, 27};

// One sample of a body, at (x, y) in cell pixels relative to the cell's centre, for a facing given
// in degrees (0 down, 90 right, counter-clockwise on the screen) and an animation row 0..5.
art::Rgba unitSample(int sheet, float x, float y, float facingDeg, int row);
art::Rgba zombieSample(int kind, bool wounded, float x, float y, float facingDeg, int row);
art::Rgba burningSample(float x, float y, float facingDeg, int phase);

// The same bodies as a size x size picture (a 50-pixel cell scaled to size).
art::Canvas renderUnit(int sheet, float facingDeg, int row, int size);
art::Canvas renderZombie(int kind, bool wounded, float facingDeg, int row, int size);
art::Canvas renderBurning(float facingDeg, int phase, int size);

// Writes data1 (unit mask), the fourteen unit colour sheets, the six zombie sheets and their mask
// data13, and the burning pair data20/data21.
void makeBodySheets(const QString& root);

}  // namespace vh::sheets
