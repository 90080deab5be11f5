// Which gun-frame table and gun sheet draw a gun kind in a hand. Kinds without a table for a hand
// (none, a Sniper rifle in the right hand, a Shotgun in the left) draw no gun.
#pragma once

#include <array>
#include <cstdint>

#include "simulation/guns.h"  // kRightHand, kLeftHand

namespace vh {

using GunFrameLookup = void (*)(double animrow, double facing, std::int16_t& colourx,
                                std::int16_t& coloury, std::int16_t& framewidth,
                                std::int16_t& frameheight, std::int16_t& maskx, std::int16_t& masky,
                                std::int16_t& offsetx, std::int16_t& offsety);

struct GunHand {
  GunFrameLookup lookup = nullptr;  // null: this kind draws nothing in this hand
  int sheet = -1;
};

// [hand][guntype 0..5]
using GunTables = std::array<std::array<GunHand, 6>, 2>;

// The game's eight tables with their sheets.
GunTables standardGunTables();

}  // namespace vh
