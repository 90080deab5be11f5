// What a press on the play field hits: a node first (the lowest number wins where two overlap),
// then a wall's click box. All bounds are strict, so a point on a box's edge misses it.
#pragma once

#include <array>

#include "state/gamestate.h"

namespace vh {

// A wall's click box in map pixels; a point hits it when x0 < x < x1 and y0 < y < y1.
struct WallBox {
  int x0, x1, y0, y1;
};

// wallboxes[w] for walls 1..12; entry 0 is unused.
inline constexpr std::array<WallBox, kWalls + 1> wallboxes = {{
    {0, 0, 0, 0},
    {509, 737, 388, 522},      // 1, north
    {980, 1238, 384, 450},     // 2, north
    {1573, 1831, 386, 450},    // 3, north
    {2615, 2885, 386, 450},    // 4, north
    {2894, 2970, 600, 983},    // 5, east
    {2894, 2970, 1328, 1720},  // 6, east
    {2665, 2915, 2502, 2669},  // 7, south-east
    {2160, 2434, 2595, 2662},  // 8, south
    {1571, 1830, 2595, 2662},  // 9, south
    {500, 778, 2595, 2662},    // 10, south
    {423, 494, 2061, 2444},    // 11, west
    {423, 494, 1326, 1716},    // 12, west
}};

// Half the side of a node's hit square.
inline constexpr int kNodeReach = 30;

// The node under window point (x, y) with the view at (viewx, viewy), or 0. Empty nodes are hit
// like occupied ones.
int nodeAt(const GameState& s, double x, double y);

// The wall whose click box holds map point (mx, my), or 0.
int wallAt(double mx, double my);

}  // namespace vh
