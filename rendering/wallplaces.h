// The twelve wall places: where each wall stands on the map and where its pictures lie in the five
// wall sheets (floor patches, intact and damaged barricades with their masks, one common layout).
// A picture has the size of its map rectangle.
#pragma once

#include <array>

namespace vh {

struct WallPlace {
  int x, y, w, h;  // map rectangle
  int sx, sy;      // top-left corner of the place's picture in every wall sheet
};

// Indexed by wall number 1..12; entry 0 is an empty place that paints nothing.
inline constexpr std::array<WallPlace, 13> kWallPlaces{{
    {0, 0, 0, 0, 0, 0},
    {496, 392, 253, 164, 0, 0},
    {950, 360, 303, 98, 0, 164},
    {1541, 356, 302, 101, 0, 262},
    {2613, 357, 302, 97, 0, 363},
    {2867, 563, 109, 420, 303, 0},
    {2875, 1285, 100, 441, 412, 0},
    {2659, 2452, 252, 194, 0, 460},
    {2151, 2564, 298, 109, 0, 654},
    {1561, 2568, 279, 106, 0, 763},
    {489, 2552, 296, 111, 0, 869},
    {406, 2028, 109, 420, 512, 0},
    {410, 1295, 97, 447, 621, 0},
}};

// The wall sheets' indices in the sheet set.
inline constexpr int kWallColourIntact = 33;
inline constexpr int kWallMaskIntact = 34;
inline constexpr int kWallColourDamaged = 35;
inline constexpr int kWallMaskDamaged = 36;
inline constexpr int kWallFloor = 37;
inline constexpr int kWallSheetWidth = 718;
inline constexpr int kWallSheetHeight = 980;

}  // namespace vh
