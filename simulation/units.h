// What stands on a node (told by its `unitname` alone) and the two placements: a dulm and a hero.
// Neither takes money, recomputes the bonuses or draws: the callers do.
#pragma once

#include <string_view>

#include "simulation/game.h"

namespace vh {

inline constexpr std::string_view kDulm = "Dulm";
inline constexpr std::string_view kMoltov = "Moltov";
inline constexpr std::string_view kCaltrops = "Caltrops";

inline bool isEmptyNode(std::string_view unitname) {
  return unitname.empty();
}
inline bool isTrapName(std::string_view unitname) {
  return unitname == kMoltov || unitname == kCaltrops;
}
// A dulm or a hero: anything on the node that is not a trap.
inline bool isUnitName(std::string_view unitname) {
  return !unitname.empty() && !isTrapName(unitname);
}

// An unarmed dulm on node z, drawn sheet 16 or 17 (exactly one draw).
void pickmeadulm(Game& g, int z);

// Hero `fate` (0..20) unarmed on node z; no draw. Any other `fate` only clears the target and the
// gun kinds.
void pickmeahero(Game& g, int z, int fate);

}  // namespace vh
