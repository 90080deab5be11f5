// How far the view may move over the map, for a window of a given inner size. Everything that
// moves or sets the view (the arrow keys, the minimap, a new or loaded game) takes its limits
// from here.
//
// On an axis where the window is no longer than the map, the view runs from 0 to the map's length
// minus the window's. On an axis where the window is longer than the map (a 3840 x 2160 screen
// across, a portrait screen down) the view cannot move at all: it is fixed with the map centred in
// the window, and is then negative.
#pragma once

#include "state/numbers.h"

namespace vh {

inline constexpr int kMapWidth = 3400;
inline constexpr int kMapHeight = 3000;

// The limits of one view coordinate; both whole numbers.
struct ViewRange {
  double lo = 0;
  double hi = 0;
  // The window is longer than the map: lo == hi, the one place with the map centred.
  bool fixed = false;

  // A view below the range goes to its low end, then one above it to its high end.
  double clamp(double v) const {
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
  }
  // The view that puts map coordinate `point` at the middle of a window `window` pixels long (a
  // half pixel falls to the low side); the fixed place where there is only one. Not clamped
  // otherwise: a new game looks at its centre even where that reaches past the map's far edge.
  double centredOn(double point, int window) const {
    return fixed ? lo : point - truncate(window / 2.0);
  }
};

// The range for a window `window` pixels long over a map `map` pixels long. Where the map is
// shorter, the odd pixel of the margin falls on the far side.
inline ViewRange viewRange(int map, int window) {
  if (window > map) {
    const double centred = map / 2 - window / 2;
    return {centred, centred, true};
  }
  return {0, double(map - window), false};
}

struct ViewLimits {
  ViewRange x, y;
};

inline ViewLimits viewLimits(int width, int height) {
  return {viewRange(kMapWidth, width), viewRange(kMapHeight, height)};
}

}  // namespace vh
