// The thirty-eight sprite sheets data(0)..data(37): read-only sources of rectangle copies. The
// window code loads them from the program's resources and hands them in; the drawing never
// changes them. An empty sheet (a headless game, a test that needs only some) copies nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rendering/surface.h"

namespace vh {

inline constexpr int kSheetCount = 38;

// Indices of the sheets that the drawing uses by constant.
inline constexpr int kUnitMask = 1;
inline constexpr int kZombieNormal = 12;
inline constexpr int kZombieMask = 13;
inline constexpr int kBurningMask = 20;
inline constexpr int kBurning = 21;
inline constexpr int kFireSheet = 22;
inline constexpr int kZombieNormalWounded = 28;
inline constexpr int kZombieFast = 29;
inline constexpr int kZombieFastWounded = 30;
inline constexpr int kZombieTough = 31;
inline constexpr int kZombieToughWounded = 32;

struct SheetSize {
  int w, h;
};

// The size every sheet must have: the drawing addresses them by fixed coordinates.
inline constexpr std::array<SheetSize, kSheetCount> kSheetSizes{{
    {1800, 300}, {1800, 300}, {710, 2026}, {710, 2017}, {710, 656},  {710, 656},  {710, 1485},
    {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300},
    {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {710, 1470}, {710, 910},  {1800, 300},
    {1800, 300}, {3960, 270}, {710, 901},  {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300},
    {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {1800, 300}, {718, 980},  {718, 980},
    {718, 980},  {718, 980},  {718, 980},
}};

using SheetSet = std::array<Surface, kSheetCount>;

// One line per sheet whose size differs from the table ("data(4) is 700 x 656, expected 710 x
// 656"); empty when all match. Empty sheets count as wrong.
std::vector<std::string> checkSheetSizes(const SheetSet& sheets);

}  // namespace vh
