// What the goal slide's small map marks in yellow: the centre and the thirty nodes that pay income.
// The generators link only Qt (the game's libraries are not needed to draw pictures), so the node
// numbers are kept here; a test checks them against the game's income table.
#pragma once

#include <array>

namespace vh::sheets {

inline constexpr std::array<int, 31> kMoneyNodes = {
    1,  14, 17, 20, 24, 27, 30, 34, 37, 43,  47,  50,  53,  57,  60,  65,
    67, 70, 73, 77, 80, 83, 87, 90, 96, 100, 103, 109, 110, 114, 117,
};

}  // namespace vh::sheets
