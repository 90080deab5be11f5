// Packs a table's 432 rectangles into its sheet on the 5-pixel grid. The fixed entries are reserved
// first, then one rectangle is set against the bottom edge (so that at most 3 pixel rows stay below
// the lowest rectangle), then the rest go, largest first, to the top-most, left-most free place.
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "guns.h"

namespace vh::guns {
namespace {

constexpr int kCols = 710 / 5;

struct Occupancy {
  int rows;
  std::vector<std::uint8_t> used;  // rows x kCols cells of 5 x 5 pixels
  explicit Occupancy(int sheetHeight)
      : rows((sheetHeight + 4) / 5), used(static_cast<size_t>(rows) * kCols, 0) {}
  bool freeAt(int cx, int cy, int cw, int ch) const {
    if (cx + cw > kCols || cy + ch > rows) return false;
    for (int y = cy; y < cy + ch; ++y)
      for (int x = cx; x < cx + cw; ++x)
        if (used[static_cast<size_t>(y) * kCols + x]) return false;
    return true;
  }
  void take(int cx, int cy, int cw, int ch) {
    for (int y = cy; y < cy + ch; ++y)
      for (int x = cx; x < cx + cw; ++x) used[static_cast<size_t>(y) * kCols + x] = 1;
  }
};

int cells(int pixels) {
  return (pixels + 4) / 5;
}

struct Item {
  int row, facing;
  bool mask;
  int w, h;
};

}  // namespace

int packOrders() {
  return 12;
}

bool packSheet(int t, Grid& boxes, int order) {
  const TableDef& def = tableDefs()[t];
  const int H = def.sheetHeight;
  Occupancy occ(H);
  std::vector<Item> items;
  for (int r = 0; r < 6; ++r)
    for (int f = 0; f < 36; ++f) {
      Box& b = boxes[r][f];
      bool pinned = false;
      for (const Pin& p : def.pins) pinned = pinned || (p.row == r && p.facing == f);
      if (pinned) {
        occ.take(b.colourx / 5, b.coloury / 5, cells(b.w), cells(b.h));
        occ.take(b.maskx / 5, b.masky / 5, cells(b.w), cells(b.h));
      } else {
        b.colourx = b.coloury = b.maskx = b.masky = -1;
        items.push_back({r, f, false, b.w, b.h});
        items.push_back({r, f, true, b.w, b.h});
      }
    }
  auto put = [&](const Item& it, int x, int y) {
    Box& b = boxes[it.row][it.facing];
    (it.mask ? b.maskx : b.colourx) = x;
    (it.mask ? b.masky : b.coloury) = y;
    occ.take(x / 5, y / 5, cells(it.w), cells(it.h));
  };
  // The bottom anchor: a walking-row mask whose height lets it end 0 to 3 pixels above the edge.
  bool anchored = false;
  for (size_t i = items.size(); i-- > 0 && !anchored;) {
    const Item& it = items[i];
    if (!it.mask || it.row < 2 || (H - it.h) % 5 > 3) continue;
    int y = H - it.h - (H - it.h) % 5;
    for (int cx = kCols - cells(it.w); cx >= 0 && !anchored; --cx)
      if (occ.freeAt(cx, y / 5, cells(it.w), cells(it.h))) {
        put(it, cx * 5, y);
        items.erase(items.begin() + static_cast<long>(i));
        anchored = true;
      }
  }
  if (!anchored) return false;

  // Orders 0..5 sort by different measures of size; 6..11 repeat them filling column by column.
  const bool byColumn = order >= 6;
  auto key = [order](const Item& a) -> std::pair<long, long> {
    long cw = cells(a.w), ch = cells(a.h);
    switch (order % 6) {
      case 0:
        return {a.h, a.w};
      case 1:
        return {cw * ch, a.h};
      case 2:
        return {a.w, a.h};
      case 3:
        return {std::max(a.w, a.h), std::min(a.w, a.h)};
      case 4:
        return {ch, cw};
      default:
        return {cw + ch, cw * ch};
    }
  };
  std::stable_sort(items.begin(), items.end(),
                   [&](const Item& a, const Item& b) { return key(a) > key(b); });
  int top = 0;  // rows above this are full
  for (const Item& it : items) {
    int cw = cells(it.w), ch = cells(it.h);
    bool placed = false;
    while (top < occ.rows && std::all_of(occ.used.begin() + static_cast<long>(top) * kCols,
                                         occ.used.begin() + static_cast<long>(top + 1) * kCols,
                                         [](std::uint8_t u) { return u != 0; }))
      ++top;
    if (byColumn) {
      for (int cx = 0; !placed && cx + cw <= kCols; ++cx)
        for (int cy = top; !placed && cy * 5 + it.h <= H; ++cy)
          if (occ.freeAt(cx, cy, cw, ch)) {
            put(it, cx * 5, cy * 5);
            placed = true;
          }
    } else {
      for (int cy = top; !placed && cy * 5 + it.h <= H; ++cy)
        for (int cx = 0; !placed && cx + cw <= kCols; ++cx)
          if (occ.freeAt(cx, cy, cw, ch)) {
            put(it, cx * 5, cy * 5);
            placed = true;
          }
    }
    if (!placed) return false;
  }
  return true;
}

}  // namespace vh::guns
