// The fire sheet data22: 36 frames of a burning Moltov spill, 36 of a spent one, and 30 caltrops
// frames from the full scatter down to a few, all bright on black for additive drawing.
#pragma once

#include <QString>

namespace vh::sheets {

void makeFireSheet(const QString& root);

}  // namespace vh::sheets
